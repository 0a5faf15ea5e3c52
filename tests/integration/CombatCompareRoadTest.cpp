/*
 * Plays a scripted visit to the comparison window against a local server, at two screen sizes, and
 * judges it from two page dumps. The script writes board.json before it taps the first chest and
 * chest.json once the popup's title is there, then quits. The checks start only after that run has
 * ended, so they read the dumps and never a live client.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace combat_compare {

namespace fs = std::filesystem;

// Child names are appended straight to these prefixes, so each must end in a slash.
const std::string kWindow = walk::Root("UIOpenServerBiPinActivity");
const std::string kBoard = kWindow + "RightContent/BiPin/";
const std::string kPop = walk::Root("UICommonPop");

struct Screen {
    int width, height;
};

class CombatCompareRoadTest : public ::testing::TestWithParam<Screen> {};

// 战力比拼 as a new role reads it: each place names what it is compared by (战力), where an empty
// yellow square stood; its 宝箱 opens the place's 奖励预览 with the items it pays, which stood
// empty (the sample's rewards were for one sex alone).
TEST_P(CombatCompareRoadTest, EachPlaceSaysWhatItComparesAndItsChestShowsItsRewards) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << walk::kLoginNoticesGone << "tap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/Grid/QuanFu 30\nwaitfor " << kWindow
           << "LeftTab/LeftList/Grid/LeftButton(Clone)[1] 20\nwait 1\ntap " << kWindow
           << "LeftTab/LeftList/Grid/LeftButton(Clone)[1] 10\nwaitfor " << kBoard << "Tier1/Box 10\nwait 1\n"
           << walk::kPageSettles << "dump " << (dir / "board.json").string() << "\ntap " << kBoard
           << "Tier1/Box 10\nwaitfor " << kPop << "Title 10\nwait 1\ndump " << (dir / "chest.json").string()
           << "\nquit\n";
    // The width alone tells the runs apart: 1280 gives combatcompare1280, so a further size needs
    // a width of its own to keep a separate name.
    const ClientRun run = road.RunAt("combatcompare" + std::to_string(s.width), script.str(), 4000, 150000,
                                     s.width, s.height, {"--auto-map", "1001"});
    ASSERT_TRUE(PlayedThrough(run));
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);

    const DumpTree board = road.Page("board.json");
    for (int tier = 1; tier <= 4; ++tier) {
        const std::string types = kBoard + "Tier" + std::to_string(tier) + "/Types/";
        EXPECT_EQ(board.Text(types + "Fighting"), "战力") << size << " place " << tier;
        // The prefix ends in a slash, so an object must lie below Types to match. An active one
        // that carries an outline entry fails the test, even when the caption above is right.
        for (const auto& o : board.tree["objects"])
            if (o.value("path", "").rfind(types, 0) == 0 && o.value("activeInHierarchy", false) &&
                o.contains("outline"))
                ADD_FAILURE() << size << " place " << tier << ": " << o.value("path", "")
                              << " is drawn as an empty frame";
    }

    const DumpTree chest = road.Page("chest.json");
    EXPECT_EQ(chest.Text(kPop + "Title"), "奖励预览") << size;
    std::vector<std::string> items;
    for (const auto& o : chest.tree["objects"]) {
        const std::string p = o.value("path", "");
        // Empty captions are collected too: the count then tells how many cells are shown, and the
        // loop below catches a cell without a name.
        if (p.rfind(kPop + "Rewards/Grid/", 0) == 0 && p.ends_with("/Icon") &&
            o.value("activeInHierarchy", false))
            items.push_back(o.value("caption", std::string()));
    }
    EXPECT_EQ(items.size(), 2u) << size << ": the first place pays two items";
    for (const std::string& name : items)
        EXPECT_FALSE(name.empty()) << size << ": a reward cell names nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, CombatCompareRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             // Gives each case a readable suffix such as 1280x720; gtest allows
                             // only letters, digits and underscores here.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace combat_compare
