#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// The client program's start against the local server, run as the demo runs it.
class ClientStartTest : public ::testing::Test {
protected:
    // Paced at 30 frames a second: 1800 frames only stop a start that hangs.
    std::vector<std::string> Args(DevServerProcess& server, const std::string& frames = "1800") {
        // The message log on: the applied record is one of its lines.
        return {"--server-list", server.HttpBase() + "/world/worldInfo.php",
                "--set",         "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                "--set",         "mShowLog=true",
                "--until-state", "SDKLogin",
                "--frames",      frames};
    }

    ClientProcess client;
};

TEST_F(ClientStartTest, ReachesTheChannelLoginWithTheLocalServerList) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const ClientRun run = client.Run(Args(server), 120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        run.Printed("orrin-client: reached the game state SDKLogin (waiting for the channel SDK's login); "
                    "stopping here"))
        << run.output;
    EXPECT_TRUE(
        run.Printed("LoginServer = 本地登录服 127.0.0.1:" + std::to_string(server.loginPort()) + "\n"))
        << run.output;
    // The first scene's UI tree is there: the splash went through every start-up step, and the
    // login scene loaded.
    std::size_t at = 0;
    for (const char* step : {"0", "10", "20", "30", "50", "60", "100"}) {
        at = run.output.find(std::string("Splash Loading(") + step + " %)", at);
        EXPECT_NE(at, std::string::npos) << "splash " << step << " %\n" << run.output;
        if (at == std::string::npos)
            break;
    }
    EXPECT_FALSE(run.Printed("no scene object \"UI Root\"")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be loaded")) << run.output;
    // The list asked with the sample's version 1.0.0 and the publisher's channel, and the address
    // looked up beside it, in either order.
    EXPECT_EQ(server.WaitForCount("http GET /world/worldInfo.php?channel=364&ver=1000000 200", 1, 2000), 1);
    EXPECT_EQ(server.WaitForCount("http GET /service/getIpInfo.php?ip=myip 200", 1, 2000), 1);
}

// The test scene starts without a server: the tables and scenes load and one character of the
// chosen career stands in it; a career it does not know is refused with the reason.
TEST_F(ClientStartTest, TestScene_StartsWithoutAServer_WithACharacterOfTheCareer) {
    const ClientRun run = client.Run({"--test-scene", "2", "--frames", "60"}, 120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("test scene: a character of career 2 stands at")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be loaded")) << run.output;
    EXPECT_FALSE(run.Printed("Splash Loading")) << "the game's start-up stays out\n" << run.output;

    const ClientRun refused = client.Run({"--test-scene", "4"}, 30000);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_TRUE(refused.Printed("--test-scene takes a career of 1, 2 or 3, not \"4\"")) << refused.output;
}

TEST_F(ClientStartTest, ListUnderMaintenance_TheRunStaysAtTheServerList) {
    DevServerProcess server({"--list-mode", "maintenance", "--maintenance-text", "Back at noon."});
    const ClientRun run = client.Run(Args(server, "150"), 120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(
        run.Printed("in the game state LoginServerList (fetching the server list), before reaching SDKLogin"))
        << run.output;
    EXPECT_TRUE(run.Printed("ServerOnMaintaining: Back at noon.")) << run.output;
    // Nothing retries by itself.
    EXPECT_EQ(server.WaitForCount("http GET /world/worldInfo.php", 1, 2000), 1);
}

// A list endpoint whose body never ends: the reply's size cap ends the fetch as a network error
// long before its 10-second time-out, and the run stays at the server list with the failure hint,
// once, without holding the body it was sent.
TEST_F(ClientStartTest, ListBodyThatNeverEnds_FailsAtItsCap_OneHint_MemoryBounded) {
    DevServerProcess calm({"--list-mode", "maintenance", "--maintenance-text", "Back at noon."});
    const ClientRun baseline = client.Run(Args(calm, "150"), 60000);
    ASSERT_FALSE(baseline.timedOut) << baseline.output;
    ASSERT_GT(baseline.peakRssKb, 0);

    DevServerProcess server;
    server.Command("http-endless on");
    ASSERT_FALSE(server.WaitFor("ok http-endless", 2000).empty());
    ClientProcess other;
    // 150 frames at 30 a second: five seconds, half the list's time-out.
    const ClientRun run = other.Run(Args(server, "150"), 60000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(
        run.Printed("in the game state LoginServerList (fetching the server list), before reaching SDKLogin"))
        << run.output;
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("reply larger than 4194304 bytes"), 1) << run.output;
    EXPECT_EQ(count("ServerOnMaintaining: "), 1) << run.output;
    EXPECT_TRUE(run.Printed("ServerOnMaintaining: 获取服务器列表失败, 请检查您的网络.")) << run.output;
    EXPECT_EQ(server.WaitForCount("http GET /world/worldInfo.php", 1, 2000), 1);
    // The cap is 4 MiB; what the body may cost beyond the calm run is a few copies of it at most.
    EXPECT_LT(run.peakRssKb - baseline.peakRssKb, 40 * 1024)
        << "peak " << run.peakRssKb << " kB against " << baseline.peakRssKb << " kB";
}

TEST_F(ClientStartTest, UntilState_TakesOnlyAStateName) {
    for (const char* name : {"sdklogin", "GS_SDKLogin", "7", ""}) {
        SCOPED_TRACE(name);
        const ClientRun run = client.Run({"--until-state", name}, 10000);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(run.Printed("--until-state takes one of Game_Play, Logo, Init")) << run.output;
    }
}

TEST_F(ClientStartTest, DataFolderOverlappingTheResourceFolder_IsRefusedBeforeAnythingIsWritten) {
    namespace fs = std::filesystem;
    // Downloads land in the data folder, so it must never reach into the shipped resources,
    // whose hot-update module is loaded without a signature check.
    const fs::path resources = client.dataDir() / "res";
    fs::create_directories(resources / "HotFix");
    const std::vector<std::pair<fs::path, fs::path>> cases = {
        {resources, resources},
        {resources, resources / "HotFix"},
        {resources, resources / "new" / "deeper"},
        {resources, client.dataDir()},  // the resources inside the data folder
    };
    for (const auto& [res, data] : cases) {
        SCOPED_TRACE(data.string());
        const ClientRun run = client.Run({"--resources", res.string(), "--data-dir", data.string()}, 10000);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(run.Printed("must not overlap")) << run.output;
        EXPECT_FALSE(fs::exists(resources / "new")) << "the refused data folder was made";
        EXPECT_FALSE(fs::exists(data / ".engine")) << "something was written into the refused folder";
    }
}

TEST_F(ClientStartTest, SettingsFileCutShort_StopsWithAMessageThatSaysSo) {
    namespace fs = std::filesystem;
    const fs::path resources = client.dataDir() / "res";
    fs::create_directories(resources);
    std::ofstream(resources / "settings.json") << R"({"serverListUrl": "http://127.0.0.1:1/wor)";
    const ClientRun run = client.Run(
        {"--resources", resources.string(), "--data-dir", (client.dataDir() / "data").string()}, 10000);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Printed("cannot start: the settings file")) << run.output;
    EXPECT_FALSE(run.Printed("keep their defaults")) << run.output;
}

}  // namespace
