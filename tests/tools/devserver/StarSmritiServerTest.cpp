/*
 * Checks the raising of an item's star and the moving of strengthening from one item to another,
 * on a server fed with a few table rows written in memory. SetUp puts three swords into the bag of
 * kRole; requests name them by id, and the results are read from the reply as well as from the bag
 * the server changed. Each test first has a request refused for want of stones or coins, then
 * supplies them and lets the same request succeed.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ItemStore.h"
#include "StarSmritiServer.h"
#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::StarSmritiServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr int kSword = 601, kStone = 602;

class StarSmritiServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter items;
        for (const auto& [id, quality, level] : {std::tuple{kSword, 4, 50}, std::tuple{kStone, 3, 1}}) {
            ItemDef def;
            def.m_id = id;
            def.m_type = id == kSword ? 3 : 4;
            def.m_quality = quality;
            def.m_uselevel = level;
            // Also the limit a sword falls back to once its strengthening has moved away.
            def.m_starLimit = 12;
            def.SavePublicData(items);
        }
        data.items->LoadBytes(items.Take());
        TableWriter stars;
        // Adds one row of the star chain: what leaving this row costs and which row follows. A
        // next row of 0 ends the chain.
        const auto star = [&](std::int64_t id, int coin, const char* cost, int next) {
            Equip_starDef row;
            row.m_id = id;
            row.m_coin = coin;
            row.m_cost_item = cost;
            row.m_next_id = next;
            row.SavePublicData(stars);
        };
        // The first row's id is the item id times ten, 601 * 10 = 6010. Leaving it costs 800 coins
        // and two of item 602, which is kStone.
        star(std::int64_t{kSword} * 10, 800, "602,2", 6011);
        star(6011, 0, "", 0);
        data.stars->LoadBytes(stars.Take());
        TableWriter costs;
        Strength_costDef row;
        row.m_iD = 4503;
        // The price of a move in bound coins: 999 are refused, and of 1500 there are 500 left.
        row.m_gold_coin = 1000;
        row.m_value = "7,3";
        row.SavePublicData(costs);
        data.costs->LoadBytes(costs.Take());
        ItemStore::Packages& p = store.Of(kRole);
        // Sword 51 is the source; 52 is bare and can receive; 53 is strengthened already and so is
        // refused as a target.
        p.bag[0] = Piece(51, 3);
        p.bag[1] = Piece(52, 0);
        p.bag[2] = Piece(53, 1);
    }
    // A strengthened sword differs from a bare one in its level, its star limit of 15 instead of
    // 12, and its bonus entry. A move has to carry all three over.
    static ProtoNetWorkMessage::item_info Piece(std::int64_t uid, int strong) {
        ProtoNetWorkMessage::item_info item;
        item.set_id(uid);
        item.set_item_id(kSword);
        item.set_count(1);
        item.set_strong_level(strong);
        item.set_bind(1);
        item.set_stars_limit(strong > 0 ? 15 : 12);
        if (strong > 0) {
            auto* bonus = item.add_base_strong();
            bonus->set_id(7);
            bonus->set_value(9);
        }
        return item;
    }
    // A reference into the store, so it shows the server's changes. at throws on an empty slot,
    // where operator[] would quietly add an item.
    ProtoNetWorkMessage::item_info& Bag(int slot) { return store.Of(kRole).bag.at(slot); }
    // The reply of one request, parsed as R.
    template <class R, class Q>
    R Ask(GameCode request, GameCode answer, const Q& ask) {
        R reply;
        // A default reply reads like a success with ret_code 0, so this flag tells an answer that
        // came from none at all.
        bool answered = false;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id != static_cast<int>(answer))
                                          return;
                                      answered = reply.ParseFromString(m.SerializeAsString());
                                  }));
        EXPECT_TRUE(answered);
        return reply;
    }
    ProtoNetWorkMessage::gs2c_equip_star UpStar(std::int64_t uid) {
        ProtoNetWorkMessage::c2gs_equip_star ask;
        ask.set_equip_id(uid);
        ask.set_pos(1);
        return Ask<ProtoNetWorkMessage::gs2c_equip_star>(GameCode::cmd_c2gs_equip_star,
                                                         GameCode::cmd_gs2c_equip_star, ask);
    }
    // Both index fields are 1 in every request, so the ids alone tell the swords apart.
    ProtoNetWorkMessage::gs2c_equip_smriti Smriti(std::int64_t src, std::int64_t dest) {
        ProtoNetWorkMessage::c2gs_equip_smriti ask;
        ask.set_src_index(1);
        ask.set_src_equip_id(src);
        ask.set_dest_index(1);
        ask.set_dest_equip_id(dest);
        return Ask<ProtoNetWorkMessage::gs2c_equip_smriti>(GameCode::cmd_c2gs_equip_smriti,
                                                           GameCode::cmd_gs2c_equip_smriti, ask);
    }

    ItemStore store;
    DevServer::StarSmritiData data;
    StarSmritiServer server{data, store};
};

TEST_F(StarSmritiServerTest, UpStar_TakesStonesAndOnePurseOrRefusesUnchanged) {
    // Two stones short: the star stays, nothing is spent.
    auto reply = UpStar(52);
    EXPECT_EQ(reply.equip_id(), 52);
    // A sword with no star set yet is reported as standing on its first row.
    EXPECT_EQ(reply.star_id(), std::int64_t{kSword} * 10);
    EXPECT_EQ(store.Money(kRole, ItemStore::kCoins), ItemStore::kStartCoins);
    // Just the two stones the step asks for, so none are left afterwards. What Gain sends is
    // dropped.
    store.Gain(kRole, kStone, 2, [](int, const google::protobuf::Message&) {});
    // No bound coins: the coins pay the whole price.
    reply = UpStar(52);
    EXPECT_EQ(reply.star_id(), 6011);
    EXPECT_EQ(Bag(1).rise_star(), 6011);
    EXPECT_EQ(store.BagCount(kRole, kStone), 0);
    EXPECT_EQ(store.Money(kRole, ItemStore::kCoins), ItemStore::kStartCoins - 800);
    // The top row goes no further.
    EXPECT_EQ(UpStar(52).star_id(), 6011);
    // A piece the role does not have.
    EXPECT_EQ(UpStar(99).star_id(), 0);
}

TEST_F(StarSmritiServerTest, Smriti_MovesTheStrengtheningForTheSourcesPriceInBoundCoins) {
    // One coin below the price.
    store.SetMoney(kRole, ItemStore::kBindCoins, 999);
    EXPECT_EQ(Smriti(51, 52).ret_code(), StarSmritiServer::kShortCoins);
    EXPECT_EQ(Bag(0).strong_level(), 3);
    // The purse is still short, yet the answer is about the pair: the items are checked before the
    // coins.
    EXPECT_EQ(Smriti(51, 53).ret_code(), StarSmritiServer::kBadPair);  // the target is strengthened
    EXPECT_EQ(Smriti(51, 99).ret_code(), StarSmritiServer::kNoItem);
    store.SetMoney(kRole, ItemStore::kBindCoins, 1500);
    const auto reply = Smriti(51, 52);
    ASSERT_EQ(reply.ret_code(), 0);
    ASSERT_EQ(reply.change_infos_size(), 2);
    // The source comes first in the list, the target second.
    EXPECT_EQ(reply.change_infos(0).equip_id(), 51);
    EXPECT_EQ(reply.change_infos(0).strong_level(), 0);
    EXPECT_EQ(reply.change_infos(0).stars_limit(), 12);
    EXPECT_EQ(reply.change_infos(1).equip_id(), 52);
    EXPECT_EQ(reply.change_infos(1).strong_level(), 3);
    EXPECT_EQ(reply.change_infos(1).stars_limit(), 15);
    ASSERT_EQ(reply.change_infos(1).base_strong_size(), 1);
    EXPECT_EQ(Bag(1).strong_level(), 3);
    EXPECT_EQ(Bag(0).base_strong_size(), 0);
    // Both swords started bound, and the move leaves both unbound.
    EXPECT_EQ(Bag(0).bind(), 0);
    EXPECT_EQ(Bag(1).bind(), 0);
    EXPECT_EQ(store.Money(kRole, ItemStore::kBindCoins), 500);
}

}  // namespace
