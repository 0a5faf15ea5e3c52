#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kOpen = kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kPage = kOpen + "RightContent/LianXuXiaoFei/";
// 连续消费 in the window's left list, after 特惠礼包, 全民BOSS, 羽翼排行 and 连续充值.
const std::string kRebateButton = kOpen + "LeftTab/LeftList/Grid/LeftButton(Clone)[4]";

std::string OpenBag(const std::string& dump) {
    return "tap " + kUiAnchors + "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " + kBag +
           "Top/Gold 20\nwait 2\ndump " + dump + "\ntap " + kBag + "Top/Close 5\nwait 1\n";
}
std::string OpenRebate() {
    return "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/SaleBag 10\nwaitfor " +
           kRebateButton + " 30\nwait 1\ntap " + kRebateButton + " 5\nwaitfor " + kPage + "All 10\nwait 1\n";
}
int Figure(const DumpTree& page, const std::string& path) {
    const std::string text = page.Text(path);
    return text.empty() || text[0] == '<' ? -1 : std::stoi(text);
}

// The continuous-spending rebate as a player meets it, in the real client against the local
// server: the 100 元宝 of a 特惠礼包 bought on the role's first day stand on that day's row with
// their 15 % rebate, and 领取 then answers "第七天后可领取" and sends nothing; once the role has
// lived to its seventh day (the local server ages it, and the player enters again), the day's
// spending stands on day 7, 领取 pays the rebate in bound ingots and the page shows it taken.
TEST(SpendingRebateRoadTest, SpentOnItsSeventhDay_TheRebateIsPaidOnce) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    // With WALK_PICTURES set to a folder, the pictures are left there.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::string pictures = keep ? std::string(keep) + "/" : dir;
    std::ostringstream first;
    first << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
          << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/SaleBag 10\n"
          << "waitfor " << kOpen << "RightContent/SpecialBundles/Content/Button 30\nwait 1\n"
          << "tap " << kOpen << "RightContent/SpecialBundles/Content/Button 5\nwait 1\nanswered 10\n"
          << "tap " << kRebateButton << " 5\nwaitfor " << kPage << "All 10\nwait 1\nanswered 10\n"
          << "dump " << dir
          << "first-day.json\n"
          // A few steps out of the town's safe area first: its notice floats up just before the
          // refusal, and the two are read apart.
          << "move 1 0\nwaittext 离开安全区域 20\nstop\n"
          << "tap " << kPage << "Gain 5\nwaittext 第七天后可领取 5\n"
          << "dump " << dir << "refused.json\npicture " << pictures << "rebate-refused-1280.png\nwait 1\n"
          << "tap " << kOpen << "PanelFrame/BtnClose 5\nwait 1\n"
          << "dump " << dir << "aged.json\nwait 2\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("rebate", first.str(), 6000, 200000, {"--screenshot", dir + "first-end.png"});
        ended = true;
    });
    bool aged = false;
    if (AwaitFile(dir + "aged.json", ended)) {
        server.Command("age-role 6");
        aged = !server.WaitFor("ok age-role", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(aged);
    EXPECT_EQ(frames.Of("recv", 32193).size(), 0u) << "领取 before the seventh day sends nothing";
    // The first day: its 100 spent, 15 back, not yet to be taken.
    const DumpTree firstDay = road.Page("first-day.json");
    EXPECT_EQ(firstDay.Text(kPage + "Des"), "活动期间每日消费的元宝，第七天起可按15%返还");
    EXPECT_EQ(Figure(firstDay, kPage + "Cost1"), 15);
    EXPECT_EQ(Figure(firstDay, kPage + "All"), 15);
    EXPECT_TRUE(firstDay.Shown(kPage + "Done1"));
    EXPECT_FALSE(firstDay.Shown(kPage + "Done2")) << "the days not yet lived";
    const DumpTree refused = road.Page("refused.json");
    EXPECT_FALSE(refused.Shown(kPage + "Over"));
    // The refusal and the safe-area notice both stand, one above the other with air between.
    std::map<std::string, std::array<float, 4>> lines;
    for (const auto& e : refused.tree["objects"])
        if (const std::string text = e.value("label", "");
            e.value("activeInHierarchy", false) && e.contains("rect") &&
            (text == "第七天后可领取" || text == "离开安全区域")) {
            const auto& r = e.at("rect");
            lines[text] = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                           r.at(3).get<float>()};
        }
    ASSERT_EQ(lines.size(), 2u) << "both lines stand";
    const auto& a = lines["第七天后可领取"];
    const auto& b = lines["离开安全区域"];
    const float apart = std::max(a[1], b[1]) - std::min(a[3], b[3]);
    EXPECT_GE(apart, 3.0f) << "[" << a[1] << ", " << a[3] << "] and [" << b[1] << ", " << b[3] << "]";

    // The seventh day: the player enters again and claims.
    std::ostringstream seventh;
    seventh << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
            << OpenBag(dir + "bag-before.json") << OpenRebate() << "answered 10\n"
            << "dump " << dir << "seventh-day.json\n"
            << "picture " << pictures << "rebate-seventh-day-1280.png\n"
            << "tap " << kPage << "Gain 5\nwait 1\nanswered 10\n"
            << "dump " << dir << "claimed.json\n"
            << "picture " << pictures << "rebate-claimed-1280.png\n"
            << "tap " << kOpen << "PanelFrame/BtnClose 5\nwait 1\n"
            << OpenBag(dir + "bag-after.json") << "quit\n";
    const ClientRun again =
        road.Run("rebate", seventh.str(), 6000, 200000, {"--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(again));

    // The seventh day: the spending counted on it, every day lived marked.
    const DumpTree day7 = road.Page("seventh-day.json");
    EXPECT_EQ(Figure(day7, kPage + "Cost7"), 15);
    EXPECT_EQ(Figure(day7, kPage + "Cost1"), 0);
    EXPECT_EQ(Figure(day7, kPage + "All"), 15);
    EXPECT_TRUE(day7.Shown(kPage + "Done7"));
    EXPECT_TRUE(day7.Shown(kPage + "Gain"));
    // Claimed: the button gives way to its mark, and the purse holds the rebate.
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_FALSE(claimed.Shown(kPage + "Gain"));
    EXPECT_TRUE(claimed.Shown(kPage + "Over"));
    const int before = Figure(road.Page("bag-before.json"), kBag + "Top/BindGold");
    ASSERT_GE(before, 0);
    EXPECT_EQ(Figure(road.Page("bag-after.json"), kBag + "Top/BindGold"), before + 15);
    EXPECT_EQ(frames.Of("recv", 32193).size(), 1u);
    frames.Finish(HasFailure());
}

}  // namespace
