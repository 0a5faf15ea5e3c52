#include <gtest/gtest.h>

#include <algorithm>

#include "CopyServer.h"
#include "DevServerFixture.h"
#include "MapEntry.h"
#include "RoleRules.h"
#include "config/TableWriter.h"
#include "config/tables/Instances.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// The copies' answers of the local server: the entry records after entering the world, and the
// tower, brave-trial and transmigration requests.
class CopyServerTest : public DevServerFixture {
protected:
    void Enter() {
        TableWriter copies;
        Copy_infoDef copy;
        copy.m_id = 7001;
        copy.m_type = 1;
        copy.m_free_cd = 3;
        copy.SavePublicData(copies);
        realm.mapEntry.copies->LoadBytes(copies.Take());
        std::string error;
        ASSERT_TRUE(realm.transmigration.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(GameLogin(client, Road("copy01")));
        ASSERT_EQ(Create(client, "Delver", 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    }
    ScriptedClient client;
    std::int64_t hero = 0;
};

TEST_F(CopyServerTest, EntryRecordsAndTheCopyRequests) {
    Enter();
    const auto take = [this](GameCode code, google::protobuf::Message& into) {
        const auto frame = client.Take(static_cast<int>(code));
        return frame && into.ParseFromString(frame->body);
    };
    ProtoNetWorkMessage::gs2c_all_copy_cd_info records;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_all_copy_cd_info, records));
    ASSERT_EQ(records.copy_cd_infos_size(), 1);
    EXPECT_EQ(records.copy_cd_infos(0).copy_id(), 7001);
    EXPECT_EQ(records.copy_cd_infos(0).remain_cnt(), 3);

    client.Send(GameCode::cmd_c2gs_tower_info, ProtoNetWorkMessage::c2gs_tower_info());
    ProtoNetWorkMessage::gs2c_tower_info tower;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_tower_info, tower));
    EXPECT_EQ(tower.cur_layer(), 1);
    client.Send(GameCode::cmd_c2gs_brave_damage_infos, ProtoNetWorkMessage::c2gs_brave_damage_infos());
    EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_brave_damage_infos)));
    client.Send(GameCode::cmd_c2gs_start_to_transmigrate, ProtoNetWorkMessage::c2gs_start_to_transmigrate());
    ProtoNetWorkMessage::g2cs_start_to_transmigrate start;
    ASSERT_TRUE(take(GameCode::cmd_g2cs_start_to_transmigrate, start));
    EXPECT_EQ(start.ret_code(), 0);
    // Round 1 of the sample rows: three of 20001, counted down kill by kill; round 2 follows.
    ProtoNetWorkMessage::gs2c_transmigrate_progress round;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_transmigrate_progress, round));
    EXPECT_EQ(round.round(), 1);
    ProtoNetWorkMessage::gs2c_transcopy_monster_count left;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_transcopy_monster_count, left));
    EXPECT_EQ(left.monster_data_id(), 20001);
    EXPECT_EQ(left.count(), 3);
    ASSERT_TRUE(game->Slay(20001, 3));
    for (int alive : {2, 1, 0}) {
        ASSERT_TRUE(take(GameCode::cmd_gs2c_transcopy_monster_count, left));
        EXPECT_EQ(left.count(), alive);
    }
    ASSERT_TRUE(take(GameCode::cmd_gs2c_transmigrate_progress, round));
    EXPECT_EQ(round.round(), 2);
    // A start while the copy is under way is refused.
    client.Send(GameCode::cmd_c2gs_start_to_transmigrate, ProtoNetWorkMessage::c2gs_start_to_transmigrate());
    ASSERT_TRUE(take(GameCode::cmd_g2cs_start_to_transmigrate, start));
    EXPECT_EQ(start.ret_code(), 1);
    // The last rounds cleared: the copy is won.
    for (const auto& [monster, count] : {std::pair{20002, 3}, std::pair{20003, 3}, std::pair{20003, 2},
                                         std::pair{20101, 1}, std::pair{20102, 1}})
        ASSERT_TRUE(game->Slay(monster, count));
    ProtoNetWorkMessage::gs2c_transmigrate_result result;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_transmigrate_result, result));
    EXPECT_EQ(result.ret_code(), 1);
}

