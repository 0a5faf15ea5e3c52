/*
 * Turns relative names into paths under the persistent data folder and reads, writes, deletes and
 * lists there. Names given by callers go through Resolve(), mostly by way of Checked() or
 * CheckedEntry(), which log a refusal. After a successful write or save, Remember() stores the
 * SHA-256 of a top-level file in a JSON manifest; Delete() drops that record, and DeleteWritten()
 * compares it with the file first. ManifestMutex() covers each read and rewrite of the manifest.
 * An incoming file gathers its pieces in the engine's folder and is then renamed or copied to its
 * target.
 */
#include "platform/PersistentFiles.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// The fixed false lets a bool function report and fail in one statement; functions that answer an
// optional ignore it and return nullopt themselves.
bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

// Resolves and logs a refusal: a refused path is a caller's fault worth seeing in the log.
std::optional<fs::path> Checked(std::string_view relative, std::string* error) {
    // The reason goes to a local string first, so it can be logged even when the caller passed no
    // `error`.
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
    // Resolve() drops empty and "." components, so "", "." and "./" all come back as exactly
    // PersistentData() and this plain comparison catches them.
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
    // Tested before opening, because on POSIX a folder can be opened for reading and only the read
    // then fails.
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

// One file the client wrote, with the SHA-256 of what it wrote (hex). A record of an older build
// names the file only: it is still listed, but with no digest it is never deleted as the client's.
struct Written {
    std::string name;
    std::string digest;
};

// The SHA-256 of a file as it is now (hex), or empty when it cannot be read.
std::string FileDigest(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // sodium_init() answers 1 when the library is already initialised, so calling it for each file
    // is fine; only a negative result is a failure.
    if (!in.is_open() || sodium_init() < 0)
        return {};
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    char chunk[1 << 16];
    // The last block is usually short: read() then fails, but gcount() still tells how much
    // arrived. A file of 70000 bytes gives 65536, then 4464 with the stream failed; those are
    // hashed too before the loop breaks. An empty file skips the loop and still gets a real
    // digest, so an empty result means failure only.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(chunk),
                                  static_cast<unsigned long long>(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return {};
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, hash);
    // Two hex digits for each of the 32 hash bytes, and the closing NUL: 65 characters.
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

// Takes no lock itself: callers hold ManifestMutex(), and keep it through WriteManifest() when
// they change the list, or two updates could overwrite each other. A manifest that cannot be
// opened gives an empty list without a warning, as is normal before the first write. Entries
// without a usable name are skipped.
std::vector<Written> ReadManifest() {
    std::ifstream in(ManifestFile(), std::ios::binary);
    if (!in.is_open())
        return {};
    // With exceptions off, malformed text yields a discarded value, which is not an array and so
    // ends in the warning below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<Written> records;
    if (!json.is_array()) {
        Log::Warning("Persistent files: the record of written files " + ManifestFile().string() +
                     " cannot be read; files written before are no longer known as the client's");
        return records;
    }
    for (const auto& entry : json) {
        if (entry.is_string()) {
            records.push_back({entry.get<std::string>(), {}});
        } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            const auto digest = entry.find("sha256");
            records.push_back({entry["name"].get<std::string>(), digest != entry.end() && digest->is_string()
                                                                     ? digest->get<std::string>()
                                                                     : ""});
        }
    }
    return records;
}

void WriteManifest(const std::vector<Written>& records) {
    std::error_code ec;
    fs::create_directories(Paths::EngineData(), ec);
    std::string error;
    nlohmann::json list = nlohmann::json::array();
    for (const Written& record : records)
        list.push_back({{"name", record.name}, {"sha256", record.digest}});
    // File names may hold bytes that are not valid UTF-8, and dump() throws on those by default;
    // the replace handler substitutes them instead.
    const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failure here is only logged: the file itself is already written or deleted by now, and the
    // caller still reports success for it.
    if (!WriteFileAtomically(ManifestFile(), text, 0644, &error))
        Log::Warning("Persistent files: cannot update the record of written files: " + error);
}

std::vector<Written>::iterator FindWritten(std::vector<Written>& records, const std::string& name) {
    return std::find_if(records.begin(), records.end(), [&](const Written& r) { return r.name == name; });
}

// The name of a file directly in the data folder, from a path already resolved; empty for
// anything deeper.
std::string TopLevelName(std::string_view relative) {
    // "./a.txt" gives "a.txt", while "sub/a.txt" meets a second component with the name already
    // set and gives an empty string, so files in sub-folders are never recorded.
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

// Records a file just written, with the digest of what is in it now.
void Remember(std::string_view relative, const fs::path& full) {
    const std::string name = TopLevelName(relative);
    if (name.empty())
        return;
    // Hashed before the lock is taken, so that a large file does not hold up other users of the
    // manifest. If the file cannot be read the digest is empty, and DeleteWritten() will then keep
    // the file.
    const std::string digest = FileDigest(full);
    std::lock_guard lock(ManifestMutex());
    auto records = ReadManifest();
    const auto it = FindWritten(records, name);
    if (it != records.end()) {
        // An unchanged digest saves rewriting the manifest. A changed one is updated in place,
        // which keeps the record's position and with it the order of first writing.
        if (it->digest == digest)
            return;
        it->digest = digest;
    } else {
        records.push_back({name, digest});
    }
    WriteManifest(records);
}

void Forget(std::string_view relative) {
    const std::string name = TopLevelName(relative);
    if (name.empty())
        return;
    std::lock_guard lock(ManifestMutex());
    auto records = ReadManifest();
    // Delete() also comes here for folders and for files that were never recorded; without a match
    // the manifest is left as it is.
    const auto it = FindWritten(records, name);
    if (it == records.end())
        return;
    records.erase(it);
    WriteManifest(records);
}

std::string ErrnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write() may take less than it was given: if 60 of 100 bytes go out, the next round
        // starts at byte 60 with 40 left. A signal arriving before anything was written only
        // repeats the call. On failure errno is left for the caller, who must read it before
        // making other calls.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename is an entry in the folder, so the folder needs its own fsync to make it last through a
// power loss. This is best effort: the new file is already in place and a failure is not reported.
void SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Where a saved file goes: resolved, not the data folder itself, in a folder that exists.
std::optional<fs::path> SaveTarget(std::string_view relative, std::string* error) {
    auto full = CheckedEntry(relative, error);
    if (!full)
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(full->parent_path(), ec)) {
        Fail(error, "the folder of \"" + std::string(relative) + "\" does not exist");
        return std::nullopt;
    }
    // A file cannot be renamed over a folder; testing here gives a clear message before any data
    // is moved.
    if (fs::is_directory(*full, ec)) {
        Fail(error, "\"" + std::string(relative) + "\" is a folder");
        return std::nullopt;
    }
    return full;
}

// Copies `from` over `target` a chunk at a time through a temporary file beside the target.
bool CopyAtomically(const fs::path& from, const fs::path& target, std::string* error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        const int code = errno;
        return Fail(error, "cannot read " + from.string() + ": " + ErrnoText(code));
    }
    // The temporary file lies beside the target because rename() works only within one file
    // system. For "map.bin" the pattern is ".map.bin.tmp-XXXXXX"; mkostemp() overwrites the X's in
    // place, hence the writable, NUL-terminated copy.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int out = ::mkostemp(name.data(), O_CLOEXEC);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return Fail(error,
                    "cannot create a temporary file beside " + target.string() + ": " + ErrnoText(code));
    }
    auto abandon = [&](const std::string& what) {
        // Saved first, since close() and unlink() may change errno and the message would then give
        // the wrong cause.
        const int code = errno;
        ::close(in);
        ::close(out);
        ::unlink(name.data());
        return Fail(error, what + " " + target.string() + ": " + ErrnoText(code));
    };
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(in, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return abandon("cannot read the source of");
        if (got == 0)
            break;
        if (!WriteAll(out, std::string_view(chunk.data(), static_cast<std::size_t>(got))))
            return abandon("cannot write");
    }
    ::close(in);
    // mkostemp() creates the file with mode 0600, so the usual 0644 is set here. The fsync must
    // come before the rename, or a crash could leave the target's name on data that never reached
    // the disk.
    if (::fchmod(out, 0644) != 0 || ::fsync(out) != 0) {
        const int code = errno;
        ::close(out);
        ::unlink(name.data());
        return Fail(error, "cannot write " + target.string() + ": " + ErrnoText(code));
    }
    // close() can report a late write error, so the rename runs only if it succeeded, and the old
    // target stays in place otherwise.
    if (::close(out) != 0 || ::rename(name.data(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(name.data());
        return Fail(error, "cannot replace " + target.string() + ": " + ErrnoText(code));
    }
    SyncFolder(target.parent_path());
    return true;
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
    // Appending an absolute path with "/" would discard the data folder on the left and yield the
    // absolute path itself.
    if (path.has_root_name() || path.has_root_directory())
        return refuse("it is absolute");

    fs::path clean;
    for (const auto& part : path) {
        // Refused even where the result would stay inside, as in "a/../b".
        if (part == "..")
            return refuse("it contains \"..\"");
        if (part.empty() || part == ".")
            continue;
        clean /= part;
    }
    // Only the first component is compared, after "." parts are gone: ".engine/x" and "./.engine"
    // are refused, "saves/.engine" is not. The name is taken from EngineData(), so it is spelled
    // in one place.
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
    // Only after the write has succeeded: a failed write leaves the earlier record, which still
    // describes the old content.
    Remember(relative, *full);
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
    // remove() has three outcomes: true when something was deleted, false with `ec` set when it
    // failed (a folder that is not empty, say), and false without an error when nothing was there.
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
    // Checked() and not CheckedEntry(), because the data folder itself may be listed.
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
    // The increment that takes an error code does not throw. An error ends the loop, and the whole
    // listing then fails instead of passing off a partial one as complete.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so that one entry whose kind cannot be determined is left out
        // without ending the listing. Sockets, devices and dangling links are left out as well.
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
    std::vector<std::string> names;
    for (const Written& record : ReadManifest())
        names.push_back(record.name);
    return names;
}

bool PersistentFiles::DeleteWritten(std::string_view name, std::string* error) {
    std::string digest;
    {
        // The lock must end with this block: Delete() below reaches Forget(), which takes the same
        // mutex, and holding it until then would deadlock.
        std::lock_guard lock(ManifestMutex());
        auto records = ReadManifest();
        const auto it = FindWritten(records, std::string(name));
        if (it == records.end())
            return Fail(error, "\"" + std::string(name) + "\" is not a file the client wrote");
        digest = it->digest;
    }
    // This has to precede the comparison below: FileDigest() is empty for a file it cannot read,
    // and two empty digests would count as a match.
    if (digest.empty())
        return Fail(error, "\"" + std::string(name) + "\" was recorded without a digest and is kept");
    auto full = CheckedEntry(name, error);
    if (!full)
        return false;
    if (FileDigest(*full) != digest)
        return Fail(error, "\"" + std::string(name) + "\" is not what the client wrote there and is kept");
    return Delete(name, error);
}

bool PersistentFiles::MakeFolders(std::string_view relative, std::string* error) {
    auto full = Checked(relative, error);
    if (!full)
        return false;
    std::error_code ec, probe;
    // create_directories() answers false for a folder that already exists, so success is judged by
    // looking afterwards. `probe` keeps that look from overwriting the error wanted for the
    // message.
    fs::create_directories(*full, ec);
    if (fs::is_directory(*full, probe))
        return true;
    return Fail(error, "cannot make the folder \"" + std::string(relative) + "\"" +
                           (ec ? ": " + ec.message() : std::string()));
}

}  // namespace Engine

