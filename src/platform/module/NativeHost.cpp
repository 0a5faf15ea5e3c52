/*
 * Loads a module's shared object, lets its entry point fill a registry and hands that registry to
 * Host. LoadResource turns a resource name into a file and ends in LoadFile, where the real path
 * decides the way: a file under the resource root is checked for a complete ELF layout and against
 * its digest, then opened by path; one elsewhere needs a detached signature that verifies and is
 * opened from a sealed copy in memory. Each refusal goes through Fail, so it is both logged and
 * returned. The registry's deleter takes over the dlopen handle.
 */
#include "platform/module/NativeHost.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/Codecs.h"
#include "platform/Digest.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/module/ModuleEntry.h"

namespace Engine::Module {
namespace {

// Objects the module made (activities, windows, handlers) live on in the game's singletons after
// the registry goes, and their code and vtables must stay mapped: a module is never unmapped.
constexpr int kOpenFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;

namespace fs = std::filesystem;

// Far above any real module; keeps a stray huge file from being read into memory to be checked.
constexpr std::uintmax_t kMaxModuleBytes = std::uintmax_t{512} << 20;

using EntryPoint = void (*)(Registry&);

LoadResult Fail(LoadStatus status, std::string error) {
    Log::Error("Module: " + error);
    return {status, std::move(error)};
}

// The module's real path when it lies under the resource root; links are resolved first, so a
// link under the root that points elsewhere is not shipped.
std::optional<fs::path> ShippedPath(const fs::path& file) {
    std::error_code ec;
    const fs::path root = fs::canonical(Paths::ResourceRoot(), ec);
    if (ec) {
        return std::nullopt;
    }
    fs::path target = fs::canonical(file, ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path relative = target.lexically_relative(root);
    // The paths are compared by parts, not as text. With root /app/res, /app/res/HotFix/a.so gives
    // HotFix/a.so and passes, while /app/res2/a.so gives ../res2/a.so and fails, though its text
    // starts with the root. A lone "." is the root itself.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") {
        return std::nullopt;
    }
    return target;
}

std::optional<std::vector<unsigned char>> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // One read of the file's length: taken a character at a time, the module cost the start a few
    // milliseconds.
    std::vector<unsigned char> bytes;
    // Opening with ate puts the position at the end, so tellg is the length; 0 or -1 leaves all
    // reading to the iterators below.
    if (const std::streamoff length = in.tellg(); length > 0) {
        bytes.resize(static_cast<std::size_t>(length));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // Whatever the file holds beyond the length taken (it grew, or it tells none).
    if (!in.bad()) {
        in.clear();
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A badbit from the read above skipped the block with clear(), which would have wiped it, and
    // is caught here. An empty file is no error: it gives an empty vector.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Why the shipped module's bytes are not the ones the build wrote its digest of, or empty. Without
// its digest file the module loads, told: the bytes are then not checked, as tables without their
// size list are not.
std::string DamagedShipped(const fs::path& file, const std::vector<unsigned char>& bytes) {
    const fs::path digestFile = file.string() + std::string(NativeHost::kDigestSuffix);
    std::error_code ec;
    if (!fs::is_regular_file(digestFile, ec)) {
        Log::Error("Module: " + file.string() + " carries no digest (" + digestFile.string() +
                   "): its bytes are not checked");
        return {};
    }
    const auto text = ReadAll(digestFile);
    if (!text) {
        return "its digest " + digestFile.string() + " cannot be read";
    }
    const std::string_view line(reinterpret_cast<const char*>(text->data()), text->size());
    std::size_t length = 0;
    std::uint64_t digest = 0;
    if (!NativeHost::ParseDigestLine(line, length, digest)) {
        return "its digest " + digestFile.string() + " is not a digest";
    }
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.size() != length || Digest64(view) != digest) {
        return "its bytes differ from the shipped ones (digest; " + std::to_string(bytes.size()) +
               " bytes, shipped with " + std::to_string(length) + ")";
    }
    return {};
}

}  // namespace

// Writes what ParseDigestLine reads: decimal length, tab, digest in hex, newline. A change to one
// needs the same change to the other.
std::string NativeHost::DigestLine(std::string_view bytes) {
    return std::to_string(bytes.size()) + "\t" + DigestHex(Digest64(bytes)) + "\n";
}

bool NativeHost::ParseDigestLine(std::string_view text, std::size_t& length, std::uint64_t& digest) {
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos || tab == 0) {
        return false;
    }
    // from_chars must stop exactly at the tab: "12x" stops at the x and fails, a minus sign is not
    // accepted for an unsigned type, and a number too large sets ec. The digest is parsed only
    // after the length has passed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + tab, length);
    return ec == std::errc() && end == text.data() + tab && ParseDigestHex(text.substr(tab + 1), digest);
}

std::string NativeHost::IncompleteElf(std::span<const unsigned char> bytes) {
    // Bytes without the ELF magic answer empty, as if nothing were cut; dlopen is left to reject
    // them.
    if (bytes.size() < SELFMAG || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) {
        return {};
    }
    const std::uint64_t size = bytes.size();
    // Whether [offset, offset + count * each) lies inside the file, without overflow.
    const auto inside = [size](std::uint64_t offset, std::uint64_t count, std::uint64_t each) {
        // Divides instead of multiplying, so huge values from the file cannot wrap round. With
        // size 100, offset 40 and each 20, (100 - 40) / 20 = 3: three entries fit and end at byte
        // 100, a fourth does not. Testing the offset first keeps the subtraction from going below
        // zero.
        return offset <= size && (each == 0 || count <= (size - offset) / each);
    };
    if (bytes.size() < EI_NIDENT || bytes[EI_CLASS] != ELFCLASS64 || bytes[EI_DATA] != ELFDATA2LSB) {
        return "it is not a 64-bit little-endian ELF file";
    }
    if (!inside(0, 1, sizeof(Elf64_Ehdr))) {
        return "it is cut short inside its ELF header";
    }
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The entry size must match because the loop below steps by sizeof(Elf64_Phdr).
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(Elf64_Phdr)) {
        return "its ELF header names no program headers";
    }
    if (!inside(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr))) {
        return "it is cut short inside its program headers";
    }
    for (std::uint16_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + std::uint64_t{i} * sizeof segment,
                    sizeof segment);
        // Uses p_filesz, not p_memsz: memory beyond the file part is zero-filled and needs no
        // bytes. Offset 4096 with 1000 bytes in a file of 5000 fails, since (5000 - 4096) / 1000
        // is 0, and the message names byte 5096.
        if (!inside(segment.p_offset, 1, segment.p_filesz)) {
            return "it is cut short: segment " + std::to_string(i) + " ends at byte " +
                   std::to_string(segment.p_offset + segment.p_filesz) + " of a file of " +
                   std::to_string(size);
        }
    }
    // An offset of 0 means the file has no section headers. They usually stand at the end of the
    // file, so a lost tail can show here even when every segment is whole.
    if (header.e_shoff != 0 && !inside(header.e_shoff, header.e_shnum, header.e_shentsize)) {
        return "it is cut short inside its section headers";
    }
    return {};
}

