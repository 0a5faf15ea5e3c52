#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

constexpr int kWingTrain = 17025, kAskRow = 17031, kRow = 17032, kShopBuy = 21006;
constexpr int kProperty = 12008, kMoney = 16015, kAdded = 16007;
constexpr int kFeather = 20100001, kFeatherRow = 14, kFeatherPrice = 5, kIngots = 2;

const auto Int = FrameLogFile::Int;

// The real client trains its wing from the bottom bar until the local server's feathers run out;
// the prompt's buy button asks the server which mall row sells feathers, the quick buy opens on
// that row with the missing count, and its buy is settled by the server from its own table: the
// ingot and bag pushes that follow leave the client with feathers, so a new start trains once more.
TEST(QuickBuyRoadTest, WingOutOfFeathers_QuickBuyTheMissingCount_TheServersPushesRefillTheBag) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string wing = kUiAnchors + "Anchor(Center)/UIWing/UIWing(Clone)/Wing/Left/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string quick = kUiAnchors + "Anchor(Center)/UIQuickBuy/UIQuickBuy(Clone)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/Wing 10\n"
           << "waitfor " << wing << "Start 30\n"
           << "wait 1\n"
           << "tap " << wing << "Start\n"
           << "waitfor " << hint << "Right 30\n"
           << "wait 1\n"
           << "tap " << hint << "Right\n"
           << "waitfor " << quick << "Panel/Buy 20\n"
           << "wait 1\n"
           << "tap " << quick << "Panel/Buy\n"
           << "wait 2\n"
           << "tap " << wing << "Start\n"
           << "wait 4\nquit\n";
    const ClientRun run = road.Run("quickbuy", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    const bool played = run.Printed("input script: quit");
    EXPECT_TRUE(played) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    const auto asks = log.Of("recv", kAskRow);
    ASSERT_EQ(asks.size(), 1u) << "one quick buy offered and taken";
    EXPECT_EQ(Int(asks[0], "item_id"), kFeather);
    ASSERT_EQ(log.Of("send", kRow).size(), 1u) << "the server names its feather row";
    const auto buys = log.Of("recv", kShopBuy);
    ASSERT_EQ(buys.size(), 1u) << run.output;
    EXPECT_EQ(Int(buys[0], "shop_id"), kFeatherRow);
    EXPECT_EQ(Int(buys[0], "num"), 2) << "the two feathers a training costs, none held";

    // Ingots as the property and the money pushes had them around the purchase; the feathers it
    // added; the trainings before and after it.
    long long ingots = -1, beforeBuy = -1, afterBuy = -1, added = 0;
    int trainsBefore = 0, trainsAfter = 0;
    bool bought = false;
    for (const auto& f : log.Frames()) {
        if (f.dir == "send" && f.id == kProperty && f.fields.contains("gold"))
            ingots = Int(f.fields, "gold");
        if (f.dir == "send" && f.id == kMoney && Int(f.fields, "money_type") == kIngots) {
            ingots = Int(f.fields, "money_value");
            if (bought && afterBuy < 0)
                afterBuy = ingots;
        }
        if (f.dir == "send" && f.id == kAdded && bought) {
            const auto item = f.fields.value("add_item", nlohmann::json::object());
            if (Int(item, "item_id") == kFeather)
                added += Int(item, "count");
        }
        if (f.dir == "recv" && f.id == kShopBuy) {
            beforeBuy = ingots;
            bought = true;
        }
        if (f.dir == "recv" && f.id == kWingTrain)
            ++(bought ? trainsAfter : trainsBefore);
    }
    EXPECT_EQ(trainsBefore, 5) << "ten feathers, two a training";
    ASSERT_GE(beforeBuy, 2 * kFeatherPrice) << run.output;
    EXPECT_EQ(afterBuy, beforeBuy - 2 * kFeatherPrice) << "charged at the table's price";
    EXPECT_EQ(added, 2);
    EXPECT_EQ(trainsAfter, 1) << "the client's bag took the bought feathers: one more training";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool quickShown = false;
    std::string plume;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool shown = e.value("activeInHierarchy", false);
        if (path == quick + "Panel")
            quickShown = shown;
        if (path == wing + "Cost/HavePlume")
            plume = e.value("label", std::string());
    }
    EXPECT_FALSE(quickShown) << "the bought count covered the need: the quick buy closed";
    EXPECT_EQ(plume, "0") << "and spent them";
    log.Finish(HasFailure());
}

}  // namespace
