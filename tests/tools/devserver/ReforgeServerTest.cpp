#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ItemStore.h"
#include "ReforgeServer.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::ReforgeServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr int kMaterial = 40000035;

class ReforgeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        XilianDef x;
        x.m_id = ItemStore::kStartWeapon;
        x.m_coin = 100;
        x.m_gold = 20;
        x.m_bindgold = 30;
        x.m_fix_num = 1;
        x.m_fix_cost = "1,10";
        TableWriter xw;
        x.SavePublicData(xw);
        data.baptize->LoadBytes(xw.Take());
        RecastDef r;
        r.m_id = ItemStore::kStartWeapon;
        r.m_cost = "1,50;2,90";
        r.m_cost2 = "1,5;2,9";
        r.m_item = "40000035,2";
        TableWriter rw;
        r.SavePublicData(rw);
        data.recast->LoadBytes(rw.Take());
        ProtoNetWorkMessage::item_info& weapon = Weapon();
        for (int hole : {1, 2, 3}) {
            auto* s = weapon.add_stones();
            s->set_hole_id(hole);
            s->set_type(2);
        }
        for (int type : {14, 15}) {
            auto* line = weapon.add_rand();
            line->set_id(type);
            line->set_value(10);
        }
    }
    ProtoNetWorkMessage::item_info& Weapon() { return items.Of(kRole).worn.at(5); }
    // A refusal sends its reason alone, as a floating line.
    static bool Refused(const std::vector<int>& ids) {
        return ids == std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_chat_system)};
    }
    // The frames one request sent, by id.
    std::vector<int> Ask(GameCode id, const google::protobuf::Message& ask) {
        std::vector<int> ids;
        last.clear();
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(id), ask.SerializeAsString(),
                                  [&](int frame, const google::protobuf::Message& m) {
                                      ids.push_back(frame);
                                      last = m.SerializeAsString();
                                  }));
        return ids;
    }
    std::vector<int> Baptize(int type, std::vector<int> locks) {
        ProtoNetWorkMessage::c2gs_equip_xilian ask;
        ask.set_index(2);
        ask.set_equip_id(Weapon().id());
        ask.set_type(type);
        for (int l : locks)
            ask.add_fix_props(l);
        return Ask(GameCode::cmd_c2gs_equip_xilian, ask);
    }
    std::vector<int> Recast(int costType, std::vector<int> locks) {
        ProtoNetWorkMessage::c2gs_equip_recast ask;
        ask.set_equip_id(Weapon().id());
        ask.set_cost_type(costType);
        ask.set_pos(2);
        for (int l : locks)
            ask.add_locks(l);
        return Ask(GameCode::cmd_c2gs_equip_recast, ask);
    }
    static bool Has(const std::vector<int>& ids, GameCode id) {
        return std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
    }

    ItemStore items;
    DevServer::ReforgeData data;
    ReforgeServer server{data, items};
    std::string last;
};

// A refused baptize is told as one floating line with its reason, and nothing else moves.
TEST_F(ReforgeServerTest, Baptize_ChargesItsCurrencyWithTheLocksAndKeepsLockedLines) {
    const auto toldOnly = [this](const std::vector<int>& ids, int text) {
        ProtoNetWorkMessage::gs2c_chat_system line;
        return ids == std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_chat_system)} &&
               line.ParseFromString(last) && line.args_size() == 1 && line.args(0).language_id() == text;
    };
    items.SetMoney(kRole, ItemStore::kBindCoins, 109);
    EXPECT_TRUE(toldOnly(Baptize(1, {2}), ReforgeServer::kShortBindCoins));  // 100 and 10 for the lock
    EXPECT_EQ(server.refusal(), "not enough money");
    EXPECT_EQ(Weapon().show_rand_size(), 0);
    EXPECT_TRUE(toldOnly(Baptize(1, {1, 2}), ReforgeServer::kTooManyLocks));
    EXPECT_EQ(server.refusal(), "too many locks");
    EXPECT_TRUE(toldOnly(Baptize(3, {}), ReforgeServer::kShortBindIngots));
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), 109);
    items.SetMoney(kRole, ItemStore::kBindCoins, 110);
    const auto ids = Baptize(1, {2});
    ASSERT_TRUE(Has(ids, GameCode::cmd_gs2c_equip_xilian));
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), 0);
    ProtoNetWorkMessage::gs2c_equip_xilian reply;
    ASSERT_TRUE(reply.ParseFromString(last));
    ASSERT_EQ(reply.show_rand_size(), 2);
    EXPECT_EQ(reply.show_rand(1).value(), 10);
    EXPECT_EQ(reply.equip_id(), Weapon().id());
    EXPECT_EQ(reply.binded(), 1);

    ProtoNetWorkMessage::c2gs_equip_replace_prop take;
    take.set_equip_id(Weapon().id());
    ASSERT_TRUE(Has(Ask(GameCode::cmd_c2gs_equip_replace_prop, take), GameCode::cmd_gs2c_equip_replace_prop));
    EXPECT_EQ(Weapon().show_rand_size(), 0);
    EXPECT_EQ(Weapon().rand(0).value(), reply.show_rand(0).value());
    EXPECT_TRUE(Refused(Ask(GameCode::cmd_c2gs_equip_replace_prop, take)));
}

TEST_F(ReforgeServerTest, Recast_NeedsMaterialMoneyAndEmptyUnlockedHoles) {
    items.SetMoney(kRole, ItemStore::kBindIngots, 9);
    EXPECT_TRUE(Refused(Recast(4, {1, 2})));
    EXPECT_EQ(server.refusal(), "not enough material");
    ASSERT_TRUE(items.Gain(kRole, kMaterial, 2, [](int, const auto&) {}));
    EXPECT_TRUE(Refused(Recast(4, {1, 2, 3})));
    EXPECT_EQ(server.refusal(), "too many locks");
    Weapon().mutable_stones(1)->set_stone_data_id(50000000);  // a gem in a locked hole may stay
    EXPECT_TRUE(Has(Recast(4, {1, 2}), GameCode::cmd_gs2c_equip_recast));
    EXPECT_EQ(items.BagCount(kRole, kMaterial), 0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindIngots), 0);
    ProtoNetWorkMessage::gs2c_equip_recast reply;
    ASSERT_TRUE(reply.ParseFromString(last));
    ASSERT_EQ(reply.props_size(), 1);
    EXPECT_EQ(reply.props(0).id(), 3);
    EXPECT_EQ(Weapon().stones(2).stone_data_id(), 0);
    EXPECT_EQ(Weapon().stones(2).type(), reply.props(0).value());
    ASSERT_TRUE(items.Gain(kRole, kMaterial, 2, [](int, const auto&) {}));
    EXPECT_TRUE(Refused(Recast(2, {1})));
    EXPECT_EQ(server.refusal(), "a gem sits in an unlocked hole");
    EXPECT_EQ(items.BagCount(kRole, kMaterial), 2);
}

}  // namespace
