/*
 * Checks GemComposeServer's hole punching, gem inlay, gem compounding and equipment suits against
 * small tables and an ItemStore. SetUp describes the weapon a new role already wears, two gems in
 * a chain and a one-piece suit, then keeps the worn weapon's id for the requests. Ask sends a
 * request through server.Handle and returns the parsed reply, and the tests compare it with the
 * bag counts and coins left in the store. Holes must be punched before a gem can go in, so the
 * inlay test builds on the punching step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GemComposeServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace {

using DevServer::GemComposeServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr int kGem = 2100101, kNextGem = 2100102, kPuncher = 40000006;

class GemComposeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EquipmentDef piece;
        // The row has to carry the start weapon's id, because the requests act on the piece the
        // store gives a new role.
        piece.m_id = ItemStore::kStartWeapon;
        piece.m_max_hole = 2;
        // Pairs of hole and coin price: hole 1 costs 100, hole 2 costs 20000, which is priced
        // beyond the role's coins on purpose for the refusal in the punching test.
        piece.m_hole_coin = "1,100;2,20000";
        piece.m_hole_prop = "1,1";
        TableWriter e;
        piece.SavePublicData(e);
        data.equipment->LoadBytes(e.Take());
        TableWriter s;
        for (int id : {kGem, kNextGem}) {
            StoneDef row;
            row.m_id = id;
            row.m_type = 1;
            // kGem composes into kNextGem; the 0 on kNextGem ends the chain.
            row.m_compose_id = id == kGem ? kNextGem : 0;
            row.m_compose_coin = 500;
            row.m_unload_coin = 50;
            row.SavePublicData(s);
        }
        data.stones->LoadBytes(s.Take());
        EquipCollectionDef suit;
        suit.m_id = 1;
        suit.m_totalnum = 1;
        // The suit's only piece is the start weapon, so a new role has it complete from the
        // beginning.
        suit.m_content = std::to_string(ItemStore::kStartWeapon);
        TableWriter c;
        suit.SavePublicData(c);
        data.suits->LoadBytes(c.Take());
        // This is the id of the role's own piece, as the store assigned it, not the table id
        // kStartWeapon. Requests name the piece by it.
        weapon = items.Of(kRole).worn.at(5).id();
    }
    // The answer of one request, parsed as Reply; other frames are counted in `pushes`.
    template <class Reply>
    Reply Ask(GameCode request, const google::protobuf::Message& ask, GameCode answer) {
        // Keeps its default values if no answer frame comes, so ret_code and equip_id then read 0,
        // as they do for a refusal.
        Reply reply;
        pushes = 0;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                      else
                                          ++pushes;
                                  }));
        return reply;
    }
    // The weapon and the puncher are fixed, so a test varies only the hole. The reply's ret_code
    // is 1 on success and 0 on refusal, unlike the four-power replies, where 0 is success.
    ProtoNetWorkMessage::gs2c_stone_hole Punch(int hole) {
        ProtoNetWorkMessage::c2gs_stone_hole ask;
        ask.set_pos(2);
        ask.set_equip_id(weapon);
        ask.set_hole_id(hole);
        ask.set_item_data_id(kPuncher);
        return Ask<ProtoNetWorkMessage::gs2c_stone_hole>(GameCode::cmd_c2gs_stone_hole, ask,
                                                         GameCode::cmd_gs2c_stone_hole);
    }
    // Op 1 puts kGem into the hole and op 2 takes it out. This reply is judged by its equip_id,
    // which is the weapon's id on success and 0 on refusal.
    ProtoNetWorkMessage::gs2c_stone_inlay Inlay(int op, int hole) {
        ProtoNetWorkMessage::c2gs_stone_inlay ask;
        ask.set_op_type(op);
        ask.set_pos(2);
        ask.set_equip_id(weapon);
        ask.set_hole_id(hole);
        ask.set_stone_data_id(kGem);
        return Ask<ProtoNetWorkMessage::gs2c_stone_inlay>(GameCode::cmd_c2gs_stone_inlay, ask,
                                                          GameCode::cmd_gs2c_stone_inlay);
    }
    // Drops the frames that Gain sends while a test stocks the bag, so they do not reach pushes.
    static void Quiet(int, const google::protobuf::Message&) {}

    ItemStore items;
    DevServer::GemComposeData data;
    // Takes data and items, so both must be declared above it.
    GemComposeServer server{data, items};
    std::int64_t weapon = 0;
    int pushes = 0;
};

TEST_F(GemComposeServerTest, Punching_TakesThePuncherAndTheCoinsInOrderOfHoles) {
    EXPECT_EQ(Punch(1).ret_code(), 0) << "no puncher";
    // Three punchers, so that after one is spent the two left can show that a refused punch takes
    // none.
    ASSERT_TRUE(items.Gain(kRole, kPuncher, 3, Quiet));
    EXPECT_EQ(Punch(2).ret_code(), 0) << "holes open in order";
    const auto opened = Punch(1);
    EXPECT_EQ(opened.ret_code(), 1);
    EXPECT_EQ(opened.hole().hole_id(), 1);
    EXPECT_EQ(opened.hole().type(), 1);
    EXPECT_EQ(items.BagCount(kRole, kPuncher), 2);
    // Only the 100 coins of hole 1 are gone: the two refusals before it cost nothing.
    EXPECT_EQ(items.Money(kRole, ItemStore::kCoins), ItemStore::kStartCoins - 100);
    EXPECT_EQ(Punch(2).ret_code(), 0) << "20000 coins are more than the role has";
    EXPECT_EQ(items.BagCount(kRole, kPuncher), 2) << "a refusal takes nothing";
}

TEST_F(GemComposeServerTest, InlayAndTakeOff_MoveTheGemBetweenBagAndHole) {
    // The gem needs an open hole, and opening it costs one puncher and 100 coins, which count in
    // the final sum.
    ASSERT_TRUE(items.Gain(kRole, kPuncher, 1, Quiet));
    ASSERT_EQ(Punch(1).ret_code(), 1);
    EXPECT_EQ(Inlay(1, 1).equip_id(), 0) << "no gem in the bag";
    ASSERT_TRUE(items.Gain(kRole, kGem, 1, Quiet));
    const auto in = Inlay(1, 1);
    EXPECT_EQ(in.equip_id(), weapon);
    EXPECT_EQ(in.hole().stone_data_id(), kGem);
    EXPECT_EQ(items.BagCount(kRole, kGem), 0);
    EXPECT_EQ(Inlay(1, 1).equip_id(), 0) << "a filled hole takes no second gem";
    const auto off = Inlay(2, 1);
    EXPECT_EQ(off.equip_id(), weapon);
    EXPECT_EQ(off.hole().stone_data_id(), 0);
    EXPECT_EQ(items.BagCount(kRole, kGem), 1);
    // 100 for the punch and 50 for taking the gem out; putting it in was free.
    EXPECT_EQ(items.Money(kRole, ItemStore::kCoins), ItemStore::kStartCoins - 100 - 50);
}

TEST_F(GemComposeServerTest, Compound_ThreeGemsAndTheCoinOrNothing) {
    // Type 0 makes one gem from three; type 1 repeats that while the stack still holds three.
    const auto compound = [&](int type) {
        ProtoNetWorkMessage::c2gs_stone_compose ask;
        ask.set_item_data_id(kGem);
        ask.set_compose_type(type);
        return Ask<ProtoNetWorkMessage::gs2c_stone_compose>(GameCode::cmd_c2gs_stone_compose, ask,
                                                            GameCode::cmd_gs2c_stone_compose)
            .ret();
    };
    // Seven gems leave 4 after the single compound, and the one-key compound then finds one more
    // three and leaves 1.
    ASSERT_TRUE(items.Gain(kRole, kGem, 7, Quiet));
    EXPECT_EQ(compound(0), GemComposeServer::kComposed);
    EXPECT_EQ(items.BagCount(kRole, kGem), 4);
    EXPECT_EQ(items.BagCount(kRole, kNextGem), 1);
    EXPECT_EQ(compound(1), GemComposeServer::kComposed) << "one-key: as many threes as the stack holds";
    EXPECT_EQ(items.BagCount(kRole, kGem), 1);
    // Two compounds at 500 coins each: the one-key request pays for each gem made, not once for
    // the request.
    EXPECT_EQ(items.Money(kRole, ItemStore::kCoins), ItemStore::kStartCoins - 1000);
    // One gem is left, fewer than the three needed, so the answer is 0.
    EXPECT_EQ(compound(0), 0);
}

TEST_F(GemComposeServerTest, Suits_CollectedFromTheRolesItemsAndActivatedOnce) {
    ProtoNetWorkMessage::c2gs_equip_suit_infos ask;
    const auto list = Ask<ProtoNetWorkMessage::gs2c_equip_suit_infos>(
        GameCode::cmd_c2gs_equip_suit_infos, ask, GameCode::cmd_gs2c_equip_suit_infos);
    ASSERT_EQ(list.data_size(), 1);
    // State 1 is a suit that is collected but not yet activated; activation moves it to 2.
    EXPECT_EQ(list.data(0).state(), 1);
    ProtoNetWorkMessage::c2gs_equip_suit_activate activate;
    activate.set_id(1);
    const auto once = Ask<ProtoNetWorkMessage::gs2c_equip_suit_activate>(
        GameCode::cmd_c2gs_equip_suit_activate, activate, GameCode::cmd_gs2c_equip_suit_activate);
    EXPECT_EQ(once.ret_code(), 1);
    EXPECT_EQ(once.data().state(), 2);
    // The same request again is refused with 0, since the suit is already in state 2.
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_equip_suit_activate>(
                  GameCode::cmd_c2gs_equip_suit_activate, activate, GameCode::cmd_gs2c_equip_suit_activate)
                  .ret_code(),
              0);
}

}  // namespace
