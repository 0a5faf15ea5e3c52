#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kRecharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kMonth = kReward + "Panels/PointCard/Month/";
// The month cards' page among the reward activities: fifth in the list while no card waits to
// be claimed (the turntable's free draw stands first); while one does, it stands first, and the
// window opens on it.
const std::string kMonthTab = kReward + "List/Grid/Button0(Clone)[4]";
// The recharge page's ￥30 特惠充值 row, the small month card.
const std::string kSmallCardRow = kRecharge + "Prepaid/List/Scroll/Grid/Row(Clone)[2]";

std::string OpenBag(const std::string& dump) {
    return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " + kBag +
           "Top/Gold 20\nwait 2\ndump " + dump + "\ntap " + kBag + "Top/Close 5\nwait 1\n";
}
std::string OpenMonthCards(const std::string& tab = {}) {
    return "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\nwaitfor " + kReward +
           "Tabs/Tab1 30\nwait 2\n" + (tab.empty() ? "" : "tap " + tab + " 10\n") + "waitfor " + kMonth +
           "Left/Name 10\nwait 1\n";
}
int Gold(const DumpTree& bag) {
    const std::string text = bag.Text(kBag + "Top/Gold");
    return text.empty() || text[0] == '<' ? -1 : std::stoi(text);
}

// A player buys the small month card from its own page through the desktop channel's payment
// and takes its daily gold, in the real client against the local server: the card's button opens
// the recharge page, the payment credits the card's gold, the card then offers 领取, its claim
// raises the purse by the day's gold and shows 已领取 on a greyed button closed to a second claim;
// once midnight has come, the card offers 领取 again and pays again.
TEST(TimeCardRoadTest, BoughtThroughTheChannel_PaysItsGoldOnceADay) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << OpenBag(dir + "bag-fresh.json") << OpenMonthCards(kMonthTab) << "dump " << dir
           << "fresh.json\n"
           // Not bought: the button leads to the recharge page, where the card's row is paid.
           << "tap " << kMonth << "Left/Button 10\n"
           << "waitfor " << kSmallCardRow << " 20\nwait 1\n"
           << "tap " << kSmallCardRow << "\nwait 2\nanswered 10\n"
           << "tap " << kRecharge << "Frame/BtnClose 10\nwait 2\n"
           << "dump " << dir << "bought.json\n"
           << "tap " << kReward << "Close 10\nwait 1\n"
           << OpenBag(dir + "bag-bought.json")
           // The day's gold, then the closed button.
           << OpenMonthCards() << "tap " << kMonth << "Left/Button 10\nwait 1\nanswered 10\n"
           << "dump " << dir << "claimed.json\n"
           << "picture " << dir << "claimed.png\n"
           << "tap " << kReward << "Close 10\nwait 1\n"
           << OpenBag(dir + "bag-claimed.json")
           // Midnight comes (the test moves the server's clock on at this mark).
           << "dump " << dir << "midnight.json\nwait 2\n"
           << OpenMonthCards() << "dump " << dir << "next-day.json\n"
           << "tap " << kMonth << "Left/Button 20\nwait 1\nanswered 10\n"
           << "dump " << dir << "next-claimed.json\n"
           << "tap " << kReward << "Close 10\nwait 1\n"
           << OpenBag(dir + "bag-next-day.json") << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("timecard", script.str(), 9000, 240000, {"--screenshot", dir + "end.png"});
        ended = true;
    });
    bool midnight = false;
    if (AwaitFile(dir + "midnight.json", ended)) {
        server.Command("next-day");
        midnight = !server.WaitFor("ok next-day", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(midnight);

    // Fresh: both month cards are offered for sale, none paying.
    const DumpTree fresh = road.Page("fresh.json");
    EXPECT_EQ(fresh.Text(kMonth + "Left/Name"), "小月卡");
    EXPECT_EQ(fresh.Text(kMonth + "Left/Button/Label"), "购买小月卡");
    EXPECT_EQ(fresh.Text(kMonth + "Left/Days"), "剩余0天");
    // Bought: its 30 days, 领取 offered; the other card is still for sale.
    const DumpTree bought = road.Page("bought.json");
    EXPECT_EQ(bought.Text(kMonth + "Left/Days"), "剩余30天");
    EXPECT_EQ(bought.Text(kMonth + "Left/Button/Label"), "领取");
    EXPECT_EQ(bought.Text(kMonth + "Right/Button/Label"), "购买大月卡");
    // Claimed: 已领取, and the button takes no second tap today.
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_EQ(claimed.Text(kMonth + "Left/Name"), "小月卡");
    EXPECT_EQ(claimed.Text(kMonth + "Left/Button/Label"), "已领取");
    const nlohmann::json* button = claimed.At(kMonth + "Left/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->value("hears", false)) << "a second claim the same day";
    EXPECT_EQ(claimed.Sprite(kMonth + "Left/Button"), "btn_grey") << "the closed button looks closed";
    EXPECT_EQ(claimed.Sprite(kMonth + "Right/Button"), "ui_common_btn_401");
    // The next day: 领取 again, and claimed again.
    const DumpTree nextDay = road.Page("next-day.json");
    EXPECT_EQ(nextDay.Text(kMonth + "Left/Button/Label"), "领取");
    EXPECT_EQ(nextDay.Text(kMonth + "Left/Days"), "剩余29天");
    EXPECT_EQ(road.Page("next-claimed.json").Text(kMonth + "Left/Button/Label"), "已领取");

    // The purse: the card's 300 at purchase, then its 100 each day.
    const int before = Gold(road.Page("bag-fresh.json"));
    ASSERT_GE(before, 0);
    EXPECT_EQ(Gold(road.Page("bag-bought.json")), before + 300);
    EXPECT_EQ(Gold(road.Page("bag-claimed.json")), before + 400);
    EXPECT_EQ(Gold(road.Page("bag-next-day.json")), before + 500);
    EXPECT_EQ(frames.Of("recv", 21012).size(), 2u) << "one claim a day";
    frames.Finish(HasFailure());
}

}  // namespace
