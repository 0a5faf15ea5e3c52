#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace tips_compare_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kCells =
    kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/";
const std::string kSwitch = kTips + "CompartGoodsTips/ChangeShowBtn";
constexpr int kCopperRing = 10090001, kEquip = 17004, kEnterMap = 25007;
constexpr int kLeftRing = 4, kRightRing = 7;

// With a ring on each hand, a third ring's tips show the weaker worn one beside it and a switch
// that says which hand a tap shows (it was a blank button); after the switch the new ring replaces
// the hand on show.
TEST(TipsCompareRoadTest, BothHandsRinged_TheSwitchNamesTheOtherHand_AndTheNewRingReplacesTheHandShown) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    const std::string title = kUiAnchors + "Anchor(Center)/UITitle/UITitle(Clone)/TipTitle/Close";
    std::ostringstream s;
    // The level-ups to 10 bring a title's window first.
    s << "waitfor " << kBottom << "HpMp/back 120\nwaittext 铜戒指 60\nwait 2\ntapif " << title << "\nwait 1\n"
      << "tap " << kBottom << "HpMp/back 10\nwait 1\ntap " << kBottom << "BottomBtn/GameObject/BagButton 10\n"
      << "waitfor " << kCells << "PackageItem_12/Icon 30\nwait 1\n";
    // A new role's ten stacks come first: the rings lie in the 11th to 13th cells.
    for (int cell : {10, 11})
        s << "tap " << kCells << "PackageItem_" << cell << "/Icon\nwaitfor " << kTips
          << "EquipGoodsTips/Btn1 10\nwait 0.5\ntap " << kTips << "EquipGoodsTips/Btn1\nanswered 5\nwait 1\n";
    s << "tap " << kCells << "PackageItem_12/Icon\nwaitfor " << kSwitch << " 10\nwait 0.5\ndump "
      << at("left.json") << "\ntap " << kSwitch << "\nwait 0.5\ndump " << at("right.json") << "\ntap "
      << kTips << "EquipGoodsTips/Btn1\nanswered 5\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("tipscompare", s.str(), 8000, 240000, {"--set", "autoFight=false"});
    });
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server.Command("exp 30000");
        for (int i = 0; i < 3; ++i)
            server.Command("give " + std::to_string(kCopperRing));
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree left = road.Page("left.json"), right = road.Page("right.json");
    EXPECT_EQ(left.Text(kSwitch + "/Label"), "查看右手") << "the weaker (left) ring is on show first";
    EXPECT_EQ(right.Text(kSwitch + "/Label"), "查看左手");
    EXPECT_EQ(right.Text(kTips + "CompartGoodsTips/Name"), "铜戒指");
    const auto worn = log.Of("recv", kEquip);
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_NE(FrameLogFile::Int(worn[0], "part"), FrameLogFile::Int(worn[1], "part")) << "one ring a hand";
    EXPECT_EQ(FrameLogFile::Int(worn[2], "part"), kRightRing) << "the hand on show after the switch";
    EXPECT_NE(FrameLogFile::Int(worn[2], "part"), kLeftRing);
    log.Finish(HasFailure());
}

}  // namespace tips_compare_road
