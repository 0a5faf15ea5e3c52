#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ItemStore.h"
#include "ScriptedRoad.h"

namespace {

const std::string kHead = kUiAnchors + "Anchor(TopLeft)/HeadInfo/";
const std::string kRecharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";

// The local server credits each order on its own notification, at once after the order reply.
void CreditOnNotify(DevServerProcess& server) {
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
}

// In the world, the HUD's VIP button opens the recharge page (kept in `page` when named); its
// cheapest row is paid and the window closed.
std::string PayCheapestRow(const std::string& page = "") {
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kHead << "VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\n"
           << "tap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\n"
           << "wait 2\n";
    if (!page.empty())
        script << "dump " << page << "\n";
    script << "tap " << kRecharge << "Prepaid/List/Scroll/Grid/Row\n"
           << "wait 4\n"
           << "tap " << kRecharge << "Frame/BtnClose\n"
           << "wait 2\n";
    return script.str();
}

// The real client opens the recharge page from the HUD's VIP button and taps the cheapest row: the
// order goes to the local server, its reply to the desktop channel, which records the order and
// answers success; the server credits the order on its own notification, and the client shows the
// new gold in the bag, VIP 2 on the HUD and a VIP gift to claim.
TEST(PayRoadTest, RechargeRow_OrderPaidAndCreditedByTheServer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string page = (road.client.dataDir() / "recharge.json").string();
    std::ostringstream script;
    script << PayCheapestRow(page) << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag\n"
           << "waitfor " << kBag << "Top/Gold 20\n"
           << "wait 2\nquit\n";
    const ClientRun run =
        road.Run("payer", script.str(), 4000, 200000, {"--set", "desktopPayOutcome=success"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_GE(server.WaitForCount("recv game 21004", 1, 1000), 1) << "the pay list was asked for";
    EXPECT_EQ(server.WaitForCount("recv game 32024", 1, 1000), 1) << "one order";
    EXPECT_TRUE(run.Printed("desktop channel: pay order 9000000001 recorded"))
        << "the stand-in took the order";
    EXPECT_TRUE(run.Printed("desktop channel: pay report 9000000001"))
        << "the completed order reached the channel's payment log";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string vip, gold;
    bool giftToClaim = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kHead + "Vip")
            vip = e.value("label", std::string());
        // Its own flag: the bag window may hide the HUD.
        if (path == kHead + "VipBtn/Reminder")
            giftToClaim = e.value("active", false);
        if (path == kBag + "Top/Gold")
            gold = e.value("label", std::string());
    }
    EXPECT_EQ(vip, "2") << "10 paid: a total of 1000 reaches VIP 2";
    EXPECT_TRUE(giftToClaim) << "the VIP gifts pushed as not taken";
    EXPECT_EQ(gold, std::to_string(DevServer::ItemStore::kStartIngots + 200))
        << "100 gold and the first bonus of 100";

    // What the rows promised before the tap: each the gold its order credits, a bonus only where the
    // purchase carries one, and its ingot picture.
    std::ifstream in(page);
    const nlohmann::json before = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(before.is_discarded());
    std::map<std::string, std::map<std::string, std::string>> rows;  // "price|title" -> leaf -> text
    std::string at;
    const std::string grid = kRecharge + "Prepaid/List/Scroll/Grid/";
    for (const auto& e : before["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(grid, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(grid.size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) {
            at = rest + "#" + std::to_string(rows.size());
            rows[at];
            continue;
        }
        const std::string leaf = rest.substr(slash + 1);
        rows[at][leaf] = leaf == "Icon" ? e.value("sprite", std::string()) : e.value("label", std::string());
        rows[at][leaf + "?"] = "shown";
    }
    struct Offer {
        const char* price;
        const char* money;
        const char* bonus;  // nullptr: no bonus shown
    };
    // The local server's pay list: gold, first bonus (0 for the time cards, whose extra is daily).
    const Offer offers[] = {{"￥10", "100元宝", "额外赠送100元宝"},
                            {"￥50", "500元宝", "额外赠送500元宝"},
                            {"￥100", "1000元宝", "额外赠送1000元宝"},
                            {"￥300", "3000元宝", "额外赠送3000元宝"},
                            {"￥500", "5000元宝", "额外赠送5000元宝"},
                            {"￥98", "980元宝", nullptr},
                            {"￥198", "1980元宝", nullptr}};
    std::map<std::string, int> seen;
    for (const auto& [key, row] : rows) {
        if (!row.count("Price"))
            continue;
        EXPECT_FALSE(row.count("Icon") == 0 || row.at("Icon").empty())
            << row.at("Price") << " shows its ingots";
        for (const Offer& o : offers) {
            if (row.at("Price") != o.price)
                continue;
            ++seen[o.price];
            EXPECT_EQ(row.count("Money") ? row.at("Money") : "", o.money) << o.price;
            if (o.bonus)
                EXPECT_EQ(row.count("Bonus") ? row.at("Bonus") : "", o.bonus) << o.price;
            else
                EXPECT_EQ(row.count("Bonus?"), 0u) << o.price << " gives no bonus: " << row.at("Bonus");
        }
    }
    for (const Offer& o : offers)
        EXPECT_EQ(seen[o.price], 1) << o.price << " is one row";
}

// The first recharge from its own window: the HUD's first-recharge button opens it, its button buys
// the ¥10 row after asking, and once the purchase is booked the same button claims the reward. The
// local server books the claim against the recharge it credited and puts the offer's items into
// the bag; the client's bag and its first-recharge state follow those pushes: the window gives way
// to the daily recharge and the bag holds the items.
TEST(PayRoadTest, FirstRechargeClaimedFromItsWindow_ItemsIntoTheBag) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string first = kUiAnchors + "Anchor(Center)/UIFirstPay/UIFirstPay(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string hudButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay";
    const auto at = [&](const std::string& name) { return (road.client.dataDir() / name).string(); };
    std::ostringstream script;
    // A newcomer buys from the window itself: its button asks first (取消 only closes the question),
    // 购买 orders the ¥10 row, and the booked purchase closes the window; opened again it claims.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << hudButton << " 10\n"
           << "waitfor " << first << "Content/Button 20\nwait 2\n"
           << "dump " << at("unpaid.json") << "\n"
           << "tap " << first << "Content/Button\n"
           << "waitfor " << hint << "Left 10\nwait 1\n"
           << "dump " << at("confirm.json") << "\n"
           << "tap " << hint << "Left\nwait 1\n"
           << "dump " << at("cancelled.json") << "\n"
           << "tap " << first << "Content/Button\n"
           << "waitfor " << hint << "Right 10\nwait 1\n"
           << "tap " << hint << "Right\nwait 4\n"
           << "dump " << at("paid.json") << "\n"
           << "tap " << hudButton << " 10\n"
           << "waitfor " << first << "Content/Button 20\nwait 2\n"
           << "dump " << at("claimable.json") << "\n"
           << "tap " << first << "Content/Button\n"
           << "wait 4\n"
           << "tap " << kUiAnchors << "Anchor(Center)/UIDailyPay/UIDailyPay(Clone)/Content/Close 10\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag 10\n"
           << "waitfor " << kBag << "Top/Gold 20\n"
           << "wait 3\n"
           << "quit\n";
    const ClientRun run =
        road.Run("firstpay", script.str(), 5000, 240000, {"--set", "desktopPayOutcome=success"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // What the window promised, page by page: the row's price and gold, its three items (the
    // career's weapon last), 前往充值 without a glow, then the question naming the ¥10 row.
    const std::string content = first + "Content/";
    const DumpTree unpaid = road.Page("unpaid.json");
    EXPECT_EQ(unpaid.Text(content + "FirstTitle"), "首充豪礼");
    EXPECT_EQ(unpaid.Text(content + "Price"), "首充10元");
    EXPECT_EQ(unpaid.Text(content + "GoldNum"), "可得200元宝") << "100 gold and the first bonus of 100";
    EXPECT_EQ(unpaid.Text(content + "Button/Caption"), "前往充值");
    EXPECT_FALSE(unpaid.Shown(content + "Button/EffectInfos"));
    std::vector<std::string> slots;  // icon and count of each shown slot, in the grid's order
    for (const auto& e : unpaid.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(content + "Rewards/Grid/Slot", 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        if (path.ends_with("/Icon"))
            slots.push_back(e.value("sprite", std::string()));
        if (path.ends_with("/Count"))
            slots.back() += " x" + e.value("label", std::string());
    }
    ASSERT_EQ(slots.size(), 3u) << "the row's two items and one weapon of the role's career";
    EXPECT_EQ(slots[0], "item_50020001 x5");
    EXPECT_EQ(slots[1], "item_40000019 x2");
    EXPECT_TRUE(slots[2] == "item_10010050 x1" || slots[2] == "item_10010051 x1" ||
                slots[2] == "item_10010052 x1")
        << slots[2];
    const DumpTree confirm = road.Page("confirm.json");
    EXPECT_EQ(confirm.Text(hint + "Text"), "是否花费10元购买100元宝，领取首充豪礼？");
    EXPECT_EQ(confirm.Text(hint + "Left/Label"), "取消");
    EXPECT_EQ(confirm.Text(hint + "Right/Label"), "购买");
    const DumpTree cancelled = road.Page("cancelled.json");
    EXPECT_FALSE(cancelled.Shown(hint + "Text")) << "取消 closes the question";
    EXPECT_EQ(cancelled.Text(content + "Button/Caption"), "前往充值") << "and leaves the window as it was";
    const auto orders = log.Of("recv", 32024);
    ASSERT_EQ(orders.size(), 1u) << "取消 orders nothing; 购买 orders once";
    EXPECT_EQ(FrameLogFile::Int(orders[0], "id"), 7) << "the ¥10 row of the pay list";
    EXPECT_FALSE(road.Page("paid.json").Shown(kUiAnchors + "Anchor(Center)/UIFirstPay"))
        << "the booked purchase closes the window";
    const DumpTree claimable = road.Page("claimable.json");
    EXPECT_EQ(claimable.Text(content + "Button/Caption"), "领取");
    // The glow is a rim the painter draws around the button, not over its word.
    EXPECT_EQ(claimable.Sprite(content + "Button/EffectInfos"), "btn_glow");
    const auto glow = ShownRect(claimable.tree, content + "Button/EffectInfos");
    const auto button = ShownRect(claimable.tree, content + "Button");
    ASSERT_TRUE(glow && button) << "the claim's glow shows";
    EXPECT_TRUE(RectWithin(*button, *glow) && !RectWithin(*glow, *button));

    const auto claims = log.Of("recv", 21010);
    ASSERT_EQ(claims.size(), 1u) << "one claim, from the window's button";
    EXPECT_EQ(FrameLogFile::Int(claims[0], "id"), 1);
    // The offer's items of the sample first-recharge table, each pushed into a new bag cell.
    std::map<long long, std::pair<long long, long long>> added;  // item: cell, count
    for (const auto& f : log.Of("send", 16007)) {
        const auto item = f.value("add_item", nlohmann::json::object());
        added[FrameLogFile::Int(item, "item_id")] = {FrameLogFile::Int(item, "index"),
                                                     FrameLogFile::Int(item, "count")};
    }
    ASSERT_EQ(added.count(50020001), 1u) << run.output;
    ASSERT_EQ(added.count(40000019), 1u);
    EXPECT_EQ(added[50020001].second, 5);
    EXPECT_EQ(added[40000019].second, 2);
    const std::string weapon = slots[2].substr(5, 8);
    ASSERT_EQ(added.count(std::stoll(weapon)), 1u) << "the weapon the window showed";
    EXPECT_EQ(added[std::stoll(weapon)].second, 1);
    std::vector<long long> afterClaim;  // the items the bag gained from the claim on
    bool claimed = false;
    for (const FrameLogFile::Frame& f : log.Frames()) {
        claimed = claimed || (f.dir == "recv" && f.id == 21010);
        if (claimed && f.dir == "send" && f.id == 16007)
            afterClaim.push_back(
                FrameLogFile::Int(f.fields.value("add_item", nlohmann::json::object()), "item_id"));
    }
    EXPECT_EQ(afterClaim, (std::vector<long long>{50020001, 40000019, std::stoll(weapon)}))
        << "what the window showed, nothing beyond";

    // The client's bag shows both in their cells; the reward's window and HUD button are gone.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto cell = [&](long long index) { return "/PackageItem_" + std::to_string(index) + "/"; };
    std::map<std::string, std::string> shown;  // icon and count of the two cells
    bool windowOpen = true, buttonShown = true;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kUiAnchors + "Anchor(Center)/UIFirstPay")
            windowOpen = e.value("activeInHierarchy", false);
        if (path == kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay")
            buttonShown = e.value("active", false);
        if (path.rfind(kBag, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        for (const long long item : {50020001LL, 40000019LL}) {
            const std::string at = cell(added[item].first);
            if (path.ends_with(at + "Icon"))
                shown[std::to_string(item) + "Icon"] = e.value("sprite", std::string());
            if (path.ends_with(at + "Num"))
                shown[std::to_string(item) + "Num"] = e.value("label", std::string());
        }
    }
    EXPECT_EQ(shown["50020001Icon"], "item_50020001");
    EXPECT_EQ(shown["50020001Num"], "5");
    EXPECT_EQ(shown["40000019Icon"], "item_40000019");
    EXPECT_EQ(shown["40000019Num"], "2");
    EXPECT_FALSE(windowOpen) << "the first-recharge window closed on the claim";
    EXPECT_FALSE(buttonShown) << "the claimed state from the variant push hides the HUD button";
    log.Finish(HasFailure());
}

// With every bag cell taken the claim is not sent: the window says 背包空间不足 and stays, its
// reward still to claim, rather than giving way to the daily recharge while the reward is lost.
TEST(PayRoadTest, FirstRechargeWithAFullBag_SaysSoAndSendsNoClaim) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    std::string weapons;  // one weapon a cell, past the bag's 50
    for (int i = 0; i < 60; ++i)
        weapons += (i ? ";" : "") + std::string("10010050,1");
    args.insert(args.end(), {"--start-items", weapons});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string first = kUiAnchors + "Anchor(Center)/UIFirstPay/UIFirstPay(Clone)/";
    const std::string hudButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay";
    const std::string dump = (road.client.dataDir() / "refused.json").string();
    std::ostringstream script;
    script << PayCheapestRow() << "tap " << hudButton << " 10\n"
           << "waitfor " << first << "Content/Button 20\nwait 2\n"
           << "tap " << first << "Content/Button\nwait 0.5\n"
           << "dump " << dump << "\nwait 2\nquit\n";
    const ClientRun run =
        road.Run("firstpayfull", script.str(), 5000, 240000, {"--set", "desktopPayOutcome=success"});
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_TRUE(log.Of("recv", 21010).empty()) << "no claim leaves the client";
    const DumpTree page = road.Page("refused.json");
    EXPECT_TRUE(page.Shown(kUiAnchors + "Anchor(Center)/UIFirstPay")) << "the window stays";
    EXPECT_EQ(page.Text(first + "Content/Button/Caption"), "领取");
    EXPECT_FALSE(page.Shown(kUiAnchors + "Anchor(Center)/UIDailyPay"));
    bool said = false;
    for (const auto& e : page.tree["objects"])
        said = said || (e.value("path", "").find("UIMessageNode") != std::string::npos &&
                        e.value("activeInHierarchy", false) &&
                        e.value("label", std::string()).find("背包空间不足") != std::string::npos);
    EXPECT_TRUE(said) << "the floating line says why";
    log.Finish(HasFailure());
}

// The daily recharge counts one day's recharge: after the first reward the player claims level 1
// (￥10 of ￥10 reached) and reads 还需充值 40 towards level 2. At midnight the day starts from
// nothing: the HUD's daily button opens a page asking 还需充值 10 for level 1 again, a new ￥10
// reaches it (the page, open behind the recharge page, moves with the credit), and its claim pays
// level 1's reward once more.
TEST(PayRoadTest, DailyRecharge_CountsTheDaysRecharge_StartsAgainAtMidnight) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string first = kUiAnchors + "Anchor(Center)/UIFirstPay/UIFirstPay(Clone)/";
    const std::string daily = kUiAnchors + "Anchor(Center)/UIDailyPay/UIDailyPay(Clone)/Content/";
    const std::string dailyButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/DailyPay";
    const auto claim = [&](const std::string& name) {
        return "waitfor " + daily + "ReceiveBtn 20\nwait 2\ndump " + dir + name + "-reached.json\ntap " +
               daily + "ReceiveBtn\nwait 2\nanswered 10\nwait 1\ndump " + dir + name + "-claimed.json\n";
    };
    std::ostringstream script;
    script << PayCheapestRow() << "tap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay 10\n"
           << "waitfor " << first << "Content/Button 20\nwait 2\n"
           << "tap " << first << "Content/Button\nwait 3\n"
           << claim("day1") << "tap " << daily
           << "Close 10\nwait 2\n"
           // Midnight comes (the test moves the server's clock on at this mark).
           << "dump " << dir << "midnight.json\nwait 3\n"
           << "tap " << dailyButton << " 20\n"
           << "waitfor " << daily << "PayBtn 20\nwait 2\nanswered 10\nwait 1\n"
           << "dump " << dir << "day2-fresh.json\npicture " << dir << "day2-fresh.png\n"
           << "tap " << daily << "PayBtn\n"
           << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << kRecharge
           << "Prepaid/List/Scroll/Grid/Row\nwait 4\n"
           // Closing the recharge page comes back to the daily page, moved by the credit.
           << "tap " << kRecharge << "Frame/BtnClose\nwait 2\n"
           << claim("day2") << "picture " << dir << "day2-claimed.png\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("dailypay", script.str(), 9000, 300000,
                       {"--set", "desktopPayOutcome=success", "--screenshot", dir + "end.png"});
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
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);
    EXPECT_FALSE(run.Printed("cannot be tapped")) << OutputTail(run);

