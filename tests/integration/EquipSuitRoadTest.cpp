#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIEquipHandbook/UIEquipHandbook(Clone)/";
const std::string kFirst =
    kWindow + "Content/TaoZhuang/UICollectPandect/EquipSuitScrollView/EquipSuitGrid/EquipSuitItem(Clone)/";
const std::string kTotals = kWindow + "Content/TaoZhuang/UICollectPandect/bottomTitle/AttributeGrid/";

// The shown labels under `path` (clones share a name, so each one met), joined with "|".
std::string ShownLabels(const DumpTree& page, const std::string& path) {
    std::string out;
    for (const auto& e : page.tree["objects"])
        if (e.value("path", "") == path && e.value("activeInHierarchy", false))
            out += e.value("label", "") + "|";
    return out;
}

// A role holding both pieces of the starter suit opens the handbook's suit tab: the suit reads
// complete with a captioned 激活; tapped, the local server activates it, the row then shows the
// activated mark instead, and the totals carry the suit's bonus (100 life, attack 5-10).
TEST(EquipSuitRoadTest, ACompleteSuitIsActivated_AndItsBonusIsSummed) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-items", "10010001,1;10020001,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/AchievementBtn 10\n"
           << "waitfor " << kWindow << "Content/BtnGrid/taozhuangbtn 30\nwait 1\n"
           << "tap " << kWindow << "Content/BtnGrid/taozhuangbtn 10\nwait 2\n"
           << "dump " << dir << "suits.json\n"
           << "tap " << kFirst << "ActivateBtn 10\nwait 2\nanswered 5\n"
           << "dump " << dir << "activated.json\nquit\n";
    const ClientRun run = road.Run("suitcollector", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree suits = road.Page("suits.json");
    EXPECT_EQ(suits.Text(kFirst + "SuitName"), "新手套装");
    ASSERT_TRUE(suits.Shown(kFirst + "ActivateBtn"));
    EXPECT_EQ(suits.Text(kFirst + "ActivateBtn/Caption"), "激活");
    EXPECT_EQ(ShownLabels(suits, kTotals + "AttributeInfos(Clone)"), "生命:0|攻击:0-0|物防:0|");
    const auto asked = frames.Of("recv", 32082);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "id"), 1);
    const auto answered = frames.Of("send", 32083);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "ret_code"), 1);
    const DumpTree activated = road.Page("activated.json");
    // The activated suit moves below the one still collecting, and shows its mark instead of 激活.
    EXPECT_EQ(ShownLabels(activated, kFirst + "SuitName"), "精钢套装|新手套装|");
    EXPECT_EQ(ShownLabels(activated, kFirst + "ActivateBtn"), "");
    EXPECT_EQ(ShownLabels(activated, kFirst + "HaveActivate"), "|") << "one row shows the activated mark";
    EXPECT_EQ(ShownLabels(activated, kTotals + "AttributeInfos(Clone)"), "生命:100|攻击:5-10|物防:0|");
    frames.Finish(HasFailure());
}

}  // namespace
