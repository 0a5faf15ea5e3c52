/*
 * Stores named secrets in a JSON file, each sealed with libsodium's secretbox under a key kept in
 * a separate file. Store, Read and Delete take the lock and call Prepare, which on first use finds
 * the paths, reads or creates the key and loads the entries. Entries stay sealed in memory and are
 * opened only by Read. Changes go to the map first, then the whole file is written, and a failed
 * write puts the map back.
 */
#include "platform/SodiumProtectedStorage.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Written into the values file and compared on load; a file with another number is moved aside, so
// raising it gives up existing files unless LoadValues learns to read them.
constexpr int kFormat = 1;
// Width of the name length at the start of each sealed plaintext. Seal and Open must agree on it,
// and changing it makes stored values unreadable.
constexpr std::size_t kNameLengthBytes = 4;

std::string ErrnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

std::string ToBase64(const unsigned char* data, std::size_t size) {
    // The encoded length reported by libsodium counts the terminating NUL, which is cut off again
    // below.
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating NUL
    return text;
}

std::string ToBase64(std::string_view bytes) {
    return ToBase64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Base64 decodes to fewer bytes than it has characters, so a buffer of the text's size is enough.
// With no end pointer passed, libsodium also refuses text with anything left over after the
// encoded part.
std::optional<std::vector<unsigned char>> FromBase64(const std::string& text) {
    std::vector<unsigned char> bytes(text.size());
    std::size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

// Plaintext kept in memory only as long as needed, and wiped afterwards.
struct Wiped {
    // Must keep the size it was made with: growing the vector would move the plaintext and leave
    // the old copy unwiped.
    std::vector<unsigned char> bytes;
    explicit Wiped(std::size_t size) : bytes(size) {}
    ~Wiped() { sodium_memzero(bytes.data(), bytes.size()); }
};

// UTC with a resolution of one second, used to name a values file that is moved aside.
std::string TimeSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

// The state behind the public class. Its methods take no lock themselves and rely on the public
// methods holding `mutex`.
struct SodiumProtectedStorage::Impl {
    std::mutex mutex;
    std::optional<fs::path> keyFile;
    KeyPlace place = KeyPlace::UserConfig;
    std::optional<fs::path> valuesFile;
    bool prepared = false;
    std::string unavailable;  // why the storage cannot be used; empty while it can
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    // Base64 of the name -> base64 of nonce and box, as in the file. Entries are decoded only
    // when read, so one damaged entry costs only itself and is kept as it is.
    std::map<std::string, std::string> values;

    ~Impl() { sodium_memzero(key.data(), key.size()); }

    // Setup runs once per object, whatever its outcome. A failure is remembered, so later calls
    // log the same reason and return false without trying again; a repaired key file is noticed
    // only by a new object.
    bool Prepare() {
        if (!prepared) {
            prepared = true;
            std::string problem;
            if (!Setup(&problem))
                unavailable = problem;
        }
        if (!unavailable.empty()) {
            Log::Error("Protected storage is unavailable: " + unavailable);
            return false;
        }
        return true;
    }

    bool Setup(std::string* problem) {
        // sodium_init returns 1 when the library was already initialised, so only a negative
        // result is a failure.
        if (sodium_init() < 0) {
            *problem = "the crypto library could not be initialised";
            return false;
        }
        if (!keyFile)
            keyFile = DefaultKeyFile(problem, place);
        if (!keyFile)
            return false;
        // Must be known before the key is loaded, because CarryOverUserKey checks whether the
        // values file exists. Paths given to the constructor are kept.
        if (!valuesFile)
            valuesFile = DefaultValuesFile();
        return LoadOrCreateKey(problem) && LoadValues(problem);
    }

    // Opens the key, or creates it when there is none. If another process creates it between the
    // open and the link, CreateKey reports `raced`, and the second attempt reads that process's
    // key.
    bool LoadOrCreateKey(std::string* problem) {
        const fs::path& path = *keyFile;
        for (int attempt = 0; attempt < 2; ++attempt) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0)
                return ReadKey(fd, problem);
            // Only a missing file may lead to a new key. With any other error, such as denied
            // permission, a key may well exist, and a new one could not open the stored values.
            if (errno != ENOENT) {
                *problem = "cannot open the key file " + path.string() + ": " + ErrnoText(errno);
                return false;
            }
            bool raced = false;
            const bool carried = CarryOverUserKey();
            if (CreateKey(problem, &raced, !carried))
                return true;
            if (!raced)
                return false;
        }
        *problem = "cannot create the key file " + path.string();
        return false;
    }

    // Takes over `fd` and closes it on every path. The checks use fstat on the open descriptor, so
    // they concern the very file that is read, even if the path is replaced meanwhile.
    bool ReadKey(int fd, std::string* problem) {
        const std::string name = keyFile->string();
        struct stat info {};
        bool ok = false;
        if (::fstat(fd, &info) != 0) {
            *problem = "cannot examine the key file " + name + ": " + ErrnoText(errno);
        } else if (!S_ISREG(info.st_mode)) {
            *problem = "the key file " + name + " is not a regular file";
        } else if ((info.st_mode & 077) != 0) {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
            *problem = "the key file " + name + " may be used by other users (mode " + mode +
                       "); it must be readable by its owner only (mode 0600)";
        } else if (static_cast<std::size_t>(info.st_size) != key.size()) {
            *problem = "the key file " + name + " has the wrong size (" + std::to_string(info.st_size) +
                       " bytes, expected " + std::to_string(key.size()) + ")";
        } else {
            std::size_t done = 0;
            // A read may return fewer bytes than asked for or be interrupted by a signal, so it
            // goes on until the key is full; end of file or an error ends it early and counts as
            // failure.
            while (done < key.size()) {
                ssize_t got = ::read(fd, key.data() + done, key.size() - done);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    break;
                done += static_cast<std::size_t>(got);
            }
            ok = done == key.size();
            if (!ok)
                *problem = "cannot read the key file " + name;
        }
        ::close(fd);
        return ok;
    }

    // A data folder used before its key moved into it holds values sealed with the key of the
    // user's configuration folder: that key is carried over (copied, so the data folder has a key
    // of its own from then on) instead of a fresh one that could open none of them.
    bool CarryOverUserKey() {
        std::error_code ec;
        // Applies only when values already exist in the data folder and no key file is set by
        // hand: with that setting, both places resolve to the same file.
        if (place != KeyPlace::DataFolder || !Settings::GetString(kKeyFileSetting).empty() || !valuesFile ||
            !fs::exists(*valuesFile, ec))
            return false;
        const auto userKey = DefaultKeyFile(nullptr, KeyPlace::UserConfig);
        if (!userKey)
            return false;
        int fd = ::open(userKey->c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        // ReadKey takes the path for its messages from `keyFile`, so the member is switched for
        // the call and put back before any return. CreateKey then writes to the data folder's own
        // path.
        const fs::path own = *keyFile;
        keyFile = *userKey;
        std::string problem;
        const bool read = ReadKey(fd, &problem);
        keyFile = own;
        if (!read) {
            // A failed read may have filled part of the key. The caller goes on to make a fresh
            // one.
            sodium_memzero(key.data(), key.size());
            Log::Warning("Protected storage: the key of " + userKey->string() +
                         " is not carried over: " + problem);
            return false;
        }
        Log::Message("Protected storage: carries the key of " + userKey->string() + " over into " +
                     own.string());
        return true;
    }

    // Writes a key (fresh, or the one already held) beside the key file and links it into
    // place, so that no other process ever sees a half-written key and an existing key is never
    // replaced.
    bool CreateKey(std::string* problem, bool* raced, bool fresh = true) {
        const fs::path& path = *keyFile;
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        std::error_code ec;
        // Only a folder made here is set to 0700; one that already exists keeps its permissions.
        if (!fs::exists(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec) {
                *problem = "cannot make the folder of the key file " + path.string() + ": " + ec.message();
                return false;
            }
            ::chmod(folder.c_str(), 0700);
        }
        // The temporary file is in the key's own folder because a hard link cannot cross file
        // systems.
        std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
        std::vector<char> temp(pattern.begin(), pattern.end());
        temp.push_back('\0');
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            *problem = "cannot create the key file " + path.string() + ": " + ErrnoText(errno);
            return false;
        }
        // Without `fresh`, `key` must already hold the carried-over bytes, which are written as
        // they are.
        if (fresh)
            randombytes_buf(key.data(), key.size());
        // The contents are synced before the link, so the final name never points to a key that
        // has not reached the disk.
        bool written = ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, key.data(), key.size()) == ssize_t(key.size()) && ::fsync(fd) == 0;
        // Saved at once, since close and unlink may overwrite errno before the message is built.
        int writeError = errno;
        written = ::close(fd) == 0 && written;
        if (!written) {
            ::unlink(temp.data());
            *problem = "cannot write the key file " + path.string() + ": " + ErrnoText(writeError);
            return false;
        }
        // link fails with EEXIST when the name is taken, where rename would silently replace the
        // other key.
        int linked = ::link(temp.data(), path.c_str());
        int linkError = errno;
        ::unlink(temp.data());
        if (linked != 0) {
            // This key never got its name, so nothing may be sealed with it. On EEXIST the caller
            // reads the key that is in place.
            sodium_memzero(key.data(), key.size());
            *raced = linkError == EEXIST;
            *problem = "cannot create the key file " + path.string() + ": " + ErrnoText(linkError);
            return false;
        }
        // Syncing the folder makes the new name itself last through a power loss. It is a best
        // effort: failure here does not undo the key.
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        if (fresh)
            Log::Message("Protected storage: made a new key in " + path.string());
        return true;
    }

    // A missing file is an empty storage. Unrecognised content is moved aside and also counts as
    // success; the storage is refused only when the file cannot be opened, read or moved.
    bool LoadValues(std::string* problem) {
        const fs::path& path = *valuesFile;
        std::error_code ec;
        if (!fs::exists(path, ec))
            return true;
        std::string text;
        {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (!file) {
                *problem = "cannot open " + path.string() + ": " + ErrnoText(errno);
                return false;
            }
            char buffer[4096];
            std::size_t got;
            while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                text.append(buffer, got);
            bool failed = std::ferror(file) != 0;
            std::fclose(file);
            if (failed) {
                *problem = "cannot read " + path.string();
                return false;
            }
        }
        std::string damage;
        // Parsed with exceptions off: bad text gives a discarded value, handled with the other
        // kinds of damage.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            damage = "is not a protected storage file";
        } else if (auto format = json.find("format");
                   format == json.end() || !format->is_number_integer() || *format != kFormat) {
            damage = "has an unknown format";
        } else if (auto it = json.find("values"); it == json.end() || !it->is_object()) {
            damage = "has no values";
        } else {
            for (const auto& [name, box] : it->items()) {
                if (box.is_string())
                    values[name] = box.get<std::string>();
            }
            return true;
        }
        // Unreadable as a whole: keep it for whoever wants to look, and start afresh.
        const std::string aside = path.string() + ".bad-" + TimeSuffix();
        fs::rename(path, aside, ec);
        // Starting empty with the file still in place would let the next write replace it, so the
        // storage is refused instead.
        if (ec) {
            *problem = path.string() + " " + damage + ", and it cannot be moved aside: " + ec.message();
            return false;
        }
        Log::Error("Protected storage: " + path.string() + " " + damage + "; it was moved aside to " + aside +
                   " and the storage starts empty");
        return true;
    }

    // Rewrites the whole file from the map, so a caller changes `values` first and undoes the
    // change when this returns false.
    bool WriteValues() {
        nlohmann::json entries = nlohmann::json::object();
        for (const auto& [name, box] : values)
            entries[name] = box;
        nlohmann::json file = {{"format", kFormat}, {"values", entries}};
        std::error_code ec;
        if (valuesFile->has_parent_path())
            fs::create_directories(valuesFile->parent_path(), ec);
        std::string error;
        if (!WriteFileAtomically(*valuesFile, file.dump(1), 0600, &error)) {
            Log::Error("Protected storage: " + error);
            return false;
        }
        return true;
    }

    // The sealed plaintext: the name's length and the name, then the secret.
    std::string Seal(std::string_view name, std::string_view secret) {
        // For a 5-byte name and a 10-byte secret this is 4 + 5 + 10 = 19 bytes. The 24-byte nonce
        // and 16-byte authentication tag make 59 sealed bytes, stored as 80 base64 characters.
        const std::size_t size = kNameLengthBytes + name.size() + secret.size();
        Wiped plain(size);
        // Lowest byte first, whatever the machine: a length of 300 is written as 2c 01 00 00.
        for (std::size_t i = 0; i < kNameLengthBytes; ++i)
            plain.bytes[i] = (name.size() >> (8 * i)) & 0xff;
        std::copy(name.begin(), name.end(), plain.bytes.begin() + kNameLengthBytes);
        std::copy(secret.begin(), secret.end(), plain.bytes.begin() + kNameLengthBytes + name.size());

        std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + size);
        // Each sealing needs a new nonce, since reusing one under the same key would expose the
        // contents. It is not secret and goes in front of the box for Open to use.
        randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, plain.bytes.data(), size,
                              sealed.data(), key.data());
        return ToBase64(sealed.data(), sealed.size());
    }

    // Reverses Seal and returns nothing, with a logged reason, when the text is damaged, the key
    // does not fit, or the name inside differs from the one asked for.
    std::optional<std::string> Open(std::string_view name, const std::string& stored) {
        const std::string what =
            "Protected storage: the value of \"" + std::string(name) + "\" in " + valuesFile->string();
        auto sealed = FromBase64(stored);
        constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
        // The smallest valid entry is 24 + 16 + 4 = 44 bytes, an empty name with an empty secret.
        // The check also keeps the subtraction below from wrapping.
        if (!sealed || sealed->size() < overhead + kNameLengthBytes) {
            Log::Error(what + " is damaged");
            return std::nullopt;
        }
        Wiped plain(sealed->size() - overhead);
        // The authentication tag is checked before anything is decrypted, so a changed byte gives
        // an error and not altered text.
        if (crypto_secretbox_open_easy(plain.bytes.data(), sealed->data() + crypto_secretbox_NONCEBYTES,
                                       sealed->size() - crypto_secretbox_NONCEBYTES, sealed->data(),
                                       key.data()) != 0) {
            Log::Error(what + " cannot be decrypted (another key, or a damaged file)");
            return std::nullopt;
        }
        std::size_t nameLength = 0;
        for (std::size_t i = 0; i < kNameLengthBytes; ++i)
            nameLength |= std::size_t(plain.bytes[i]) << (8 * i);
        const auto* start = reinterpret_cast<const char*>(plain.bytes.data());
        // The length is compared with the bytes available before the name is looked at, which
        // keeps the view inside the buffer. Comparing the name catches an entry copied under
        // another name in the file, which would decrypt without error.
        if (nameLength > plain.bytes.size() - kNameLengthBytes ||
            std::string_view(start + kNameLengthBytes, nameLength) != name) {
            Log::Error(what + " was sealed under another name");
            return std::nullopt;
        }
        return std::string(start + kNameLengthBytes + nameLength,
                           plain.bytes.size() - kNameLengthBytes - nameLength);
    }
};

