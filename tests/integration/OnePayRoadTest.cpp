#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace onepay_road {

constexpr int kOrder = 32024;
constexpr int kOrderReply = 32025;
constexpr int kVariants = 20001;
constexpr int kOneYuanOffer = 13;
constexpr int kOneYuanVariant = 77;

const std::string kOnePay = kUiAnchors + "Anchor(Center)/UIOnePay/UIOnePay(Clone)/";

// The one-yuan offer comes with the pay list: the HUD's one-yuan button opens its window, whose
// button orders it through the desktop channel; the local server credits the order once, on its
// notification, and the window's button turns to the claim.
TEST(OnePayRoadTest, OneYuanOrder_PaidThroughTheChannel_CreditedOnce) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/OnePay 10\n"
           << "waitfor " << kOnePay << "Content/Button 20\n"
           << "wait 2\n"
           << "tap " << kOnePay << "Content/Button\n"
           << "wait 6\nquit\n";
    const ClientRun run =
        road.Run("onepay", script.str(), 4000, 200000, {"--set", "desktopPayOutcome=success"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("没有一元购的配置信息")) << "the offer came with the pay list";

    const auto orders = log.Of("recv", kOrder);
    ASSERT_EQ(orders.size(), 1u) << run.output;
    EXPECT_EQ(FrameLogFile::Int(orders[0], "id"), kOneYuanOffer);
    const auto replies = log.Of("send", kOrderReply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(run.Printed("desktop channel: pay order " +
                            std::to_string(FrameLogFile::Int(replies[0], "id")) + " recorded"))
        << run.output;
    int bought = 0;
    for (const auto& push : log.Of("send", kVariants))
        for (const auto& v : push.value("variant_list", nlohmann::json::array()))
            if (FrameLogFile::Int(v, "index") == kOneYuanVariant && FrameLogFile::Int(v, "value") == 1)
                ++bought;
    EXPECT_EQ(bought, 1) << "credited once";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string label;
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == kOnePay + "Content/Button/Label")
            label = e.value("label", std::string());
    EXPECT_EQ(label, "领取宝箱") << "bought: the button claims the pack now";
    log.Finish(HasFailure());
}

// A second tap 20 ms after the first, before the purchase is credited (the order's reply and the
// channel's payment may both have come by then): one order goes out, the second tap is told the
// first is still on its way, and the server credits one purchase.
TEST(OnePayRoadTest, DoubleTap_OneOrder_TheSecondToldTheFirstIsOnItsWay) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    // The channel pays at once; the server credits on the channel's notification, later.
    ScriptedRoad road{server, {}};
    const std::filesystem::path told = probe.dataDir() / "told.json";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/OnePay 10\n"
           << "waitfor " << kOnePay << "Content/Button 20\n"
           << "wait 2\n"
           << "tap " << kOnePay << "Content/Button\n"
           << "wait 0.02\n"
           << "tap " << kOnePay << "Content/Button\n"
           << "waittext 上一笔订单尚未完成 5\n"
           << "dump " << told.string() << "\n"
           << "wait 6\nquit\n";
    ClientRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        run = road.Run("onepay2", script.str(), 4000, 200000, {"--set", "desktopPayOutcome=success"});
        done = true;
    });
    // The channel's notification comes while the player is still in the game, after both taps.
    while (!done && !std::filesystem::exists(told))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto replies = log.Of("send", kOrderReply);
    if (replies.size() == 1) {
        server.Command("pay-notify " + std::to_string(FrameLogFile::Int(replies[0], "id")));
        server.WaitFor("ok pay-notify", 5000);
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_EQ(log.Of("recv", kOrder).size(), 1u) << run.output;
    ASSERT_EQ(replies.size(), 1u) << run.output;
    int bought = 0;
    for (const auto& push : log.Of("send", kVariants))
        for (const auto& v : push.value("variant_list", nlohmann::json::array()))
            if (FrameLogFile::Int(v, "index") == kOneYuanVariant && FrameLogFile::Int(v, "value") == 1)
                ++bought;
    EXPECT_EQ(bought, 1) << "credited once";
    log.Finish(HasFailure());
}

}  // namespace onepay_road
