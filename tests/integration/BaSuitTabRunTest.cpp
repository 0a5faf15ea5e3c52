#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kRight = kAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";

// The real client opens the character window from the bottom bar and taps the 'ba' tab, the last
// but one of the tab bar at the window's right edge: the 'ba' page shows.
TEST(BaSuitTabRunTest, TheTabBarIsOnScreenAndTheBaTabOpensItsPage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "batab" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
                          << "waitfor " << kRight << "Tabs/Scroll/BaEquip 30\n"
                          << "wait 1\n"
                          << "tap " << kRight << "Tabs/Scroll/Fashion 5\n"
                          << "wait 1\n"
                          << "tap " << kRight << "Tabs/Scroll/BaEquip 5\n"
                          << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "6000"},
            180000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    // A tap the bar could not take ends the script before its quit.
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool baShown = false;
    bool fashionShown = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool shown = e.value("activeInHierarchy", false);
        if (path.rfind(kRight, 0) != 0 && path.find("UIMainCharacter(Clone)") == std::string::npos)
            continue;
        const std::string name = path.substr(path.rfind('/') + 1);
        baShown = baShown || (shown && name.rfind("BaEquipPanel", 0) == 0);
        fashionShown = fashionShown || (shown && name.rfind("FashionPanel", 0) == 0);
    }
    EXPECT_TRUE(baShown) << run.output;
    EXPECT_FALSE(fashionShown) << "the fashion page gave way to the 'ba' page";
}

}  // namespace
