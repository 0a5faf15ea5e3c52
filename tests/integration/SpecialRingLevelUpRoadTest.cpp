#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace special_ring_level_up_road {

namespace P = ProtoNetWorkMessage;
constexpr int kLevelUp = static_cast<int>(P::GameCode::cmd_c2gs_special_ring_level_up);
constexpr int kLevelled = static_cast<int>(P::GameCode::cmd_gs2c_special_ring_level_up);

const std::string kRing = kUiAnchors + "Anchor(Center)/UISpecialRing/UISpecialRing(Clone)/";
const std::string kPage = kRing + "UISpecialRingLvUp/";
const std::string kCost = kPage + "LeftInfos/ConsumeGrid/ConsumeInfoValue(Clone)/ConsumValue";

// A role holding the paralysis ring lit at level 1, the bound coin its first level asks and one ring
// essence opens its level-up page from the ring page and raises it twice, to its last level 3. The
// page lies over the whole window (the ring list and the ring's name beneath stay hidden), its button
// says what it does, each cost names its currency or item, and at the last level the page says so.
TEST(SpecialRingLevelUpRoadTest, TheRingRisesToItsLastLevel_ItsPageNamingEachCost) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(),
                {"--lit-rings", "1", "--start-bind-coins", "1000", "--start-items", "50040001,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    // With WALK_PICTURES set to a folder, the pictures are left there.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    // The ball of the HP bar opens the bottom bar's buttons.
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/SpecialRingBtn 10\n"
           << "waitfor " << kRing << "SpecialRingItem/BtnInfos/LvUpBtn 30\nwait 1\n"
           << "dump " << (dir / "ring.json").string() << "\n"
           << "tap " << kRing << "SpecialRingItem/BtnInfos/LvUpBtn\nwait 2\n"
           << "dump " << (dir / "level1.json").string() << "\n"
           << "picture " << (pictures / "SpecialRing-level1.png").string() << "\n"
           << "tap " << kPage << "LeftInfos/LvUpBtn\nwaittext Lv.2 20\nwait 2\n"
           << "dump " << (dir / "level2.json").string() << "\n"
           << "picture " << (pictures / "SpecialRing-level2.png").string() << "\n"
           << "tap " << kPage << "LeftInfos/LvUpBtn\nwaittext Lv.3 20\nwait 2\n"
           << "dump " << (dir / "level3.json").string() << "\n"
           << "picture " << (pictures / "SpecialRing-level3.png").string() << "\nquit\n";
    const ClientRun run = road.Run("ring", script.str(), 9000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    // Both level-ups are asked and granted.
    EXPECT_EQ(log.Of("recv", kLevelUp).size(), 2u);
    const auto granted = log.Of("send", kLevelled);
    ASSERT_EQ(granted.size(), 2u);
    for (const auto& g : granted)
        EXPECT_EQ(FrameLogFile::Int(g, "ret_code"), 0) << g.dump();

    const DumpTree ring = road.Page("ring.json");
    const DumpTree first = road.Page("level1.json");
    const DumpTree second = road.Page("level2.json");
    const DumpTree last = road.Page("level3.json");
    for (const DumpTree* page : {&ring, &first, &second, &last})
        ASSERT_FALSE(page->tree.is_discarded());
    EXPECT_EQ(first.Text(kPage + "LeftInfos/LvUpBtn/Caption"), "升级");
    // The face covers what the ring page shows beneath it: its list and the ring's name plate.
    const auto face = ShownRect(first.tree, kRing + "UISpecialRingLvUp");
    ASSERT_TRUE(face.has_value());
    for (const char* beneath : {"LeftBtnScrollView/LeftBtnGrid/BtnItem(Clone)",
                                "SpecialRingItem/SpecialRingInfos/NameIcon", "PanelFrame/BtnClose"})
        for (const auto& r : ring.Rects(kRing + beneath))
            EXPECT_TRUE(RectWithin({r[0], r[1], r[2], r[3]}, *face)) << beneath << " shows beside the page";
    // Level 1 asks ingots and bound coin, level 2 ingots and the essence, each by its name.
    const auto costs = [](const DumpTree& page) {
        std::string all;
        for (const auto& e : page.tree["objects"])
            if (e.value("path", "") == kCost && e.value("activeInHierarchy", false))
                all += e.value("label", std::string()) + ";";
        return all;
    };
    EXPECT_EQ(costs(first), "[00FF21]元宝*100;[00FF21]绑定金币*500;");
    EXPECT_EQ(second.Text(kPage + "RightInfos/Level"), "Lv.2");
    EXPECT_EQ(costs(second), "[00FF21]元宝*200;[00FF21]特戒精华*1;");
    EXPECT_EQ(last.Text(kPage + "RightInfos/Level"), "Lv.3");
    EXPECT_EQ(costs(last), "");
    EXPECT_FALSE(last.Shown(kPage + "LeftInfos/LvUpBtn"));
    EXPECT_EQ(last.Text(kPage + "LeftInfos/MaxLv/Caption"), "已满级");
    log.Finish(HasFailure());
}

}  // namespace special_ring_level_up_road