namespace {

std::optional<std::vector<unsigned char>> SigningKey() {
    const std::string text = Settings::GetString(NativeHost::kSigningKeySetting);
    std::vector<unsigned char> key(crypto_sign_PUBLICKEYBYTES);
    std::size_t length = 0;
    // Hex first: 32 key bytes take 64 digits. With no end pointer, sodium_hex2bin fails on a
    // character that is not hex, and the text is then tried as Base64, where 32 bytes take 44
    // characters with padding.
    if (text.size() == 2 * crypto_sign_PUBLICKEYBYTES &&
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr) == 0 &&
        length == key.size()) {
        return key;
    }
    try {
        std::vector<std::uint8_t> decoded = Codecs::Base64Decode(text);
        if (decoded.size() == crypto_sign_PUBLICKEYBYTES) {
            return std::vector<unsigned char>(decoded.begin(), decoded.end());
        }
    } catch (const Codecs::CodecError&) {
    }
    return std::nullopt;
}

// The verified bytes go into an anonymous sealed file that only this process holds: the file on
// disk could be replaced between the check and the load, this copy cannot.
void* OpenFromMemory(const std::vector<unsigned char>& bytes, std::string& error) {
    const int fd = memfd_create("orrin-module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        error = std::string("cannot make the in-memory module file: ") + std::strerror(errno);
        return nullptr;
    }
    std::size_t written = 0;
    // write may take only part of the bytes, so the loop goes on from `written`; being interrupted
    // by a signal is no failure.
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = std::string("cannot write the in-memory module file: ") + std::strerror(errno);
            close(fd);
            return nullptr;
        }
        written += static_cast<std::size_t>(n);
    }
    // Comes after the last write, since F_SEAL_WRITE forbids further ones; F_SEAL_SEAL then fixes
    // the set of seals. Adding them needs the MFD_ALLOW_SEALING given above.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* handle = dlopen(path.c_str(), kOpenFlags);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : "dlopen failed";
    }
    // The descriptor has to stay open until dlopen has resolved the /proc path; afterwards the
    // mappings keep the memory file alive.
    close(fd);
    return handle;
}

}  // namespace

LoadResult NativeHost::LoadResource(std::string_view resourcePath) {
    const fs::path relative(resourcePath);
    // An absolute right side would replace the root in `ResourceRoot() / relative`, so it is
    // refused. A ".." part is refused too, even in a path such as a/../b that stays inside.
    bool inside = !relative.empty() && relative.is_relative() && !relative.has_root_name();
    for (const fs::path& part : relative) {
        inside = inside && part != "..";
    }
    if (!inside) {
        return Fail(LoadStatus::Refused,
                    "\"" + std::string(resourcePath) + "\" is not a path inside the resources");
    }
    fs::path file = Paths::ResourceRoot() / relative;
    std::error_code ec;
    // The name is tried as given before the suffix is added. When neither exists, LoadFile reports
    // NotFound with the suffixed name.
    if (!fs::is_regular_file(file, ec)) {
        file += kModuleSuffix;
    }
    return LoadFile(file);
}

