#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/block_12xxx.pb.h"

namespace {

constexpr int kEnterMap = 25007, kSingleProperty = 12010, kVipLevel = 18;
constexpr int kNpcBuy = 21001, kSell = 16010, kSold = 16011, kMoney = 16015, kAdded = 16007, kDeleted = 16008;
constexpr int kShopNpc = 100105, kRing = 10090001;

std::string Hex(const std::string& bytes) {
    std::string out;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        out += two;
    }
    return out;
}

const auto Int = FrameLogFile::Int;

// The real client on the local server: the role is raised to VIP 1 (the bag's own shop asks for
// it); the input script opens the bag from the bottom bar, its shop button opens the NPC shop in
// sell mode, the buy tab lists the shop NPC's goods, the ring is bought, the sell tab lists it and
// it is sold after the confirmation. The server settles both from its tables, and the shop shows
// the money and the bag its pushes leave.
TEST(ShopRoadTest, BagShop_BuysARing_SellsItBack_MoneyAndBagFollowThePushes) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
    const std::string shop = kUiAnchors + "Anchor(Center)/UIShop/UIShop(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 8\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/BagButton 10\n"
           << "waitfor " << bag << "Top/Shop 30\n"
           << "wait 1\n"
           << "tap " << bag << "Top/Shop\n"
           << "waitfor " << shop << "Right/Buy 30\n"
           << "wait 1\n"
           << "tap " << shop << "Right/Buy\n"
           << "waitfor " << shop << "Left/Scroll/Grid/2 10\n"
           << "wait 1\n"
           << "tap " << shop << "Left/Scroll/Grid/2\n"
           << "waitfor " << shop << "Right/Bottom/BuyBtn 10\n"
           << "wait 1\n"
           << "tap " << shop << "Right/Bottom/BuyBtn\n"
           << "wait 2\n"
           << "tap " << shop << "Right/Sell\n"
           << "waitfor " << shop << "Left/Scroll/Grid/0 10\n"
           << "wait 1\n"
           << "tap " << shop << "Left/Scroll/Grid/0\n"
           << "waitfor " << shop << "Right/Bottom/NormalBtn 10\n"
           << "wait 1\n"
           << "tap " << shop << "Right/Bottom/NormalBtn\n"
           << "waitfor " << hint << "Right 10\n"
           << "wait 1\n"
           << "tap " << hint << "Right\n"
           << "wait 3\nquit\n";
    ClientRun run;
    std::thread player([&] { run = road.Run("shop", script.str(), 6000, 240000); });
    bool raised = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ProtoNetWorkMessage::gs2c_player_single_property vip;
        vip.set_type(kVipLevel);
        vip.set_value(1);
        server.Command("push game " + std::to_string(kSingleProperty) + " " + Hex(vip.SerializeAsString()));
        raised = true;
    }
    player.join();
    ASSERT_TRUE(raised) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // The purchase: the shop NPC and the ring, one piece; the server took its price from the coin.
    const auto buys = log.Of("recv", kNpcBuy);
    ASSERT_EQ(buys.size(), 1u) << run.output;
    EXPECT_EQ(Int(buys[0], "npc_data_id"), kShopNpc);
    EXPECT_EQ(Int(buys[0], "item_data_id"), kRing);
    EXPECT_EQ(Int(buys[0], "num"), 1);
    // The bound coin as the property and the money pushes had it, before the purchase, after it
    // and after the sale (coin goods are paid from the bound coin first).
    long long bound = -1, beforeBuy = -1, afterBuy = -1, afterSale = -1;
    bool bought = false, selling = false;
    for (const auto& f : log.Frames()) {
        if (f.dir == "send" && f.id == 12008)
            bound = Int(f.fields, "bind_coin");
        if (f.dir == "send" && f.id == kMoney && Int(f.fields, "money_type") == 3) {
            bound = Int(f.fields, "money_value");
            if (bought && afterBuy < 0)
                afterBuy = bound;
            if (selling && afterSale < 0)
                afterSale = bound;
        }
        if (f.dir == "recv" && f.id == kNpcBuy) {
            beforeBuy = bound;
            bought = true;
        }
        if (f.dir == "recv" && f.id == kSell)
            selling = true;
    }
    ASSERT_GE(beforeBuy, 200) << run.output;
    EXPECT_EQ(afterBuy, beforeBuy - 200);
    EXPECT_EQ(afterSale, afterBuy + 30);
    long long ringSlot = -1;
    for (const auto& f : log.Of("send", kAdded)) {
        const auto item = f.value("add_item", nlohmann::json::object());
        if (Int(item, "item_id") == kRing)
            ringSlot = Int(item, "index");
    }
    ASSERT_GE(ringSlot, 0) << run.output;

    // The sale: that cell, the whole piece; the bound coin it fetched and the cell emptied.
    const auto sales = log.Of("recv", kSell);
    ASSERT_EQ(sales.size(), 1u) << run.output;
    const auto entries = sales[0].value("sell_infos", nlohmann::json::array());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Int(entries[0], "index"), ringSlot);
    EXPECT_EQ(Int(entries[0], "item_data_id"), kRing);
    const auto sold = log.Of("send", kSold);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(Int(sold[0], "result"), 1);
    EXPECT_FALSE(log.Of("send", kDeleted).empty());

    // The shop shows what the pushes left: the bound coin and the coin, and no cell to sell.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    auto label = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(shop + "Top/Coin"), std::to_string(afterSale));
    EXPECT_EQ(label(shop + "Top/Gold"), "1000");
    const auto cell = objects.find(shop + "Left/Scroll/Grid/0");
    ASSERT_NE(cell, objects.end());
    EXPECT_FALSE(cell->second.value("active", true));
    log.Finish(::testing::Test::HasFailure());
}

}  // namespace
