/*
 * Writes the new contents to a temporary file beside the target, then renames it into place. Once
 * the temporary file exists, a failing step up to the rename removes it and reports through Fail.
 * The folder sync at the end does not affect the answer.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

std::string ErrnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts 4
        // further on with 6 left.
        ssize_t written = ::write(fd, data, left);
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

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                         std::string* error) {
    // A bare name such as "a.txt" has no parent path, so the current folder is used.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp overwrites the X's in place, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        int code = errno;
        return Fail(error, "cannot create a temporary file in " + folder.string() + ": " + ErrnoText(code));
    }
    auto abandon = [&](const std::string& what) {
        // Saved first, because close and unlink may change errno.
        int code = errno;
        ::close(fd);
        ::unlink(name.data());
        return Fail(error, what + " " + target.string() + ": " + ErrnoText(code));
    };
    if (!WriteAll(fd, bytes))
        return abandon("cannot write");
    // mkostemp creates the file readable and writable by its owner only, so the requested mode is
    // set here, unaffected by the umask.
    if (::fchmod(fd, mode) != 0)
        return abandon("cannot set the permissions of");
    if (::fsync(fd) != 0)
        return abandon("cannot sync");
    // A failure here does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int code = errno;
        ::unlink(name.data());
        return Fail(error, "cannot write " + target.string() + ": " + ErrnoText(code));
    }
    if (::rename(name.data(), target.c_str()) != 0) {
        int code = errno;
        ::unlink(name.data());
        return Fail(error, "cannot replace " + target.string() + ": " + ErrnoText(code));
    }
    // The rename itself must reach the disk, or a power cut could bring the old file back.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace Engine
