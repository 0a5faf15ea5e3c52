/*
 * Plays a script in the real client that opens the boss hub and taps the ancient-boss tab, then
 * checks the dumped UI tree against the exact texts expected. Card texts are gathered by the end
 * of their path across the whole carousel, while single fields are looked up by full path. The run
 * must have reached its quit before the dump is read, and the client's output after the tab is
 * tapped is searched for complaints as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace ancient_boss_road {

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";
// Built from kHub, so it must stay below it: constants in one file are initialized in the order
// they are written.
const std::string kTab = kHub + "RightContent/AncientBoss/";

// A missing object and an inactive one both give "<hidden>", while a shown object without a label
// gives an empty string. A failed comparison thus tells a field that isn't there from one that is
// blank.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

// The shown labels under the carousel's grid whose path ends in `/leaf`.
std::vector<std::string> CardLabels(const nlohmann::json& tree, const std::string& leaf) {
    std::vector<std::string> out;
    const std::string grid = kTab + "CenterInfos/WorldList/WorldBossGrid/";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        // The slash before the leaf matters: without it "Name" would also match paths ending in
        // "CopyName", and the place would be listed among the boss names.
        if (path.rfind(grid, 0) == 0 && path.ends_with("/" + leaf) && e.value("activeInHierarchy", false))
            out.push_back(e.value("label", std::string()));
    }
    return out;
}

// The boss hub's ancient-boss tab shows the ancient boss the server reports alive: its card with
// its name, level, where it roams and that it lives, and below it the level it is meant for, its
// combat power and its rewards.
TEST(AncientBossRoadTest, TheAncientTab_ShowsTheLivingBossWithItsPlaceLevelPowerAndRewards) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hubButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << hubButton << " 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/AncientBossButton 30\n"
           << "wait 1\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/AncientBossButton 10\n"
           << "waitfor " << kTab << "Show/SliderName 20\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("ancientboss", script.str(), 4000, 200000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    // Comparing whole vectors checks the number of cards too: a second shown card, or none, fails
    // even when the expected name is right.
    EXPECT_EQ(CardLabels(tree, "Name"), (std::vector<std::string>{"远古尸王"}));
    EXPECT_EQ(CardLabels(tree, "Lv"), (std::vector<std::string>{"lv.30"}));
    EXPECT_EQ(CardLabels(tree, "CopyName"), (std::vector<std::string>{"上古副本（比奇城郊层）"}));
    EXPECT_EQ(CardLabels(tree, "Time"), (std::vector<std::string>{"首领存活"}));
    EXPECT_EQ(Shown(tree, kTab + "Show/SliderName"), "30级");
    EXPECT_EQ(Shown(tree, kTab + "FightBack/fight"), "20000");
    int rewards = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        // Only shown icons with a sprite are counted, so an empty cell in the grid doesn't pass
        // for a reward.
        if (path.rfind(kTab + "BottomInfos/RewardsInfos/RewardsGrid/", 0) == 0 && path.ends_with("/Icon") &&
            e.value("activeInHierarchy", false) && !e.value("sprite", std::string()).empty())
            ++rewards;
    }
    EXPECT_EQ(rewards, 3) << "the boss's three rewards";
    EXPECT_EQ(Shown(tree, kTab + "BottomInfos/AwardsWord"), "可能掉落") << "the rewards say what they are";
    // The marker first matches the tap on the tab button, as the HUD button tapped earlier lies
    // under another anchor and not under kHub. ADD_FAILURE doesn't stop the test, so each
    // complaint is reported on its own.
    for (const std::string& line : ComplaintsSince(run.output, "input script: tap " + kHub))
        ADD_FAILURE() << line;
}

}  // namespace ancient_boss_road
