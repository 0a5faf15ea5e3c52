#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace tips_sale_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kCells =
    kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";

struct Screen {
    int width, height;
};

void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class TipsSaleRoadTest : public ::testing::TestWithParam<Screen> {};

// The tips of a bag item the shops do not buy (a new role's feathers) say so in words where the
// sale price would stand: the notice was a shown label with nothing in it.
TEST_P(TipsSaleRoadTest, AnItemNotForSale_ItsTipsSaySo) {
    const Screen c = GetParam();
    DevServerProcess server({});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ntap " << kBottom << "HpMp/back\nwait 1\n"
      << "tap " << kBottom << "BottomBtn/GameObject/BagButton 10\nwaitfor " << kCells
      << "PackageItem_1/Icon 30\nwait 1\ntap " << kCells << "PackageItem_1/Icon\nwaitfor " << kTips
      << "Name 10\nwait 0.5\ndump " << at("tips.json") << "\nquit\n";
    const ClientRun run = road.RunAt("tipssale" + std::to_string(c.width), s.str(), 4000, 200000, c.width,
                                     c.height, {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree tips = road.Page("tips.json");
    ASSERT_EQ(tips.Text(kTips + "Name"), "羽毛");
    EXPECT_EQ(tips.Text(kTips + "Sell/CantSell"), "不可出售");
    EXPECT_FALSE(tips.Shown(kTips + "Sell/SellValue/value")) << "a price shows for what the shops do not buy";
}

INSTANTIATE_TEST_SUITE_P(Screens, TipsSaleRoadTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace tips_sale_road
