/*
 * Runs PersistentFiles, and the folder settings in Engine::Paths that it depends on, against a
 * real temporary directory. The fixture points Paths at a fresh data folder for each test, calls
 * go through the static PersistentFiles functions, and the results are checked both through that
 * interface and directly with std::filesystem. The tests also read the global log, because a
 * refused path is logged as an error while an ordinary failure is only reported to the caller.
 * Paths and the log are process-wide state, so they are set or cleared before each test and Paths
 * is reset afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"

namespace {
namespace fs = std::filesystem;
using Engine::PersistentFiles;
using Kind = Engine::PersistentFiles::EntryKind;

// Gives each test its own data folder one level below a temporary root, so a path that climbs out
// with ".." lands in a place the test can inspect and that is removed afterwards.
class PersistentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The log is shared by the whole process; without clearing it, lines from an earlier test
        // would upset the counts and the checks for an empty log.
        Engine::Log::Clear();
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and end with them.
        std::string pattern = (fs::temp_directory_path() / "orrin-files-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        m_data = m_root / "data";
        fs::create_directories(m_data);
        Engine::Paths::SetPersistentData(m_data);
    }
    void TearDown() override {
        // Paths is reset first, so the process-wide setting no longer names the folder when it is
        // removed.
        Engine::Paths::Reset();
        fs::remove_all(m_root);
    }
    fs::path m_root;  // holds the data folder and, beside it, files that must stay out of reach
    fs::path m_data;
};

// Each row either expects a refusal, with a word that must occur in the reason, or the path
// relative to the data folder that Resolve must return. Repeated separators and "." are folded
// away, so "./dir//c" becomes "dir/c". Any ".." in the table is refused, even in "dir/..", which
// would end inside the folder. The engine's own folder is refused as well, also when spelled
// "./.engine".
TEST_F(PersistentFilesTest, ResolveConfinesPathsToTheFolder) {
    struct Case {
        // A std::string rather than a C string, because one case holds a NUL byte in the middle;
        // its explicit length of 10 keeps the bytes after the NUL.
        std::string path;
        const char* refusedBecause;  // nullptr: accepted
        const char* resolved;
    };
    const Case cases[] = {
        {"a.txt", nullptr, "a.txt"},
        {"dir/b.bin", nullptr, "dir/b.bin"},
        {"./dir//c", nullptr, "dir/c"},
        {"", nullptr, ""},
        {"..", "\"..\"", nullptr},
        {"../outside.txt", "\"..\"", nullptr},
        {"dir/../../outside.txt", "\"..\"", nullptr},
        {"dir/..", "\"..\"", nullptr},
        {"/etc/passwd", "absolute", nullptr},
        {std::string("a\0/../../x", 10), "NUL", nullptr},
        {".engine/prefs.sqlite", "engine", nullptr},
        {"./.engine", "engine", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        auto full = PersistentFiles::Resolve(c.path, &error);
        // The case is chosen by refusedBecause; resolved is null in the refused rows and must not
        // be read there.
        if (c.refusedBecause) {
            EXPECT_EQ(full, std::nullopt);
            EXPECT_NE(error.find(c.refusedBecause), std::string::npos) << error;
        } else {
            ASSERT_TRUE(full.has_value()) << error;
            // Appending an empty path would add a trailing separator, and the result would compare
            // unequal to m_data, so the empty case is compared with m_data itself.
            EXPECT_EQ(*full, c.resolved[0] ? m_data / c.resolved : m_data);
        }
    }
    EXPECT_TRUE(Engine::Log::Lines().empty());  // checking a path logs nothing
}

// Sends a path that leaves the folder through reading, writing, listing and deleting alike, then
// looks at the disk to see that neither the file beside the folder nor the folder itself was
// affected.
TEST_F(PersistentFilesTest, RefusedPathsAreLoggedAndTouchNothingOutside) {
    // Lies beside the data folder, so "../sentinel" names a file that really exists; the refusals
    // below can't be explained by a missing file.
    std::ofstream(m_root / "sentinel") << "keep";
    std::string error;
    EXPECT_FALSE(PersistentFiles::WriteText("../escaped.txt", "x", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_FALSE(PersistentFiles::Delete("../sentinel"));
    EXPECT_FALSE(PersistentFiles::MakeFolders("../made"));
    EXPECT_FALSE(PersistentFiles::FileExists("../sentinel"));
    EXPECT_EQ(PersistentFiles::ReadText("../sentinel"), std::nullopt);
    EXPECT_EQ(PersistentFiles::List(".."), std::nullopt);
    // An empty path is accepted by Resolve and by List, where it means the data folder, but an
    // operation that would delete or replace that folder must refuse it.
    EXPECT_FALSE(PersistentFiles::Delete(""));  // never the folder itself
    EXPECT_FALSE(PersistentFiles::WriteText(".", "x"));

    EXPECT_FALSE(fs::exists(m_root / "escaped.txt"));
    EXPECT_FALSE(fs::exists(m_root / "made"));
    EXPECT_TRUE(fs::exists(m_root / "sentinel"));
    EXPECT_TRUE(fs::exists(m_data));
    // The six are WriteText, Delete, MakeFolders, FileExists, ReadText and List with a path
    // starting in "..". The calls with "" and "." are logged with the other message, checked next.
    EXPECT_EQ(Engine::Log::Count("Persistent files: path \"..", Engine::LogSeverity::Error), 6u);
    EXPECT_TRUE(Engine::Log::Contains("names the persistent data folder itself", Engine::LogSeverity::Error));
}

TEST_F(PersistentFilesTest, WriteReadAndOverwrite) {
    // Zero bytes at the start and in the middle would cut the data short if it were handled as a C
    // string, and 0xff is not valid UTF-8.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, 0, 'x'};
    ASSERT_TRUE(PersistentFiles::WriteBytes("blob.bin", bytes));
    EXPECT_EQ(PersistentFiles::ReadBytes("blob.bin"), bytes);

    ASSERT_TRUE(PersistentFiles::WriteText("notes.txt", "a much longer first version"));
    // The second text is shorter on purpose: a write that did not replace the whole content would
    // leave the tail of the first one behind.
    ASSERT_TRUE(PersistentFiles::WriteText("notes.txt", "short"));
    EXPECT_EQ(PersistentFiles::ReadText("notes.txt"), "short");
    // An empty file reads back as an empty string, which is different from the nullopt given for a
    // missing file.
    ASSERT_TRUE(PersistentFiles::WriteText("empty.txt", ""));
    EXPECT_EQ(PersistentFiles::ReadText("empty.txt"), "");
    EXPECT_TRUE(PersistentFiles::FileExists("notes.txt"));
    EXPECT_FALSE(PersistentFiles::FolderExists("notes.txt"));

    // Nothing but the written files is left behind (no temporary files); the engine's own
    // folder keeps the record of them.
    auto entries = PersistentFiles::List("");
    ASSERT_TRUE(entries.has_value());
    // Counts files only, since the engine's folder may be listed too. The three are blob.bin,
    // notes.txt and empty.txt.
    EXPECT_EQ(
        std::count_if(entries->begin(), entries->end(), [](const auto& e) { return e.kind == Kind::File; }),
        3);
}

// Covers failures on paths that are allowed: each returns false or nullopt, gives a reason where
// the caller asked for one, and leaves existing content as it was.
TEST_F(PersistentFilesTest, FailuresAreAnsweredWithAReasonAndLoseNothing) {
    std::string error;
    EXPECT_FALSE(PersistentFiles::WriteText("no/such/folder/file.txt", "x", &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    // A write does not create missing parent folders; MakeFolders has to be called first.
    EXPECT_FALSE(fs::exists(m_data / "no"));

    EXPECT_EQ(PersistentFiles::ReadText("missing.txt", &error), std::nullopt);
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    EXPECT_EQ(PersistentFiles::ReadBytes("missing.bin"), std::nullopt);

    ASSERT_TRUE(PersistentFiles::MakeFolders("folder"));
    ASSERT_TRUE(PersistentFiles::WriteText("folder/inside.txt", "kept"));
    EXPECT_FALSE(PersistentFiles::WriteText("folder", "x", &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos);
    EXPECT_EQ(PersistentFiles::ReadText("folder"), std::nullopt);
    EXPECT_FALSE(PersistentFiles::Delete("folder", &error));  // not empty
    EXPECT_EQ(PersistentFiles::ReadText("folder/inside.txt"), "kept");
    // These failures belong to normal use, so unlike refused paths they put no "Persistent files"
    // error in the log.
    EXPECT_FALSE(Engine::Log::Contains("Persistent files", Engine::LogSeverity::Error));
}

// Follows a small tree through creation, listing and removal. Listings hold the direct children
// only and are ordered by name.
TEST_F(PersistentFilesTest, FoldersListAndDelete) {
    ASSERT_TRUE(PersistentFiles::MakeFolders("a/b/c"));
    EXPECT_TRUE(PersistentFiles::MakeFolders("a/b"));  // already there
    ASSERT_TRUE(PersistentFiles::WriteText("a/z.txt", "z"));
    ASSERT_TRUE(PersistentFiles::WriteText("a/m.txt", "m"));
    EXPECT_TRUE(PersistentFiles::FolderExists("a/b/c"));

    using Entry = PersistentFiles::Entry;
    EXPECT_EQ(PersistentFiles::List("a"),
              (std::vector<Entry>{{"b", Kind::Folder}, {"m.txt", Kind::File}, {"z.txt", Kind::File}}));
    // An existing empty folder gives an empty list, while a folder that does not exist gives
    // nullopt; callers can tell the two apart.
    EXPECT_EQ(PersistentFiles::List("a/b/c"), std::vector<Entry>{});
    std::string error;
    EXPECT_EQ(PersistentFiles::List("nowhere", &error), std::nullopt);
    EXPECT_NE(error.find("nowhere"), std::string::npos);

    EXPECT_TRUE(PersistentFiles::Delete("a/z.txt"));
    // Deleting a file that is already gone counts as a failure, so the second call returns false.
    EXPECT_FALSE(PersistentFiles::Delete("a/z.txt"));
    // An empty folder can be deleted, and its parent stays: "b" is still in the listing below
    // although nothing is left in it.
    EXPECT_TRUE(PersistentFiles::Delete("a/b/c"));
    EXPECT_EQ(PersistentFiles::List("a"), (std::vector<Entry>{{"b", Kind::Folder}, {"m.txt", Kind::File}}));

    // "m.txt" is a file, so no folder can be made beneath it.
    EXPECT_FALSE(PersistentFiles::MakeFolders("a/m.txt/sub", &error));
}

// A folder outside the data folder is listed by its full path; nothing there becomes writable.
TEST_F(PersistentFilesTest, ListAtNamesAnyFolderByFullPath) {
    // Beside the data folder, so it is out of reach for the relative paths that the other
    // functions take.
    const fs::path outside = m_root / "outside";
    fs::create_directories(outside / "sub");
    std::ofstream(outside / "b.txt") << "b";
    std::ofstream(outside / "a.txt") << "a";
    using Entry = PersistentFiles::Entry;
    // The order is by name and not by kind: "sub" comes last here, while in the test above the
    // folder "b" comes before the files.
    EXPECT_EQ(PersistentFiles::ListAt(outside),
              (std::vector<Entry>{{"a.txt", Kind::File}, {"b.txt", Kind::File}, {"sub", Kind::Folder}}));
    std::string error;
    EXPECT_EQ(PersistentFiles::ListAt(outside / "none", &error), std::nullopt);
    EXPECT_NE(error.find("none"), std::string::npos);
    // A path to a file is not a folder to list, so the answer is nullopt and not an empty list.
    EXPECT_EQ(PersistentFiles::ListAt(outside / "a.txt"), std::nullopt);
    EXPECT_FALSE(PersistentFiles::WriteText("../outside/c.txt", "c"));
    EXPECT_FALSE(fs::exists(outside / "c.txt"));
}

// The version gate lists the folder's top-level files and deletes them; the engine's own
// folder is a folder, so it is never among them.
TEST_F(PersistentFilesTest, EngineFolderIsListedAsAFolderButClosedToTheGame) {
    // Made directly through std::filesystem, because PersistentFiles refuses paths into this
    // folder.
    fs::create_directories(Engine::Paths::EngineData());
    std::ofstream(Engine::Paths::EngineData() / "prefs.sqlite") << "engine";
    ASSERT_TRUE(PersistentFiles::WriteText("top.txt", "t"));
    auto entries = PersistentFiles::List("");
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(*entries,
              (std::vector<PersistentFiles::Entry>{{".engine", Kind::Folder}, {"top.txt", Kind::File}}));
    EXPECT_FALSE(PersistentFiles::Delete(".engine/prefs.sqlite"));
    EXPECT_TRUE(fs::exists(Engine::Paths::EngineData() / "prefs.sqlite"));
}

// WrittenFiles reports names in the order of their first write. Writing b.bin again neither
// repeats nor moves it, "./a.xml" is recorded as "a.xml", and Sub/deep.bin is left out because it
// is not at the top level.
TEST_F(PersistentFilesTest, WrittenFiles_KnowsOnlyTopLevelFilesWrittenHereUntilDeleted) {
    // Written around PersistentFiles, so it must not appear in the record although it lies in the
    // same folder.
    std::ofstream(m_data / "users-own.txt") << "not the client's";
    ASSERT_TRUE(PersistentFiles::WriteText("b.bin", "1"));
    ASSERT_TRUE(PersistentFiles::WriteText("./a.xml", "2"));
    ASSERT_TRUE(PersistentFiles::WriteText("b.bin", "3"));
    ASSERT_TRUE(PersistentFiles::MakeFolders("Sub"));
    ASSERT_TRUE(PersistentFiles::WriteText("Sub/deep.bin", "4"));
    EXPECT_EQ(PersistentFiles::WrittenFiles(), (std::vector<std::string>{"b.bin", "a.xml"}));
    ASSERT_TRUE(PersistentFiles::Delete("b.bin"));
    EXPECT_EQ(PersistentFiles::WrittenFiles(), (std::vector<std::string>{"a.xml"}));
    // Kept per data folder.
    Engine::Paths::SetPersistentData(m_root / "other");
    fs::create_directories(m_root / "other");
    EXPECT_TRUE(PersistentFiles::WrittenFiles().empty());
}

// One pair of folder settings, relative to the temporary root, and whether they have to be refused
// together.
struct OverlapCase {
    const char* resources;
    const char* data;
    bool refused;
};

// FoldersOverlap returns a reason when one folder is the other or lies inside it, and nullopt
// otherwise. The comparison has to see through a trailing slash, "..", symbolic links and folders
// that do not exist yet: "res/HotFix/../../data" comes down to "data" and is accepted, while
// "link-to-res/HotFix" leads into "res" and is refused.
TEST_F(PersistentFilesTest, FoldersOverlap_DataAndResourcesNeverReachIntoEachOther) {
    fs::create_directories(m_root / "res" / "HotFix");
    fs::create_directory_symlink(m_root / "res", m_root / "link-to-res");
    const OverlapCase cases[] = {
        {"res", "data", false},
        {"res", "res-data", false},  // a shared prefix of the name is not a folder inside
        {"res", "res", true},
        {"res", "res/", true},
        {"res/", "res/HotFix", true},
        {"res", "res/not/yet/made", true},
        {"res", "res/HotFix/../../data", false},
        {"res", "link-to-res/HotFix", true},
        {"res/HotFix", "res", true},  // the resources inside the data folder: downloads could land there
        {"res", ".", true},
    };
    // The cases are relative paths, so the working directory is moved to the root for the loop. It
    // belongs to the whole process and is put back before TearDown removes the root; the loop uses
    // EXPECT, which does not return early, so the restoring line is reached after a failed case.
    const fs::path previous = fs::current_path();
    fs::current_path(m_root);
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(std::string(c.resources) + " / " + c.data);
        const auto why = Engine::Paths::FoldersOverlap(c.resources, c.data);
        EXPECT_EQ(why.has_value(), c.refused);
        if (why) {
            EXPECT_NE(why->find("must not overlap"), std::string::npos) << *why;
        }
    }
    fs::current_path(previous);
}

}  // namespace