// The tower's answers on their own: the floor and gift flag asked for after entry follow a cleared
// floor and the claimed gift, which is the highest passed floor's and none before a floor is
// passed; a second claim, or one the bag has no room for, is refused; buys answer 0 only for a
// known copy.
TEST(CopyServerTowerTest, FloorGiftSweepAndBuys) {
    MapEntryData data;
    TableWriter rows;
    for (auto [id, mapType] : {std::pair{6001, 6}, std::pair{5001, 1}}) {
        Copy_infoDef copy;
        copy.m_id = id;
        copy.m_mapType = mapType;
        copy.m_boss_id = "20001,1";
        copy.SavePublicData(rows);
    }
    data.copies->LoadBytes(rows.Take());
    TableWriter floors;
    for (int layer : {1, 2}) {
        Kilo_towerDef row;
        row.m_layer = layer;
        row.m_copyId = 6000 + layer;
        row.m_dailyReward = "80000010," + std::to_string(layer);
        row.SavePublicData(floors);
    }
    data.towers->LoadBytes(floors.Take());
    CopyServer server(data);
    std::vector<std::pair<int, int>> given;
    bool room = false;
    server.SetGift([&](std::int64_t, const std::vector<std::pair<int, int>>& gift, const CopyServer::Send&) {
        if (room)
            given.insert(given.end(), gift.begin(), gift.end());
        return room;
    });
    std::vector<std::pair<int, std::string>> frames;
    const CopyServer::Send send = [&frames](int id, const google::protobuf::Message& m) {
        frames.emplace_back(id, m.SerializeAsString());
    };
    const auto answer = [&](GameCode request, const google::protobuf::Message& body, GameCode reply,
                            google::protobuf::Message& into) {
        frames.clear();
        EXPECT_TRUE(server.Handle(7, static_cast<int>(request), body.SerializeAsString(), send));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].first, static_cast<int>(reply));
        EXPECT_TRUE(into.ParseFromString(frames[0].second));
    };
    const auto floor = [&] {
        ProtoNetWorkMessage::gs2c_tower_info info;
        answer(GameCode::cmd_c2gs_tower_info, ProtoNetWorkMessage::c2gs_tower_info(),
               GameCode::cmd_gs2c_tower_info, info);
        return std::pair{info.cur_layer(), info.is_receive()};
    };
    EXPECT_EQ(floor(), (std::pair{1, 0}));
    ProtoNetWorkMessage::gs2c_tower_promote gift;
    answer(GameCode::cmd_c2gs_tower_get_gift, ProtoNetWorkMessage::c2gs_tower_get_gift(),
           GameCode::cmd_gs2c_tower_get_gift, gift);
    EXPECT_EQ(gift.ret_code(), 0) << "no floor passed";

    // Clearing a plain copy leaves the floor; clearing the tower's raises it.
    for (int copy : {5001, 6001}) {
        server.Asked(7, copy);
        server.Entered(7, send);
        server.OnKill(7, 20001, send);
    }
    EXPECT_EQ(floor(), (std::pair{2, 0}));

    answer(GameCode::cmd_c2gs_tower_get_gift, ProtoNetWorkMessage::c2gs_tower_get_gift(),
           GameCode::cmd_gs2c_tower_get_gift, gift);
    EXPECT_EQ(gift.ret_code(), 0) << "no room";
    EXPECT_EQ(floor(), (std::pair{2, 0}));
    room = true;
    answer(GameCode::cmd_c2gs_tower_get_gift, ProtoNetWorkMessage::c2gs_tower_get_gift(),
           GameCode::cmd_gs2c_tower_get_gift, gift);
    EXPECT_EQ(gift.ret_code(), 1);
    EXPECT_EQ(given, (std::vector<std::pair<int, int>>{{80000010, 1}})) << "the first floor's gift";
    answer(GameCode::cmd_c2gs_tower_get_gift, ProtoNetWorkMessage::c2gs_tower_get_gift(),
           GameCode::cmd_gs2c_tower_get_gift, gift);
    EXPECT_EQ(gift.ret_code(), 0) << "taken already";
    EXPECT_EQ(floor(), (std::pair{2, 1}));

    ProtoNetWorkMessage::gs2c_tower_sweep sweep;
    answer(GameCode::cmd_c2gs_tower_sweep, ProtoNetWorkMessage::c2gs_tower_sweep(),
           GameCode::cmd_gs2c_tower_sweep, sweep);
    EXPECT_EQ(sweep.ret_code(), 0);
}

