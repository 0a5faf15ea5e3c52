/*
 * Plays one scripted client against a local server for each screen size and judges the sale from
 * what the run leaves behind. A player thread runs the whole input script while the test thread
 * watches the server and gives the bars once the role enters a map. The two meet at the join, and
 * only then are the page dumps and the frame log read. The dumps tell what was drawn before and
 * after the tap, the log what was sold and paid.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace new_item_prompt_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kPrompt =
    kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/GameObject";
const std::string kTask = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
const std::string kRoute = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/FindWay";
constexpr int kGoldBar = 80000015, kSell = 16010, kMoney = 16015, kEnterMap = 25007, kBoundCoin = 3;

struct Screen {
    int width, height;
};

// gtest finds this by argument-dependent lookup, so it must stay in Screen's namespace; a failing
// case then prints as 1280x720 instead of raw bytes.
void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class NewItemPromptRoadTest : public ::testing::TestWithParam<Screen> {};

// Gold bars gained while the role walks its task's route: the prompt names the bars and the
// button says it sells them, a tap sells exactly those bars at their price, and the prompt lies
// clear of the route line and its fly shoe (the wide screen brought it over both, and its button
// read 使用 for a sale).
TEST_P(NewItemPromptRoadTest, GoldBarsGained_ThePromptSellsThemAtTheirPrice_ClearOfTheRoute) {
    const Screen c = GetParam();
    ClientProcess probe;
    // The log is built before the server, which takes its arguments from it.
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    std::ostringstream s;
    // The role is sent on its first task's route by a tap on the task, as a player starts it.
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ntap " << kBottom << "HpMp/back\nwait 1\ntap "
      << kTask << "\nwaitfor " << kRoute << " 30\nwaitfor " << kPrompt
      << "/GoldBar/ButtonGoldbar 600\nwait 1\ndump " << at("offer.json") << "\n"
      << "tap " << kPrompt << "/GoldBar/ButtonGoldbar\nanswered 5\nwait 1\ndump " << at("sold.json")
      << "\nquit\n";
    ClientRun run;
    // The thread writes `run` by reference, so `run` may be read only after the join. No ASSERT
    // may stand between here and the join: its early return would destroy a joinable thread and
    // end the process.
    std::thread player([&] {
        run = road.Run("goldprompt" + std::to_string(c.width), s.str(), 6000, 240000,
                       {"--set", "screenWidth=" + std::to_string(c.width), "--set",
                        "screenHeight=" + std::to_string(c.height), "--set", "autoPlay=false", "--set",
                        "autoLogin=true"});
    });
    // The script waits at the prompt's button until this gift arrives. On a timeout the gift is
    // skipped without a return, so the thread is still joined.
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.Command("give " + std::to_string(kGoldBar) + " 5");
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree offer = road.Page("offer.json");
    EXPECT_EQ(offer.Text(kPrompt + "/Name"), "[B845E3]金条[-]");
    EXPECT_EQ(offer.Text(kPrompt + "/GoldBar"), "金条×5");
    EXPECT_EQ(offer.Text(kPrompt + "/GoldBar/ButtonGoldbar/Label"), "出售");
    const auto face = ShownRect(offer.tree, kPrompt);
    ASSERT_TRUE(face);
    const auto route = ShownRect(offer.tree, kRoute), shoe = ShownRect(offer.tree, kRoute + "/FlyBtn/Icon");
    ASSERT_TRUE(route && shoe) << "the route line is not shown";
    const auto box = [](const std::array<float, 4>& r) {
        return std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) + "," +
               std::to_string(r[3]);
    };
    EXPECT_FALSE(RectsMeet(*face, *route))
        << "the prompt " << box(*face) << " lies over the route line " << box(*route);
    EXPECT_FALSE(RectsMeet(*face, *shoe))
        << "the prompt " << box(*face) << " lies over the fly shoe " << box(*shoe);

    const auto sales = log.Of("recv", kSell);
    // Must be an ASSERT, since the lines below index the first sale; a second sale fails here too.
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(sales[0]["sell_infos"][0], "item_data_id"), kGoldBar);
    EXPECT_EQ(FrameLogFile::Int(sales[0]["sell_infos"][0], "num"), 5) << "the five bars gained, no more";
    // The last bound coin message wins, so this ends as the final balance: 6000 + 5 × 10 = 6050.
    // It stays 0, and fails, if none was sent.
    long long boundCoin = 0;
    for (const auto& m : log.Of("send", kMoney))
        if (FrameLogFile::Int(m, "money_type") == kBoundCoin)
            boundCoin = FrameLogFile::Int(m, "money_value");
    EXPECT_EQ(boundCoin, 6050) << "5 bars at 10 bound coins, on 6000";
    const DumpTree sold = road.Page("sold.json");
    EXPECT_FALSE(sold.Shown(kPrompt)) << "the prompt stays after its sale";
    // Reached only when no ASSERT has returned early, so it stays last to pass on the failed
    // EXPECTs above.
    log.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, NewItemPromptRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace new_item_prompt_road
