/*
 * Drives FourImagesServer through serialized requests, with a four-row table and an ItemStore held
 * in memory, and checks the reply codes, the pushed frames and where each item ends up. The
 * request helpers build a message and hand it to Ask, which passes it to server.Handle and
 * separates the one expected reply from the other frames. Each test starts with Info(), because a
 * role's first info request grants the items 101 and 201 that the later steps equip, change or
 * decompose. Bag and Describe then show the state from both sides, the bag and the positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FourImagesServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using DevServer::FourImagesServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
// The item id that both pays for a change and comes out of a decompose, so one bag count shows
// either effect.
constexpr int kEssence = 900;

int Code(GameCode c) {
    return static_cast<int>(c);
}

// Types 1 and 2, levels 1 and 2: id = 100 * type + level; level 1 changes at 60 % for two
// essences; each level yields 3 * level essences, bound.
class FourImagesServerTest : public ::testing::Test {
protected:
    // The server member is already constructed when this runs, so the rows are loaded into the
    // table object that data holds instead of replacing it.
    void SetUp() override {
        TableWriter w;
        for (int type : {1, 2})
            for (int level : {1, 2}) {
                FourPowerDef row;
                row.m_itemID = 100 * type + level;
                row.m_tpye = type;
                row.m_level = level;
                // Level 1 points to the level above it, 101 to 102 and 201 to 202. Level 2 has 0,
                // the end of the chain, which makes Change(102) a refusal.
                row.m_nextID = level == 1 ? row.m_itemID + 1 : 0;
                row.m_if_sublimation = 1;
                row.m_success_rate = 6000;
                row.m_sublimation_consume = std::to_string(kEssence) + ",2";
                // Item, count and bound flag: type 1 level 2 gives "900,6,1".
                row.m_decompose = std::to_string(kEssence) + "," + std::to_string(3 * level) + ",1";
                row.SavePublicData(w);
            }
        data.rows->LoadBytes(w.Take());
    }
    // The reply's code, the other frame ids in `pushes`.
    template <class Request, class Reply>
    int Ask(GameCode ask, GameCode answer, const Request& message, Reply* reply = nullptr) {
        // Stays -1 when no answer frame comes, so a missing reply cannot pass for the success code
        // 0.
        int code = -1;
        // Cleared for each request, so a test must look at pushes before it asks again.
        pushes.clear();
        EXPECT_TRUE(server.Handle(kRole, Code(ask), message.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id != Code(answer)) {
                                          pushes.push_back(id);
                                          return;
                                      }
                                      Reply r;
                                      // The callback gets only the base Message; going through
                                      // bytes turns it into the concrete Reply without a cast.
                                      r.ParseFromString(m.SerializeAsString());
                                      // Chosen at compile time for each Reply. A reply without a
                                      // ret_code gives 0, which then means only that the answer
                                      // arrived.
                                      if constexpr (requires { r.ret_code(); })
                                          code = r.ret_code();
                                      else
                                          code = 0;
                                      if (reply)
                                          *reply = r;
                                  }));
        return code;
    }
    ProtoNetWorkMessage::gs2c_four_power_info Info() {
        ProtoNetWorkMessage::gs2c_four_power_info info;
        Ask(GameCode::cmd_c2gs_four_power_info, GameCode::cmd_gs2c_four_power_info,
            ProtoNetWorkMessage::c2gs_four_power_info(), &info);
        return info;
    }
    int Equip(int part, int position, int id) {
        ProtoNetWorkMessage::c2gs_four_power_equip ask;
        ask.set_part(part);
        ask.set_position(position);
        ask.set_four_power_id(id);
        // Reply has to be named here: with the reply pointer left at its default there is nothing
        // to deduce it from, while Info() passes &info.
        return Ask<ProtoNetWorkMessage::c2gs_four_power_equip, ProtoNetWorkMessage::gs2c_four_power_equip>(
            GameCode::cmd_c2gs_four_power_equip, GameCode::cmd_gs2c_four_power_equip, ask);
    }
    int TakeOff(int part, int position) {
        ProtoNetWorkMessage::c2gs_four_power_unequip ask;
        ask.set_part(part);
        ask.set_position(position);
        return Ask<ProtoNetWorkMessage::c2gs_four_power_unequip,
                   ProtoNetWorkMessage::gs2c_four_power_unequip>(GameCode::cmd_c2gs_four_power_unequip,
                                                                 GameCode::cmd_gs2c_four_power_unequip, ask);
    }
    int Change(int id) {
        ProtoNetWorkMessage::c2gs_four_power_level ask;
        ask.set_four_power_id(id);
        return Ask<ProtoNetWorkMessage::c2gs_four_power_level, ProtoNetWorkMessage::gs2c_four_power_level>(
            GameCode::cmd_c2gs_four_power_level, GameCode::cmd_gs2c_four_power_level, ask);
    }
    // Takes pairs of id and count; an empty list still sends a request, one with no entries.
    int Decompose(const std::vector<std::pair<int, int>>& entries) {
        ProtoNetWorkMessage::c2gs_four_power_decompose ask;
        for (const auto& [id, num] : entries) {
            auto* e = ask.add_decomposes();
            e->set_four_power_id(id);
            e->set_num(num);
        }
        return Ask<ProtoNetWorkMessage::c2gs_four_power_decompose,
                   ProtoNetWorkMessage::gs2c_four_power_decompose>(
            GameCode::cmd_c2gs_four_power_decompose, GameCode::cmd_gs2c_four_power_decompose, ask);
    }
    // Counts the bag alone: an item that sits in a position is not included.
    int Bag(int id) { return items.BagCount(kRole, id); }

    DevServer::FourImagesData data;
    ItemStore items;
    // Built from data and items, so it must stay declared after them: members are constructed in
    // declaration order and destroyed in reverse.
    FourImagesServer server{data, items};
    std::vector<int> pushes;
};

TEST_F(FourImagesServerTest, Info_TenPartsOfFourAndTheFirstLevelOfEachTypeGrantedOnce) {
    const auto info = Info();
    ASSERT_EQ(info.infos_size(), 10);
    for (int p = 0; p < 10; ++p) {
        // Parts and positions count from 1 while the repeated fields count from 0, so infos(3)
        // below is position 4. An id of 0 marks an empty position.
        EXPECT_EQ(info.infos(p).part(), p + 1);
        ASSERT_EQ(info.infos(p).infos_size(), 4);
        EXPECT_EQ(info.infos(p).infos(3).position(), 4);
        EXPECT_EQ(info.infos(p).infos(3).four_power_id(), 0);
    }
    EXPECT_EQ(pushes.size(), 2u);  // a new cell for each granted item
    EXPECT_EQ(Bag(101), 1);
    EXPECT_EQ(Bag(201), 1);
    // A second request must not grant again, or the count of 101 would rise to 2.
    Info();
    EXPECT_EQ(Bag(101), 1);
}

TEST_F(FourImagesServerTest, EquipAndTakeOff_MoveTheItemBetweenBagAndPositionWithPushes) {
    Info();
    EXPECT_EQ(Equip(3, 2, 101), 0);
    EXPECT_FALSE(pushes.empty());
    EXPECT_EQ(Bag(101), 0);
    EXPECT_EQ(server.Describe(kRole), "3:2=101");
    // Indexes 2 and 1 are part 3, position 2.
    EXPECT_EQ(Info().infos(2).infos(1).four_power_id(), 101);

    // Refusals change nothing.
    EXPECT_EQ(Equip(3, 3, 101), FourImagesServer::kNotInBag);
    // Puts 102 in the bag so that the next refusal comes from its type: 101, also type 1, already
    // sits in part 3.
    items.Gain(kRole, 102, 1, [](int, const google::protobuf::Message&) {});
    EXPECT_EQ(Equip(3, 3, 102), FourImagesServer::kSameType);
    // Part 11 is past the ten parts and position 0 is before the first. Taking off from the empty
    // position 3:1 gives the same code.
    EXPECT_EQ(Equip(11, 1, 201), FourImagesServer::kBadPlace);
    EXPECT_EQ(Equip(3, 0, 201), FourImagesServer::kBadPlace);
    EXPECT_EQ(TakeOff(3, 1), FourImagesServer::kBadPlace);
    EXPECT_EQ(server.Describe(kRole), "3:2=101");

    EXPECT_EQ(TakeOff(3, 2), 0);
    EXPECT_EQ(Bag(101), 1);
    EXPECT_EQ(server.Describe(kRole), "");
}

TEST_F(FourImagesServerTest, TakeOff_WithAFullBagIsCodeOneAndKeepsThePosition) {
    Info();
    // Equipped before the bag is filled, so that 201 is out of the bag and needs room to come
    // back.
    ASSERT_EQ(Equip(1, 1, 201), 0);
    while (items.HasRoom(kRole, 5, 1))
        items.Gain(kRole, 5, 1, [](int, const google::protobuf::Message&) {});
    // The refusal has to leave 201 in its position; clearing that first would lose the item, as
    // the bag cannot take it.
    EXPECT_EQ(TakeOff(1, 1), FourImagesServer::kFull);
    EXPECT_EQ(server.Describe(kRole), "1:1=201");
}

TEST_F(FourImagesServerTest, Change_PaysTheCostAndSucceedsByTheRoll) {
    Info();
    EXPECT_EQ(Change(101), FourImagesServer::kChangeShort);
    // Four essences pay for exactly two tries at two each, one that fails and one that succeeds.
    items.Gain(kRole, kEssence, 4, [](int, const google::protobuf::Message&) {});
    // A roll of 7000 is above the row's rate of 6000, so the change fails: the two essences are
    // spent but 101 stays.
    server.SetChangeRoll(7000);
    EXPECT_EQ(Change(101), FourImagesServer::kChangeFailed);
    EXPECT_EQ(Bag(kEssence), 2);
    EXPECT_EQ(Bag(101), 1);
    // A roll equal to the rate still succeeds, so this pins the inclusive edge of the comparison.
    server.SetChangeRoll(6000);
    EXPECT_EQ(Change(101), 0);
    EXPECT_EQ(Bag(kEssence), 0);
    EXPECT_EQ(Bag(101), 0);
    EXPECT_EQ(Bag(102), 1);
    EXPECT_EQ(Change(102), FourImagesServer::kChangeNoRow);
}

TEST_F(FourImagesServerTest, Decompose_TakesTheItemsAndGivesTheSummedYields) {
    Info();
    items.Gain(kRole, 102, 1, [](int, const google::protobuf::Message&) {});
    // Only one 101 is in the bag, so asking for two is refused whole and the one stays.
    EXPECT_EQ(Decompose({{101, 2}}), FourImagesServer::kDecomposeRefused);
    EXPECT_EQ(Decompose({}), FourImagesServer::kDecomposeRefused);
    EXPECT_EQ(Bag(101), 1);
    EXPECT_EQ(Decompose({{101, 1}, {102, 1}, {201, 1}}), 0);
    EXPECT_EQ(Bag(101) + Bag(102) + Bag(201), 0);
    // 101 and 201 are level 1 and give 3 each, 102 is level 2 and gives 6: 12 in all.
    EXPECT_EQ(Bag(kEssence), 3 + 6 + 3);
}

}  // namespace
