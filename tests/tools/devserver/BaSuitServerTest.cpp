/*
 * Drives the suit server through its request handler against two tables built in memory, then
 * checks both the replies and the bag and suits left behind. The fixture writes the tables and
 * start pieces first and only then has the server fill the role's property, after which the start
 * pieces are found in the bag. Requests are serialized as a client would send them, and every
 * pushed message id is logged, so a test can also prove that nothing extra was sent. Server and
 * tests share one item store, which lets bag cells, uuids and counts be read directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaSuitServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::BaSuitServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
// The recipe and recover strings in SetUp spell out the shard and ring ids as text, so a change
// here has to be made there too.
constexpr int kHelmet = 8081003, kWarHelmet = 8081013, kRing = 8081008, kShard = 8080801;

class BaSuitServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter w;
        // Both helmets share place 3 so that one can displace the other; the ring's place 8
        // differs.
        for (auto [id, place] : {std::pair{kHelmet, 3}, {kWarHelmet, 3}, {kRing, 8}}) {
            BaEquipmentDef row;
            row.m_id = id;
            row.m_place = place;
            row.m_type = 1;
            // Two shards per piece: breaking both helmets yields 4, exactly what the recipe below
            // consumes.
            row.m_baEquipRecover = "8080801,2,0";
            row.SavePublicData(w);
        }
        data.pieces->LoadBytes(w.Take());
        TableWriter r;
        BaEquipComposeDef recipe;
        recipe.m_id = 1;
        recipe.m_type = 1;
        recipe.m_consume = "8080801,4,0";
        recipe.m_award = "8081008,1,1";
        recipe.SavePublicData(r);
        data.recipes->LoadBytes(r.Take());
        data.startPieces = {kHelmet, kWarHelmet};
        ProtoNetWorkMessage::gs2c_player_property property;
        // Called for its effect on the bag, not for the message: the tables and start pieces must
        // be set before it.
        server.FillProperty(kRole, property);
    }
    // Sends one request and returns the answer of the given id. The sink sees only the base
    // message type, so the answer is copied into Reply by serializing and parsing. If no such
    // answer comes, Reply stays default-constructed.
    template <class Reply>
    Reply Ask(GameCode request, const google::protobuf::Message& ask, GameCode answer) {
        Reply reply;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      // Logged before the filter, so unexpected pushes show up as
                                      // well; the log runs on across all requests of a test.
                                      ids.push_back(id);
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        return reply;
    }
    int On(int index, int part) {
        ProtoNetWorkMessage::c2gs_ba_equip_on ask;
        ask.set_index(index);
        ask.set_part(part);
        return Ask<ProtoNetWorkMessage::gs2c_ba_equip_on>(GameCode::cmd_c2gs_ba_equip_on, ask,
                                                          GameCode::cmd_gs2c_ba_equip_on)
            .ret_code();
    }
    std::int64_t Uid(int cell) { return items.Of(kRole).bag.at(cell).id(); }
    // Gives -1 when the role's bag holds no such item.
    int Cell(int itemId) {
        for (const auto& [cell, item] : items.Of(kRole).bag)
            if (item.item_id() == itemId)
                return cell;
        return -1;
    }

    DevServer::BaSuitData data;
    ItemStore items;
    // Members are built in declaration order, so this must stay below data and items.
    BaSuitServer server{data, items};
    std::vector<int> ids;
};

TEST_F(BaSuitServerTest, ASwapKeepsEachPiecesUuid_OnAndOffMoveSilently) {
    const int helmetCell = Cell(kHelmet), warCell = Cell(kWarHelmet);
    ASSERT_GE(helmetCell, 0);
    ASSERT_GE(warCell, 0);
    const std::int64_t helmet = Uid(helmetCell), war = Uid(warCell);
    EXPECT_EQ(On(helmetCell, 3), 0);
    EXPECT_EQ(On(warCell, 3), 0);
    // The first helmet takes the freed cell with its own uuid; no bag push for either move.
    EXPECT_EQ(items.Of(kRole).bag.at(warCell).item_id(), kHelmet);
    EXPECT_EQ(Uid(warCell), helmet);
    // Indexed by the piece's type (1), then by slot (3).
    EXPECT_EQ(server.Of(kRole).suits[1][3].uid, war);
    // Checked before the take-off request, which would add ids of its own.
    EXPECT_EQ(ids, (std::vector<int>{32331, 32331}));
    ProtoNetWorkMessage::c2gs_ba_equip_down down;
    down.set_type(1);
    down.set_part(3);
    const auto off = Ask<ProtoNetWorkMessage::gs2c_ba_equip_down>(GameCode::cmd_c2gs_ba_equip_down, down,
                                                                  GameCode::cmd_gs2c_ba_equip_down);
    EXPECT_EQ(off.ret_code(), 0);
    EXPECT_EQ(Uid(off.index()), war);
    EXPECT_TRUE(server.Of(kRole).suits[1].empty());
}

TEST_F(BaSuitServerTest, APieceGoesOnlyIntoASlotOfItsPlace) {
    EXPECT_EQ(On(Cell(kHelmet), 4), BaSuitServer::kBadSlot);
    // Slot 3 would suit a helmet, so the refusal comes from the cell, which holds no piece.
    EXPECT_EQ(On(40, 3), BaSuitServer::kNoRow);
    // Places 8 and 9 share their slots, as do 4 and 10, but the pairs do not mix: 8 into 4 fails.
    for (auto [place, slot, fits] : {std::tuple{8, 9, true},
                                     {9, 8, true},
                                     {4, 10, true},
                                     {10, 4, true},
                                     {8, 4, false},
                                     {3, 3, true},
                                     {3, 9, false}})
        EXPECT_EQ(BaSuitServer::Fits(place, slot), fits) << place << " " << slot;
}

TEST_F(BaSuitServerTest, DecomposeAndComposeGoThroughTheBagsPushes) {
    ProtoNetWorkMessage::c2gs_ba_equip_decompose ask;
    ask.add_indexes(Cell(kHelmet));
    ask.add_indexes(Cell(kWarHelmet));
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_ba_equip_decompose>(GameCode::cmd_c2gs_ba_equip_decompose, ask,
                                                                GameCode::cmd_gs2c_ba_equip_decompose)
                  .ret_code(),
              0);
    EXPECT_EQ(items.BagCount(kRole, kShard), 4);
    EXPECT_EQ(items.BagCount(kRole, kHelmet), 0);
    ProtoNetWorkMessage::c2gs_ba_equip_compose compose;
    compose.set_id(1);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_ba_equip_compose>(GameCode::cmd_c2gs_ba_equip_compose, compose,
                                                              GameCode::cmd_gs2c_ba_equip_compose)
                  .ret_code(),
              0);
    EXPECT_EQ(items.BagCount(kRole, kShard), 0);
    EXPECT_EQ(items.BagCount(kRole, kRing), 1);
    // The first compose spent all 4 shards, so the same request now falls short.
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_ba_equip_compose>(GameCode::cmd_c2gs_ba_equip_compose, compose,
                                                              GameCode::cmd_gs2c_ba_equip_compose)
                  .ret_code(),
              BaSuitServer::kShort);
}

// A piece named twice in one decompose is refused whole: it would pay its fragments twice.
TEST_F(BaSuitServerTest, DecomposeNamingAPieceTwice_IsRefusedAndTakesNothing) {
    ProtoNetWorkMessage::c2gs_ba_equip_decompose ask;
    ask.add_indexes(Cell(kHelmet));
    ask.add_indexes(Cell(kHelmet));
    EXPECT_NE(Ask<ProtoNetWorkMessage::gs2c_ba_equip_decompose>(GameCode::cmd_c2gs_ba_equip_decompose, ask,
                                                                GameCode::cmd_gs2c_ba_equip_decompose)
                  .ret_code(),
              0);
    // Paying for the first mention alone would leave 2 shards and no helmet, so these counts rule
    // out a partly applied request.
    EXPECT_EQ(items.BagCount(kRole, kShard), 0);
    EXPECT_EQ(items.BagCount(kRole, kHelmet), 1);
}

}  // namespace
