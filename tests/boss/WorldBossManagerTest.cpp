/*
 * Feeds the world boss manager with table rows and server messages and checks the records it
 * keeps: alive state, line, respawn wait, ancient boss positions, opening times and essence times.
 * The first fixture loads three world bosses and two ancient ones, and DeliverBoss passes a filled
 * message to its processer, after which the manager is read directly. The second fixture adds
 * copies, maps and a pinned server clock for the personal boss checks. Tables are loaded before
 * the manager is first asked for, since its records come from them.
 */
#include <gtest/gtest.h>

#include "BossTestSupport.h"
#include "app/WinMain.h"
#include "boss/BossHomeData.h"
#include "boss/BossProcessers.h"
#include "boss/WorldBossManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "instance/CopyMapManager.h"
#include "pay/VIPCardManager.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::boss_info;

class WorldBossManagerTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // The ids are out of order on purpose, so that table order can be told from sorted order,
        // and 10 and 20 share group 1, so that a group lookup has two candidates.
        LoadRows(WorldBossDefManagerInstance::instance(),
                 std::vector<WorldBossDef>{BossRow(30, 2), BossRow(10, 1), BossRow(20, 1)});
        // Ancient boss 1 takes its name through world boss 10, whose text is 5010. The orphan
        // points at 99, which has no row, and so covers the lookup that fails.
        WorldBossoldDef old;
        old.m_id = 1;
        old.m_worldbossid = 10;
        WorldBossoldDef orphan;
        orphan.m_id = 2;
        orphan.m_worldbossid = 99;
        LoadRows(WorldBossoldDefManagerInstance::instance(), std::vector<WorldBossoldDef>{old, orphan});
        Text(5010, "Ancient Ten");
    }
    static boss_info Info(int id, int state, int line, int next) {
        boss_info info;
        info.set_monster_data_id(id);
        info.set_state(state);
        info.set_line_id(line);
        info.set_next_time(next);
        return info;
    }
    static WorldBossManager& M() { return WorldBossManager::instance(); }
};

TEST_F(WorldBossManagerTest, Records_OnePerRowInTableOrder_WithIndexAndGroupLookups) {
    std::vector<int> ids;
    for (const WorldBossInfo* boss : M().GetList())
        ids.push_back(boss->m_def->m_id);
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
    // The key is the one-based place in the table, not the id: 30 is the first row and gets 1, 10
    // gets 2 and 20 gets 3.
    EXPECT_EQ(M().GetIndexData(), (std::map<int, int>{{1, 30}, {2, 10}, {3, 20}}));
    // Two rows belong to group 1, and the first in table order is the answer. A group without rows
    // gives null.
    EXPECT_EQ(M().GetBossDefByGroupId(1)->m_id, 10);
    EXPECT_EQ(M().GetBossDefByGroupId(7), nullptr);
    EXPECT_EQ(M().GetOldData(1)->m_worldBossname, "Ancient Ten");
    // A missing world boss row leaves the name empty; the ancient record itself is still made.
    EXPECT_EQ(M().GetOldData(2)->m_worldBossname, "");
    EXPECT_EQ(M().m_searchBossId, -1);
    EXPECT_EQ(M().GetData(99), nullptr);
}

