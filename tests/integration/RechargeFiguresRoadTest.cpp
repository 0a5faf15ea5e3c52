#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kHud = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kOpen = kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/";
const std::string kLimit = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
const std::string kRecharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
// The continuous recharge's button in the open-server window's left list.
const std::string kLianChongButton = kOpen + "LeftTab/LeftList/Grid/LeftButton(Clone)[3]";
const std::string kLianChong = kOpen + "RightContent/LianChong/";
const std::string kSingle = kLimit + "Pages/DanChongRewardActivityPanel/List/Grid/";
const std::string kRanking = kLimit + "Pages/QuDaoChongPaiPanel/";

// Every shown label whose path is `path`, in the dump's order (clones share their path).
std::vector<std::string> Labels(const DumpTree& page, const std::string& path) {
    std::vector<std::string> out;
    for (const auto& e : page.tree["objects"])
        if (e.value("path", "") == path && e.value("activeInHierarchy", false))
            out.push_back(e.value("label", std::string()));
    return out;
}

// The count the bag shows in the cells whose icon is `icon`.
int BagCount(const DumpTree& bag, const std::string& icon) {
    int count = 0;
    for (const auto& e : bag.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (e.value("activeInHierarchy", false) && e.value("sprite", "") == icon &&
            path.rfind(kBag, 0) == 0 && path.ends_with("/Icon")) {
            const std::string num = bag.Text(path.substr(0, path.size() - 4) + "Num");
            count += num.empty() || num[0] == '<' ? 1 : std::stoi(num);
        }
    }
    return count;
}

std::string OpenBag(const std::string& dump) {
    return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " + kBag +
           "Top/Gold 20\nwait 2\ndump " + dump + "\ntap " + kBag + "Top/Close 5\nwait 1\n";
}

// A ￥10 payment as each recharge page reads it, in the real client against the local server:
// the continuous recharge shows how many of its gift each day gives (day N gives N), the single
// recharge's tiers read their amounts in 元 (the ￥10 reaches 单笔充值10元, not 30元) and its claim
// puts the row's one 金创药 in the bag and counts (1/5), and the recharge ranking reads 我的充值 10
// in the 元 its rows' least is written in.
TEST(RechargeFiguresRoadTest, APaymentOfTen_ReadsInYuanOnEveryPage_AndPaysWhatItsRowShows) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      << OpenBag(dir + "bag-before.json")
      // ￥10 through the desktop channel: the recharge page's cheapest row.
      << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
      << "waitfor " << kRecharge << "Tabs/Pay 30\ntap " << kRecharge << "Tabs/Pay\n"
      << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
      << "tap " << kRecharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\n"
      << "tap " << kRecharge << "Frame/BtnClose\nwait 3\n"
      << "tap " << kHud << "SaleBag 10\nwaitfor " << kLianChongButton << " 30\nwait 1\n"
      << "tap " << kLianChongButton << " 5\nwaitfor " << kLianChong << "Rows/Day/Gain 10\nwait 1\n"
      << "dump " << dir << "days.json\n"
      << "tap " << kOpen << "PanelFrame/BtnClose 5\nwait 1\n"
      << "tap " << kHud << "TimeLimit 60\nwaitfor " << kLimit << "Tabs/Grid/Tab9001 30\nwait 1\n"
      << "tap " << kLimit << "Tabs/Grid/Tab9001 10\nwaitfor " << kSingle << "Row/Button 10\nwait 1\n"
      << "dump " << dir << "single.json\n"
      << "tap " << kSingle << "Row/Button 5\nwait 1\nanswered 10\nwait 1\n"
      << "dump " << dir << "single-claimed.json\n"
      << "tap " << kLimit << "Tabs/Grid/Tab9007 10\nwait 2\nanswered 10\nwait 1\n"
      << "dump " << dir << "ranking.json\n"
      << "tap " << kLimit << "BtnClose 5\nwait 1\n"
      << OpenBag(dir + "bag-after.json") << "quit\n";
    const ClientRun run = road.Run("figures", s.str(), 8000, 240000);
    ASSERT_TRUE(PlayedThrough(run));

    // The continuous recharge: day 1 claimable first, then days 2 to 7, each with its count; the
    // all-seven-days gift of 8.
    const DumpTree days = road.Page("days.json");
    const std::vector<std::string> counts = [&] {
        std::vector<std::string> all = Labels(days, kLianChong + "Rows/Day/Icon/Count");
        for (const std::string& c : Labels(days, kLianChong + "Rows/Day(Clone)/Icon/Count"))
            all.push_back(c);
        return all;
    }();
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(days.Text(kLianChong + "All/Icon/Count"), "8");

    const DumpTree single = road.Page("single.json");
    const DumpTree claimed = road.Page("single-claimed.json");
    const DumpTree ranking = road.Page("ranking.json");
    struct Case {
        const char* what;
        const DumpTree& page;
        std::string path, text;
    };
    const Case cases[] = {
        {"the ￥10 tier", single, kSingle + "Row/Condition", "单笔充值10元"},
        {"reached by the ￥10", single, kSingle + "Row/Button/Label", "领取"},
        {"the ￥30 tier", single, kSingle + "Row(Clone)/Condition", "单笔充值30元"},
        {"not reached by the ￥10", single, kSingle + "Row(Clone)/Button/Label", "未达成"},
        {"claimed once of five", claimed, kSingle + "Row/Progress", "(1/5)"},
        {"its one claim made", claimed, kSingle + "Row/Button/Label", "未达成"},
        {"我的充值, in 元", ranking, kRanking + "Money", "10"},
        {"the first place's least, in 元", ranking, kRanking + "List/Grid/Row/Cost",
         "最低充值:[ff8080]10元[-]"},
        {"the role's place behind the rival", ranking, kRanking + "Rank", "我的排名:第二名"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.page.Text(c.path), c.text) << c.what;

    // The one claim paid the row's one 金创药.
    EXPECT_EQ(BagCount(road.Page("bag-after.json"), "item_hp"),
              BagCount(road.Page("bag-before.json"), "item_hp") + 1);
    EXPECT_EQ(frames.Of("recv", 32256).size(), 1u);
    frames.Finish(HasFailure());
}

}  // namespace