    const std::string reached = "今日充值已达成，请领取奖励";
    EXPECT_EQ(road.Page("day1-reached.json").Text(daily + "Done"), reached);
    EXPECT_EQ(road.Page("day1-claimed.json").Text(daily + "Rest/RestMoney"), "40") << "level 2 at 50";
    // The new day: nothing recharged yet, level 1 to reach again.
    const DumpTree fresh = road.Page("day2-fresh.json");
    EXPECT_EQ(fresh.Text(daily + "Rest/RestMoney"), "10");
    EXPECT_EQ(fresh.Text(daily + "PayBtn/Label"), "前往充值");
    EXPECT_FALSE(fresh.Shown(daily + "ReceiveBtn"));
    EXPECT_EQ(road.Page("day2-reached.json").Text(daily + "Done"), reached);
    EXPECT_EQ(road.Page("day2-claimed.json").Text(daily + "Rest/RestMoney"), "40");

    // Level 1 claimed once each day, each claim paid.
    const auto claims = log.Of("recv", 21020);
    ASSERT_EQ(claims.size(), 2u);
    for (const auto& c : claims)
        EXPECT_EQ(FrameLogFile::Int(c, "daily_reward_id"), 1);
    const auto replies = log.Of("send", 21021);
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& r : replies)
        EXPECT_EQ(FrameLogFile::Int(r, "ret_code"), 0);
    log.Finish(HasFailure());
}

