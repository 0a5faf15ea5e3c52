#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRoad.h"

namespace star_tips_road {

const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/EquipGoodsTips/";
const std::string kStar = kTips + "ScrollView/Table/StarAttribute/";

// A level-50 robe in the bag of a level-50 role: its tips' star section stands under its heading,
// the present stage and the next, and the next one says what it gives.
TEST(StarTipsRoadTest, ALevelFiftyRobe_ReadsItsStarStagesUnderTheirHeading) {
    DevServerProcess server({"--start-level", "50", "--start-items", "10020051,1"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string cell = kBag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_1/Icon";
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      << "tapif " << kUiAnchors << "Anchor(Bottom)/BottomBtn/Close\ntap " << kUiAnchors
      << "Anchor(Bottom)/HpMp/back\nwait 1\ntap " << kUiAnchors
      << "Anchor(Bottom)/BottomBtn/GameObject/BagButton 30\n"
      << "waitfor " << cell << " 20\nwait 1\ntap " << cell << "\nwaitfor " << kStar
      << "Attribute_2 10\nwait 0.5\n"
      << "dump " << (road.client.dataDir() / "tips.json").string() << "\nquit\n";
    const ClientRun run = road.RunAt("startips", s.str(), 6000, 240000, 1280, 720);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree tips = road.Page("tips.json");
    EXPECT_EQ(tips.Text(kStar + "Title"), "升星属性");
    EXPECT_EQ(tips.Text(kStar + "Attribute_1"), "0阶0星");
    EXPECT_EQ(tips.Text(kStar + "Attribute_2"), "0阶1星");
    EXPECT_EQ(tips.Text(kStar + "Attribute_2/value"), "生命+60");
    // The piece's part with its word, in a row of its own under the icon.
    const std::string kind = kTips + "Type";
    EXPECT_EQ(tips.Text(kind), "部位");
    EXPECT_EQ(tips.Text(kind + "/Label"), "衣服");
    const std::vector<float> at = tips.Rect(kind), icon = tips.Rect(kTips + "Good/icon"),
                             star = tips.Rect(kTips + "Start/Word");
    ASSERT_EQ(at.size(), 4u);
    ASSERT_EQ(icon.size(), 4u);
    ASSERT_EQ(star.size(), 4u);
    EXPECT_LT(at[3], icon[1]) << "below the icon";
    EXPECT_LT(at[3], star[1]) << "below the star row";
}

}  // namespace star_tips_road
