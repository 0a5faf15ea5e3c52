/*
 * Plays scripted rounds of the client against a local development server, at two screen sizes, and
 * judges the tips of bag items. Each script is written whole before the run, dumps the UI tree at
 * the moments that matter, and the dumps are read back once the client has ended. One test only
 * reads the tips of an item that cannot be sold; the other has the server hand over goods while
 * the client plays, sells one and reads the price of the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Text.h"

namespace tips_sale_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kCells =
    kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
// Two faces of the same tips window: the sword opens the equipment face, the feathers and the gold
// bars this one. The trailing slash lets child names be appended directly.
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
const std::string kEquipTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/EquipGoodsTips/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kTop = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/Top/";
constexpr int kBronzeSword = 10010002, kGoldBar = 80000015, kSell = 16010, kEnterMap = 25007;

struct Screen {
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Screen;
// without it a failure would print the parameter as raw bytes.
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
    // Fatal, because the checks below mean nothing if the second cell (the names count from 0)
    // held another item.
    ASSERT_EQ(tips.Text(kTips + "Name"), "羽毛");
    EXPECT_EQ(tips.Text(kTips + "Sell/CantSell"), "不可出售");
    EXPECT_FALSE(tips.Shown(kTips + "Sell/SellValue/value")) << "a price shows for what the shops do not buy";
}

// Selling from the tips: the question names the sale and the piece's quality (it spoke of
// decomposing), the purse takes the sword's price at once, and the gold bar's tips name the
// currency of their price in words a player reads, with the sale button on the tips' face.
TEST_P(TipsSaleRoadTest, ASwordSold_TheQuestionNamesTheSale_ThePursePaysItsPrice) {
    const Screen c = GetParam();
    // This client lends only its data directory to the frame log, which must exist before the
    // server starts because the server takes its arguments from it. The client that plays is the
    // one inside road.
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    // The wait for the bars' name holds the script until the server's gifts have arrived. The bars
    // are given last, so the sword is in the bag by then too.
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ntap " << kBottom << "HpMp/back\nwait 1\n"
      << "tap " << kBottom << "BottomBtn/GameObject/BagButton 10\nwaitfor " << kCells
      << "PackageItem_1/Icon 30\nwaittext 金条 60\nwait 1\n"
      // A new role's ten stacks come first: the sword lies in the 11th cell, the bars in the 12th.
      << "tap " << kCells << "PackageItem_10/Icon\nwaitfor " << kEquipTips << "Btn2 10\nwait 0.5\n"
      << "dump " << at("swordtips.json") << "\ntap " << kEquipTips << "Btn2\nwaitfor " << kHint
      << "Right 10\nwait 0.5\ndump " << at("ask.json") << "\ntap " << kHint << "Right\nanswered 5\nwait 1\n"
      << "dump " << at("sold.json") << "\ntap " << kCells << "PackageItem_11/Icon\nwaitfor " << kTips
      << "Name 10\nwait 0.5\ndump " << at("bar.json") << "\nquit\n";
    ClientRun run;
    // The client runs on its own thread so that this one can send server commands during play. The
    // run result is written there and may be read only after the join.
    std::thread player([&] {
        run = road.RunAt("tipssell" + std::to_string(c.width), s.str(), 6000, 200000, c.width, c.height,
                         {"--set", "autoFight=false"});
    });
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server.Command("give " + std::to_string(kBronzeSword));
        server.Command("give " + std::to_string(kGoldBar) + " 5");
    }
    // Joined before any fatal check: an ASSERT returns from the test, and destroying a thread that
    // is still joinable ends the whole process.
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree sword = road.Page("swordtips.json");
    ASSERT_EQ(sword.Text(kEquipTips + "Name"), "青铜剑");
    // The script taps Btn2 without reading it, so this proves the tap was on the sale button. On
    // the bars' tips the sale button is Btn3.
    ASSERT_EQ(sword.Text(kEquipTips + "Btn2/Label"), "出售");
    const DumpTree ask = road.Page("ask.json");
    EXPECT_EQ(ask.Text(kHint + "Text"), "确定出售[09E127]青铜剑[-]*1？\n该物品为[09E127]绿色[-]品质");
    EXPECT_EQ(ask.Text(kHint + "Right/Label"), "确定");
    const auto sales = log.Of("recv", kSell);
    // One tap on the confirm button must reach the server as exactly one sale request.
    ASSERT_EQ(sales.size(), 1u);
    const DumpTree sold = road.Page("sold.json");
    EXPECT_EQ(sold.Text(kTop + "BindCoin"), "6050") << "the sword's 50 bound coins, on 6000";
    // The bars are still tapped in the 12th cell after this, so the script relies on the bag
    // leaving the gap open.
    EXPECT_EQ(sold.Sprite(kCells + "PackageItem_10/Icon"), "") << "the sword left its cell";

    const DumpTree bar = road.Page("bar.json");
    ASSERT_EQ(bar.Text(kTips + "Name"), "金条");
    EXPECT_EQ(bar.Text(kTips + "Sell/SellValue/value"), "10");
    const nlohmann::json* coin = bar.At(kTips + "Sell/SellValue/gold");
    ASSERT_NE(coin, nullptr);
    // A missing caption reads as an empty string, so it fails the comparison below instead of
    // throwing.
    const std::string caption = coin->value("caption", std::string());
    EXPECT_EQ(caption, "绑定金币");
    // The rectangle holds two corners, not a size: width is r[2] - r[0] and height r[3] - r[1].
    // The size check keeps the indexing below in range.
    const std::vector<float> r = bar.Rect(kTips + "Sell/SellValue/gold");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(Engine::UI::FitCaption(Engine::UI::DecodeUtf8(caption), r[2] - r[0], r[3] - r[1]).whole())
        << "the price's currency is cut to fit its icon";
    // Dropping the last character turns the prefix into the path of the tips object itself,
    // without its slash.
    const auto face = ShownRect(bar.tree, kTips.substr(0, kTips.size() - 1)),
               button = ShownRect(bar.tree, kTips + "Btn3");
    ASSERT_TRUE(face && button);
    EXPECT_EQ(bar.Text(kTips + "Btn3/Label"), "出售");
    EXPECT_TRUE(RectWithin(*button, *face)) << "the sale button hangs over the tips' edge";
    log.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, TipsSaleRoadTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             // Gives test names ending in 1280x720 or 2340x1080; GoogleTest
                             // accepts only letters, digits and underscores here.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace tips_sale_road