// After ￥10 (VIP 2) the privilege page offers VIP1's gift: 可领取 on the first level, marked. Its
// claim is paid once, and the page reads the new state at once: VIP1's mark is gone and the page
// moves on to VIP2, whose gift is the one offered now.
TEST(PayRoadTest, VipLevelGiftClaimed_ThePageMovesOnToTheNextGift) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string levels = kRecharge + "Privilege/Levels/Scroll/Grid/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kHead << "VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\ntap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << kRecharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\nanswered 10\n"
           << "tap " << kRecharge << "Tabs/Vip\nwait 2\n"
           << "dump " << dir << "offered.json\n"
           << "tap " << kRecharge << "Privilege/Detail/Claim 10\nwait 2\nanswered 10\nwait 1\n"
           << "dump " << dir << "claimed.json\nquit\n";
    const ClientRun run =
        road.Run("vipgift", script.str(), 4000, 200000, {"--set", "desktopPayOutcome=success"});
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);

    const DumpTree offered = road.Page("offered.json");
    EXPECT_TRUE(offered.Shown(levels + "1/Select"));
    EXPECT_TRUE(offered.Shown(levels + "1/Dot"));
    EXPECT_EQ(offered.Text(kRecharge + "Privilege/Detail/Claim/Label"), "可领取");
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_FALSE(claimed.Shown(levels + "1/Dot")) << "VIP1's gift is taken";
    EXPECT_TRUE(claimed.Shown(levels + "2/Select")) << "the page moves on to the next gift";
    EXPECT_EQ(claimed.Text(kRecharge + "Privilege/Detail/Claim/Label"), "可领取");
    EXPECT_EQ(claimed.Text(kRecharge + "Privilege/Detail/Gift/R0/Count"), "2");
    const auto replies = log.Of("send", 21009);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "ret_code"), 0);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "vip_level"), 1);
    log.Finish(HasFailure());
}

