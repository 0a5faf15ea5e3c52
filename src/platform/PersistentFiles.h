#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Files in the persistent data folder (Paths::PersistentData()), the one door through which
// game code reads and writes the device's files. Every path is relative to that folder and
// confined to it: absolute paths, ".." components and the engine's own sub-folder are
// refused with a logged error. "" (or ".") names the folder itself, for listing.
//
// Failures answer false / nothing; `error`, when given, says why. Refused paths are logged;
// ordinary failures (a missing file, a full disk) are left to the caller to report.
class PersistentFiles {
public:
    enum class EntryKind { File, Folder };
    struct Entry {
        std::string name;
        EntryKind kind;
        bool operator==(const Entry&) const = default;
    };

    // The full path of `relative`, or nothing (and the reason) when it would leave the folder.
    // Only checks the path; logs nothing and touches no file.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative,
                                                        std::string* error = nullptr);

    static bool FileExists(std::string_view relative);
    static bool FolderExists(std::string_view relative);

    // Writes the whole file through a temporary file and a rename, so a crash leaves the old
    // content or the new, never a mix. The folder must exist already.
    static bool WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes,
                           std::string* error = nullptr);
    static bool WriteText(std::string_view relative, std::string_view text, std::string* error = nullptr);

    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative,
                                                              std::string* error = nullptr);
    static std::optional<std::string> ReadText(std::string_view relative, std::string* error = nullptr);

    // Deletes a file or an empty folder; false when there was nothing to delete.
    static bool Delete(std::string_view relative, std::string* error = nullptr);

    // The files directly in the folder that were written through here (and not deleted since),
    // in the order first written. The folder may hold the user's own files too (it can be any
    // folder given with --data-dir): whatever clears the folder takes only these.
    static std::vector<std::string> WrittenFiles();

    // The files and folders directly inside `relative`, sorted by name; nothing when the
    // folder does not exist.
    static std::optional<std::vector<Entry>> List(std::string_view relative, std::string* error = nullptr);
    // The same for a folder named by its full path, inside the data folder or not: only names are
    // read, no file is opened.
    static std::optional<std::vector<Entry>> ListAt(const std::filesystem::path& folder,
                                                    std::string* error = nullptr);

    // Makes the folder and every missing folder above it; true when it exists afterwards.
    static bool MakeFolders(std::string_view relative, std::string* error = nullptr);
};

}  // namespace Engine
