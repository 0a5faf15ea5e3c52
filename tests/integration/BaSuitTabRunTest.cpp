#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kRight = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";

// The real client opens the character window from the bottom bar and taps the 'ba' tab, the last
// but one of the tab bar at the window's right edge: the 'ba' page shows.
TEST(BaSuitTabRunTest, TheTabBarIsOnScreenAndTheBaTabOpensItsPage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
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
    const ClientRun run = road.Run("batab", script.str(), 6000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    // A tap the bar could not take ends the script before its quit.
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    const nlohmann::json tree = road.ReadDump();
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