TEST_F(WorldBossManagerTest, BossReports_AliveDeadLineAndLiveList) {
    BossEvents events({UIEventEnum::Ref_WorldRef});
    ProtoNetWorkMessage::gs2c_all_boss_info all;
    *all.add_boss_infos() = Info(10, 1, 3, 0);
    *all.add_boss_infos() = Info(20, 2, 4, 0);
    *all.add_boss_infos() = Info(77, 1, 1, 0);  // no row: ignored
    DeliverBoss<NetWorkMessage::Processergs2c_all_boss_info>(all);
    // One message carrying three bosses raises the refresh once, not once per boss.
    EXPECT_EQ(events[UIEventEnum::Ref_WorldRef], 1);
    const WorldBossInfo& ten = *M().GetData(10);
    EXPECT_TRUE(ten.m_bAlive);
    EXPECT_EQ(ten.m_line, 3);
    EXPECT_TRUE(BossHomeData::instance().IsAlive(10));
    // Dead without a next time: no respawn wait.
    EXPECT_FALSE(M().GetData(20)->m_bAlive);
    EXPECT_EQ(M().GetData(20)->m_cd, 0);
    EXPECT_EQ(M().GetData(20)->m_line, 0);

    struct Case {
        int state, next;
    };
    // States 0 and 2 both count as dead. The next time is stored as it came, even a negative one,
    // and anything but zero also starts a count, where the zero of boss 20 above meant no wait.
    for (const Case c : {Case{0, 1700000600}, Case{2, -5}}) {
        ProtoNetWorkMessage::gs2c_boss_info_update one;
        *one.mutable_boss_info() = Info(10, c.state, 9, c.next);
        DeliverBoss<NetWorkMessage::Processergs2c_boss_info_update>(one);
        EXPECT_FALSE(ten.m_bAlive);
        EXPECT_EQ(ten.m_line, 3) << "a death keeps the line it was seen on";
        EXPECT_EQ(ten.m_cd, c.next);
        ASSERT_TRUE(ten.m_count.has_value());
        EXPECT_FALSE(BossHomeData::instance().IsAlive(10));
    }
    // One refresh from the full list and one from each of the two updates.
    EXPECT_EQ(events[UIEventEnum::Ref_WorldRef], 3);
}

// Checks how the ancient boss's place is chosen from a constant's text by the one-based index in
// the message.
TEST_F(WorldBossManagerTest, AncientPositions_SecondValidEntry_ZeroOrBeyondKeepsPrevious) {
    ConstDefineDef positions;
    positions.m_id = 66;
    // Three of the five parts give a position. "bad" and "1002,7" hold too few numbers and are
    // dropped, the fourth number of "1003,8,9,4" is ignored, and "x,1004,10,11" still yields 1004
    // at 10, 11. Dropped parts take no index, so index 2 means map 1003 and not "bad".
    positions.m_value_list = "1001,5,6;bad;1002,7;1003,8,9,4;x,1004,10,11";
    LoadRows(ConstDefineDefManagerInstance::instance(), std::vector<ConstDefineDef>{positions});
    ASSERT_EQ(M().GetOldBossRandomRefreshPosition().size(), 3u);

    struct Case {
        int mapIdx, mapid, x, y;
    };
    // The order matters: 0 and 9 follow index 2 and must still show map 1003 at 8, 9. Index 1
    // comes last to prove that an earlier entry can be chosen again.
    const Case cases[] = {
        {2, 1003, 8, 9}, {0, 1003, 8, 9}, {9, 1003, 8, 9}, {3, 1004, 10, 11}, {1, 1001, 5, 6}};
    for (const Case& c : cases) {
        ProtoNetWorkMessage::gs2c_old_boss_info_update msg;
        auto* info = msg.mutable_old_boss_info();
        info->set_monster_data_id(1);
        info->set_state(1);
        info->set_line_id(2);
        info->set_finish_percent(40);
        info->set_mapidxid(c.mapIdx);
        DeliverBoss<NetWorkMessage::Processergs2c_old_boss_info_update>(msg);
        const OldWorldBossInfo& boss = *M().GetOldData(1);
        // The index is stored as sent, even when it selects no position; only the map and
        // coordinates keep their former values.
        EXPECT_EQ(boss.mapIdx, c.mapIdx);
        EXPECT_EQ(boss.mapid, c.mapid) << c.mapIdx;
        EXPECT_EQ(boss.x, c.x) << c.mapIdx;
        EXPECT_EQ(boss.y, c.y) << c.mapIdx;
    }
    EXPECT_TRUE(M().CheckCanPkOldBoss());
    // A list once built is never rebuilt.
    LoadRows(ConstDefineDefManagerInstance::instance(), std::vector<ConstDefineDef>{});
    EXPECT_EQ(M().GetOldBossRandomRefreshPosition().size(), 3u);
}

