// The files that hold the client's device id and the protected storage's key and sealed values,
// as a damaged disk or another program could leave them. Form byte even: the rest is the
// "device-id" file, and the id read from it (or made in its place) must be a well-formed one.
// Form byte odd: the next byte is the key file's length, those bytes are the key file (its mode
// chosen by the form byte), and the rest is the values file; a value is read, stored and read
// back. A file that does not read is refused with a logged error; nothing may crash or leak.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SodiumProtectedStorage.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Folders {
    fs::path root;
    fs::path data;

    Folders() {
        char pattern[] = "/tmp/fuzz-key-files-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        root = pattern;
        data = root / "data";
        Engine::Paths::SetPersistentData(data);
        Engine::Log::SetEcho(false);
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

bool WellFormedId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folders f;
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::error_code ec;
    fs::remove_all(f.data, ec);
    fs::create_directories(Engine::Paths::EngineData());
    if ((data[0] & 1) == 0) {
        Write(Engine::Paths::EngineData() / Engine::DesktopDevice::kIdFileName, rest);
        Engine::DesktopDevice device;
        const std::string id = device.DeviceUniqueIdentifier();
        if (!WellFormedId(id)) {
            std::fprintf(stderr, "fuzz_key_files: the device id \"%s\" is not well formed\n", id.c_str());
            std::abort();
        }
    } else {
        const std::size_t keyLength =
            rest.empty() ? 0 : std::min<std::size_t>(rest.size() - 1, std::uint8_t(rest[0]));
        const fs::path keyFile = f.data / "keys" / "protected-storage.key";
        const fs::path valuesFile = Engine::Paths::EngineData() / "protected-storage.json";
        fs::create_directories(keyFile.parent_path());
        Write(keyFile, rest.substr(rest.empty() ? 0 : 1, keyLength));
        // Mostly private, as the client makes it; sometimes open to others, which is refused.
        ::chmod(keyFile.c_str(), (data[0] & 2) != 0 ? 0644 : 0600);
        if (rest.size() > 1 + keyLength)
            Write(valuesFile, rest.substr(1 + keyLength));
        Engine::SodiumProtectedStorage storage(keyFile, valuesFile);
        volatile bool seen = storage.Read("token").has_value();
        if (storage.Store("token", "fuzz")) {
            const auto back = storage.Read("token");
            if (!back || *back != "fuzz") {
                std::fprintf(stderr, "fuzz_key_files: a stored value does not read back\n");
                std::abort();
            }
        }
        seen = storage.Delete("other");
        (void)seen;
    }
    Engine::Log::Clear();
    return 0;
}
