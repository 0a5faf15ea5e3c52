#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kFund = kReward + "Panels/GrowthFund/";
// The title gained at level 10 is offered in a window of its own.
const std::string kTitleTip = kUiAnchors + "Anchor(Center)/UITitle/UITitle(Clone)/TipTitle/";
// The fund's tab: the eighth of the reward activities (after the turntable, the login and
// level gifts, the wing, the month and year cards and the gift code), below the list's fold until
// it is slid up.
const std::string kFundTab = kReward + "List/Grid/Button0(Clone)[7]";
const std::string kFirstRow = kFund + "Prizes/Grid/Row0/";

std::string OpenFund() {
    return "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\nwaitfor " + kReward +
           "Tabs/Tab1 30\nwait 2\ndrag " + kReward + "List/Grid/Button0(Clone)[3] 0 300\nwait 1.5\ntap " +
           kFundTab + " 10\nwaitfor " + kFund + "Buy 10\nwait 1\n";
}
std::string OpenBag(const std::string& dump) {
    return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " + kBag +
           "Top/Gold 20\nwait 2\ndump " + dump + "\ntap " + kBag + "Top/Close 5\nwait 1\n";
}
// The shown texts of the fund's prize rows, row by row in the order the dump lists them, by their
// path below the row.
std::vector<std::map<std::string, std::string>> Rows(const DumpTree& page) {
    std::vector<std::map<std::string, std::string>> rows;
    const std::string grid = kFund + "Prizes/Grid/";
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(grid, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(grid.size());
        const auto slash = rest.find('/');
        if (slash == std::string::npos)
            rows.emplace_back();
        else if (!rows.empty() && e.contains("label"))
            rows.back()[rest.substr(slash + 1)] = e.value("label", "");
    }
    return rows;
}
// The row whose condition reads `condition`; empty when none shows.
std::map<std::string, std::string> Row(const DumpTree& page, const std::string& condition) {
    for (const auto& row : Rows(page))
        if (const auto it = row.find("Condition"); it != row.end() && it->second == condition)
            return row;
    return {};
}
int Figure(const DumpTree& page, const std::string& path) {
    const std::string text = page.Text(path);
    return text.empty() || text[0] < '0' || text[0] > '9' ? -1 : std::stoi(text);
}

// A VIP 1 player of level 10 with the ingots buys the growth fund from its page in the reward
// window and claims its level-10 prize, in the real client against the local server: the page
// names the price and the VIP level, 购买 asks with the price, the purse gives exactly the price,
// the page then shows it bought, and the first level prize gives its 500 bound ingots once while
// the level-20 one stays out of reach.
TEST(GrowthFundRoadTest, BoughtAtItsPrice_ThenTheLevelPrizeGivesItsRow) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-vip", "1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "dump " << dir << "entered.json\nwait 3\n"
           << OpenBag(dir + "bag-before.json") << "dump " << dir << "levelled.json\nwaitfor " << kTitleTip
           << "Close 20\nwait 1\ntap " << kTitleTip << "Close 10\nwait 1\n"
           << OpenFund() << "dump " << dir << "offer.json\n"
           << "picture " << dir << "offer.png\n"
           << "tap " << kFund << "Buy 10\nwaitfor " << kHint << "Right 10\nwait 1\n"
           << "dump " << dir << "ask.json\n"
           << "tap " << kHint << "Right 10\nwait 1\nanswered 10\nwait 1\n"
           << "dump " << dir << "bought.json\npicture " << dir << "bought.png\n"
           << "tap " << kFirstRow << "Button 10\nwait 1\nanswered 10\nwait 1\n"
           << "dump " << dir << "claimed.json\npicture " << dir << "claimed.png\n"
           << "tap " << kReward << "Close 10\nwait 1\n"
           << OpenBag(dir + "bag-after.json") << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("fund", script.str(), 9000, 60000, {"--screenshot", dir + "end.png"});
        ended = true;
    });
    if (AwaitFile(dir + "entered.json", ended)) {
        server.Command("give 80000010 600");
        if (AwaitFile(dir + "levelled.json", ended))
            server.Command("exp 40000");
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    // The offer: its price and give-back, its VIP level, 购买; the prizes wait for the purchase.
    const DumpTree offer = road.Page("offer.json");
    EXPECT_EQ(offer.Text(kFund + "Content"), "花费500元宝购买，共返还5000绑定元宝");
    EXPECT_EQ(offer.Text(kFund + "VipTips"), "VIP1可购买");
    EXPECT_EQ(offer.Text(kFund + "Buy/Label"), "购买");
    EXPECT_EQ(Row(offer, "等级达到10级")["Button/Label"], "未达成");
    EXPECT_EQ(Row(offer, "等级达到10级")["Rewards/Reward0/Count"], "500");
    EXPECT_EQ(road.Page("ask.json").Text(kHint + "Text"), "是否花费500元宝购买成长基金？");
    // Bought: the mark instead of the button; the level-10 prize is open, the level-20 one not.
    const DumpTree bought = road.Page("bought.json");
    EXPECT_EQ(bought.Text(kFund + "Bought/Caption"), "已购买");
    EXPECT_FALSE(bought.Shown(kFund + "Buy"));
    EXPECT_EQ(Row(bought, "等级达到10级")["Button/Label"], "领取");
    EXPECT_EQ(Row(bought, "等级达到20级")["Button/Label"], "未达成");
    // Claimed: taken, with no button left; the next still out of reach.
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_EQ(Row(claimed, "等级达到10级")["Taken/Caption"], "已领取");
    EXPECT_EQ(Row(claimed, "等级达到10级").count("Button/Label"), 0u);
    EXPECT_EQ(Row(claimed, "等级达到20级")["Button/Label"], "未达成");
    // The purse: the price once, the prize's 500 bound ingots once.
    const DumpTree before = road.Page("bag-before.json"), after = road.Page("bag-after.json");
    ASSERT_GE(Figure(before, kBag + "Top/Gold"), 500);
    EXPECT_EQ(Figure(after, kBag + "Top/Gold"), Figure(before, kBag + "Top/Gold") - 500);
    EXPECT_EQ(Figure(after, kBag + "Top/BindGold"), Figure(before, kBag + "Top/BindGold") + 500);
    EXPECT_EQ(frames.Of("recv", 28009).size(), 1u);
    EXPECT_EQ(frames.Of("recv", 27008).size(), 1u);

    frames.Finish(HasFailure());
}

}  // namespace
