/*
 * Drives SamsaraServer by request and reply over tables built in memory: wearing, composing and
 * advancing pieces, converting experience, realm bosses and rebirth. Pieces and materials lie in
 * the ItemStore's bag, while worn pieces, counters and power are held by the server, so a test
 * often looks at both sides after one request. Level, experience, dice and date come through hooks
 * that the tests replace, which makes limits and chances exact. Most requests go through Ask,
 * which records the ids sent so that the order of pushes and answer can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "ItemStore.h"
#include "SamsaraServer.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::SamsaraServer;
using ProtoNetWorkMessage::GameCode;

// No role is created for this id; the level hook set in SetUp answers for it.
constexpr std::int64_t kRole = 9;

class SamsaraServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter steps;
        // Two steps: 1000 leads on to 1001, which has no next. Going up from a step costs 50 of
        // the power that converts bring.
        for (const auto& [id, next] : {std::pair{1000, 1001}, std::pair{1001, 0}}) {
            SamsaraDef row;
            row.m_id = id;
            row.m_next = next;
            row.m_useZSExp = 50;
            row.SavePublicData(steps);
        }
        data.steps->LoadBytes(steps.Take());
        TableWriter pieces;
        // 501 and 502 share place 8, so one can replace the other when worn; 503 has place 1. Item
        // 600 is the material throughout: 3 come back from a decomposed piece and 5 are needed to
        // compose 503.
        for (const auto& [id, place] : {std::pair{501, 8}, std::pair{502, 8}, std::pair{503, 1}}) {
            SamsaraEquipmentDef row;
            row.m_id = id;
            row.m_place = place;
            row.m_level = 1;
            row.m_recover = "600,3,0";
            row.m_compose = id == 503 ? "600,5,1" : "";
            // Only 501 has a successor. Its advance costs 2 of item 600 and succeeds on a roll
            // below 60; 502 is the end of the line.
            if (id == 501) {
                row.m_nextId = 502;
                row.m_advancedConsume = "600,2,0";
                row.m_advancedRate = 60;
            }
            row.SavePublicData(pieces);
        }
        data.pieces->LoadBytes(pieces.Take());
        TableWriter consts;
        // The convert test counts on these values: 10 experience for a point of power, 2 converts
        // and 3 boss challenges.
        for (const auto& [id, value] : {std::pair{183, 10}, std::pair{184, 2}, std::pair{185, 3}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        data.consts->LoadBytes(consts.Take());
        // The step below level 80: the experience a convert or an exchange at 80 spends.
        TableWriter levels;
        PlayerExpDef below;
        below.m_id = 79;
        below.m_exp = "1000";
        below.SavePublicData(levels);
        data.levels->LoadBytes(levels.Take());
        // Fixed at 80, so the step that is paid for is the row with id 79.
        server.m_levelOf = [](std::int64_t) { return 80; };
        // Stands in for the role's experience. The server can ask whether a price could be paid or
        // have it taken; only a call with apply set is written to spent, so a mere question
        // doesn't count as a payment. Setting spendable to false makes the role too poor for any
        // price.
        server.m_spendExp = [this](std::int64_t, std::int64_t exp, bool apply, bool) {
            if (apply && spendable)
                spent.push_back(exp);
            return spendable;
        };
    }
    // Sends a request as kRole and returns the parsed message whose id matches the answer. The ids
    // are cleared first, so afterwards they describe this request alone, pushes and answer in the
    // order they were sent.
    template <class Reply>
    Reply Ask(GameCode request, const google::protobuf::Message& ask, GameCode answer) {
        Reply reply;
        ids.clear();
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      ids.push_back(id);
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        return reply;
    }
    // Adds a piece to the bag and returns the cell it lies in, which is what requests use to name
    // it. With two pieces of the same item it gives the first cell found.
    int PutPiece(int itemId) {
        EXPECT_TRUE(items.Gain(kRole, itemId, 1, [](int, const google::protobuf::Message&) {}));
        for (const auto& [cell, item] : items.Of(kRole).bag)
            if (item.item_id() == itemId)
                return cell;
        return -1;
    }

    DevServer::SamsaraData data;
    ItemStore items;
    DevServer::AccountStore store;
    // Comes after data, items and store because it is built from them.
    SamsaraServer server{data, items, store};
    std::vector<int> ids;
    // The experience the server took, and whether the role holds enough.
    std::vector<std::int64_t> spent;
    bool spendable = true;
};

TEST_F(SamsaraServerTest, WearSwapAndTakeOff_KeepEachUuid) {
    const int a = PutPiece(501);
    // Taken while the piece is still in the bag; once worn it leaves this cell, and its id is the
    // only way to tell that it is the same piece.
    const std::int64_t uuidA = items.Of(kRole).bag[a].id();
    ProtoNetWorkMessage::c2gs_samsara_equip_on on;
    on.set_index(a);
    // Part 9 takes the pieces whose table place is 8; the two numbers are not the same scale.
    on.set_part(9);
    auto reply = Ask<ProtoNetWorkMessage::gs2c_samsara_equip_on>(GameCode::cmd_c2gs_samsara_equip_on, on,
                                                                 GameCode::cmd_gs2c_samsara_equip_on);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(server.Of(kRole).worn[9].id(), uuidA);
    const int b = PutPiece(502);
    const std::int64_t uuidB = items.Of(kRole).bag[b].id();
    // The part is still 9, where 501 is worn, so this request is a swap: 502 goes on and 501 drops
    // into the cell that 502 left.
    on.set_index(b);
    reply = Ask<ProtoNetWorkMessage::gs2c_samsara_equip_on>(GameCode::cmd_c2gs_samsara_equip_on, on,
                                                            GameCode::cmd_gs2c_samsara_equip_on);
    EXPECT_EQ(reply.index(), b);
    EXPECT_EQ(server.Of(kRole).worn[9].id(), uuidB);
    EXPECT_EQ(items.Of(kRole).bag[b].id(), uuidA);
    EXPECT_EQ(items.Of(kRole).bag[b].item_id(), 501);
    // The wrong slot kind is refused.
    on.set_part(3);
    EXPECT_NE((Ask<ProtoNetWorkMessage::gs2c_samsara_equip_on>(GameCode::cmd_c2gs_samsara_equip_on, on,
                                                               GameCode::cmd_gs2c_samsara_equip_on)
                   .ret_code()),
              0);
    // The reply's index names the bag cell that received the piece, and the id there must be the
    // one that was worn.
    ProtoNetWorkMessage::c2gs_samsara_equip_down down;
    down.set_part(9);
    const auto off = Ask<ProtoNetWorkMessage::gs2c_samsara_equip_down>(
        GameCode::cmd_c2gs_samsara_equip_down, down, GameCode::cmd_gs2c_samsara_equip_down);
    EXPECT_EQ(off.ret_code(), 0);
    EXPECT_EQ(items.Of(kRole).bag[off.index()].id(), uuidB);
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);
    // A bare part is left out of the property and not sent as an empty entry.
    EXPECT_EQ(property.samsara_equips_size(), 0);
}

TEST_F(SamsaraServerTest, ComposeAndDecompose_PushTheBagChanges) {
    ProtoNetWorkMessage::c2gs_samsara_equip_compose compose;
    compose.set_samsara_id(503);
    // The bag holds no material yet, so the first attempt must fail.
    EXPECT_NE(
        (Ask<ProtoNetWorkMessage::gs2c_samsara_equip_compose>(
             GameCode::cmd_c2gs_samsara_equip_compose, compose, GameCode::cmd_gs2c_samsara_equip_compose)
             .ret_code()),
        0);
    // Exactly the 5 that the recipe asks for, so a correct charge leaves 0.
    items.Gain(kRole, 600, 5, [](int, const google::protobuf::Message&) {});
    EXPECT_EQ(
        (Ask<ProtoNetWorkMessage::gs2c_samsara_equip_compose>(
             GameCode::cmd_c2gs_samsara_equip_compose, compose, GameCode::cmd_gs2c_samsara_equip_compose)
             .ret_code()),
        0);
    EXPECT_EQ(items.BagCount(kRole, 600), 0);
    EXPECT_EQ(items.BagCount(kRole, 503), 1);
    // At least two bag pushes, for the material and the new piece, besides the answer.
    EXPECT_GE(ids.size(), 3u);
    // The new piece's cell is looked up in the bag, since decompose names pieces by cell and not
    // by item.
    int cell = -1;
    for (const auto& [at, item] : items.Of(kRole).bag)
        if (item.item_id() == 503)
            cell = at;
    ProtoNetWorkMessage::c2gs_samsara_equip_decompose decompose;
    decompose.add_indexes(cell);
    EXPECT_EQ((Ask<ProtoNetWorkMessage::gs2c_samsara_equip_decompose>(
                   GameCode::cmd_c2gs_samsara_equip_decompose, decompose,
                   GameCode::cmd_gs2c_samsara_equip_decompose)
                   .ret_code()),
              0);
    EXPECT_EQ(items.BagCount(kRole, 503), 0);
    // Of the 5 spent on composing, 3 come back.
    EXPECT_EQ(items.BagCount(kRole, 600), 3);
}

// An advance turns the piece into its successor and spends the material; a lost roll spends the
// material and keeps the piece; a piece with no successor, too little material or an empty cell
// is refused with nothing taken.
TEST_F(SamsaraServerTest, Advance_ChangesThePieceOrSaysWhyNot) {
    const auto advance = [&](int cell) {
        ProtoNetWorkMessage::c2gs_samsara_equip_level_up ask;
        ask.set_index(cell);
        return Ask<ProtoNetWorkMessage::gs2c_samsara_equip_level_up>(
                   GameCode::cmd_c2gs_samsara_equip_level_up, ask, GameCode::cmd_gs2c_samsara_equip_level_up)
            .ret_code();
    };
    const int piece = PutPiece(501);
    // No material yet: the refusal comes before any roll and the piece stays.
    EXPECT_EQ(advance(piece), SamsaraServer::kShort);
    EXPECT_EQ(items.BagCount(kRole, 501), 1);
    EXPECT_EQ(advance(40), SamsaraServer::kNoRow) << "an empty cell";
    // Enough for two attempts at 2 each, one to lose and one to win.
    items.Gain(kRole, 600, 4, [](int, const google::protobuf::Message&) {});
    // The roll must be below the rate of 60: 60 itself loses and 59 wins. The lost attempt still
    // costs its 2, so 2 of the 4 remain for the second.
    server.m_roll = [] { return 60; };
    EXPECT_EQ(advance(piece), SamsaraServer::kFailed);
    EXPECT_EQ(items.BagCount(kRole, 501), 1);
    EXPECT_EQ(items.BagCount(kRole, 600), 2);
    server.m_roll = [] { return 59; };
    EXPECT_EQ(advance(piece), 0);
    EXPECT_EQ(items.BagCount(kRole, 501), 0);
    EXPECT_EQ(items.BagCount(kRole, 502), 1);
    EXPECT_EQ(items.BagCount(kRole, 600), 0);
    // The answer follows the bag's pushes, so the client has the new piece when it relists.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), static_cast<int>(GameCode::cmd_gs2c_samsara_equip_level_up));
    EXPECT_GE(ids.size(), 3u);
    // Searched for by item, so the test doesn't depend on whether the successor keeps the old
    // cell.
    int next = -1;
    for (const auto& [at, item] : items.Of(kRole).bag)
        if (item.item_id() == 502)
            next = at;
    // The material is used up as well, yet the answer is kNoRow and not kShort, so the missing
    // successor is found first.
    EXPECT_EQ(advance(next), SamsaraServer::kNoRow) << "the last tier";
    EXPECT_EQ(items.BagCount(kRole, 502), 1);
}

// Each convert pays the step of experience below the role's level for that step's power (1000 at 10
// each: 100), answered before the level the price may drop; a role that cannot pay it is refused.
TEST_F(SamsaraServerTest, ConvertsLevelUpBossAndRealms) {
    const ProtoNetWorkMessage::c2gs_samsara_convert convert;
    const auto ask = [&] {
        return Ask<ProtoNetWorkMessage::gs2c_samsara_convert>(GameCode::cmd_c2gs_samsara_convert, convert,
                                                              GameCode::cmd_gs2c_samsara_convert);
    };
    spendable = false;
    // A refused convert must not use up one of the limited times either.
    EXPECT_NE(ask().ret_code(), 0) << "experience short of the step";
    EXPECT_EQ(server.Of(kRole).converts, 0);
    spendable = true;
    // The first two pass and the third meets the limit of 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ask().ret_code() == 0, i < 2);
    // Two entries, so the third convert took no experience. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(spent, (std::vector<std::int64_t>{1000, 1000}));
    EXPECT_EQ(server.Of(kRole).value, 200);
    // Set by hand to leave a remainder: the step costs 50, so 60 must end as 10, which shows that
    // the rest is kept and not reset.
    server.Of(kRole).value = 60;
    EXPECT_EQ((Ask<ProtoNetWorkMessage::gs2c_samsara_level_up>(GameCode::cmd_c2gs_samsara_level_up,
                                                               ProtoNetWorkMessage::c2gs_samsara_level_up(),
                                                               GameCode::cmd_gs2c_samsara_level_up)
                   .ret_code()),
              0);
    const auto info = Ask<ProtoNetWorkMessage::gs2c_samsara_info>(GameCode::cmd_c2gs_samsara_info,
                                                                  ProtoNetWorkMessage::c2gs_samsara_info(),
                                                                  GameCode::cmd_gs2c_samsara_info);
    EXPECT_EQ(info.samsara_id(), 1001);
    EXPECT_EQ(info.samsara_exp(), 10);
    EXPECT_EQ(info.convert_times(), 2);
    const auto boss = Ask<ProtoNetWorkMessage::gs2c_samsara_copy_info>(
        GameCode::cmd_c2gs_samsara_copy_info, ProtoNetWorkMessage::c2gs_samsara_copy_info(),
        GameCode::cmd_gs2c_samsara_copy_info);
    // No challenge has been made, so the full count of 3 is left.
    EXPECT_EQ(boss.rest_challenge_times(), 3);
    std::vector<int> pushed;
    // Called directly, as no client request reports a fallen boss; the role gets one push at once,
    // and the map shows in the list asked for afterwards.
    server.RealmBossDied(kRole, 884802,
                         [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_EQ(pushed, (std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_samsara_update_activity)}));
    const auto realms = Ask<ProtoNetWorkMessage::gs2c_samsara_activity_info>(
        GameCode::cmd_c2gs_samsara_activity_info, ProtoNetWorkMessage::c2gs_samsara_activity_info(),
        GameCode::cmd_gs2c_samsara_activity_info);
    ASSERT_EQ(realms.dead_map_ids_size(), 1);
    EXPECT_EQ(realms.dead_map_ids(0), 884802);
}

// A realm's boss reads fallen on the day it fell; the next day's realms open with every boss alive,
// whether the role stayed on or came back later.
TEST_F(SamsaraServerTest, AFallenRealmReadsDeadForItsDayOnly) {
    std::int64_t today = 20'000;
    // Holds the variable by reference, so changing today moves the server's date without replacing
    // the hook.
    server.m_today = [&] { return today; };
    const auto dead = [&] {
        const auto realms = Ask<ProtoNetWorkMessage::gs2c_samsara_activity_info>(
            GameCode::cmd_c2gs_samsara_activity_info, ProtoNetWorkMessage::c2gs_samsara_activity_info(),
            GameCode::cmd_gs2c_samsara_activity_info);
        return std::vector<int>(realms.dead_map_ids().begin(), realms.dead_map_ids().end());
    };
    // Swallows the pushes, as only the list is checked here.
    const auto none = [](int, const google::protobuf::Message&) {};
    server.RealmBossDied(kRole, 884801, none);
    server.RealmBossDied(kRole, 884803, none);
    EXPECT_EQ(dead(), (std::vector<int>{884801, 884803}));
    // Nobody dies on the new day, so the list has to empty by the date alone when it is asked for.
    ++today;
    EXPECT_EQ(dead(), std::vector<int>{});
    server.RealmBossDied(kRole, 884802, none);
    // No request comes between the two deaths this time. The second one must drop 884802 by
    // itself, or the list would show two maps.
    today += 3;
    server.RealmBossDied(kRole, 884806, none);
    EXPECT_EQ(dead(), std::vector<int>{884806});
}

// The rebirth experience and level reach the client as property changes, before the reply; an
// exchange spends the step of experience below the role's level (200,000 at 80, for
// 200000 / 100000 * 35 = 70), which a role short of it cannot.
TEST_F(SamsaraServerTest, RebirthExchangeAndLevelUp_PushTheProperties) {
    // Loads 200000 for level 79 in place of the 1000 from SetUp, because the sum divides by 100000
    // and 1000 would give nothing.
    TableWriter levels;
    PlayerExpDef below;
    below.m_id = 79;
    below.m_exp = "200000";
    below.SavePublicData(levels);
    data.levels->LoadBytes(levels.Take());
    TableWriter consts;
    for (const auto& [id, value] : {std::pair{61, 1}, std::pair{101, 35}}) {
        ConstDefineDef row;
        row.m_id = id;
        row.m_value_int = value;
        row.SavePublicData(consts);
    }
    data.consts->LoadBytes(consts.Take());
    TableWriter rebirths;
    // The only rebirth level in the table: it costs 50, so the 70 from one exchange covers it and
    // leaves 20.
    ZhuanshengAttDef level1;
    level1.m_zhuanshengLv = 1;
    level1.m_useZSExp = 50;
    level1.SavePublicData(rebirths);
    data.rebirths->LoadBytes(rebirths.Take());

    std::vector<std::pair<int, std::int64_t>> properties;
    std::vector<int> order;
    // Sends a request without a body and keeps two records of what comes back: the id of every
    // message in order, and type with value for the single-property pushes. Both are cleared
    // first, so an empty list means that this request changed nothing.
    const auto ask = [&](GameCode code) {
        properties.clear();
        order.clear();
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(code), std::string(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      order.push_back(id);
                                      if (id != static_cast<int>(GameCode::cmd_gs2c_player_single_property))
                                          return;
                                      ProtoNetWorkMessage::gs2c_player_single_property p;
                                      p.ParseFromString(m.SerializeAsString());
                                      properties.emplace_back(p.type(), p.value());
                                  }));
    };
    const int property = static_cast<int>(GameCode::cmd_gs2c_player_single_property);
    spendable = false;
    ask(GameCode::cmd_c2gs_zs_exchange);
    EXPECT_TRUE(properties.empty()) << "experience short of the step";
    spendable = true;
    ask(GameCode::cmd_c2gs_zs_exchange);
    // Type 42 is the rebirth experience and carries the new total, not the gain; the two agree
    // here because the role began at 0.
    EXPECT_EQ(properties, (std::vector<std::pair<int, std::int64_t>>{{42, 70}}));
    // One entry: the refused exchange before it took nothing.
    EXPECT_EQ(spent, (std::vector<std::int64_t>{200000}));
    ASSERT_FALSE(order.empty());
    // The reply is last, so a client that reads its properties on the reply already has the new
    // ones.
    EXPECT_EQ(order.back(), static_cast<int>(GameCode::cmd_gs2c_zs_exchange));
    EXPECT_NE(std::find(order.begin(), order.end(), property), order.end());
    ask(GameCode::cmd_c2gs_zs_exchange);  // over the limit: nothing changes
    EXPECT_TRUE(properties.empty());
    ask(GameCode::cmd_c2gs_zs_level_up);
    // The new level, type 41, goes out before the experience that is left: 70 - 50 = 20.
    EXPECT_EQ(properties, (std::vector<std::pair<int, std::int64_t>>{{41, 1}, {42, 20}}));
    ask(GameCode::cmd_c2gs_zs_level_up);  // no row for level 2
    EXPECT_TRUE(properties.empty());
}

}  // namespace