namespace Engine {

fs::path PersistentFiles::IncomingFile::Folder() {
    return Paths::EngineData() / "incoming";
}

std::unique_ptr<PersistentFiles::IncomingFile> PersistentFiles::IncomingFile::Create(std::string* error) {
    const fs::path folder = Folder();
    std::error_code ec;
    // An error here is not examined; if the folder is missing, mkostemp() fails and its message
    // names the folder.
    fs::create_directories(folder, ec);
    std::string pattern = (folder / "download-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        Fail(error, "cannot create a temporary file in " + folder.string() + ": " + ErrnoText(code));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<IncomingFile>(new IncomingFile(fd, fs::path(name.data())));
}

// After a successful save the descriptor is -1 and the temporary path empty, so destruction leaves
// the saved file alone.
PersistentFiles::IncomingFile::~IncomingFile() {
    Discard();
}

bool PersistentFiles::IncomingFile::Append(std::string_view bytes, std::string* error) {
    if (fd_ < 0 || failed_)
        return Fail(error, "the incoming file is closed");
    if (!WriteAll(fd_, bytes)) {
        const int code = errno;
        // Part of the piece may already be in the file, so sending it again could duplicate bytes.
        // The flag therefore stays set, and both Append() and SaveAs() refuse from here on.
        failed_ = true;
        return Fail(error, "cannot write " + temporary_.string() + ": " + ErrnoText(code));
    }
    size_ += bytes.size();
    return true;
}

bool PersistentFiles::IncomingFile::SaveAs(std::string_view relative, std::string* error) {
    auto target = SaveTarget(relative, error);
    if (!target)
        return false;
    if (!saved_.empty()) {
        // Saving first as "a.bin" and then as "b.bin" copies a.bin, since the temporary file is
        // gone by then. Saving to the same path again copies nothing and only refreshes the
        // record.
        if (*target != saved_ && !CopyAtomically(saved_, *target, error))
            return false;
        Remember(relative, *target);
        return true;
    }
    if (fd_ < 0 || failed_)
        return Fail(error, "the incoming file is not whole");
    if (::fchmod(fd_, 0644) != 0 || ::fsync(fd_) != 0) {
        const int code = errno;
        return Fail(error, "cannot write " + temporary_.string() + ": " + ErrnoText(code));
    }
    // Until this succeeds, neither the members nor the target have changed, so after a failure the
    // pieces are still in the temporary file.
    if (::rename(temporary_.c_str(), target->c_str()) != 0) {
        const int code = errno;
        // Another file system under the data folder: the rename cannot cross it, a copy can.
        if (code != EXDEV || !CopyAtomically(temporary_, *target, error)) {
            // In the EXDEV case CopyAtomically() has already filled in `error` with its own
            // reason, which must not be overwritten.
            if (code != EXDEV)
                Fail(error, "cannot replace " + target->string() + ": " + ErrnoText(code));
            return false;
        }
        ::unlink(temporary_.c_str());
    }
    ::close(fd_);
    fd_ = -1;
    // Clearing this keeps Discard() from unlinking a name that is no longer ours, and setting
    // `saved_` sends later saves down the copying branch above.
    temporary_.clear();
    saved_ = *target;
    SyncFolder(target->parent_path());
    Remember(relative, *target);
    return true;
}

void PersistentFiles::IncomingFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    // Both are needed to block later saves: with `saved_` empty, SaveAs() goes on to the test of
    // `fd_` and `failed_`, which refuses. A file already saved stays on disk, and a second call
    // finds nothing left to close or remove.
    saved_.clear();
    failed_ = true;
}

}  // namespace Engine