// The setting wins over either place. Otherwise the data folder is used if asked for, then
// XDG_CONFIG_HOME, then .config under HOME. `error` may be null and is written only when none of
// these gives a path.
std::optional<fs::path> SodiumProtectedStorage::DefaultKeyFile(std::string* error, KeyPlace place) {
    const fs::path leaf = fs::path("orrin-client") / "protected-storage.key";
    std::string setting = Settings::GetString(kKeyFileSetting);
    if (!setting.empty())
        return fs::path(setting);
    if (place == KeyPlace::DataFolder)
        return DataFolderKeyFile();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG specification asks, and HOME is tried
    // instead.
    if (config && *config && fs::path(config).is_absolute())
        return fs::path(config) / leaf;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".config" / leaf;
    if (error)
        *error = "there is no configuration folder for the key (neither XDG_CONFIG_HOME nor HOME is set)";
    return std::nullopt;
}

fs::path SodiumProtectedStorage::DataFolderKeyFile() {
    // A folder of its own: made private (0700) with the key, unlike the engine's sub-folder.
    return Paths::EngineData() / "keys" / "protected-storage.key";
}

fs::path SodiumProtectedStorage::DefaultValuesFile() {
    return Paths::EngineData() / "protected-storage.json";
}

// Only notes the choice; no file is touched until the first Store, Read or Delete.
SodiumProtectedStorage::SodiumProtectedStorage(KeyPlace place) : m_impl(std::make_unique<Impl>()) {
    m_impl->place = place;
}

