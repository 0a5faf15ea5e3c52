#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace star_tips_road {

const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kStar =
    kUiAnchors +
    "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/EquipGoodsTips/ScrollView/Table/StarAttribute/";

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
}

}  // namespace star_tips_road
