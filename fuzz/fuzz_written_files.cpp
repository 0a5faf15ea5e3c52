// The record of the files the client wrote in its data folder, as a damaged or planted file could
// hold it, read as the version gate reads it before clearing the folder: every name it lists is
// offered for deletion, then a write updates the record. A record that does not read is only
// warned about; a deletion may only take a file of the data folder itself, never one beside or
// above it nor the engine's own folder, and nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Folders {
    fs::path root;
    fs::path data;
    // Files that no record may take: beside the data folder and in the engine's own one.
    fs::path beside;
    fs::path engineOwn;

    Folders() {
        char pattern[] = "/tmp/fuzz-written-files-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        root = pattern;
        data = root / "data";
        beside = root / "beside.txt";
        engineOwn = data / ".engine" / "keep.txt";
        fs::create_directories(data / ".engine");
        fs::create_directories(data / "sub");
        Engine::Paths::SetPersistentData(data);
        Engine::Log::SetEcho(false);
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folders f;
    Write(f.beside, "beside");
    Write(f.engineOwn, "keep");
    Write(f.data / "user.txt", "the user's own");
    Write(f.data / "sub" / "deep.txt", "deep");
    Write(f.data / ".engine" / "written-files.json",
          std::string_view(reinterpret_cast<const char*>(data), size));
    int offered = 0;
    for (const std::string& name : Engine::PersistentFiles::WrittenFiles()) {
        if (++offered > 16)
            break;
        std::string why;
        Engine::PersistentFiles::DeleteWritten(name, &why);
    }
    Engine::PersistentFiles::WriteText("client.txt", "written by the client");
    if (!fs::exists(f.beside) || !fs::exists(f.engineOwn) || !fs::exists(f.data / "sub" / "deep.txt")) {
        std::fprintf(stderr, "fuzz_written_files: a record took a file outside what the client may clear\n");
        std::abort();
    }
    Engine::Log::Clear();
    return 0;
}
