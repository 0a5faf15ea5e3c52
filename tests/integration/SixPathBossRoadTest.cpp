/*
 * Drives the client by script from the main view to the samsara window's fourth tab, dumps the
 * page and then enters the boss's copy. The page is judged from the dump, the entry from the
 * client's printed output, because the dump is taken before the challenge button is tapped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace six_path_boss_road {

const std::string kSamsara = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
const std::string kPage = kSamsara + "Holder/SamsaraLunHuiBoss(Clone)/";

// Folds visibility and text into one value, so a single comparison checks both. A shown object
// without a label gives an empty string, which stays distinct from "<hidden>"; a path absent from
// the dump also reads as "<hidden>".
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

// The samsara window's six-path tab shows the boss of the player's samsara order: its name, its
// two lines, its three rewards, the challenges left out of the most held (all of them, so no
// recovery time is shown), and the challenge button takes the player into the boss's copy.
TEST(SixPathBossRoadTest, TheSixPathTab_ShowsTheOrdersBoss_AndEntersItsCopy) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    std::ostringstream script;
    // The dump waits for the boss's name to appear, so it isn't taken from a page still unfilled.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << grid << "Samsara 10\n"
           << "waitfor " << kSamsara << "Tab4 20\n"
           << "wait 1\n"
           << "tap " << kSamsara << "Tab4 5\n"
           << "waittext 幽冥船夫 20\n"
           << "wait 1\n"
           << "dump " << (dir / "boss.json").string() << "\n"
           << "tap " << kPage << "Enter 5\n"
           << "waittext 离开 60\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("sixpath", script.str(), 4000, 200000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    std::ifstream in(dir / "boss.json");
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_EQ(Shown(tree, kPage + "Name"), "幽冥船夫");
    EXPECT_EQ(Shown(tree, kPage + "Tips1"), "击败幽冥船夫，可得轮回之力");
    EXPECT_EQ(Shown(tree, kPage + "Tips2"), "每日可挑战3次，每小时恢复1次");
    EXPECT_EQ(Shown(tree, kPage + "Left"), "3/3");
    EXPECT_EQ(Shown(tree, kPage + "TimeWord"), "<hidden>");
    int rewards = 0;
    // Looks at four places though three rewards are expected, so a fourth icon fails the count as
    // surely as a missing one. An active icon with an empty sprite is not counted.
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json* icon = DumpEntry(tree, kPage + "Rewards/Prop" + std::to_string(i) + "/Icon");
        rewards +=
            icon && icon->value("activeInHierarchy", false) && !icon->value("sprite", std::string()).empty();
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_TRUE(run.Printed("arrived on map 2015")) << run.output;
    // The marker is the tap on Samsara, the script's only tap under grid. ADD_FAILURE doesn't stop
    // the loop, so one run reports each returned line.
    for (const std::string& line : ComplaintsSince(run.output, "input script: tap " + grid))
        ADD_FAILURE() << line;
}

}  // namespace six_path_boss_road