// An entry bought takes the price of the purchases made so far, within the count the role's VIP
// level allows; one the role cannot pay, an unknown copy or one past the count is refused, and
// the bought entry is added to the copy's entries left.
TEST(CopyServerTowerTest, EntriesBought_PricedByCount_WithinTheVipLevel) {
    MapEntryData data;
    TableWriter rows;
    Copy_infoDef copy;
    copy.m_id = 5001;
    copy.m_mapType = 1;
    copy.m_free_cd = 2;
    copy.m_buy_price = "20,80000010;50,80000011";
    copy.m_vip_BuyCount = "0;1;2";
    copy.SavePublicData(rows);
    data.copies->LoadBytes(rows.Take());
    CopyServer server(data);
    int vip = 0;
    bool broke = false;
    std::vector<std::pair<int, std::int64_t>> paid;
    server.SetVipOf([&](std::int64_t) { return vip; });
    server.SetPrice([&](std::int64_t, int currency, std::int64_t amount, const CopyServer::Send&) {
        if (!broke)
            paid.emplace_back(currency, amount);
        return !broke;
    });
    std::vector<int> left;
    const auto buy = [&](int copyId) {
        ProtoNetWorkMessage::c2gs_buy_copy_map_cd ask;
        ask.set_copy_id(copyId);
        int code = -1;
        server.Handle(
            7, static_cast<int>(GameCode::cmd_c2gs_buy_copy_map_cd), ask.SerializeAsString(),
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_buy_copy_map_cd))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_buy_copy_map_cd&>(m).ret_code();
                if (id == static_cast<int>(GameCode::cmd_gs2c_updat_player_copy_cd_info))
                    left.push_back(static_cast<const ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info&>(m)
                                       .copy_cd_info()
                                       .remain_cnt());
            });
        return code;
    };
    EXPECT_EQ(buy(5001), 1) << "VIP 0 buys none";
    vip = 2;
    EXPECT_EQ(buy(404), 1) << "an unknown copy";
    broke = true;
    EXPECT_EQ(buy(5001), 1) << "short of the price";
    broke = false;
    EXPECT_EQ(buy(5001), 0);
    EXPECT_EQ(buy(5001), 0);
    EXPECT_EQ(buy(5001), 1) << "past VIP 2's two";
    EXPECT_EQ(paid, (std::vector<std::pair<int, std::int64_t>>{{80000010, 20}, {80000011, 50}}));
    EXPECT_EQ(left, (std::vector<int>{3, 4}));
}

// The entries bought are the day's, as the free ones are: the next day the copy has its free
// entries again with none bought, and the first purchase is priced and counted afresh.
TEST(CopyServerTowerTest, EntriesBought_LastTheDay) {
    MapEntryData data;
    TableWriter rows;
    Copy_infoDef copy;
    copy.m_id = 5001;
    copy.m_type = 1;
    copy.m_mapType = 1;
    copy.m_free_cd = 2;
    copy.m_buy_price = "20,80000010;50,80000011";
    copy.m_vip_BuyCount = "1";
    copy.SavePublicData(rows);
    data.copies->LoadBytes(rows.Take());
    CopyServer server(data);
    std::int64_t now = 20000 * 86400LL + 86000;  // late in a day
    server.SetClock([&] { return now; });
    server.SetVipOf([](std::int64_t) { return 0; });
    std::vector<std::int64_t> paid;
    server.SetPrice([&](std::int64_t, int, std::int64_t amount, const CopyServer::Send&) {
        paid.push_back(amount);
        return true;
    });
    int code = -1;
    std::vector<int> left;
    const CopyServer::Send send = [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_buy_copy_map_cd))
            code = static_cast<const ProtoNetWorkMessage::gs2c_buy_copy_map_cd&>(m).ret_code();
        if (id == static_cast<int>(GameCode::cmd_gs2c_updat_player_copy_cd_info))
            left.push_back(static_cast<const ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info&>(m)
                               .copy_cd_info()
                               .remain_cnt());
        if (id == static_cast<int>(GameCode::cmd_gs2c_all_copy_cd_info))
            for (const auto& info :
                 static_cast<const ProtoNetWorkMessage::gs2c_all_copy_cd_info&>(m).copy_cd_infos())
                left.push_back(info.remain_cnt());
    };
    ProtoNetWorkMessage::c2gs_buy_copy_map_cd ask;
    ask.set_copy_id(5001);
    const auto buy = [&] {
        code = -1;
        server.Handle(7, static_cast<int>(GameCode::cmd_c2gs_buy_copy_map_cd), ask.SerializeAsString(), send);
        return code;
    };
    EXPECT_EQ(buy(), 0);
    EXPECT_EQ(buy(), 1) << "VIP 0's one a day";
    server.PushAfterEntry(7, send);
    now += 600;  // past midnight
    server.PushAfterEntry(7, send);
    EXPECT_EQ(buy(), 0) << "a new day's purchase";
    EXPECT_EQ(left, (std::vector<int>{3, 3, 2, 3}));
    EXPECT_EQ(paid, (std::vector<std::int64_t>{20, 20})) << "each day's first price";
}