TEST_F(WorldBossManagerTest, OpenTimesAndEssence_ReplaceOnlyWhatIsNamed) {
    // Both entries are put in by hand so that the empty message has something it could wrongly
    // clear.
    M().m_BossOpenTime[10] = {1};
    M().m_BossOpenTime[20] = {2};
    DeliverBoss<NetWorkMessage::Processergs2c_get_boss_config_list>(
        ProtoNetWorkMessage::gs2c_get_boss_config_list());
    EXPECT_EQ(M().m_BossOpenTime.size(), 2u);
    ProtoNetWorkMessage::gs2c_get_boss_config_list list;
    auto* config = list.add_boss_config_list();
    config->set_monster_data_id(10);
    config->add_refresh_time_list(3600);
    config->add_refresh_time_list(7200);
    DeliverBoss<NetWorkMessage::Processergs2c_get_boss_config_list>(list);
    // The times of boss 10 are replaced as a whole: the old 1 is gone, not followed by 3600 and
    // 7200. Boss 20 is not named and keeps its own.
    EXPECT_EQ(M().m_BossOpenTime[10], (std::vector<int>{3600, 7200}));
    EXPECT_EQ(M().m_BossOpenTime[20], (std::vector<int>{2}));

    ProtoNetWorkMessage::gs2c_get_essence_refresh_info essences;
    auto* e = essences.add_essence_boss_infos();
    e->set_monster_data_id(5);
    e->set_remain_time(1700000000);
    DeliverBoss<NetWorkMessage::Processergs2c_get_essence_refresh_info>(essences);
    ProtoNetWorkMessage::gs2c_update_essence_refresh_info update;
    update.mutable_essence_boss_info()->set_monster_data_id(6);
    update.mutable_essence_boss_info()->set_remain_time(1700000060);
    DeliverBoss<NetWorkMessage::Processergs2c_update_essence_refresh_info>(update);
    // The single update adds boss 6 beside boss 5 instead of replacing the list.
    ASSERT_EQ(M().m_EssenceBossInfo.size(), 2u);
    // The message counts in seconds and the record in milliseconds, so the 60 seconds between the
    // two entries become 60000.
    EXPECT_EQ(M().m_EssenceBossInfo[6].m_Refreshtime.milliseconds() -
                  M().m_EssenceBossInfo[5].m_Refreshtime.milliseconds(),
              60000);
}

// Personal boss copies: copy 1 on a personal boss map (type 20), copy 2 the same behind
// privilege card 7, copy 3 on an ordinary map.
class PersonBossChecksTest : public WorldBossManagerTest {
protected:
    void SetUp() override {
        WorldBossManagerTest::SetUp();
        // The wait text is built from this pattern, minutes first and seconds second.
        Text(300402002, "{0}:{1}");
        std::vector<Copy_infoDef> copies;
        for (int id : {1, 2, 3}) {
            Copy_infoDef row;
            row.m_id = id;
            row.m_type = 1;
            row.m_mapType = 1;
            row.m_mapID = 800 + id;
            // The same as the player's level set below, so the level gate is just met and one
            // level less closes it.
            row.m_enterLevel = 50;
            row.m_free_cd = 1;
            row.m_refresh_time = 500;
            row.m_tequanType = id == 2 ? 7 : 0;
            copies.push_back(row);
        }
        LoadRows(Copy_infoDefManagerInstance::instance(), copies);
        std::vector<MapDef> maps;
        for (int id : {801, 802, 803}) {
            MapDef map;
            map.m_id = id;
            map.m_type = id == 803 ? 1 : 20;
            maps.push_back(map);
        }
        LoadRows(MapDefManagerInstance::instance(), maps);
        // Init follows the two table loads because the copy records have to exist before each can
        // be given its one remaining entry.
        CopyMapManager::instance().Init({});
        for (auto& [id, copy] : CopyMapManager::instance().m_dic)
            copy.m_remainCount = 1;
        GameGlobalData::instance().playerData().m_info.m_level = 50;
        SetServerSeconds(1700000000);
    }
    // Dereferences the lookup directly, so the id has to be 1, 2 or 3, the copies made in SetUp.
    static CopyMap& Copy(int id) { return *CopyMapManager::instance().Get(id); }
};

