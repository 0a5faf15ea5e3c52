#include "platform/PersistentFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

// Resolves and logs a refusal: a refused path is a caller's fault worth seeing in the log.
std::optional<fs::path> Checked(std::string_view relative, std::string* error) {
    std::string reason;
    auto full = PersistentFiles::Resolve(relative, &reason);
    if (!full) {
        Log::Error("Persistent files: " + reason);
        if (error)
            *error = reason;
    }
    return full;
}

// Writing or deleting the folder itself makes no sense and must not take the whole folder.
std::optional<fs::path> CheckedEntry(std::string_view relative, std::string* error) {
    auto full = Checked(relative, error);
    if (full && *full == fs::path(Paths::PersistentData())) {
        std::string reason = "\"" + std::string(relative) + "\" names the persistent data folder itself";
        Log::Error("Persistent files: " + reason);
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return full;
}

std::optional<std::string> ReadWhole(std::string_view relative, std::string* error) {
    auto full = CheckedEntry(relative, error);
    if (!full)
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*full, ec)) {
        Fail(error, "no file \"" + std::string(relative) + "\" in the persistent data folder");
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    if (!in.is_open()) {
        Fail(error, "cannot open \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Fail(error, "cannot read \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return data;
}

// The record of the top-level files written here, kept in the engine's own folder where game
// code cannot reach it.
std::mutex& ManifestMutex() {
    static std::mutex mutex;
    return mutex;
}

fs::path ManifestFile() {
    return Paths::EngineData() / "written-files.json";
}

std::vector<std::string> ReadManifest() {
    std::ifstream in(ManifestFile(), std::ios::binary);
    if (!in.is_open())
        return {};
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (!json.is_array()) {
        Log::Warning("Persistent files: the record of written files " + ManifestFile().string() +
                     " cannot be read; files written before are no longer known as the client's");
        return names;
    }
    for (const auto& name : json)
        if (name.is_string())
            names.push_back(name.get<std::string>());
    return names;
}

void WriteManifest(const std::vector<std::string>& names) {
    std::error_code ec;
    fs::create_directories(Paths::EngineData(), ec);
    std::string error;
    const std::string text =
        nlohmann::json(names).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(ManifestFile(), text, 0644, &error))
        Log::Warning("Persistent files: cannot update the record of written files: " + error);
}

// The name of a file directly in the data folder, from a path already resolved; empty for
// anything deeper.
std::string TopLevelName(std::string_view relative) {
    std::string name;
    for (const auto& part : fs::path(relative)) {
        if (part.empty() || part == ".")
            continue;
        if (!name.empty())
            return {};
        name = part.string();
    }
    return name;
}

void Remember(std::string_view relative) {
    const std::string name = TopLevelName(relative);
    if (name.empty())
        return;
    std::lock_guard lock(ManifestMutex());
    auto names = ReadManifest();
    if (std::find(names.begin(), names.end(), name) != names.end())
        return;
    names.push_back(name);
    WriteManifest(names);
}

void Forget(std::string_view relative) {
    const std::string name = TopLevelName(relative);
    if (name.empty())
        return;
    std::lock_guard lock(ManifestMutex());
    auto names = ReadManifest();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        return;
    names.erase(it);
    WriteManifest(names);
}

}  // namespace

std::optional<fs::path> PersistentFiles::Resolve(std::string_view relative, std::string* error) {
    auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
        Fail(error, "path \"" + std::string(relative) + "\" is refused: " + std::string(why));
        return std::nullopt;
    };
    // The system calls would cut the path at a NUL and act on another file than the one named.
    if (relative.find('\0') != std::string_view::npos)
        return refuse("it contains a NUL character");
    fs::path path(relative);
    if (path.has_root_name() || path.has_root_directory())
        return refuse("it is absolute");

    fs::path clean;
    for (const auto& part : path) {
        if (part == "..")
            return refuse("it contains \"..\"");
        if (part.empty() || part == ".")
            continue;
        clean /= part;
    }
    const fs::path engineFolder = Paths::EngineData().filename();
    if (!clean.empty() && *clean.begin() == engineFolder)
        return refuse("the engine's own folder is not open to it");
    return clean.empty() ? fs::path(Paths::PersistentData()) : Paths::PersistentData() / clean;
}

bool PersistentFiles::FileExists(std::string_view relative) {
    auto full = Checked(relative, nullptr);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

bool PersistentFiles::FolderExists(std::string_view relative) {
    auto full = Checked(relative, nullptr);
    std::error_code ec;
    return full && fs::is_directory(*full, ec);
}

bool PersistentFiles::WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes,
                                 std::string* error) {
    return WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     error);
}

bool PersistentFiles::WriteText(std::string_view relative, std::string_view text, std::string* error) {
    auto full = CheckedEntry(relative, error);
    if (!full)
        return false;
    std::error_code ec;
    if (!fs::is_directory(full->parent_path(), ec)) {
        return Fail(error, "the folder of \"" + std::string(relative) + "\" does not exist");
    }
    if (fs::is_directory(*full, ec))
        return Fail(error, "\"" + std::string(relative) + "\" is a folder");
    if (!WriteFileAtomically(*full, text, 0644, error))
        return false;
    Remember(relative);
    return true;
}

std::optional<std::vector<std::uint8_t>> PersistentFiles::ReadBytes(std::string_view relative,
                                                                    std::string* error) {
    auto data = ReadWhole(relative, error);
    if (!data)
        return std::nullopt;
    return std::vector<std::uint8_t>(data->begin(), data->end());
}

std::optional<std::string> PersistentFiles::ReadText(std::string_view relative, std::string* error) {
    return ReadWhole(relative, error);
}

bool PersistentFiles::Delete(std::string_view relative, std::string* error) {
    auto full = CheckedEntry(relative, error);
    if (!full)
        return false;
    std::error_code ec;
    if (fs::remove(*full, ec)) {
        Forget(relative);
        return true;
    }
    if (ec)
        return Fail(error, "cannot delete \"" + std::string(relative) + "\": " + ec.message());
    return Fail(error, "nothing named \"" + std::string(relative) + "\" to delete");
}

std::optional<std::vector<PersistentFiles::Entry>> PersistentFiles::List(std::string_view relative,
                                                                         std::string* error) {
    auto full = Checked(relative, error);
    if (!full)
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(*full, ec)) {
        Fail(error, "no folder \"" + std::string(relative) + "\" in the persistent data folder");
        return std::nullopt;
    }
    return ListAt(*full, error);
}

std::optional<std::vector<PersistentFiles::Entry>> PersistentFiles::ListAt(const fs::path& folder,
                                                                           std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Fail(error, "no folder \"" + folder.string() + "\"");
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            entries.push_back({it->path().filename().string(), EntryKind::Folder});
        } else if (it->is_regular_file(kindError)) {
            entries.push_back({it->path().filename().string(), EntryKind::File});
        }
    }
    if (ec) {
        Fail(error, "cannot list \"" + folder.string() + "\": " + ec.message());
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::vector<std::string> PersistentFiles::WrittenFiles() {
    std::lock_guard lock(ManifestMutex());
    return ReadManifest();
}

bool PersistentFiles::MakeFolders(std::string_view relative, std::string* error) {
    auto full = Checked(relative, error);
    if (!full)
        return false;
    std::error_code ec, probe;
    fs::create_directories(*full, ec);
    if (fs::is_directory(*full, probe))
        return true;
    return Fail(error, "cannot make the folder \"" + std::string(relative) + "\"" +
                           (ec ? ": " + ec.message() : std::string()));
}

}  // namespace Engine
