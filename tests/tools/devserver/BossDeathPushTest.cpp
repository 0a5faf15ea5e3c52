#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BossServer.h"
#include "Combat.h"
#include "DevServerFixture.h"
#include "RoleRules.h"
#include "TableFile.h"
#include "World.h"
#include "WorldData.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/GlobalTunables.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

constexpr int kFieldBoss = 20003;
constexpr int kBossMap = 1002;

class BossDeathPushTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        std::string error;
        ASSERT_TRUE(BossServer::Instance().Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error))
            << error;
    }
    // A role in the world: the boss lists reach it from then on.
    void Enter(ScriptedClient& client, const std::string& account, const std::string& name) {
        ASSERT_TRUE(GameLogin(client, Road(account)));
        std::int64_t hero = 0;
        ASSERT_EQ(Create(client, name, 1, 0, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Drain(200);
    }
};

// Killing the field boss in the world tells every player in it: its card turns dead with the
// respawn second, and the refresh list learns the same second. Killing it again changes nothing.
TEST_F(BossDeathPushTest, FieldBossDeath_EveryPlayerHearsItsRespawn) {
    ScriptedClient first, second;
    Enter(first, "boss01", "Ann");
    Enter(second, "boss02", "Bob");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::int64_t> bosses = game->MonsterIds(kBossMap, kFieldBoss);
    ASSERT_FALSE(bosses.empty()) << "the sample world places the field boss";
    ASSERT_TRUE(game->SetMonsterDead(bosses.front(), true));
    for (ScriptedClient* client : {&first, &second}) {
        ProtoNetWorkMessage::gs2c_boss_info_update update;
        ASSERT_TRUE(client->Receive(GameCode::cmd_gs2c_boss_info_update, update));
        EXPECT_EQ(update.boss_info().monster_data_id(), kFieldBoss);
        EXPECT_EQ(update.boss_info().state(), 0);
        EXPECT_EQ(update.boss_info().line_id(), 1);
        ProtoNetWorkMessage::gs2c_update_boss_refresh_info refresh;
        ASSERT_TRUE(client->Receive(GameCode::cmd_gs2c_update_boss_refresh_info, refresh));
        EXPECT_EQ(refresh.info().monster_data_id(), kFieldBoss);
        EXPECT_EQ(refresh.info().next_refresh_time(), update.boss_info().next_time());
        EXPECT_GT(update.boss_info().next_time(), 1700000000);
    }
    EXPECT_FALSE(BossServer::Instance().Alive(kFieldBoss));
    ASSERT_TRUE(game->SetMonsterDead(bosses.front(), true));
    EXPECT_FALSE(first.Take(static_cast<int>(GameCode::cmd_gs2c_boss_info_update), 300));
}

// The elite monsters (the field's two) are told after the entry as standing, and an elite's death
// tells every player the second it is back.
TEST_F(BossDeathPushTest, EliteMonsters_ToldStanding_ADeathTellsWhenItIsBack) {
    constexpr int kElite = 20501;
    ProtoNetWorkMessage::gs2c_get_essence_refresh_info list;
    BossServer::Instance().PushAfterEntry(1700000000, [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_get_essence_refresh_info))
            list.CopyFrom(m);
    });
    ASSERT_EQ(list.essence_boss_infos_size(), 2);
    for (const auto& info : list.essence_boss_infos())
        EXPECT_EQ(info.remain_time(), 0) << info.monster_data_id();
    ScriptedClient client;
    Enter(client, "boss04", "Dee");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::int64_t> elites = game->MonsterIds(kBossMap, kElite);
    ASSERT_EQ(elites.size(), 1u) << "the sample field places the elite monster once";
    ASSERT_TRUE(game->SetMonsterDead(elites.front(), true));
    ProtoNetWorkMessage::gs2c_update_essence_refresh_info update;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_update_essence_refresh_info, update));
    EXPECT_EQ(update.essence_boss_info().monster_data_id(), kElite);
    EXPECT_GT(update.essence_boss_info().remain_time(), 1700000000);
}

// The ancient boss is the field boss's monster, standing elsewhere: its death leaves the field
// boss's card alive and tells every player the ancient boss has fallen (13061); its return is
// told alike, and a role entering then finds it standing.
TEST_F(BossDeathPushTest, AncientBossDeath_LeavesTheFieldBossAlive_FallAndReturnAreTold) {
    ScriptedClient client;
    Enter(client, "boss03", "Cid");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::int64_t> bosses = game->MonsterIds(kBossMap, kFieldBoss);
    ASSERT_EQ(bosses.size(), 2u) << "the field boss, then the ancient boss";
    ASSERT_TRUE(game->SetMonsterDead(bosses.back(), true));
    ProtoNetWorkMessage::gs2c_old_boss_info_update fell;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_old_boss_info_update, fell));
    EXPECT_EQ(fell.old_boss_info().state(), 0);
    EXPECT_EQ(fell.old_boss_info().mapidxid(), kAncientBossSpot);
    EXPECT_FALSE(client.Take(static_cast<int>(GameCode::cmd_gs2c_boss_info_update), 300));
    EXPECT_EQ(BossServer::Instance().DeadAncients().size(), 1u);

    ASSERT_TRUE(game->SetMonsterDead(bosses.back(), false));
    game->TickNow(GameServer::NowMs());
    ProtoNetWorkMessage::gs2c_old_boss_info_update back;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_old_boss_info_update, back));
    EXPECT_EQ(back.old_boss_info().monster_data_id(), fell.old_boss_info().monster_data_id());
    EXPECT_EQ(back.old_boss_info().state(), 1);
    EXPECT_TRUE(BossServer::Instance().DeadAncients().empty());
}