// The wait is the stored time in seconds, turned into milliseconds, plus the row's 500 ms, less
// the server clock. Under one full second there is no text.
TEST_F(PersonBossChecksTest, WaitText_EdgesOfASecondAndAnHour) {
    constexpr std::int64_t t = 1700000000;
    struct Case {
        std::int64_t storedAfter;  // seconds after t
        std::int64_t clockMs;      // the server clock, after t x 1000 + the row's 500 ms
        const char* expected;
    };
    // In the first case the boss is due at t + 1.5 s and the clock stands at t + 0.501 s, which
    // leaves 999 ms and no text; one millisecond earlier it reads 00:01. In the last, 7384 s is
    // 123 x 60 + 4, shown as 123:04.
    const Case cases[] = {{1, 1, ""},                       // 999 ms
                          {-3, 0, ""},                      // passed
                          {1, 0, "[F7CE96FF]00:01[-]"},     // exactly a second
                          {3600, 0, "[F7CE96FF]60:00[-]"},  // an hour: minutes are not wrapped
                          {7384, 0, "[F7CE96FF]123:04[-]"}};
    for (const Case& c : cases) {
        WinMain::PinServerTime(t * 1000 + 500 + c.clockMs);
        // Opening times are stored under the copy's map id, here 801, not under the copy id 1.
        CopyMapManager::instance().m_BossOpenTime[801] = t + c.storedAfter;
        EXPECT_EQ(WorldBossManager::GetNextRefreshTimeSer(Copy(1)), c.expected) << c.storedAfter;
    }
    CopyMapManager::instance().m_BossOpenTime.clear();
    // A map without a stored time has no wait to show.
    EXPECT_EQ(WorldBossManager::GetNextRefreshTimeSer(Copy(1)), "");
}

// Closes and reopens one condition at a time, so each false answer has a single cause: entries,
// respawn wait, level, then the card.
TEST_F(PersonBossChecksTest, CheckCanPk_EntriesWaitGatesAndCards) {
    WorldBossManager& m = M();
    EXPECT_TRUE(m.CheckCanPkPersonBoss());
    EXPECT_FALSE(m.CheckCanPkVIPCardBoss()) << "no card bought";

    // Copies 2 and 3 still have an entry each, so the false answer also shows that neither counts
    // for this check.
    Copy(1).m_remainCount = 0;
    EXPECT_FALSE(m.CheckCanPkPersonBoss()) << "copy 3 is no personal boss map";
    Copy(1).m_remainCount = 1;
    // Two minutes ahead of the pinned clock means still waiting; two minutes behind it, below,
    // means the boss is back.
    CopyMapManager::instance().m_BossOpenTime[801] = 1700000000 + 120;
    EXPECT_FALSE(m.CheckCanPkPersonBoss()) << "its boss is not back yet";
    CopyMapManager::instance().m_BossOpenTime[801] = 1700000000 - 120;
    EXPECT_TRUE(m.CheckCanPkPersonBoss());

    GameGlobalData::instance().playerData().m_info.m_level = 49;
    EXPECT_FALSE(m.CheckCanPkPersonBoss());
    GameGlobalData::instance().playerData().m_info.m_level = 50;

    // Id 7 matches the privilege type of copy 2. Having the card in the list is not enough; the
    // copy opens only once m_isBuy is set.
    Privilege_cardDef cardRow;
    cardRow.m_id = 7;
    VIPCardMode card;
    card.m_def = &cardRow;
    VIPCardManager::instance().VipCardList = {card};
    EXPECT_FALSE(m.CheckCanPkVIPCardBoss());
    VIPCardManager::instance().VipCardList[0].m_isBuy = true;
    EXPECT_TRUE(m.CheckCanPkVIPCardBoss());
}

}  // namespace
