/*
 * Runs the real client on small script files and judges it by its exit code, its printed output
 * and the UI tree it leaves on disk. The first test starts a dev server, passes its address to the
 * client and reads the dump once the run has ended. The second starts no server, as the client is
 * expected to stop at the script itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// The real client, scripted: it waits for a UI path, quits, and leaves its UI tree in a file.
TEST(UiDumpTest, ScriptedRunWritesTheUITreeWhenItEnds) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    {
        // The inner block closes the stream, so the whole script is on disk before the client
        // opens it.
        std::ofstream out(script);
        out << "# the window root takes the first scene's UI tree over during start-up\n"
               "waitfor UIRootInstrance/UI Root/Camera 30\n"
               "wait 0.5\n"
               "quit\n";
    }
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--input-script",
                    script.string(), "--ui-dump", dump.string(), "--frames", "1800"},
                   120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The script's comment line is counted too: comment 1, waitfor 2, wait 3, quit 4.
    EXPECT_TRUE(run.Printed("input script: quit (line 4)")) << run.output;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << run.output;
    // With exceptions off, malformed JSON gives a discarded value, which the next check reports as
    // a test failure.
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    ASSERT_TRUE(tree["objects"].is_array());
    std::set<std::string> paths;
    for (const auto& e : tree["objects"]) {
        paths.insert(e["path"].get<std::string>());
        EXPECT_TRUE(e.contains("active") && e.contains("activeInHierarchy") && e.contains("layer"));
    }
    EXPECT_TRUE(paths.count("UIRootInstrance/UI Root/Camera"));
    EXPECT_TRUE(paths.count("UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)"));
    EXPECT_GT(tree["frame"].get<long long>(), 0);
}

TEST(UiDumpTest, BadScriptIsRefusedBeforeTheRun) {
    ClientProcess client;
    const auto script = client.dataDir() / "bad.txt";
    // The temporary stream closes as this statement ends, so the file is complete before the run.
    std::ofstream(script) << "wait\n";
    const ClientRun run = client.Run({"--input-script", script.string()}, 30000);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.Printed("line 1")) << run.output;
}

}  // namespace