// Only a copy of the counted kind counts its entries: one played or finished at once takes one of
// its day's entries and tells the new counts; a tower floor, the armour's boss or a row of no kind
// counts none and tells none, however often it is played or finished, and its entries stay open.
TEST(CopyServerEntriesTest, CountedOnlyForTheCountedKind) {
    MapEntryData data;
    TableWriter rows;
    for (auto [id, type] : {std::pair{5401, CopyServer::kCountedKind}, std::pair{6001, 6},
                            std::pair{5701, 26}, std::pair{7000, 0}}) {
        Copy_infoDef copy;
        copy.m_id = id;
        copy.m_type = type;
        copy.m_free_cd = 2;
        copy.SavePublicData(rows);
    }
    data.copies->LoadBytes(rows.Take());
    CopyServer server(data);
    std::vector<std::pair<int, int>> told;  // (copy, entries left) of each counts push
    const CopyServer::Send send = [&told](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_updat_player_copy_cd_info)) {
            const auto& info = static_cast<const ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info&>(m);
            told.emplace_back(info.copy_cd_info().copy_id(), info.copy_cd_info().remain_cnt());
        }
    };
    const struct {
        int copy;
        std::vector<std::pair<int, int>> told;
        bool openAfter;  // an entry still to be had after two plays and a finish, none bought
    } cases[] = {
        {5401, {{5401, 1}, {5401, 0}, {5401, 0}}, false},
        {6001, {}, true},
        {5701, {}, true},
        {7000, {}, true},
    };
    for (const auto& c : cases) {
        told.clear();
        server.Asked(7, c.copy);
        server.Entered(7, send);
        server.Spend(7, c.copy, send);
        server.Asked(7, c.copy);
        server.Entered(7, send);
        EXPECT_EQ(told, c.told) << c.copy;
        EXPECT_EQ(server.MayEnter(7, c.copy, false, send), c.openAfter) << c.copy;
        EXPECT_EQ(server.NextEntryCost(7, c.copy).possible, c.openAfter) << c.copy;
    }
}

