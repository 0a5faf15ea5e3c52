/*
 * Runs RuneServer on small tables built in memory, passing requests straight to Handle or
 * SetLevels with a callback in place of the network. The callback sees what the server sends, so
 * the tests can check both the answer and the pushes ahead of it. A role's runes and essences are
 * held by the server and reached through Of, while its coins sit in the ItemStore, so an upgrade
 * has to change both. Held runes are indexed by slot and then by position, both counted from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "ItemStore.h"
#include "RuneServer.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::RuneServer;
using ProtoNetWorkMessage::GameCode;

// Used only as a key: the fixture's server is built without an account store, so no role record
// stands behind it.
constexpr std::int64_t kRole = 5;

class RuneServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter w;
        // Two positions, two levels each; level 1 costs 100 normal, 50 superior, 1000 coin.
        for (int position : {1, 2})
            for (int level : {1, 2}) {
                // Ids are position * 100 + level, and the links chain the levels: 101 points on to
                // 102 and 102 back to 101. A 0 ends the chain at either side, which is how the
                // last level is known.
                Soul_infoDef row;
                row.m_id = position * 100 + level;
                row.m_position = position;
                row.m_level = level;
                row.m_pre_id = level == 2 ? row.m_id - 1 : 0;
                row.m_next_id = level == 1 ? row.m_id + 1 : 0;
                row.m_consume = "80000021,100;80000022,50;80000001,1000";
                row.SavePublicData(w);
            }
        data.runes->LoadBytes(w.Take());
    }
    // Sends one upgrade request and returns the error code of the answer. The type is the position
    // of the rune within the slot. Handle must return true for refused upgrades too, since a
    // refusal is still an answered request. Pass ids to collect the ids of the messages sent, in
    // order.
    int Upgrade(int slot, int type, std::vector<int>* ids = nullptr) {
        ProtoNetWorkMessage::c2gs_upgrade_rune ask;
        ask.set_slot(slot);
        ask.set_type(type);
        ProtoNetWorkMessage::gs2c_upgrade_rune reply;
        // Success is code 0, so the reply starts at -1 to keep a missing answer from passing as
        // one.
        reply.set_errorcode(-1);
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_upgrade_rune),
                                  ask.SerializeAsString(), [&](int id, const google::protobuf::Message& m) {
                                      if (ids)
                                          ids->push_back(id);
                                      if (id == static_cast<int>(GameCode::cmd_gs2c_upgrade_rune))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        return reply.errorcode();
    }

    DevServer::RuneData data;
    ItemStore items;
    // Declared last, since members are built in order and this one takes the two above. The rows
    // are loaded later, in SetUp, yet the server finds them.
    RuneServer server{data, items};
};

TEST_F(RuneServerTest, NewRole_HoldsTheFirstRowOfEachPositionInEverySlot) {
    ProtoNetWorkMessage::gs2c_get_all_runes list;
    ASSERT_TRUE(server.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_get_all_runes), {},
                              [&](int id, const google::protobuf::Message& m) {
                                  EXPECT_EQ(id, static_cast<int>(GameCode::cmd_gs2c_get_all_runes));
                                  list.ParseFromString(m.SerializeAsString());
                              }));
    ASSERT_EQ(list.runes_size(), RuneServer::kSlots);
    for (const auto& slot : list.runes()) {
        // One entry for each position in the table, at level 1 of its chain: 101 and then 201.
        ASSERT_EQ(slot.data_size(), 2);
        EXPECT_EQ(slot.data(0).runeid(), 101);
        EXPECT_EQ(slot.data(1).runeid(), 201);
    }
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);
    EXPECT_EQ(property.normalessence(), RuneServer::kStartNormal);
    EXPECT_EQ(property.superioressence(), RuneServer::kStartSuperior);
}

TEST_F(RuneServerTest, Upgrade_AdvancesAndCharges_ThenRefusesAtFullLevelAndForUnknownRunes) {
    server.Of(kRole);
    items.SetMoney(kRole, ItemStore::kBindCoins, 5000);
    // Read back and not taken as 5000, so the check below is on the difference an upgrade makes.
    const std::int64_t coins = items.Money(kRole, ItemStore::kBindCoins);
    std::vector<int> ids;
    EXPECT_EQ(Upgrade(2, 1, &ids), 0);
    EXPECT_EQ(server.Of(kRole).runes[2][1], 102);
    // The same position in another slot stays at 101: an upgrade touches one slot only.
    EXPECT_EQ(server.Of(kRole).runes[1][1], 101);
    EXPECT_EQ(server.Of(kRole).normal, RuneServer::kStartNormal - 100);
    EXPECT_EQ(server.Of(kRole).superior, RuneServer::kStartSuperior - 50);
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), coins - 1000);
    // The essences go out as player properties before the answer.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), static_cast<int>(GameCode::cmd_gs2c_player_single_property)),
              2);
    // The answer comes last, when the essences and the rune have already changed.
    EXPECT_EQ(ids.back(), static_cast<int>(GameCode::cmd_gs2c_upgrade_rune));
    // Position 1 of slot 2 now holds 102, whose next id is 0, so nothing is left to advance to.
    EXPECT_EQ(Upgrade(2, 1), RuneServer::kFull);
    EXPECT_EQ(Upgrade(2, 9), RuneServer::kNoRune);
    EXPECT_EQ(Upgrade(7, 1), RuneServer::kNoRune);
    // Of returns a reference to the held state, so this write is what the next upgrade sees. 10 is
    // under the 50 a step costs, and the refused upgrade must leave the rune at 101.
    server.Of(kRole).superior = 10;
    EXPECT_EQ(Upgrade(1, 1), RuneServer::kShortSuperior);
    EXPECT_EQ(server.Of(kRole).runes[1][1], 101);
}

TEST_F(RuneServerTest, Upgrade_OfASlotAboveTheRolesLevelIsCodeFour) {
    DevServer::AccountStore store;
    ASSERT_TRUE(store.Open(""));
    std::int64_t user = 0;
    store.Login("low", "sign", user);
    DevServer::Role made;
    made.userId = user;
    made.serverId = 1;
    made.name = "Low";
    made.level = 10;
    const auto role = store.CreateRole(made);
    ASSERT_TRUE(role);
    TableWriter w;
    // Slot 1 opens at level 1 and slot 2 at level 20; the role made above is level 10 and so
    // stands between them.
    for (int slot : {1, 2}) {
        Soul_unlockDef row;
        row.m_id = slot;
        row.m_level = slot == 1 ? 1 : 20;
        row.SavePublicData(w);
    }
    data.slots->LoadBytes(w.Take());
    // A second server that also gets the account store, from which it learns the role's level.
    RuneServer gated{data, items, &store};
    gated.Of(role->playerId);
    items.SetMoney(role->playerId, ItemStore::kBindCoins, 5000);
    // The fixture's Upgrade speaks to the other server and to kRole, so this test needs its own.
    // The code stays -1 if no answer comes.
    const auto upgrade = [&](int slot) {
        ProtoNetWorkMessage::c2gs_upgrade_rune ask;
        ask.set_slot(slot);
        ask.set_type(1);
        int code = -1;
        gated.Handle(role->playerId, static_cast<int>(GameCode::cmd_c2gs_upgrade_rune),
                     ask.SerializeAsString(), [&](int id, const google::protobuf::Message& m) {
                         ProtoNetWorkMessage::gs2c_upgrade_rune reply;
                         if (id == static_cast<int>(GameCode::cmd_gs2c_upgrade_rune) &&
                             reply.ParseFromString(m.SerializeAsString()))
                             code = reply.errorcode();
                     });
        return code;
    };
    EXPECT_EQ(upgrade(2), RuneServer::kLocked);
    EXPECT_EQ(gated.Of(role->playerId).runes[2][1], 101);
    // The same role with the same money succeeds in the open slot, which shows that the level
    // alone held back slot 2.
    EXPECT_EQ(upgrade(1), 0);
}

// A slot set to levels holds those rows, the list goes out again with them; a level or slot the
// table lacks changes nothing.
TEST_F(RuneServerTest, SetLevels_HoldsTheRowsOfThoseLevels_AndSendsTheList) {
    std::vector<int> sent;
    ProtoNetWorkMessage::gs2c_get_all_runes list;
    const auto send = [&](int id, const google::protobuf::Message& m) {
        sent.push_back(id);
        list.ParseFromString(m.SerializeAsString());
    };
    // The list gives one level for each position in order: position 1 goes to level 2, row 102,
    // and position 2 to level 1, row 201.
    ASSERT_TRUE(server.SetLevels(kRole, 3, {2, 1}, send));
    ASSERT_EQ(sent, std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_get_all_runes)});
    EXPECT_EQ(server.Of(kRole).runes[3][1], 102);
    EXPECT_EQ(server.Of(kRole).runes[3][2], 201);
    EXPECT_EQ(server.Of(kRole).runes[1][1], 101);
    ASSERT_EQ(list.runes_size(), RuneServer::kSlots);
    // Entries of the list count from 0, so index 2 is slot 3.
    EXPECT_EQ(list.runes(2).data(0).runeid(), 102);

    sent.clear();
    // Position 1 could take level 1, but level 3 has no row for position 2, so the whole request
    // is dropped and slot 3 keeps 102. The next two calls fail on the slot and on a third level
    // where the table has two positions.
    EXPECT_FALSE(server.SetLevels(kRole, 3, {1, 3}, send));
    EXPECT_FALSE(server.SetLevels(kRole, 9, {1}, send));
    EXPECT_FALSE(server.SetLevels(kRole, 3, {1, 1, 1}, send));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(server.Of(kRole).runes[3][1], 102);
}

// Each career's role holds its own kind of attack rune, so the rune page names one attack for its
// line and its totals; the other positions are the same for all.
TEST_F(RuneServerTest, NewRole_HoldsItsOwnCareersAttackRune) {
    DevServer::RuneData byCareer;
    TableWriter w;
    // Three kinds share position 4, with ids such as 4000 + 4 * 10 + 1 = 4041, so position alone
    // can't pick the row; the type has to match the career.
    for (int kind : {4, 5, 6})
        for (int level : {1, 2}) {
            Soul_infoDef row;
            row.m_id = 4000 + kind * 10 + level;
            row.m_type = kind;
            row.m_position = 4;
            row.m_level = level;
            row.m_pre_id = level == 2 ? row.m_id - 1 : 0;
            row.m_next_id = level == 1 ? row.m_id + 1 : 0;
            row.SavePublicData(w);
        }
    // A row in another position that has a single kind, so roles of all three careers must get it.
    Soul_infoDef life;
    life.m_id = 101;
    life.m_type = 1;
    life.m_position = 1;
    life.m_level = 1;
    life.SavePublicData(w);
    byCareer.runes->LoadBytes(w.Take());
    DevServer::AccountStore store;
    ASSERT_TRUE(store.Open(""));
    std::int64_t user = 0;
    store.Login("careers", "sign", user);
    RuneServer careers{byCareer, items, &store};
    const struct {
        int career;
        int attackRune;
    } cases[] = {{1, 4041}, {2, 4051}, {3, 4061}};
    for (const auto& c : cases) {
        DevServer::Role made;
        made.userId = user;
        made.serverId = 1;
        made.name = "Career" + std::to_string(c.career);
        made.career = c.career;
        made.level = 60;
        const auto role = store.CreateRole(made);
        ASSERT_TRUE(role);
        // Slots run from 1 up to and including kSlots.
        for (int slot = 1; slot <= RuneServer::kSlots; ++slot) {
            EXPECT_EQ(careers.Of(role->playerId).runes[slot][4], c.attackRune) << c.career;
            EXPECT_EQ(careers.Of(role->playerId).runes[slot][1], 101) << c.career;
        }
    }
    // A role the store does not know keeps the table's first attack kind.
    EXPECT_EQ(careers.Of(999).runes[1][4], 4041);
}

}  // namespace