// A server late by 20 s with its first order reply, and a player who looks at the page past the 8 s
// the payment's wait lasts: the page keeps its wait over the rows and says why, no second order can
// go out, and the late reply pays the item it answers. Once it is in, the next order is paid as
// its own. The desktop channel logs each order it is handed with its item and price.
TEST(PayRoadTest, LateReply_ThePageWaitsAndSaysSo_TheReplyPaysItsOwnItem) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-reply-delay 20000 1");
    ASSERT_FALSE(server.WaitFor("ok pay-reply-delay", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string rows = kRecharge + "Prepaid/List/Scroll/Grid/";
    const std::string note = kRecharge + "Prepaid/OrderWait";
    const auto waiting = road.client.dataDir() / "waiting.json";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kHead << "VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\n"
           << "tap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << rows << "Row(Clone) 20\n"
           << "wait 2\n"
           << "tap " << rows << "Row\n"  // item 7, its reply at +20 s
           << "wait 12\n"
           << "dump " << waiting.string() << "\n"
           << "tap " << note << "\n"  // the rows lie under the note: a tap orders nothing
           << "wait 12\n"
           << "tap " << rows << "Row(Clone)\n"  // item 8 at +24 s, answered at once
           << "wait 4\nquit\n";
    const ClientRun run =
        road.Run("latepay", script.str(), 5000, 240000, {"--set", "desktopPayOutcome=success"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // 12 s into the wait the page says it waits for the server.
    std::ifstream in(waiting);
    const nlohmann::json mid = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(mid.is_discarded()) << run.output;
    const nlohmann::json* shown = DumpEntry(mid, note);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->value("activeInHierarchy", false)) << "the wait is kept while the reply is out";
    const nlohmann::json* text = DumpEntry(mid, note + "/Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->value("label", std::string()), "订单已提交, 正在等待服务器答复, 请稍候");

    // The local server numbers its orders from 9000000001 in the order they come.
    const auto orders = log.Of("recv", 32024);
    ASSERT_EQ(orders.size(), 2u) << "no order beside the unanswered one\n" << run.output;
    EXPECT_EQ(FrameLogFile::Int(orders[0], "id"), 7);
    EXPECT_EQ(FrameLogFile::Int(orders[1], "id"), 8);
    EXPECT_TRUE(run.Printed("desktop channel: pay order 9000000001 recorded: item 7, price 10"))
        << run.output;
    EXPECT_TRUE(run.Printed("desktop channel: pay order 9000000002 recorded: item 8, price 30"))
        << run.output;
    EXPECT_FALSE(run.Printed("nothing is paid")) << run.output;
    const nlohmann::json end = road.ReadDump();
    ASSERT_FALSE(end.is_discarded());
    const nlohmann::json* after = DumpEntry(end, note);
    EXPECT_TRUE(after == nullptr || !after->value("activeInHierarchy", false))
        << "the reply took the wait down";
    log.Finish(HasFailure());
}

// An order reply that comes when the player has no order open (a late or repeated one: their own
// order may well be paid) is logged with its order id; the player is not told an order failed.
TEST(PayRoadTest, ReplyWithNoOrderOpen_IsLoggedWithItsId_NotShown) {
    DevServerProcess server;
    ScriptedRoad road{server, {}};
    ClientRun run;
    std::thread player([&] {
        run = road.Run(
            "strayreply",
            "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\nwaittext 订单未能完成 10\nquit\n", 1500,
            120000, {"--set", "desktopPayOutcome=success"});
    });
    const bool inWorld = !server.WaitFor("recv game 20029", 100000).empty();
    if (inWorld) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        // gs2c_recharge: field 1, the order id 9000000077, as a varint; no callback address.
        std::string hex = "08";
        char byte[3];
        for (unsigned long long id = 9000000077ULL; id; id >>= 7) {
            std::snprintf(byte, sizeof byte, "%02x",
                          static_cast<unsigned>((id & 0x7f) | (id > 0x7f ? 0x80 : 0)));
            hex += byte;
        }
        server.Command("push game 32025 " + hex);
        server.WaitFor("ok push", 3000);
    }
    player.join();
    ASSERT_TRUE(inWorld) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("order 9000000077 answers no order placed on this connection: nothing is paid"))
        << run.output;
    EXPECT_TRUE(run.Printed("\"订单未能完成\" was not shown")) << run.output;
    EXPECT_FALSE(run.Printed("desktop channel: pay order")) << run.output;
}

}  // namespace