// The boss home lists its bosses as the world holds them: standing ones at 0, a fallen one with
// the seconds until it is back; the fall itself is told to every player (13042).
TEST_F(BossDeathPushTest, BossHome_ListsItsBosses_AFallIsTold) {
    constexpr int kBossHome = 2007, kRedFlame = 20104;
    ScriptedClient client;
    Enter(client, "boss05", "Eve");
    ASSERT_FALSE(HasFatalFailure());
    const auto listed = [&client] {
        client.Send(GameCode::cmd_c2gs_boss_home_info, ProtoNetWorkMessage::c2gs_boss_home_info());
        ProtoNetWorkMessage::gs2c_boss_home_info info;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_boss_home_info, info));
        std::map<int, int> out;
        for (const auto& row : info.refresh_time())
            out[row.id()] = row.time();
        return out;
    };
    std::map<int, int> rows = listed();
    ASSERT_EQ(rows.count(kRedFlame), 1u) << "the boss home's bosses are listed";
    EXPECT_EQ(rows[kRedFlame], 0);
    EXPECT_EQ(rows.count(20105), 1u);

    const std::vector<std::int64_t> bosses = game->MonsterIds(kBossHome, kRedFlame);
    ASSERT_EQ(bosses.size(), 1u);
    ASSERT_TRUE(game->SetMonsterDead(bosses.front(), true));
    ProtoNetWorkMessage::gs2c_boss_home_dead_notice dead;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_boss_home_dead_notice, dead));
    EXPECT_EQ(dead.monster_id(), kRedFlame);
    rows = listed();
    EXPECT_GE(rows[kRedFlame], 1);
    EXPECT_LE(rows[kRedFlame], Combat::kRespawnMs / 1000);
    EXPECT_EQ(rows[20105], 0);
}

// Each ancient boss the boss list reports alive stands where the list says: its position index,
// read through the refresh positions the client reads, holds a unit of the boss's monster on that
// map, standing still there; a player flown to it finds it.
TEST_F(BossDeathPushTest, AncientBossReportedAlive_StandsWhereTheListSays) {
    const std::string pack = std::string(ORRIN_BINARY_DIR) + "/resources";
    WorldData data;
    ConstDefineDefManager consts;
    WorldBossoldDefManager ancients;
    std::string error;
    ASSERT_TRUE(data.Load(pack, &error)) << error;
    ASSERT_TRUE(LoadTable(consts, pack, &error) && LoadTable(ancients, pack, &error)) << error;
    ASSERT_TRUE(consts.GetDataByID(66));
    const std::vector<std::string> spots = TableHelper::NormalDecode(consts.GetDataByID(66)->m_value_list);
    const World world(data, World::Options{});

    ProtoNetWorkMessage::gs2c_all_old_boss_info list;
    BossServer::Instance().PushAfterEntry(1700000000, [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_all_old_boss_info))
            list.CopyFrom(m);
    });
    ASSERT_GT(list.old_boss_infos_size(), 0) << "the sample has an ancient boss";
    for (const auto& info : list.old_boss_infos()) {
        SCOPED_TRACE("ancient boss " + std::to_string(info.monster_data_id()));
        ASSERT_EQ(info.state(), 1);
        const WorldBossoldDef* row = ancients.GetDataByID(info.monster_data_id());
        ASSERT_TRUE(row);
        ASSERT_GE(info.mapidxid(), 1);
        ASSERT_LE(info.mapidxid(), static_cast<int>(spots.size()));
        const std::vector<std::int32_t> spot =
            TableHelper::GetIntArray(spots[static_cast<std::size_t>(info.mapidxid() - 1)], ",");
        ASSERT_EQ(spot.size(), 3u);
        const std::vector<World::Unit>* monsters = world.Monsters(spot[0]);
        ASSERT_TRUE(monsters) << "map " << spot[0];
        int there = 0;
        for (const World::Unit& m : *monsters)
            if (m.dataId == row->m_worldbossid && std::abs(m.pos.x - spot[1]) < 0.5 &&
                std::abs(m.pos.z - spot[2]) < 0.5 && m.radius == 0)
                ++there;
        EXPECT_EQ(there, 1) << "monster " << row->m_worldbossid << " at map " << spot[0] << " (" << spot[1]
                            << "," << spot[2] << ")";
    }
}

}  // namespace