LoadResult NativeHost::LoadFile(const fs::path& file) {
    if (IsLoaded()) {
        return Fail(LoadStatus::AlreadyLoaded,
                    "a module is already loaded; " + file.string() + " is not loaded");
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return Fail(LoadStatus::NotFound, "no module at " + file.string());
    }

    void* handle = nullptr;
    if (const auto shipped = ShippedPath(file)) {
        const std::uintmax_t size = fs::file_size(*shipped, ec);
        if (ec || size > kMaxModuleBytes) {
            return Fail(LoadStatus::Refused,
                        file.string() + " is refused: it cannot be read or is too large");
        }
        const auto bytes = ReadAll(*shipped);
        if (!bytes) {
            return Fail(LoadStatus::Failed, "cannot read " + file.string());
        }
        // Stops a cut file before dlopen maps it: touching a mapped page beyond the end of the
        // file raises SIGBUS. Modules without a digest file get this check too.
        if (const std::string cut = IncompleteElf(*bytes); !cut.empty()) {
            return Fail(LoadStatus::Refused, file.string() + " is refused: " + cut);
        }
        // Flipped bits would load as other code: refused before any of it runs.
        if (const std::string damaged = DamagedShipped(file, *bytes); !damaged.empty()) {
            return Fail(LoadStatus::Refused, file.string() + " is refused: " + damaged);
        }
        // An absolute path: a bare file name would send dlopen searching the library path.
        handle = dlopen(shipped->c_str(), kOpenFlags);
        if (handle == nullptr) {
            const char* why = dlerror();
            return Fail(LoadStatus::Failed,
                        "cannot load " + file.string() + ": " + (why != nullptr ? why : "dlopen failed"));
        }
    } else {
        const std::string name = file.string();
        if (sodium_init() < 0) {
            return Fail(LoadStatus::Refused, name + " is refused: the signature check is not available");
        }
        const auto key = SigningKey();
        if (!key) {
            return Fail(LoadStatus::Refused,
                        name + " is not a shipped module and no valid signing key is set (setting " +
                            std::string(kSigningKeySetting) + ")");
        }
        const fs::path signatureFile = name + std::string(kSignatureSuffix);
        const auto signature = fs::is_regular_file(signatureFile, ec) ? ReadAll(signatureFile) : std::nullopt;
        if (!signature) {
            return Fail(LoadStatus::Refused, name + " is not a shipped module and has no signature");
        }
        // crypto_sign_verify_detached takes no signature length and reads crypto_sign_BYTES, so
        // the size must be exact before the call.
        if (signature->size() != crypto_sign_BYTES) {
            return Fail(LoadStatus::Refused, name + " is refused: its signature is not " +
                                                 std::to_string(crypto_sign_BYTES) + " bytes");
        }
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec || size > kMaxModuleBytes) {
            return Fail(LoadStatus::Refused, name + " is refused: it cannot be read or is too large");
        }
        const auto bytes = ReadAll(file);
        if (!bytes) {
            return Fail(LoadStatus::Failed, "cannot read " + name);
        }
        // Checks the same buffer that OpenFromMemory later writes out; the file is not read again
        // in between.
        if (crypto_sign_verify_detached(signature->data(), bytes->data(), bytes->size(), key->data()) != 0) {
            return Fail(LoadStatus::Refused, name + " is refused: its signature does not verify");
        }
        if (const std::string cut = IncompleteElf(*bytes); !cut.empty()) {
            return Fail(LoadStatus::Refused, name + " is refused: " + cut);
        }
        std::string error;
        handle = OpenFromMemory(*bytes, error);
        if (handle == nullptr) {
            return Fail(LoadStatus::Failed, "cannot load " + name + ": " + error);
        }
    }

    void* symbol = dlsym(handle, kEntryPoint);
    if (symbol == nullptr) {
        dlclose(handle);
        return Fail(LoadStatus::Failed, file.string() + " has no entry point " + kEntryPoint);
    }
    const auto entry = reinterpret_cast<EntryPoint>(symbol);

    // Deleting the registry destroys the module's function objects, so the code goes after it.
    std::shared_ptr<Registry> registry(new Registry, [handle](Registry* r) {
        delete r;
        // Gives the handle back; the code itself stays mapped because kOpenFlags holds
        // RTLD_NODELETE.
        dlclose(handle);
    });
    try {
        entry(*registry);
    } catch (const std::exception& e) {
        // Runs the deleter above. e.what() may be module code, and it can still run afterwards
        // because RTLD_NODELETE keeps it mapped.
        registry.reset();
        return Fail(LoadStatus::Failed, file.string() + " failed to register its classes: " + e.what());
    } catch (...) {
        registry.reset();
        return Fail(LoadStatus::Failed, file.string() + " failed to register its classes");
    }
    const std::size_t classes = registry->ClassNames().size();
    // Callers see the registry only from here on, completely filled; the deleter travels along in
    // the shared pointer.
    Adopt(std::move(registry));
    Log::Message("Module: loaded " + file.string() + " (" + std::to_string(classes) + " classes)");
    return {LoadStatus::Loaded, {}};
}

}  // namespace Engine::Module
