#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// The skill bar stands under the UI root's bottom-right anchor once the map is entered.
const std::string kBar = "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/SkillButton";

// The real client enters the world on the local server; an input script waits for the skill
// bar and taps its first slot through the pointer path, as a finger would.
TEST(SkillBarRunTest, AfterEntry_TheBarIsInTheUiTree_AndSlotZeroTaps) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto scriptFile = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(scriptFile) << "waitfor " << kBar << "/Button1 60\ntap " << kBar
                              << "/Button1 5\nwait 0.5\nquit\n";
    const std::string account = "skillbar" + std::to_string(::getpid());
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", scriptFile.string(), "--ui-dump", dump.string(), "--frames", "1800"},
            90000);
    });
    player.join();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kBar + "/Button1")) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    for (const std::string& path : {kBar, kBar + "/Button1", kBar + "/Wheel/Button9"})
        ASSERT_TRUE(objects.count(path)) << path;
    EXPECT_TRUE(objects[kBar].value("activeInHierarchy", false));
    EXPECT_TRUE(objects[kBar + "/Button1"].value("activeInHierarchy", false));
    // A new player's wheel holds no skill in its last slot, and an empty slot stays hidden.
    EXPECT_FALSE(objects[kBar + "/Wheel/Button9"].value("activeInHierarchy", true));
}

}  // namespace
