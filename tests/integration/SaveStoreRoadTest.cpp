/*
 * Runs the real client on a data folder, damages the preference store it left there, runs it again
 * and checks both its output and the store. The fixture's server and client last for one test, so
 * all runs of that test share one folder and one store file. Each test opens that file itself
 * between runs, in a block that ends before the client starts again. Expected outcomes differ with
 * the damage: repair in place, one record set aside, or the whole file moved away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "helpers/LocallySaveFile.h"
#include "platform/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

// The client program started on a data folder whose save store an earlier run of it wrote and
// something then damaged: the accounts are kept, or the store is set aside and the player told.
class SaveStoreRoadTest : public ::testing::Test {
protected:
    // Logs `account` in through the desktop channel (which remembers it) as far as the recent
    // server window, or plays `script` when one is given.
    ClientRun Run(const std::string& account, const std::string& script = {}) {
        std::vector<std::string> args{
            "--server-list", server.HttpBase() + "/world/worldInfo.php",
            "--set",         "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
            "--auto",        "--account",
            account};
        if (script.empty()) {
            args.insert(args.end(), {"--until-state", "Recent_Server", "--frames", "1800"});
        } else {
            const fs::path file = client.dataDir() / "script.txt";
            // The stream is a temporary, closed at the end of this statement, so the script is
            // fully written before the client starts.
            std::ofstream(file) << script;
            args.insert(args.end(), {"--input-script", file.string(), "--frames", "1800"});
        }
        return client.Run(args, 120000);
    }
    fs::path StoreFile() const { return client.dataDir() / ".engine" / "prefs.sqlite"; }
    // Lists the damaged stores moved away beside the current one, in no fixed order. The folder
    // must exist, so a client run has to come first; otherwise the iterator throws.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(StoreFile().parent_path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite.bad-"))
                found.push_back(entry.path());
        return found;
    }
    // The process id keeps accounts of parallel test processes apart: "keepa" in process 4321
    // becomes "keepa4321".
    static std::string Name(const char* base) { return base + std::to_string(::getpid()); }

    DevServerProcess server;
    ClientProcess client;
};

TEST_F(SaveStoreRoadTest, EmptyVersion_KeepsEveryRememberedAccountAndSaysSo) {
    const std::string first = Name("keepa"), second = Name("keepb");
    for (const std::string& account : {first, second}) {
        const ClientRun run = Run(account);
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    {
        Engine::SqlitePrefs store(StoreFile());
        ASSERT_TRUE(store.Has(LocallySaveFile::AccountKey(first)));
        store.SetString("m_Version", "");
        ASSERT_TRUE(store.Save());
    }

    // The second account logs in, so the first can only be in the store afterwards if its record
    // was kept, not because a login wrote it anew.
    const ClientRun run = Run(second);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("the stored data version is empty; the accounts and settings are kept"))
        << run.output;
    EXPECT_FALSE(run.Printed("are deleted")) << run.output;

    // The account this run did not log in is still there, and the version is the build's again.
    Engine::SqlitePrefs store(StoreFile());
    EXPECT_TRUE(store.Has(LocallySaveFile::AccountKey(first)));
    // Logging the second account in again neither repeats it nor moves it: the list keeps the
    // order of the first logins.
    EXPECT_EQ(LocallySaveFile::SplitList(store.GetString(LocallySaveFile::AccHead)),
              (std::vector<std::string>{first, second}));
    EXPECT_EQ(store.GetString("m_Version"), "090");
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(SaveStoreRoadTest, DeletedAccountList_BothAccountsAreListedAgain) {
    const std::string first = Name("lista"), second = Name("listb");
    for (const std::string& account : {first, second}) {
        const ClientRun run = Run(account);
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    {
        Engine::SqlitePrefs store(StoreFile());
        ASSERT_TRUE(store.Has(LocallySaveFile::AccHead));
        // Only the list goes; both account records stay under their own keys, and the next run has
        // to find the second one there.
        store.Delete(LocallySaveFile::AccHead);
        ASSERT_TRUE(store.Save());
    }

    const ClientRun run = Run(first);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("account record \"" + second + "\" is not in the account list; it is kept"))
        << run.output;
    Engine::SqlitePrefs store(StoreFile());
    std::vector<std::string> listed = LocallySaveFile::SplitList(store.GetString(LocallySaveFile::AccHead));
    // The order of the rebuilt list is left open. Both names end in the same process id, so
    // "lista" sorts before "listb".
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(store.Has(LocallySaveFile::AccountKey(second)));
}

TEST_F(SaveStoreRoadTest, EmptyStore_IsSetAsideAndTheLoginWindowTellsThePlayer) {
    const std::string account = Name("lost");
    {
        const ClientRun run = Run(account);
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Proves the first run wrote something, so that cutting the file to 0 bytes is real damage.
    ASSERT_GT(fs::file_size(StoreFile()), 0u);
    fs::resize_file(StoreFile(), 0);

    const ClientRun run = Run(account, "waittext 本机保存的账号记录已损坏 20\nquit\n");
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("prefs.sqlite is empty (0 bytes); it was moved aside to ")) << run.output;
    EXPECT_TRUE(run.Printed("the preference store was damaged and set aside")) << run.output;
    EXPECT_TRUE(run.Printed("input script: text shown (line 1)")) << run.output;
    EXPECT_FALSE(run.Printed("was not shown")) << run.output;
    // Must hold before the first entry is indexed below; a single file also shows that the store
    // was set aside just once.
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(fs::file_size(SetAside()[0]), 0u);

    // The login went on: the fresh store remembers the account again.
    Engine::SqlitePrefs store(StoreFile());
    EXPECT_TRUE(store.Has(LocallySaveFile::AccountKey(account)));
}

// Eight bits flipped in one account's record: that record is set aside (its bytes kept under a key
// of their own), the login window names its account, and the other account and the login go on.
TEST_F(SaveStoreRoadTest, FlippedBitsInOneAccountRecord_SetAsideAndNamed) {
    const std::string first = Name("flipa"), second = Name("flipb");
    for (const std::string& account : {first, second}) {
        const ClientRun run = Run(account);
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    std::string flipped;
    {
        Engine::SqlitePrefs store(StoreFile());
        flipped = store.GetString(LocallySaveFile::AccountKey(first));
        ASSERT_GE(flipped.size(), 8u);
        // Flipping the lowest bit of each of the first eight bytes changes the text but not its
        // length: a '{' (0x7B) becomes 'z' (0x7A), which cannot open a JSON value. The size check
        // above keeps the loop within the record.
        for (std::size_t i = 0; i < 8; ++i)
            flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        store.SetString(LocallySaveFile::AccountKey(first), flipped);
        ASSERT_TRUE(store.Save());
    }

    const ClientRun run = Run(second, "waittext 本机保存的账号" + first + "的记录已损坏 20\nquit\n");
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("account record \"" + first + "\" is not valid JSON")) << run.output;
    EXPECT_TRUE(run.Printed("it was set aside as \"" + LocallySaveFile::DamagedAccountKey(first) + "\""))
        << run.output;
    EXPECT_TRUE(run.Printed("input script: text shown (line 1)")) << run.output;

    Engine::SqlitePrefs store(StoreFile());
    // The damaged bytes are compared as they were written, so a repaired or shortened copy would
    // fail here.
    EXPECT_EQ(store.GetString(LocallySaveFile::DamagedAccountKey(first)), flipped);
    EXPECT_FALSE(store.Has(LocallySaveFile::AccountKey(first)));
    EXPECT_TRUE(store.Has(LocallySaveFile::AccountKey(second)));
    EXPECT_EQ(LocallySaveFile::SplitList(store.GetString(LocallySaveFile::AccHead)),
              (std::vector<std::string>{second}));
}

}  // namespace
