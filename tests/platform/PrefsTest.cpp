/*
 * Checks the key-value preference stores: the in-memory one, the SQLite one and the process-wide
 * instance that code reaches through Prefs::Instance. A shared contract runs against both stores,
 * and further tests look at what the SQLite store leaves on disk after closing, killing or
 * damaging it. Values set are visible at once in the same store but reach the disk only with Save,
 * so most disk tests write in an inner scope, let the store close and open the file again. A
 * fixture gives each test its own data folder and resets the global Prefs and Paths afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sqlite3.h>

#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/Paths.h"
#include "platform/Prefs.h"
#include "platform/SqlitePrefs.h"

namespace {
namespace fs = std::filesystem;

// mkdtemp fills in the X characters in place and creates the folder, so two runs at the same time
// do not share one.
fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "orrin-prefs-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
}

// Reads in binary mode, so the result can be compared byte for byte with another copy of a
// database file. A file that can't be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log is cleared because several tests search it or count its lines. On the way out, the
// installed store and the path setting are dropped before their folder is removed.
class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        m_folder = MakeTempFolder();
        Engine::Paths::SetPersistentData(m_folder);
    }
    void TearDown() override {
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        fs::remove_all(m_folder);
    }
    fs::path m_folder;
};

// --- the contract every store keeps, the double included ---

using StoreFactory = std::function<std::unique_ptr<Engine::Prefs>()>;

// The parameter is a factory and not a finished store: SqlitePrefs takes its default file from
// Paths, which SetUp has to point at the temporary folder first.
class PrefsContract : public PrefsFolder, public ::testing::WithParamInterface<StoreFactory> {};

TEST_P(PrefsContract, UnsavedWritesAreReadBackByKind) {
    auto prefs = GetParam()();
    // 1LL << 40 is 1099511627776, too large for 32 bits, so a store that narrowed integers would
    // fail here.
    prefs->SetInt("level", 1LL << 40);
    prefs->SetFloat("volume", 0.25f);
    // Contains a NUL and a three-byte UTF-8 character. The explicit length of 6 keeps what follows
    // the NUL, and the store has to return all six bytes.
    prefs->SetString("name", std::string("A\0B\xE4\xB8\xAD", 6));
    EXPECT_EQ(prefs->GetInt("level"), 1LL << 40);
    EXPECT_FLOAT_EQ(prefs->GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs->GetString("name"), std::string("A\0B\xE4\xB8\xAD", 6));
    EXPECT_TRUE(prefs->Has("level"));
    EXPECT_FALSE(prefs->Has("missing"));

    prefs->SetString("level", "now a text");  // a key changes kind when rewritten
    EXPECT_EQ(prefs->GetInt("level", -1), -1);
    EXPECT_EQ(prefs->GetString("level"), "now a text");
}

// A stored value is not converted on reading: the text "12" read as an integer gives the fallback,
// and so does the integer 7 read as a float. A missing key is answered in the same way.
TEST_P(PrefsContract, KindMismatchAnswersTheFallback) {
    auto prefs = GetParam()();
    prefs->SetInt("int", 7);
    prefs->SetFloat("float", 1.5f);
    prefs->SetString("text", "12");
    EXPECT_EQ(prefs->GetInt("text", -1), -1);
    EXPECT_EQ(prefs->GetInt("float", -1), -1);
    EXPECT_EQ(prefs->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("int", "none"), "none");
    EXPECT_EQ(prefs->GetString("missing", "none"), "none");
}

TEST_P(PrefsContract, DeleteAndDeleteAll) {
    auto prefs = GetParam()();
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->Delete("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    prefs->Delete("never-there");
    EXPECT_FALSE(prefs->Has("a"));
    EXPECT_TRUE(prefs->Has("b"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->Has("b"));
    // The store stays usable after DeleteAll; new values can be set and saved in the same session.
    prefs->SetInt("c", 3);
    EXPECT_EQ(prefs->GetInt("c"), 3);
    EXPECT_TRUE(prefs->Save());
}

// The index picks the name shown for each store, so the name function has to follow the order of
// the factories.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsContract,
    ::testing::Values(StoreFactory([] { return std::make_unique<Engine::MemoryPrefs>(); }),
                      StoreFactory([] { return std::make_unique<Engine::SqlitePrefs>(); })),
    [](const auto& info) { return info.index == 0 ? "Memory" : "Sqlite"; });

// --- the SQLite store on disk ---

using SqlitePrefsTest = PrefsFolder;

// Saves twice and then changes two more values without saving. After reopening, the file must hold
// the state of the second save: destroying the store does not save.
TEST_F(SqlitePrefsTest, LivesInTheEngineFolderAndKeepsOnlySavedChanges) {
    {
        Engine::SqlitePrefs prefs;
        EXPECT_EQ(prefs.file().parent_path(), Engine::Paths::EngineData());
        ASSERT_TRUE(prefs.isOpen());
        prefs.SetInt("kept", 1);
        // SQLite turns a NaN bound as a floating-point value into NULL, so this one needs its own
        // check that it comes back as NaN.
        prefs.SetFloat("nan", std::nanf(""));
        prefs.SetString("deleted", "x");
        ASSERT_TRUE(prefs.Save());
        // The key is already on disk from the first save, so the second save has to remove its row
        // and not just skip it.
        prefs.Delete("deleted");
        prefs.SetString("text", "saved");
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("unsaved", 2);
        prefs.SetInt("kept", 3);
    }
    EXPECT_TRUE(fs::exists(Engine::Paths::EngineData() / "prefs.sqlite"));
    Engine::SqlitePrefs reopened;
    // 1 and not 3, since the later SetInt was never saved.
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("text"), "saved");
    EXPECT_FALSE(reopened.Has("deleted"));
    EXPECT_FALSE(reopened.Has("unsaved"));
    EXPECT_FALSE(Engine::Log::Contains("Prefs", Engine::LogSeverity::Error));
}

// The new value is set after DeleteAll, so one save has to clear the old rows and write the new
// one in that order; otherwise "old" would survive or "new" would be lost.
TEST_F(SqlitePrefsTest, DeleteAllReachesTheDiskWithTheSameSave) {
    {
        Engine::SqlitePrefs prefs;
        prefs.SetInt("old", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteAll();
        prefs.SetInt("new", 2);
        ASSERT_TRUE(prefs.Save());
    }
    Engine::SqlitePrefs reopened;
    EXPECT_FALSE(reopened.Has("old"));
    EXPECT_EQ(reopened.GetInt("new"), 2);
}

// Key and value contain quotes, a comment mark and a whole statement. Both must come back
// unchanged, and the row "other" shows that the DELETE was not run.
TEST_F(SqlitePrefsTest, KeysAndValuesNeverBecomeSql) {
    const std::string key = "k'); DELETE FROM prefs; --";
    const std::string value = "v'||(SELECT 1);\"";
    {
        Engine::SqlitePrefs prefs;
        prefs.SetInt("other", 5);
        prefs.SetString(key, value);
        ASSERT_TRUE(prefs.Save());
    }
    Engine::SqlitePrefs reopened;
    EXPECT_EQ(reopened.GetString(key), value);
    EXPECT_EQ(reopened.GetInt("other"), 5);
}

// A child process writes and saves, then dies without any chance to clean up.
TEST_F(SqlitePrefsTest, SavedValueSurvivesAKillRightAfterSave) {
    // Worked out before the fork, so parent and child use the same file. The store itself is
    // opened only in the child, because a SQLite connection must not be carried across a fork; the
    // parent opens its own once the child is dead.
    const fs::path file = Engine::SqlitePrefs::DefaultFile();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::SqlitePrefs prefs(file);
        prefs.SetString("accList", "alice;bob");
        prefs.SetInt("count", 42);
        bool saved = prefs.Save();
        // Set after the save, so it must be lost; finding it later would mean that unsaved changes
        // reach the disk.
        prefs.SetString("accList", "unsaved");
        // SIGKILL can't be caught, so no destructor or exit handler runs. If the save failed, the
        // child leaves through _exit instead, and the parent sees an exit code where it expects a
        // signal.
        if (saved)
            std::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not save";

    Engine::SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetString("accList"), "alice;bob");
    EXPECT_EQ(reopened.GetInt("count"), 42);
    EXPECT_FALSE(Engine::Log::Contains("Prefs", Engine::LogSeverity::Error));
}

// Killed at an arbitrary moment of a run of saves: every acknowledged save is there, and the
// store opens as a sound store (never as a file to be moved aside).
TEST_F(SqlitePrefsTest, KillDuringSavesKeepsEveryAcknowledgedSave) {
    const fs::path file = Engine::SqlitePrefs::DefaultFile();
    // The child sends each number through the pipe only after Save has returned true, so whatever
    // the parent reads is a save that was acknowledged.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        Engine::SqlitePrefs prefs(file);
        // Runs until the parent kills it; the only other ways out are the _exit calls, which keep
        // the child from going on into the parent's part of the test.
        for (std::int64_t i = 1;; ++i) {
            prefs.SetInt("counter", i);
            // The length is derived from the counter, which ties the two keys to the same save:
            // counter 7 goes with 7 characters, 5003 with 3.
            prefs.SetString("filler", std::string(static_cast<std::size_t>(i % 5000), 'x'));
            if (!prefs.Save())
                ::_exit(3);
            if (::write(pipeEnds[1], &i, sizeof i) != sizeof i)
                ::_exit(4);
        }
    }
    ::close(pipeEnds[1]);
    std::int64_t acknowledged = 0;
    while (acknowledged < 25) {
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and fails the check, where it would otherwise wait forever.
        ASSERT_EQ(::read(pipeEnds[0], &acknowledged, sizeof acknowledged), ssize_t(sizeof acknowledged));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);

    Engine::SqlitePrefs reopened(file);
    ASSERT_TRUE(reopened.isOpen());
    // The child may have saved more after the last number that was read, so the stored counter can
    // be higher: with 25 acknowledged, 31 is fine but 24 is a lost save.
    EXPECT_GE(reopened.GetInt("counter"), acknowledged);
    // Both keys must come from one save. A counter of 31 with a filler of 30 characters would mean
    // that a save was only half applied.
    EXPECT_EQ(reopened.GetString("filler").size(),
              static_cast<std::size_t>(reopened.GetInt("counter") % 5000));
    EXPECT_FALSE(Engine::Log::Contains("moved aside"));
}

// One way to spoil a store file: the name shown for the test, the function that does the damage,
// and the words that must follow the file's path in the error log.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* reported;
};

class SqlitePrefsBadFile : public PrefsFolder, public ::testing::WithParamInterface<BadFile> {};

// Builds a good store, spoils the file after the store is closed and opens it again. The store
// must keep the bad file under another name, start empty and work normally from then on.
TEST_P(SqlitePrefsBadFile, IsReportedMovedAsideAndReplacedByAFreshStore) {
    const fs::path file = Engine::SqlitePrefs::DefaultFile();
    {
        Engine::SqlitePrefs prefs(file);
        // 400 values of 50 characters make 20000 bytes, so the file reaches well past the block
        // that DamagedPage overwrites at offset 4096.
        for (int i = 0; i < 400; ++i)
            prefs.SetString("key" + std::to_string(i), std::string(50, 'v'));
        ASSERT_TRUE(prefs.Save());
    }
    GetParam().spoil(file);
    // Read after the damage, so the comparison below shows that the file set aside is exactly the
    // one that was found, with nothing repaired or changed.
    const std::string original = ReadFile(file);

    Engine::SqlitePrefs prefs(file);
    ASSERT_TRUE(prefs.isOpen());
    EXPECT_TRUE(prefs.SetAsideAtOpen());
    EXPECT_FALSE(prefs.Has("key1"));
    EXPECT_TRUE(Engine::Log::Contains(file.string() + " " + GetParam().reported, Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("moved aside", Engine::LogSeverity::Error));

    std::vector<fs::path> aside;
    // The part of the name after "bad-" is not fixed here, so the file is found by its prefix;
    // exactly one may exist.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.bad-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);

    prefs.SetInt("fresh", 1);
    EXPECT_TRUE(prefs.Save());
    Engine::SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    // The replacement is a valid store, so opening it again must not set it aside a second time.
    EXPECT_FALSE(reopened.SetAsideAtOpen());
}

// Opened for reading and writing together, since opening for writing alone would cut the file to
// nothing. Only the bytes from the given offset are replaced.
void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The cases need different checks at opening. A file of zero bytes and one holding plain text are
// no databases, the changed application id leaves a readable database that belongs to something
// else, and DamagedPage keeps the first 4096 bytes with the header intact, so looking at the
// header alone would not find it.
INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsBadFile,
    ::testing::Values(
        // Cut to nothing: SQLite would take it for a new store and drop the log beside it.
        BadFile{"Empty", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); },
                "is empty (0 bytes)"},
        BadFile{
            "NotADatabase",
            [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "these are not the prefs\n"; },
            "is damaged or not a database"},
        // Another program's database: the header's application id (bytes 68 to 71) differs.
        BadFile{"ForeignDatabase", [](const fs::path& file) { Overwrite(file, 68, "\x12\x34\x56\x78"); },
                "is not a preference store of this client"},
        BadFile{"DamagedPage", [](const fs::path& file) { Overwrite(file, 4096, std::string(4096, '\x5a')); },
                "is damaged or not a database"}),
    [](const auto& info) { return std::string(info.param.name); });

// The data folder is set to a path that is a regular file, so no engine folder can be created
// under it. The store then works from memory for the session, and Save returns false and logs an
// error, so the loss does not go unnoticed.
TEST_F(SqlitePrefsTest, UnopenableStoreKeepsValuesInMemoryAndFailsSaves) {
    std::ofstream(m_folder / "blocker") << "a file where the engine folder should be";
    Engine::Paths::SetPersistentData(m_folder / "blocker");
    Engine::SqlitePrefs prefs;
    EXPECT_FALSE(prefs.isOpen());
    EXPECT_TRUE(Engine::Log::Contains("cannot open the preference store", Engine::LogSeverity::Error));
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(Engine::Log::Contains("values not saved", Engine::LogSeverity::Error));
}

// --- the installed instance ---

TEST_F(PrefsFolder, InstanceIsAnInMemoryDefaultUntilInstalled) {
    Engine::Prefs::Instance().SetInt("a", 1);
    EXPECT_TRUE(Engine::Prefs::Instance().Save());
    // Saves a second time to show that the warning about the missing store is logged once and not
    // for each call.
    EXPECT_TRUE(Engine::Prefs::Instance().Save());
    EXPECT_EQ(Engine::Log::Count("no preference store is installed", Engine::LogSeverity::Warning), 1u);
    EXPECT_EQ(Engine::Prefs::Instance().GetInt("a"), 1);

    auto installed = std::make_unique<Engine::MemoryPrefs>();
    // Install takes ownership, so the address is kept beforehand to recognise the instance
    // afterwards.
    auto* double_ = installed.get();
    Engine::Prefs::Install(std::move(installed));
    EXPECT_EQ(&Engine::Prefs::Instance(), double_);
    // Values set on the default instance are not carried over into the installed store.
    EXPECT_FALSE(Engine::Prefs::Instance().Has("a"));

    Engine::Prefs::Reset();
    EXPECT_NE(&Engine::Prefs::Instance(), double_);
    // The default after a reset starts empty; the value set before the installation does not come
    // back.
    EXPECT_FALSE(Engine::Prefs::Instance().Has("a"));
}

// Needs no folder, since this store keeps its saved state in memory. DiscardUnsaved restores the
// values of the last Save, and SaveCount counts that one Save only.
TEST(MemoryPrefsTest, DiscardUnsavedGoesBackToTheLastSave) {
    Engine::MemoryPrefs prefs;
    prefs.SetInt("saved", 1);
    prefs.Save();
    prefs.SetInt("saved", 2);
    prefs.SetInt("unsaved", 3);
    prefs.DiscardUnsaved();
    EXPECT_EQ(prefs.GetInt("saved"), 1);
    EXPECT_FALSE(prefs.Has("unsaved"));
    EXPECT_EQ(prefs.SaveCount(), 1);
}

// Runs one statement on a closed store's file, as another program (or a damaged disk) would.
std::string RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        // The callback is run once per row. It joins the columns with "|" and puts nothing between
        // rows, so the result is clear for queries that give a single row; returning 0 tells
        // SQLite to go on.
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int columns, char** values, char**) {
                for (int i = 0; i < columns; ++i)
                    *static_cast<std::string*>(out) +=
                        std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
                return 0;
            },
            &result, nullptr);
    }
    // Called whether or not the open succeeded, because SQLite may hand out a connection to be
    // closed even when opening fails.
    sqlite3_close(db);
    return result;
}

// A row whose kind the store does not recognise is hidden from Has but reported by Unreadable, and
// it stays in the file until its own key is written.
TEST_F(PrefsFolder, SqliteValueOfUnknownKind_IsLeftAsStoredUntilTheKeyIsWritten) {
    const fs::path file = Engine::SqlitePrefs::DefaultFile();
    {
        Engine::SqlitePrefs prefs(file);
        prefs.SetString("accList", "a;b");
        prefs.SetString("other", "x");
        ASSERT_TRUE(prefs.Save());
    }
    // Changes only the kind and leaves the value, at a time when no store has the file open.
    RawSql(file, "UPDATE prefs SET kind = 9 WHERE key = 'accList'");
    {
        Engine::SqlitePrefs prefs(file);
        EXPECT_FALSE(prefs.Has("accList"));
        EXPECT_TRUE(prefs.Unreadable("accList"));
        EXPECT_FALSE(prefs.Unreadable("other"));
        EXPECT_TRUE(Engine::Log::Contains("unknown kind under \"accList\"", Engine::LogSeverity::Warning));
        // Saving a different key must not rewrite or drop the unreadable row; the raw query below
        // still finds "9|a;b".
        prefs.SetString("other", "y");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(RawSql(file, "SELECT kind, value FROM prefs WHERE key = 'accList'"), "9|a;b");
    {
        Engine::SqlitePrefs prefs(file);
        // Writing the key replaces the unknown row, so it stops being unreadable at once, even
        // before the save.
        prefs.SetString("accList", "c");
        EXPECT_FALSE(prefs.Unreadable("accList"));
        ASSERT_TRUE(prefs.Save());
    }
    Engine::SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetString("accList"), "c");
}

}  // namespace
