#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
    // Deletes one of them only while it holds what the client wrote (its SHA-256 is recorded with
    // each write): a file of that name the user put there, or changed, is kept. False, and why,
    // when it is kept or cannot be deleted.
    static bool DeleteWritten(std::string_view name, std::string* error = nullptr);

    // The files and folders directly inside `relative`, sorted by name; nothing when the
    // folder does not exist.
    static std::optional<std::vector<Entry>> List(std::string_view relative, std::string* error = nullptr);
    // The same for a folder named by its full path, inside the data folder or not: only names are
    // read, no file is opened.
    static std::optional<std::vector<Entry>> ListAt(const std::filesystem::path& folder,
                                                    std::string* error = nullptr);

    // Makes the folder and every missing folder above it; true when it exists afterwards.
    static bool MakeFolders(std::string_view relative, std::string* error = nullptr);

    class IncomingFile;
};

// A file that arrives piece by piece (a download), so that it never has to sit in memory whole.
// The pieces go to a temporary file in the engine's own folder, out of the game's sight; SaveAs()
// puts the whole of it under its name in the data folder, replacing what was there only once it
// is complete. Whatever was not saved is removed when the object goes. Main thread only.
class PersistentFiles::IncomingFile {
public:
    // Nothing (and why) when no temporary file can be made.
    static std::unique_ptr<IncomingFile> Create(std::string* error = nullptr);
    ~IncomingFile();
    IncomingFile(const IncomingFile&) = delete;
    IncomingFile& operator=(const IncomingFile&) = delete;

    bool Append(std::string_view bytes, std::string* error = nullptr);
    std::uint64_t size() const { return size_; }

    // Puts the file under `relative`, by the rules of WriteBytes (confined to the data folder, the
    // folder must exist). The first save moves the temporary file there; a later one copies what
    // the first saved, through a temporary file of its own.
    bool SaveAs(std::string_view relative, std::string* error = nullptr);
    // Removes the temporary file now, unless it was saved; nothing can be saved afterwards.
    void Discard();

    // Where the pieces are written while the file is not saved; empty once it is gone.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    // The folder of every temporary file.
    static std::filesystem::path Folder();

private:
    IncomingFile(int fd, std::filesystem::path temporary) : fd_(fd), temporary_(std::move(temporary)) {}

    int fd_ = -1;
    std::filesystem::path temporary_;
    std::filesystem::path saved_;  // where the first save put it
    std::uint64_t size_ = 0;
    bool failed_ = false;  // a piece was lost: the file is not whole and is never saved
};

}  // namespace Engine
