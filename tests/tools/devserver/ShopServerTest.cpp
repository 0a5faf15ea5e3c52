/*
 * Shop requests are handed straight to ShopServer in process, without a connection, and the tests
 * check the bag, the purse and the messages sent back. Ask serializes a request and passes it on
 * with the role's ItemStore and a sink; the sink appends each message to heard, which Count and
 * Answer then read. Ask clears heard first, so checks see only the latest request, while bag and
 * purse carry over from step to step within a test. The ShopServer instance is shared between
 * tests, but gtest builds a new fixture, and so a new ItemStore, for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "ShopServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

constexpr int kDrugNpc = 10002, kRing = 10090001, kPotion = 50000000;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The sample pack's drug NPC sells potions and a copper ring (200 coin, sells back for 30 bound
// coin); a new role holds 10000 coin, no bound coin and potions in the bag.
class ShopServerTest : public ::testing::Test {
protected:
    // The role is never registered: the store gives this id its starting coins and potions without
    // further set-up.
    static constexpr std::int64_t kRole = 11;

    void SetUp() override {
        std::string error;
        const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
        // Items and shop load from the same folder, so prices and item rows agree. A failed ASSERT
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(items.Load(resources, &error)) << error;
        ASSERT_TRUE(ShopServer::Instance().Load(resources, &error)) << error;
    }
    // The result tells whether ShopServer took the message as its own, not whether the request was
    // granted: a refused purchase still returns true.
    template <class M>
    bool Ask(GameCode code, const M& request) {
        heard.clear();
        return ShopServer::Instance().Handle(kRole, Id(code), request.SerializeAsString(), items, sink);
    }
    int Count(GameCode code) const {
        int n = 0;
        for (const auto& [id, body] : heard)
            n += id == Id(code);
        return n;
    }
    // Reads the first message with this code. Sale answers have their own branch and any other
    // code is parsed as a decomposition answer, so a further kind of answer needs a branch too. -1
    // means that no such message was sent, which keeps silence apart from a refusal, 0.
    int Answer(GameCode code) const {
        for (const auto& [id, body] : heard)
            if (id == Id(code)) {
                if (code == GameCode::cmd_gs2c_bag_sell_items) {
                    ProtoNetWorkMessage::gs2c_bag_sell_items m;
                    m.ParseFromString(body);
                    return m.result();
                }
                ProtoNetWorkMessage::gs2c_equip_decompose m;
                m.ParseFromString(body);
                return m.ret_code();
            }
        return -1;
    }
    // Checks only that the request was taken. Whether anything was bought has to be read from the
    // bag, the purse or heard.
    void Buy(int npc, int item, int num) {
        ProtoNetWorkMessage::c2gs_npc_buy request;
        request.set_npc_data_id(npc);
        request.set_item_data_id(item);
        request.set_num(num);
        EXPECT_TRUE(Ask(GameCode::cmd_c2gs_npc_buy, request));
    }
    // Gives the first cell found, so with two rings in the bag it names just one of them; -1 if
    // the item is not there.
    int SlotOf(int item) {
        for (const auto& [slot, info] : items.Of(kRole).bag)
            if (info.item_id() == item)
                return slot;
        return -1;
    }

    ItemStore items;
    std::vector<std::pair<int, std::string>> heard;
    // The message is kept as bytes, so heard does not depend on how long the sender's object
    // lives.
    ItemStore::Send sink = [this](int id, const google::protobuf::Message& m) {
        heard.emplace_back(id, m.SerializeAsString());
    };
};

TEST_F(ShopServerTest, Purchase_ChargesTheTablePrice_RefusalsTakeNothing) {
    const std::int64_t coins = items.Money(kRole, ItemStore::kCoins);
    Buy(kDrugNpc, kRing, 2);
    EXPECT_EQ(items.Money(kRole, ItemStore::kCoins), coins - 400);
    EXPECT_EQ(items.BagCount(kRole, kRing), 2);
    // Two rings bought in one request make a single money push.
    EXPECT_EQ(Count(GameCode::cmd_gs2c_money_changed), 1);
    // A purchase has no answer of its own: only the bag and money pushes.
    EXPECT_EQ(Count(GameCode::cmd_gs2c_bag_sell_items), 0);

    // Bound coin pays first.
    items.SetMoney(kRole, ItemStore::kBindCoins, 100);
    Buy(kDrugNpc, kRing, 1);
    // The ring costs 200: the 100 bound coin go first and the other 100 come from the purse, which
    // is then 400 + 100 = 500 below the start.
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), 0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kCoins), coins - 500);

    // By now 9500 coin are left, and 60 rings would cost 12000.
    struct Case {
        int npc, item, num;
    } refused[] = {{kDrugNpc, kRing, 0},
                   {kDrugNpc, kRing, 100},
                   {10001, kRing, 1},
                   {kDrugNpc, 10010002, 1},
                   {kDrugNpc, kRing, 60}};  // 60 rings cost more than the purse
    for (const Case& c : refused) {
        Buy(c.npc, c.item, c.num);
        // A refusal is silent: no push and no message of any kind.
        EXPECT_TRUE(heard.empty()) << c.npc << " " << c.item << " x " << c.num;
    }
    EXPECT_EQ(items.BagCount(kRole, kRing), 3);
    // An id without an NPC row is no NPC shop's: the auto-play supply answers it.
    ProtoNetWorkMessage::c2gs_npc_buy supply;
    supply.set_npc_data_id(1000);
    supply.set_item_data_id(kPotion);
    supply.set_num(1);
    EXPECT_FALSE(Ask(GameCode::cmd_c2gs_npc_buy, supply));
}

TEST_F(ShopServerTest, Sale_PaysTheTablePriceForTheHeldCount_RefusesTheRest) {
    Buy(kDrugNpc, kRing, 2);  // rings do not stack: two cells
    // The cells are looked up once, before any sale. A later SlotOf would find the remaining ring,
    // while the last case needs the cell that was emptied.
    const int ring = SlotOf(kRing), potion = SlotOf(kPotion);
    ASSERT_GE(ring, 0);
    ASSERT_GE(potion, 0);
    // The cases run in order on one bag, and rings and bound are the totals after each, not
    // changes. The refusals leave 2 rings and 0 bound coin, the one sale leaves 1 and 30, and the
    // last case must leave those as they are.
    struct Case {
        std::vector<std::pair<int, int>> entries;  // cell, count
        int item;
        int result;
        int rings;
        std::int64_t bound;
    } cases[] = {
        {{{ring, 2}}, kRing, 0, 2, 0},              // more than the cell holds
        {{{ring, 1}}, kPotion, 0, 2, 0},            // another item in the cell
        {{{potion, 1}}, kPotion, 0, 2, 0},          // cannot be sold
        {{{ring, 1}, {ring, 1}}, kRing, 1, 1, 30},  // a cell named twice is sold once
        {{{ring, 1}}, kRing, 0, 1, 30},             // nothing left there
    };
    for (const Case& c : cases) {
        ProtoNetWorkMessage::c2gs_bag_sell_items request;
        for (const auto& [slot, num] : c.entries) {
            auto* entry = request.add_sell_infos();
            entry->set_index(slot);
            entry->set_item_data_id(c.item);
            entry->set_num(num);
        }
        ASSERT_TRUE(Ask(GameCode::cmd_c2gs_bag_sell_items, request));
        EXPECT_EQ(Answer(GameCode::cmd_gs2c_bag_sell_items), c.result) << c.entries.size() << " " << c.item;
        EXPECT_EQ(items.BagCount(kRole, kRing), c.rings);
        EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), c.bound);
    }
}

TEST_F(ShopServerTest, Decomposition_TakesEquipmentOnly) {
    int exp = 0;
    // Experience is paid out under a money id; this callback receives the amounts for it and adds
    // them up in exp.
    items.KeepMoney(80000005, [&exp](std::int64_t, int count, int, const ItemStore::Send&) { exp += count; });
    Buy(kDrugNpc, kRing, 1);
    ProtoNetWorkMessage::c2gs_equip_decompose request;
    // Nothing chosen: refused, and the player is told to choose a piece.
    ASSERT_TRUE(Ask(GameCode::cmd_c2gs_equip_decompose, request));
    EXPECT_EQ(Answer(GameCode::cmd_gs2c_equip_decompose), 0);
    // If no chat line was sent, this stays a default message and the display type check fails.
    ProtoNetWorkMessage::gs2c_chat_system line;
    for (const auto& [id, body] : heard)
        if (id == Id(GameCode::cmd_gs2c_chat_system))
            line.ParseFromString(body);
    EXPECT_EQ(line.display_type(), 1);
    ASSERT_EQ(line.args_size(), 1);
    EXPECT_EQ(line.args(0).language_id(), 800006) << "请选择一件装备";
    // The same request is reused and grows: the second try holds the potion alone, the third the
    // potion and the ring.
    auto* potion = request.add_decompose_infos();
    potion->set_index(SlotOf(kPotion));
    potion->set_item_data_id(kPotion);
    ASSERT_TRUE(Ask(GameCode::cmd_c2gs_equip_decompose, request));
    EXPECT_EQ(Answer(GameCode::cmd_gs2c_equip_decompose), 0);
    auto* ring = request.add_decompose_infos();
    ring->set_index(SlotOf(kRing));
    ring->set_item_data_id(kRing);
    ASSERT_TRUE(Ask(GameCode::cmd_c2gs_equip_decompose, request));
    // One piece of equipment in the list is enough for success; the potion beside it is passed
    // over and stays in the bag.
    EXPECT_EQ(Answer(GameCode::cmd_gs2c_equip_decompose), 1);
    EXPECT_EQ(items.BagCount(kRole, kRing), 0);
    EXPECT_EQ(items.BagCount(kRole, kPotion), ItemStore::kStartPotionCount);
    // The sum runs over all three requests, so 50 also shows that the two refusals paid nothing.
    EXPECT_EQ(exp, 50) << "the ring's experience, what the resolve page previews";
}

}  // namespace
