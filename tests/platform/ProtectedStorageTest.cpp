/*
 * Exercises the libsodium-backed storage of named secrets against real files in a temporary
 * folder, plus the process-wide instance that hands out a storage. A key file and a JSON values
 * file are kept apart, and the tests tamper with one or the other, then open a new storage object
 * to see what it makes of the disk. Settings, paths, log and the installed storage are static
 * state shared by the tests, so the fixture sets them up before a storage is built and resets them
 * afterwards. The derived fixture at the end drops the key-file setting and redirects
 * XDG_CONFIG_HOME, so that the chosen key place decides where the key lives.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/Paths.h"
#include "platform/ProtectedStorage.h"
#include "platform/Settings.h"
#include "platform/SodiumProtectedStorage.h"

namespace {
namespace fs = std::filesystem;

// Reads raw bytes through stream buffer iterators, so whitespace, line ends and NULs survive. A
// file that cannot be opened gives an empty string, not a failure.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// mode changes. Setting the mode explicitly makes it exact whatever the umask is, which the key
// tests depend on.
void WriteFile(const fs::path& file, const std::string& bytes, fs::perms mode) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    fs::permissions(file, mode);
}

// The mask drops the file-type bits and keeps the permission bits with setuid, setgid and sticky:
// a regular file's 0100600 becomes 0600.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Gives every test a folder of its own with the key under "config" and the values under "data",
// two siblings, so that a key written into the data folder by mistake would be noticed.
class ProtectedStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Settings::Reset();
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "orrin-protected-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_keyFile = m_folder / "config" / "orrin-client" / "protected-storage.key";
        // Points the storage at the temporary key. Without this override a test would work on the
        // key in the real configuration folder of whoever runs it.
        Engine::Settings::Override(Engine::SodiumProtectedStorage::kKeyFileSetting, m_keyFile.string());
        Engine::Paths::SetPersistentData(m_folder / "data");
    }
    // The installed storage, settings and paths outlive the fixture object, so they are reset
    // here, before the folder they refer to is deleted.
    void TearDown() override {
        Engine::ProtectedStorage::Reset();
        Engine::Settings::Reset();
        Engine::Paths::Reset();
        fs::remove_all(m_folder);
    }
    // Asked anew on every call, so the answer follows a later change of the persistent data
    // folder.
    fs::path ValuesFile() const { return Engine::SodiumProtectedStorage::DefaultValuesFile(); }

    fs::path m_folder;
    fs::path m_keyFile;
};

// The first storage object is destroyed before the second opens, so the values read back must come
// from the file and not from memory. "alice" is stored twice and the later value wins.
TEST_F(ProtectedStorageTest, StoresReadsAndDeletesAcrossInstances) {
    {
        Engine::SodiumProtectedStorage storage;
        EXPECT_EQ(storage.Read("alice"), std::nullopt);
        ASSERT_TRUE(storage.Store("alice", "first"));
        ASSERT_TRUE(storage.Store("alice", "s3cret-pässword"));
        // The explicit length keeps the leading NUL. Built from the literal alone, the string
        // would end at once and the test would not cover binary values.
        ASSERT_TRUE(storage.Store("bob", std::string("\0bin", 4)));
        ASSERT_TRUE(storage.Store("", ""));
    }
    Engine::SodiumProtectedStorage storage;
    EXPECT_EQ(storage.Read("alice"), "s3cret-pässword");
    EXPECT_EQ(storage.Read("bob"), std::string("\0bin", 4));
    EXPECT_EQ(storage.Read(""), "");
    EXPECT_TRUE(storage.Delete("bob"));
    // Deleting a name that is no longer there returns false, and the new object on the next line
    // shows that the first deletion reached the file.
    EXPECT_FALSE(storage.Delete("bob"));
    EXPECT_EQ(Engine::SodiumProtectedStorage().Read("bob"), std::nullopt);
    // Reading or deleting an absent name is an ordinary answer: neither may leave an error in the
    // log.
    EXPECT_FALSE(Engine::Log::Contains("Protected storage", Engine::LogSeverity::Error));
}

TEST_F(ProtectedStorageTest, KeyIsPrivateAndOutsideTheDataFolderAndNothingIsInTheClear) {
    const std::string secret = "hunter2-the-remembered-password";
    Engine::SodiumProtectedStorage storage;
    ASSERT_TRUE(storage.Store("alice", secret));
    // The same secret under a second name, so that the two sealed values can be compared below.
    ASSERT_TRUE(storage.Store("carol", secret));

    ASSERT_TRUE(fs::exists(m_keyFile));
    EXPECT_EQ(fs::file_size(m_keyFile), 32u);
    EXPECT_EQ(ModeOf(m_keyFile), 0600u);
    EXPECT_EQ(ModeOf(m_keyFile.parent_path()), 0700u);
    EXPECT_EQ(ValuesFile().parent_path(), Engine::Paths::EngineData());
    EXPECT_EQ(ModeOf(ValuesFile()), 0600u);

    const std::string stored = ReadFile(ValuesFile());
    EXPECT_EQ(stored.find(secret), std::string::npos);
    // Searching for the leading part as well catches a secret that was written in pieces or cut
    // short.
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
    // A fresh nonce per value: equal secrets do not look alike.
    auto values = nlohmann::json::parse(stored)["values"];
    // Has to be an ASSERT: the next line dereferences the second entry, which must exist.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NE(values.begin().value(), std::next(values.begin()).value());
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos);
}

// One unusable key file: its contents and mode, and the text that the logged error must contain.
// The name becomes the suffix of the generated test's name, so it may hold only characters that
// are valid there.
struct BadKey {
    const char* name;
    std::string bytes;
    fs::perms mode;
    const char* reported;
};

class ProtectedStorageBadKey : public ProtectedStorageTest, public ::testing::WithParamInterface<BadKey> {};

// A bad key makes both operations fail without side effects: the key file keeps its bytes instead
// of being replaced by a new key, and no values file appears. Replacing the key would make values
// sealed under the old one unreadable.
TEST_P(ProtectedStorageBadKey, IsRefusedAndLeftAlone) {
    WriteFile(m_keyFile, GetParam().bytes, GetParam().mode);
    Engine::SodiumProtectedStorage storage;
    EXPECT_FALSE(storage.Store("alice", "pw"));
    EXPECT_EQ(storage.Read("alice"), std::nullopt);
    EXPECT_TRUE(Engine::Log::Contains(m_keyFile.string(), Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains(GetParam().reported, Engine::LogSeverity::Error));
    EXPECT_EQ(ReadFile(m_keyFile), GetParam().bytes);
    EXPECT_FALSE(fs::exists(ValuesFile()));
}

// Each case breaks a single rule. The two readable keys have the right 32 bytes but a loose mode:
// 0600 plus group read 0040 is 0640, and others' read 0004 on top gives 0644. The last has the
// strict mode 0600 but 16 bytes.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProtectedStorageBadKey,
    ::testing::Values(BadKey{"GroupReadable", std::string(32, 'k'),
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                             "mode 0640"},
                      BadKey{"WorldReadable", std::string(32, 'k'),
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read,
                             "mode 0644"},
                      BadKey{"WrongSize", std::string(16, 'k'),
                             fs::perms::owner_read | fs::perms::owner_write, "wrong size"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers two failures with separate messages: an entry that opens but belongs to another name, and
// an entry that the current key cannot open. Both read as nullopt, and the log tells them apart
// from a name that was never stored.
TEST_F(ProtectedStorageTest, ValueThatFailsToDecryptIsAnErrorNotAnAnswer) {
    {
        Engine::SodiumProtectedStorage storage;
        ASSERT_TRUE(storage.Store("alice", "pw-a"));
        ASSERT_TRUE(storage.Store("bob", "pw-b"));
    }
    const std::string original = ReadFile(ValuesFile());

    // A value moved under another name.
    auto json = nlohmann::json::parse(original);
    auto& values = json["values"];
    std::string first = values.begin().key(), second = std::next(values.begin()).key();
    // Swaps the sealed values while the names stay put, so "alice" now holds what was sealed for
    // "bob". The key is still right, so only a binding between name and value can reveal the
    // exchange.
    std::swap(values[first], values[second]);
    std::ofstream(ValuesFile(), std::ios::trunc) << json.dump();
    EXPECT_EQ(Engine::SodiumProtectedStorage().Read("alice"), std::nullopt);
    EXPECT_TRUE(Engine::Log::Contains("was sealed under another name", Engine::LogSeverity::Error));

    // Another key, and a damaged entry.
    std::ofstream(ValuesFile(), std::ios::trunc) << original;
    // The replacement has the proper size and mode, so it passes the checks on the key file and
    // the failure comes from decrypting.
    WriteFile(m_keyFile, std::string(32, 'z'), fs::perms::owner_read | fs::perms::owner_write);
    Engine::SodiumProtectedStorage storage;
    EXPECT_EQ(storage.Read("alice"), std::nullopt);
    EXPECT_TRUE(Engine::Log::Contains("\"alice\"", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("cannot be decrypted", Engine::LogSeverity::Error));
    // The plaintext must not show up in the log, even while the failure is being reported.
    EXPECT_FALSE(Engine::Log::Contains("pw-a"));
}

// A values file that does not parse must not block new values, yet its bytes have to survive for a
// later rescue. So the store succeeds in a new file and the old contents remain beside it.
TEST_F(ProtectedStorageTest, UnreadableValuesFileIsMovedAsideNotWiped) {
    WriteFile(ValuesFile(), "{ not json", fs::perms::owner_read | fs::perms::owner_write);
    Engine::SodiumProtectedStorage storage;
    EXPECT_TRUE(storage.Store("alice", "pw"));
    EXPECT_TRUE(Engine::Log::Contains("moved aside", Engine::LogSeverity::Error));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(ValuesFile().parent_path())) {
        // Matches by prefix because the part after ".bad-" is chosen by the storage. The count
        // below makes sure that exactly one copy was set aside.
        if (entry.path().filename().string().starts_with("protected-storage.json.bad-")) {
            ++aside;
            EXPECT_EQ(ReadFile(entry.path()), "{ not json");
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(Engine::SodiumProtectedStorage().Read("alice"), "pw");
}

// This text is valid JSON, so parsing succeeds and the check of the format field has to catch it.
// The field holds an object, which a careless conversion to a number would answer with an
// exception.
TEST_F(ProtectedStorageTest, ValuesFileWhoseFormatIsNoNumberIsMovedAside) {
    const std::string text = R"({"format":{"token":"x"},"values":{}})";
    WriteFile(ValuesFile(), text, fs::perms::owner_read | fs::perms::owner_write);
    Engine::SodiumProtectedStorage storage;
    EXPECT_TRUE(storage.Store("alice", "pw"));
    EXPECT_TRUE(Engine::Log::Contains("has an unknown format", Engine::LogSeverity::Error));
    EXPECT_EQ(Engine::SodiumProtectedStorage().Read("alice"), "pw");
}

TEST_F(ProtectedStorageTest, KeyFileIsFoundInTheUserConfigurationFolder) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers from getenv. From here on
    // the pointers only tell whether a variable was set.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    // The override from SetUp wins over the environment; it is reset next so that the environment
    // lookup can be seen.
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(), m_keyFile);
    Engine::Settings::Reset();
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(),
              fs::path("/cfg/orrin-client/protected-storage.key"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(),
              fs::path("/home/u/.config/orrin-client/protected-storage.key"));
    ::unsetenv("HOME");
    std::string error;
    // With neither variable to go by there is no place for a key: the result is nullopt and the
    // reason goes to the optional error string.
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(&error), std::nullopt);
    EXPECT_NE(error.find("HOME"), std::string::npos);

    savedXdg ? ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(ProtectedStorageTest, InstanceIsAnInMemoryDefaultUntilInstalled) {
    EXPECT_TRUE(Engine::ProtectedStorage::Instance().Store("alice", "pw"));
    EXPECT_TRUE(Engine::ProtectedStorage::Instance().Store("bob", "pw"));
    // Two uses but one warning: the notice about the default storage is not repeated on every
    // call.
    EXPECT_EQ(Engine::Log::Count("none is installed", Engine::LogSeverity::Warning), 1u);
    EXPECT_EQ(Engine::ProtectedStorage::Instance().Read("alice"), "pw");
    EXPECT_FALSE(fs::exists(m_keyFile));

    auto installed = std::make_unique<Engine::MemoryProtectedStorage>();
    // Install takes ownership, so a plain pointer is kept to recognise the object by its address.
    auto* double_ = installed.get();
    Engine::ProtectedStorage::Install(std::move(installed));
    EXPECT_EQ(&Engine::ProtectedStorage::Instance(), double_);
    EXPECT_EQ(Engine::ProtectedStorage::Instance().Read("alice"), std::nullopt);
    Engine::ProtectedStorage::Reset();
    EXPECT_NE(&Engine::ProtectedStorage::Instance(), double_);
}

}  // namespace

namespace {

// A program run on a data folder of its own keeps its key there: two data folders never open
// each other's values, and the user's configuration folder is left alone.
class DataFolderKeyTest : public ProtectedStorageTest {
protected:
    // The base has to run first because it creates m_folder. With XDG_CONFIG_HOME at its "config"
    // folder, the user's key path comes out equal to m_keyFile even without the setting.
    void SetUp() override {
        ProtectedStorageTest::SetUp();
        Engine::Settings::Reset();  // no key-file setting: the place decides
        m_savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        // Remembers whether the variable existed at all, since an unset variable and an empty one
        // must be restored differently. It has to be read before the setenv below.
        m_hadXdg = std::getenv("XDG_CONFIG_HOME") != nullptr;
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    }
    void TearDown() override {
        m_hadXdg ? ::setenv("XDG_CONFIG_HOME", m_savedXdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
        ProtectedStorageTest::TearDown();
    }
    using Place = Engine::SodiumProtectedStorage::KeyPlace;
    std::string m_savedXdg;
    bool m_hadXdg = false;
};

// Switches the data folder from first to second and back. Values and key travel with the folder:
// the second one does not know "alice" and makes a different key, and the first still opens its
// own value afterwards.
TEST_F(DataFolderKeyTest, EachDataFolderHasItsOwnPrivateKey_UserFolderUntouched) {
    const fs::path first = m_folder / "data";
    ASSERT_TRUE(Engine::SodiumProtectedStorage(Place::DataFolder).Store("alice", "one"));
    const fs::path key = Engine::SodiumProtectedStorage::DataFolderKeyFile();
    // The key sits one folder below the engine data, so that this folder can be 0700 on its own.
    EXPECT_EQ(key.parent_path().parent_path(), Engine::Paths::EngineData());
    ASSERT_TRUE(fs::exists(key));
    EXPECT_EQ(ModeOf(key), 0600u);
    EXPECT_EQ(ModeOf(key.parent_path()), 0700u);
    EXPECT_FALSE(fs::exists(m_keyFile));
    const std::string firstKey = ReadFile(key);

    Engine::Paths::SetPersistentData(m_folder / "second");
    Engine::SodiumProtectedStorage second(Place::DataFolder);
    EXPECT_EQ(second.Read("alice"), std::nullopt);
    ASSERT_TRUE(second.Store("alice", "two"));
    EXPECT_NE(ReadFile(Engine::SodiumProtectedStorage::DataFolderKeyFile()), firstKey);

    Engine::Paths::SetPersistentData(first);
    EXPECT_EQ(Engine::SodiumProtectedStorage(Place::DataFolder).Read("alice"), "one");
    // Without a data folder of its own the user's folder holds the key, as before.
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(), m_keyFile);
    // The setting still names the key wherever the program runs.
    Engine::Settings::Override(Engine::SodiumProtectedStorage::kKeyFileSetting, "/k/file.key");
    EXPECT_EQ(Engine::SodiumProtectedStorage::DefaultKeyFile(nullptr, Place::DataFolder),
              fs::path("/k/file.key"));
}

// The values file stays where it is and only the key place changes. Opening with the data folder
// as place must therefore bring the user's key along, or "alice" could not be decrypted.
TEST_F(DataFolderKeyTest, ValuesSealedUnderTheUserKey_StillOpenAfterTheKeyMoved) {
    ASSERT_TRUE(Engine::SodiumProtectedStorage(Place::UserConfig).Store("alice", "kept"));
    ASSERT_TRUE(fs::exists(m_keyFile));
    {
        Engine::SodiumProtectedStorage moved(Place::DataFolder);
        EXPECT_EQ(moved.Read("alice"), "kept");
    }
    const fs::path own = Engine::SodiumProtectedStorage::DataFolderKeyFile();
    ASSERT_TRUE(fs::exists(own));
    EXPECT_EQ(ModeOf(own), 0600u);
    // A copy: the data folder no longer needs the user's key.
    fs::remove(m_keyFile);
    // With the user's key gone, a new object can succeed only through the copied key.
    EXPECT_EQ(Engine::SodiumProtectedStorage(Place::DataFolder).Read("alice"), "kept");
    EXPECT_FALSE(Engine::Log::Contains("Protected storage", Engine::LogSeverity::Error));
}

}  // namespace