// A tower floor whose time runs out before its boss falls is failed once, by a push, and its boss
// no longer clears it; a floor cleared in time, a plain copy out of time and a floor the role has
// walked out of are not failed. The copy-time control's cut shortens the next copy only.
TEST(CopyServerTowerTest, FloorOutOfTime_FailedOnce) {
    MapEntryData data;
    TableWriter rows;
    for (auto [id, mapType] : {std::pair{6001, 6}, std::pair{5001, 1}}) {
        Copy_infoDef copy;
        copy.m_id = id;
        copy.m_mapID = id == 6001 ? 2002 : 2001;
        copy.m_mapType = mapType;
        copy.m_boss_id = "20001,1";
        copy.m_duration = 600000;
        copy.SavePublicData(rows);
    }
    data.copies->LoadBytes(rows.Take());
    CopyServer server(data);
    std::vector<int> sent;
    const CopyServer::Send send = [&sent](int id, const google::protobuf::Message&) { sent.push_back(id); };
    const auto count = [&sent](GameCode code) {
        return std::count(sent.begin(), sent.end(), static_cast<int>(code));
    };
    const auto enter = [&](int copy, std::int64_t at) {
        server.Asked(7, copy);
        server.Entered(7, send, true, at);
    };
    enter(6001, 1000);
    server.CheckTime(7, 2002, 600999, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 0) << "a millisecond left";
    server.CheckTime(7, 2002, 601000, send);
    server.CheckTime(7, 2002, 602000, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 1) << "failed once";
    server.OnKill(7, 20001, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_copy_complete), 0) << "a failed floor is not cleared";

    enter(6001, 0);
    server.OnKill(7, 20001, send);
    server.CheckTime(7, 2002, 700000, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_copy_complete), 1);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 1) << "cleared in time";

    enter(5001, 0);
    server.CheckTime(7, 2001, 700000, send);
    enter(6001, 0);
    server.CheckTime(7, 1001, 700000, send);
    server.CheckTime(7, 2002, 700000, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 1) << "a plain copy, and a floor walked out of";

    server.CutNextTime(2);
    enter(6001, 5000);
    server.CheckTime(7, 2002, 6999, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 1);
    server.CheckTime(7, 2002, 7000, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 2) << "the cut floor";
    enter(6001, 10000);
    server.CheckTime(7, 2002, 20000, send);
    EXPECT_EQ(count(GameCode::cmd_gs2c_tower_fail), 2) << "the next floor has its row's time again";
}

// The reward of a personal boss copy comes once its boss has fallen; the double reward only then,
// named by the copy's map, once a play, for the row's price; the reward is the row's once more.
TEST(CopyServerDoubleRewardTest, AfterTheBossFell_OnceForItsPrice) {
    MapEntryData data;
    TableWriter rows;
    Copy_infoDef copy;
    copy.m_id = 5001;
    copy.m_mapID = 2001;
    copy.m_boss_id = "20001,1";
    copy.m_rewardItems = "20001,1;50000000,2";
    copy.m_double_reward_cost = 50;
    copy.SavePublicData(rows);
    data.copies->LoadBytes(rows.Take());
    CopyServer server(data);
    std::vector<std::pair<std::int64_t, std::vector<std::pair<int, int>>>> paid;
    bool rich = true;
    server.SetDouble([&](std::int64_t, std::int64_t cost, const std::vector<std::pair<int, int>>& reward,
                         const CopyServer::Send&) {
        if (rich)
            paid.emplace_back(cost, reward);
        return rich;
    });
    std::vector<std::vector<std::pair<int, int>>> given;
    server.SetReward([&](std::int64_t, const std::vector<std::pair<int, int>>& reward,
                         const CopyServer::Send&) { given.push_back(reward); });
    const CopyServer::Send ignore = [](int, const google::protobuf::Message&) {};
    const auto ask = [&](int mapId) {
        ProtoNetWorkMessage::c2gs_get_single_boss_award request;
        request.set_type(2);
        request.set_copy_id(mapId);
        int type = -1;
        EXPECT_TRUE(server.Handle(
            7, static_cast<int>(GameCode::cmd_c2gs_get_single_boss_award), request.SerializeAsString(),
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_get_single_boss_award))
                    type = static_cast<const ProtoNetWorkMessage::gs2c_get_single_boss_award&>(m).type();
            }));
        return type;
    };
    EXPECT_EQ(ask(2001), 0) << "no copy under way";
    server.Asked(7, 5001);
    server.Entered(7, ignore);
    EXPECT_EQ(ask(2001), 0) << "the boss stands";
    EXPECT_TRUE(given.empty());
    server.OnKill(7, 20001, ignore);
    server.OnKill(7, 20001, ignore);
    EXPECT_EQ(given, (std::vector<std::vector<std::pair<int, int>>>{{{20001, 1}, {50000000, 2}}}))
        << "the reward once, at the end";
    EXPECT_EQ(ask(5001), 0) << "named by its copy id, not its map";
    rich = false;
    EXPECT_EQ(ask(2001), 0) << "short of gold";
    rich = true;
    EXPECT_EQ(ask(2001), CopyServer::kDoubleReward);
    EXPECT_EQ(ask(2001), 0) << "once a play";
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, 50);
    EXPECT_EQ(paid[0].second, (std::vector<std::pair<int, int>>{{20001, 1}, {50000000, 2}}));
}

}  // namespace
