#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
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

// In the world, the HUD's VIP button opens the recharge page; its cheapest row is paid and the
// window closed.
std::string PayCheapestRow() {
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kHead << "VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\n"
           << "tap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\n"
           << "wait 2\n"
           << "tap " << kRecharge << "Prepaid/List/Scroll/Grid/Row\n"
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
    std::ostringstream script;
    script << PayCheapestRow() << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag\n"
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
}

// After a paid row the first-recharge reward is the player's to take: the HUD's first-recharge button
// opens its window, whose button claims it. The local server books the claim against the recharge
// it credited and puts the offer's items into the bag; the client's bag and its first-recharge
// state follow those pushes: the window gives way to the daily recharge and the bag holds the items.
TEST(PayRoadTest, FirstRechargeClaimedFromItsWindow_ItemsIntoTheBag) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ASSERT_NO_FATAL_FAILURE(CreditOnNotify(server));
    ScriptedRoad road{server, {}};
    const std::string first = kUiAnchors + "Anchor(Center)/UIFirstPay/UIFirstPay(Clone)/";
    std::ostringstream script;
    script << PayCheapestRow() << "tap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay 10\n"
           << "waitfor " << first << "Content/Button 20\n"
           << "wait 2\n"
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

// A server late by 14 s with its first three order replies, and a player who orders again each
// time the 8 s wait re-opens ordering: item 7 (price 10), item 8, item 7 again, each reply coming
// after the next order went out; then, once every reply is in, item 8, answered at once. The
// desktop channel logs each order it is handed with its item and price: none is another order's,
// and the last order is paid as its own.
TEST(PayRoadTest, LateReplies_NeverPayAnotherOrdersItem) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-reply-delay 14000 3");
    ASSERT_FALSE(server.WaitFor("ok pay-reply-delay", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string rows = kRecharge + "Prepaid/List/Scroll/Grid/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kHead << "VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\n"
           << "tap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << rows << "Row(Clone) 20\n"
           << "wait 2\n"
           << "tap " << rows << "Row\n"  // item 7, its reply at +14 s
           << "wait 10\n"
           << "tap " << rows << "Row(Clone)\n"  // item 8 at +10 s, its reply at +24 s
           << "wait 10\n"
           << "tap " << rows << "Row\n"  // item 7 at +20 s, its reply at +34 s
           << "wait 18\n"
           << "tap " << rows << "Row(Clone)\n"  // item 8 at +38 s, answered at once
           << "wait 4\nquit\n";
    const ClientRun run = road.Run("latepay", script.str(), 5000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // The local server numbers its orders from 9000000001 in the order they come.
    constexpr long long kFirstOrder = 9000000001LL;
    const std::map<int, int> priceOf{{7, 10}, {8, 30}};
    const auto orders = log.Of("recv", 32024);
    ASSERT_EQ(orders.size(), 4u) << run.output;
    std::map<long long, int> itemOf;
    for (std::size_t i = 0; i < orders.size(); ++i)
        itemOf[kFirstOrder + static_cast<long long>(i)] =
            static_cast<int>(FrameLogFile::Int(orders[i], "id"));
    EXPECT_EQ(itemOf,
              (std::map<long long, int>{
                  {kFirstOrder, 7}, {kFirstOrder + 1, 8}, {kFirstOrder + 2, 7}, {kFirstOrder + 3, 8}}));
    EXPECT_EQ(log.Of("send", 32025).size(), 4u) << "every order answered";

    const std::regex recorded(R"(desktop channel: pay order (\d+) recorded: item (\d+), price (\d+))");
    std::map<long long, std::pair<int, int>> handedOn;  // order: item, price
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), recorded);
         it != std::sregex_iterator(); ++it) {
        const long long order = std::stoll((*it)[1]);
        const int item = std::stoi((*it)[2]);
        handedOn[order] = {item, std::stoi((*it)[3])};
        ASSERT_EQ(itemOf.count(order), 1u) << "order " << order << " was never placed";
        EXPECT_EQ(item, itemOf[order]) << "order " << order << " paid as another order's item";
        EXPECT_EQ(handedOn[order].second, priceOf.at(itemOf[order])) << "order " << order;
    }
    EXPECT_EQ(handedOn.count(kFirstOrder + 3), 1u) << "the order answered at once is paid\n" << run.output;
    log.Finish(HasFailure());
}

}  // namespace