// Setup keeps these paths, and `place` stays UserConfig, so no key is carried over from elsewhere.
SodiumProtectedStorage::SodiumProtectedStorage(fs::path keyFile, fs::path valuesFile)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->keyFile = std::move(keyFile);
    m_impl->valuesFile = std::move(valuesFile);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
SodiumProtectedStorage::~SodiumProtectedStorage() = default;

bool SodiumProtectedStorage::Store(std::string_view name, std::string_view secret) {
    std::lock_guard lock(m_impl->mutex);
    if (!m_impl->Prepare())
        return false;
    const std::string id = ToBase64(name);
    auto previous = m_impl->values.find(id);
    std::optional<std::string> old;
    if (previous != m_impl->values.end())
        old = previous->second;
    m_impl->values[id] = m_impl->Seal(name, secret);
    if (m_impl->WriteValues())
        return true;
    // Puts the map back in step with the file: the earlier sealed value returns, or the new entry
    // goes when there was none.
    if (old) {
        m_impl->values[id] = *old;
    } else {
        m_impl->values.erase(id);
    }
    return false;
}

// Nothing is returned both for a name that was never stored and for a value that cannot be opened;
// only the latter is logged.
std::optional<std::string> SodiumProtectedStorage::Read(std::string_view name) {
    std::lock_guard lock(m_impl->mutex);
    if (!m_impl->Prepare())
        return std::nullopt;
    auto it = m_impl->values.find(ToBase64(name));
    if (it == m_impl->values.end())
        return std::nullopt;
    return m_impl->Open(name, it->second);
}

// False means either that there was no such name or that the file could not be written; in the
// second case the entry is put back and stays readable.
bool SodiumProtectedStorage::Delete(std::string_view name) {
    std::lock_guard lock(m_impl->mutex);
    if (!m_impl->Prepare())
        return false;
    auto it = m_impl->values.find(ToBase64(name));
    if (it == m_impl->values.end())
        return false;
    std::string old = it->second;
    m_impl->values.erase(it);
    if (m_impl->WriteValues())
        return true;
    m_impl->values[ToBase64(name)] = old;
    return false;
}

}  // namespace Engine
