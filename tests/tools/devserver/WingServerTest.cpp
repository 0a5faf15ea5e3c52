/*
 * Checks wearing wing pieces, training the wing and learning talents, using small tables written
 * in SetUp. WingServer handles the requests and takes their cost from the role's bag in ItemStore,
 * so the tests compare both the reply and what the bag still holds. Ask sends a request and
 * decodes the one kind of answer the test wants, and Train wraps it for wing training. The tables
 * are filled after the server is built on them, and one test adds its pieces later still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStore.h"
#include "WingServer.h"
#include "config/TableWriter.h"
#include "config/tables/WingsTitlesFashion.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::WingServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 9;

class WingServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter w;
        // Two rows are enough for one step up. Wing 1001 takes two trainings of 10 to reach its
        // 20, while 1002 needs 100, so the starting feathers run out long before its next id,
        // 1003, which has no row here.
        for (int id : {1001, 1002}) {
            WingDef row;
            row.m_id = id;
            row.m_cost_coin = 1000;
            // Each entry is an item id and a count. The first wing costs 2 feathers and 1 stone,
            // the second 2 feathers only.
            row.m_cost_item = id == 1001 ? "20100001,2;20100002,1" : "20100001,2";
            row.m_add_pray = 10;
            row.m_level_pray = id == 1001 ? 20 : 100;
            row.m_next_id = id + 1;
            row.m_quality = 1;
            row.m_level = id - 1000;
            row.SavePublicData(w);
        }
        data.wings->LoadBytes(w.Take());
        TableWriter t;
        // Both talents share group 1, which makes 101 the first of the chain and 102 the one after
        // it.
        for (int id : {101, 102}) {
            TalentDef row;
            row.m_iD = id;
            row.m_giftGroup = 1;
            row.m_consume = "20100002,1";
            row.SavePublicData(t);
        }
        data.talents->LoadBytes(t.Take());
    }
    // Keeps the last frame with the wanted code and ignores the others; without one, the reply
    // stays at its defaults. EXPECT is used because ASSERT cannot return from a function that
    // yields a value.
    template <class Reply>
    Reply Ask(GameCode request, const google::protobuf::Message& ask, GameCode answer) {
        Reply reply;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        return reply;
    }
    ProtoNetWorkMessage::gs2c_wing_train Train() {
        ProtoNetWorkMessage::c2gs_wing_train ask;
        ask.set_type(1);
        return Ask<ProtoNetWorkMessage::gs2c_wing_train>(GameCode::cmd_c2gs_wing_train, ask,
                                                         GameCode::cmd_gs2c_wing_train);
    }

    DevServer::WingData data;
    ItemStore items;
    WingServer server{data, items};
};

// A piece is worn only when the role's wing is as high as it needs; one above stays in the bag.
TEST_F(WingServerTest, APieceIsWornOnlyWithTheWingItNeeds) {
    TableWriter w;
    // The need reads stage;level. Against a wing at 1;1, the second piece fails on the stage alone
    // and the third on the level alone.
    const struct {
        int id;
        const char* need;
        int ret;
    } cases[] = {
        {71100001, "1;1", 0}, {71100002, "2;1", WingServer::kShort}, {71100003, "1;2", WingServer::kShort}};
    for (const auto& c : cases) {
        WingEquipmentDef row;
        row.m_id = c.id;
        row.m_place = 1;
        row.m_wingRequirement = c.need;
        row.SavePublicData(w);
    }
    data.pieces->LoadBytes(w.Take());
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);  // wing 1001: stage 1, level 1
    for (const auto& c : cases) {
        const auto frames = items.Add(kRole, c.id, 1);
        ASSERT_EQ(frames.size(), 1u) << c.id;
        ProtoNetWorkMessage::gs2c_bag_add_item added;
        ASSERT_TRUE(added.ParseFromString(frames[0].body));
        ProtoNetWorkMessage::c2gs_wing_equip_on ask;
        // A piece is put on by its place in the bag, not by its item id, so the index comes from
        // the frame that added it.
        ask.set_index(added.add_item().index());
        const auto reply = Ask<ProtoNetWorkMessage::gs2c_wing_equip_on>(GameCode::cmd_c2gs_wing_equip_on, ask,
                                                                        GameCode::cmd_gs2c_wing_equip_on);
        EXPECT_EQ(reply.ret_code(), c.ret) << c.id;
        // A worn piece leaves the bag; a refused one must still be there.
        EXPECT_EQ(items.BagCount(kRole, c.id), c.ret == 0 ? 0 : 1) << c.id;
    }
}

TEST_F(WingServerTest, TrainingSpendsTheBagUntilItRunsOut) {
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);
    EXPECT_EQ(property.wing(), 1001);
    EXPECT_EQ(items.BagCount(kRole, WingServer::kFeather), WingServer::kStartFeathers);
    // 10 feathers and 3 stones: two trainings reach 1002, three more on feathers alone, then short.
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 6; ++i) {
        const auto reply = Train();
        // Packs wing and progress into one number: 1001 with 10 becomes 100110. The second
        // training fills the 20, so the wing turns to 1002 with progress 0, giving 100200.
        seen.emplace_back(reply.ret_code(), reply.wing() * 100 + reply.value());
    }
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<int, int>>{
            {0, 100110}, {0, 100200}, {0, 100210}, {0, 100220}, {0, 100230}, {WingServer::kShort, 100230}}));
    // Five trainings at 2 feathers use up all 10. The sixth is refused and changes neither wing
    // nor progress.
    EXPECT_EQ(items.BagCount(kRole, WingServer::kFeather), 0);
}

TEST_F(WingServerTest, TalentsGoInChainOrderAndPayFromTheBag) {
    ProtoNetWorkMessage::c2gs_talent_level_up ask;
    // 102 is asked for before 101 is learned, so it is refused as out of turn.
    ask.set_talent_id(102);
    auto reply = Ask<ProtoNetWorkMessage::gs2c_talent_level_up>(GameCode::cmd_c2gs_talent_level_up, ask,
                                                                GameCode::cmd_gs2c_talent_level_up);
    EXPECT_EQ(reply.ret_code(), WingServer::kNotNext);
    ask.set_talent_id(101);
    reply = Ask<ProtoNetWorkMessage::gs2c_talent_level_up>(GameCode::cmd_c2gs_talent_level_up, ask,
                                                           GameCode::cmd_gs2c_talent_level_up);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.talent().level1(), 101);
    // One stone went for 101, and the refused 102 cost nothing.
    EXPECT_EQ(items.BagCount(kRole, WingServer::kWingStone), WingServer::kStartStones - 1);
}

}  // namespace
