/*
 * Checks shop purchases, on-hook earnings and the quick item settings of the auto-play server
 * against the sample data pack. Ask sends one request and records the frames that come back in a
 * shared list, which Heard and Count then read. Money and items are checked in the item store,
 * while experience leaves through a callback that the fixture adds up. The time is passed with
 * each request, so hours on hook take no waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoPlayServer.h"
#include "ItemStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The sample data pack's mall (shop 9: MP potion for 300 coins), item prices (the HP potion sells
// at 100 in the NPC shop) and on-hook rows (level 1: 100 exp per 300 s, 50 coins per 600 s).
class AutoPlayServerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kPlayer = 7;

    // The tables must be loaded before the server is built, and the role entered before it asks
    // for anything. ASSERT stops here if the pack can't be read, so no test runs on empty tables.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(data.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        // Experience isn't kept in the item store; the server hands it to this callback, and the
        // running total in given is what the tests compare.
        server = std::make_unique<AutoPlayServer>(data, items,
                                                  [this](std::int64_t, std::int64_t exp) { given += exp; });
        ProtoNetWorkMessage::gs2c_player_property property;
        server->Enter(kPlayer, property);
        EXPECT_GT(property.grid_num(), 0);
        items.FillProperty(kPlayer, property);
        EXPECT_EQ(property.coin(), ItemStore::kStartCoins);
    }
    template <class M>
    void Ask(GameCode code, const M& request, std::int64_t nowMs = 0) {
        // Emptied for each request, so Heard and Count speak of the latest one. PushAfterEntry
        // doesn't pass through here, so tests clear the list themselves before calling it.
        heard.clear();
        EXPECT_TRUE(server->Handle(kPlayer, Id(code), request.SerializeAsString(), nowMs, sink));
    }
    template <class M>
    M Heard(GameCode code) const {
        // Each match is parsed over the one before, so the last frame of that id wins. A default
        // message comes back if there was none; Count tells the two apart.
        M m;
        for (const auto& [id, body] : heard)
            if (id == Id(code))
                m.ParseFromString(body);
        return m;
    }
    int Count(GameCode code) const {
        int n = 0;
        for (const auto& [id, body] : heard)
            n += id == Id(code);
        return n;
    }

    AutoPlayData data;
    ItemStore items;
    // Built in SetUp, once the tables it is given are loaded. Declared after the data and the
    // items, it is destroyed before them.
    std::unique_ptr<AutoPlayServer> server;
    std::vector<std::pair<int, std::string>> heard;
    std::int64_t given = 0;
    AutoPlayServer::Send sink = [this](int id, const google::protobuf::Message& m) {
        heard.emplace_back(id, m.SerializeAsString());
    };
};

}  // namespace

TEST_F(AutoPlayServerTest, Buys_ChargeThePurseAndAddTheStack) {
    ProtoNetWorkMessage::c2gs_shop_buy mall;
    mall.set_shop_id(9);
    mall.set_num(3);
    Ask(GameCode::cmd_c2gs_shop_buy, mall);
    const auto paid = Heard<ProtoNetWorkMessage::gs2c_money_changed>(GameCode::cmd_gs2c_money_changed);
    EXPECT_EQ(paid.money_type(), 1);
    // Three potions at 300 make 900.
    EXPECT_EQ(paid.money_value(), ItemStore::kStartCoins - 900);
    const auto added = Heard<ProtoNetWorkMessage::gs2c_bag_add_item>(GameCode::cmd_gs2c_bag_add_item);
    EXPECT_EQ(added.add_item().item_id(), 50010001);
    EXPECT_EQ(added.add_item().count(), 3);

    ProtoNetWorkMessage::c2gs_npc_buy npc;
    npc.set_npc_data_id(1000);
    npc.set_item_data_id(50000000);
    npc.set_num(2);
    Ask(GameCode::cmd_c2gs_npc_buy, npc);
    EXPECT_EQ(Heard<ProtoNetWorkMessage::gs2c_money_changed>(GameCode::cmd_gs2c_money_changed).money_value(),
              ItemStore::kStartCoins - 900 - 200);
    // The potions go onto the stack the role started with.
    EXPECT_EQ(Count(GameCode::cmd_gs2c_item_change), 1);
    EXPECT_EQ(items.BagCount(kPlayer, ItemStore::kStartPotion), ItemStore::kStartPotionCount + 2);
    // 900 for the mall and 2 x 100 for the NPC. The role holds no bound coin yet, so the whole
    // price falls on the coin.
    EXPECT_EQ(items.Money(kPlayer, ItemStore::kCoins), ItemStore::kStartCoins - 1100);
}

// The NPC supply is paid as the client counts what it can buy: the bound coin first, then the coin,
// and refused when both together fall short.
TEST_F(AutoPlayServerTest, NpcSupply_PaidFromTheBoundCoinFirst_ThenTheCoin) {
    struct Case {
        std::int64_t coins, bound;
        int num;
        std::int64_t coinsAfter, boundAfter;
        int bought;
    } cases[] = {{0, 500, 2, 0, 300, 2}, {1000, 150, 3, 850, 0, 3}, {50, 100, 2, 50, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.bound) + " bound");
        items.SetMoney(kPlayer, ItemStore::kCoins, c.coins);
        items.SetMoney(kPlayer, ItemStore::kBindCoins, c.bound);
        // The potions of earlier cases stay in the bag, so each case is measured from its own
        // start.
        const int before = items.BagCount(kPlayer, ItemStore::kStartPotion);
        ProtoNetWorkMessage::c2gs_npc_buy npc;
        npc.set_npc_data_id(1000);
        npc.set_item_data_id(ItemStore::kStartPotion);
        npc.set_num(c.num);
        Ask(GameCode::cmd_c2gs_npc_buy, npc);
        EXPECT_EQ(items.Money(kPlayer, ItemStore::kCoins), c.coinsAfter);
        EXPECT_EQ(items.Money(kPlayer, ItemStore::kBindCoins), c.boundAfter);
        EXPECT_EQ(items.BagCount(kPlayer, ItemStore::kStartPotion), before + c.bought);
        // A money frame is sent exactly when something was bought; the refused case must stay
        // without one.
        EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed) > 0, c.bought > 0);
    }
}

TEST_F(AutoPlayServerTest, Buys_RefusedWithoutTheMoneyOrTheRow_TakeNothing) {
    struct Case {
        int shop;
        // A count of 0, two amounts the purse can't pay and a shop row that doesn't exist. Each is
        // refused in silence, without any frame.
        int num;
    } cases[] = {{9, 0}, {9, 100}, {12345, 1}, {9, 34}};  // 34 x 300 is more than the purse
    for (const Case& c : cases) {
        ProtoNetWorkMessage::c2gs_shop_buy mall;
        mall.set_shop_id(c.shop);
        mall.set_num(c.num);
        Ask(GameCode::cmd_c2gs_shop_buy, mall);
        EXPECT_TRUE(heard.empty()) << c.shop << " x " << c.num;
    }
    // A bag without a free cell refuses before anything is paid.
    items.Of(kPlayer).grids = 1;
    ProtoNetWorkMessage::c2gs_shop_buy mall;
    mall.set_shop_id(9);
    mall.set_num(1);
    Ask(GameCode::cmd_c2gs_shop_buy, mall);
    EXPECT_TRUE(heard.empty());
    // Covers the refusals in the loop as well, since the purse was not reset in between.
    EXPECT_EQ(items.Money(kPlayer, ItemStore::kCoins), ItemStore::kStartCoins);
}

TEST_F(AutoPlayServerTest, Onhook_StartThenCollectPaysTheEstimate) {
    ProtoNetWorkMessage::c2gs_onhook_req start;
    start.set_onhook_level(1);
    Ask(GameCode::cmd_c2gs_onhook_req, start, 1'000);
    EXPECT_EQ(Heard<ProtoNetWorkMessage::gs2c_onhook_req>(GameCode::cmd_gs2c_onhook_req).ret_code(), 0);
    // A second start while on hook is refused.
    Ask(GameCode::cmd_c2gs_onhook_req, start, 2'000);
    EXPECT_EQ(Heard<ProtoNetWorkMessage::gs2c_onhook_req>(GameCode::cmd_gs2c_onhook_req).ret_code(), 1);
    heard.clear();
    server->PushAfterEntry(kPlayer, 601'000, sink);
    const auto state = Heard<ProtoNetWorkMessage::gs2c_onhook_exp>(GameCode::cmd_gs2c_onhook_exp);
    EXPECT_EQ(state.onhook_level(), 1);
    // Counted from the start at 1'000: (601'000 - 1'000) / 1000 = 600. The refused second start at
    // 2'000 didn't move the beginning.
    EXPECT_EQ(state.onhook_time(), 600);
    // 900 s: one earning interval of coins, three 300 s steps of experience.
    Ask(GameCode::cmd_c2gs_get_onhook_exp, ProtoNetWorkMessage::c2gs_get_onhook_exp(), 901'000);
    EXPECT_EQ(Heard<ProtoNetWorkMessage::gs2c_get_onhook_exp>(GameCode::cmd_gs2c_get_onhook_exp).ret_code(),
              0);
    const auto paid = Heard<ProtoNetWorkMessage::gs2c_money_changed>(GameCode::cmd_gs2c_money_changed);
    EXPECT_EQ(paid.money_type(), ItemStore::kBindCoins) << "the coins the bag shows";
    // The value is the purse after payment, which equals the 50 earned because it was empty
    // before.
    EXPECT_EQ(paid.money_value(), 50);
    EXPECT_EQ(given, 300);
    // Not on hook any more: nothing to collect.
    Ask(GameCode::cmd_c2gs_get_onhook_exp, ProtoNetWorkMessage::c2gs_get_onhook_exp(), 902'000);
    // Collecting ended the hook, so a second request gets code 1 and pays nothing.
    EXPECT_EQ(Heard<ProtoNetWorkMessage::gs2c_get_onhook_exp>(GameCode::cmd_gs2c_get_onhook_exp).ret_code(),
              1);
    EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed), 0);
}

TEST_F(AutoPlayServerTest, Onhook_EarningsStopAtTheCap) {
    // A full day still earns in full, 288 steps of 300 s or 28800 experience, while two days bring
    // no more coins than one.
    const auto capped = server->Estimate(1, 24 * 3600);
    EXPECT_EQ(server->Estimate(1, 48 * 3600).coins, capped.coins);
    EXPECT_EQ(capped.exp, 100LL * (24 * 3600 / 300));
    // A level without an on-hook row earns 0 rather than failing.
    EXPECT_EQ(server->Estimate(99, 900).coins, 0);
}

TEST_F(AutoPlayServerTest, QuickItemChange_ToldBackAsPlayerVariables_AndAgainAtTheNextEntry) {
    ProtoNetWorkMessage::c2gs_quick_item_change line;
    line.set_index(19);
    line.set_value(60);
    Ask(GameCode::cmd_c2gs_quick_item_change, line);
    auto told = Heard<ProtoNetWorkMessage::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    EXPECT_EQ(told.variant_type(), 1);
    ASSERT_EQ(told.variant_list_size(), 1);
    EXPECT_EQ(told.variant_list(0).index(), 19);
    EXPECT_EQ(told.variant_list(0).value(), 60);
    // Set after 19 but expected before it: the entry push sends both settings in one frame,
    // ordered by index and not by when they were set.
    line.set_index(18);
    line.set_value(50000000);
    Ask(GameCode::cmd_c2gs_quick_item_change, line);
    heard.clear();
    server->PushAfterEntry(kPlayer, 0, sink);
    told = Heard<ProtoNetWorkMessage::gs2c_variant_data_set>(GameCode::cmd_gs2c_variant_data_set);
    ASSERT_EQ(told.variant_list_size(), 2);
    EXPECT_EQ(told.variant_list(0).index(), 18);
    EXPECT_EQ(told.variant_list(1).value(), 60);
}
