#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ItemStore.h"
#include "ScriptedRoad.h"

namespace {

// The real client opens the recharge page from the HUD's VIP button and taps the cheapest row: the
// order goes to the local server, its reply to the desktop channel, which records the order and
// answers success; the server credits the order on its own notification, and the client shows the
// new gold in the bag, VIP 2 on the HUD and a VIP gift to claim.
TEST(PayRoadTest, RechargeRow_OrderPaidAndCreditedByTheServer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string head = kUiAnchors + "Anchor(TopLeft)/HeadInfo/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << head << "VipBtn\n"
           << "waitfor " << window << "Tabs/Pay 30\n"
           << "tap " << window << "Tabs/Pay\n"
           << "waitfor " << window << "Prepaid/List/Scroll/Grid/Row 20\n"
           << "wait 2\n"
           << "tap " << window << "Prepaid/List/Scroll/Grid/Row\n"
           << "wait 4\n"
           << "tap " << window << "Frame/BtnClose\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag\n"
           << "waitfor " << bag << "Top/Gold 20\n"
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
        if (path == head + "Vip")
            vip = e.value("label", std::string());
        // Its own flag: the bag window may hide the HUD.
        if (path == head + "VipBtn/Reminder")
            giftToClaim = e.value("active", false);
        if (path == bag + "Top/Gold")
            gold = e.value("label", std::string());
    }
    EXPECT_EQ(vip, "2") << "10 paid: a total of 1000 reaches VIP 2";
    EXPECT_TRUE(giftToClaim) << "the VIP gifts pushed as not taken";
    EXPECT_EQ(gold, std::to_string(DevServer::ItemStore::kStartIngots + 200))
        << "100 gold and the first bonus of 100";
}

}  // namespace
