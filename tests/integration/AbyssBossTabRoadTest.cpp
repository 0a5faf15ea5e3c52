#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";

// The real client at the abyss boss's level opens the world-boss window from the HUD and taps the
// abyss tab: its page shows with the boss the server names.
TEST(AbyssBossTabRoadTest, AtItsLevel_TheAbyssTabOpensItsPage) {
    DevServerProcess server({"--start-level", "70"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 30\n"
           << "waitfor " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 30\n"
           << "wait 1\n"
           << "tap " << kWindow << "LeftTabs/TabList/Grid/SYBossButton 10\n"
           << "waitfor " << kWindow << "RightContent/SYBoss/monsterName 20\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("abysstab", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* page = DumpEntry(tree, kWindow + "RightContent/SYBoss");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->value("activeInHierarchy", false)) << "the abyss page is open";
    const nlohmann::json* name = DumpEntry(tree, kWindow + "RightContent/SYBoss/monsterName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->value("label", std::string()).empty()) << "the boss is named";
    EXPECT_TRUE(DumpEntry(tree, kWindow + "LeftTabs/TabList/Grid/SYBossButton/Select")
                    ->value("activeInHierarchy", false))
        << "its tab is the one selected";
    // Below the boss, what it may drop, under its heading, each cell with its item.
    const nlohmann::json* word = DumpEntry(tree, kWindow + "RightContent/SYBoss/AwardsWord");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->value("label", std::string()), "可能掉落");
    int drops = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kWindow + "RightContent/SYBoss/Reward/", 0) == 0 && path.ends_with("/Icon") &&
            e.value("activeInHierarchy", false) && !e.value("sprite", std::string()).empty())
            ++drops;
    }
    EXPECT_EQ(drops, 3) << "the boss's three drops";
}

}  // namespace
