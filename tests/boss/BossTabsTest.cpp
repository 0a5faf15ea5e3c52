/*
 * Checks four pieces of the boss tabs: which world boss a player level selects, the coloured state
 * text of an elite boss, the flight request to a map, and how a summon notice is stored and later
 * flown to. The fixture fixes the server clock, loads map 1002 and captures outgoing frames.
 * Results are read from singletons and from those frames. The managers and the transmit ring flag
 * are shared state, so a test sets the parts it depends on before it acts, and the flight tests
 * read a frame only after a flight was started.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BossTestSupport.h"
#include "boss/BossPages.h"
#include "boss/SummonManager.h"
#include "boss/UIBTMonster.h"
#include "boss/UIWorldBossControl.h"
#include "boss/WorldBossManager.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_12xxx.pb.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

namespace {

constexpr int kShoes = 12039;
constexpr std::int64_t kNow = 1700000000;

class BossTabsTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SetServerSeconds(kNow);
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        MapDef field;
        field.m_id = 1002;
        field.m_type = 1;
        // The flight tests name map 1002 as their destination, so its row has to be in the table
        // before they run.
        LoadRows(MapDefManagerInstance::instance(), std::vector<MapDef>{field});
        GameGlobalData::instance().playerData().m_info.m_level = 50;
    }
    void TearDown() override {
        sent.reset();
        HelpersTest::TearDown();
    }
    // Optional, so that the capture can be created after the base set-up and released before the
    // base tear-down instead of living as long as the fixture object.
    std::optional<SentFrames> sent;
};

TEST_F(BossTabsTest, WorldBossChoice_ByTheLevelEachBossIsMeantFor) {
    // Group 2 has two rows, ids 2 and 3, so three groups come from four rows and only one row of
    // that group may reach the choice.
    LoadRows(WorldBossDefManagerInstance::instance(),
             std::vector<WorldBossDef>{BossRow(1, 1, 50), BossRow(2, 2, 60), BossRow(3, 2, 99),
                                       BossRow(4, 3, 70)});
    const std::vector<WorldBossInfo*> firsts = UIWorldBossControl::SearchTypeBoss();
    ASSERT_EQ(firsts.size(), 3u) << "one card per group";
    struct Case {
        int level, expected;
    };
    // The candidates carry levels 50, 60 and 70. Level 65 takes the highest one not above it, 60,
    // which is id 2. Level 70 matches its boss exactly, 200 stays with the last, and 40 lies below
    // them all and falls back to the first.
    for (const Case c : {Case{65, 2}, Case{40, 1}, Case{70, 4}, Case{200, 4}})
        EXPECT_EQ(UIWorldBossControl::Choose(firsts, c.level)->m_def->m_id, c.expected) << c.level;
}

TEST_F(BossTabsTest, EliteState_GreenWhenBack_MinutesAndSecondsOnly) {
    // One instant for the refresh times set here and the state read from them.
    WinMain::PinServerTime(kNow * 1000);
    Text(1011410, "back");
    WorldBossManager& m = WorldBossManager::instance();
    struct Case {
        std::optional<std::int64_t> inSeconds;
        const char* text;
    };
    // No record and a time already past both read as back. 75 seconds is 1:15, and 3725 seconds is
    // 1 h 2 min 5 s, of which the hour is dropped and nothing is zero-padded, giving 2:5. Exactly
    // zero seconds left is still red.
    const Case cases[] = {{std::nullopt, "[00FF00]back[-]"},
                          {-1, "[00FF00]back[-]"},
                          {75, "[FF0000]1:15[-]"},
                          {3725, "[FF0000]2:5[-]"},
                          {0, "[FF0000]0:0[-]"}};
    for (const Case& c : cases) {
        // Without clearing, the entry of the previous case would remain, and a case with no time
        // would not test a missing record.
        m.m_EssenceBossInfo.clear();
        if (c.inSeconds)
            m.m_EssenceBossInfo[7] = {7, GameHelpers::DTServerTime().AddSeconds(*c.inSeconds)};
        EXPECT_EQ(UIBTMonster::StateText(7), c.text);
    }
}

TEST_F(BossTabsTest, Flight_EveryCheckBeforeTheRoute_FieldsOfTheShoes) {
    MapData& map = GameGlobalData::instance().mapData();
    // Wire multiplies by 100000: 12 becomes 1200000 and 34 becomes 3400000 in the frame checked
    // below.
    const BossPages::Flight flight{1002, BossPages::Wire(12), BossPages::Wire(34), 6, 0, 3};
    // Refused for want of the transmit ring, and for no map: nothing sent, no map change marked.
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    EXPECT_FALSE(BossPages::Fly(flight));
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    // The ring is available by now, so the refusal comes from map id 0 alone.
    EXPECT_FALSE(BossPages::Fly({0, 1, 1, 10, 0, 1}));
    // A flag left set by a refusal would matter, because a flight is refused while a map change is
    // under way.
    EXPECT_FALSE(map.m_isChangingMap());
    EXPECT_TRUE(sent->Frames().empty());

    ASSERT_TRUE(BossPages::Fly(flight));
    EXPECT_TRUE(map.m_isChangingMap());
    const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
    EXPECT_EQ(shoes.map_data_id(), 1002);
    EXPECT_EQ(shoes.x(), 1200000);
    EXPECT_EQ(shoes.y(), 3400000);
    EXPECT_EQ(shoes.z(), 0);
    EXPECT_EQ(shoes.use_type(), 6);
    EXPECT_EQ(shoes.line_id(), 3);
    // A second flight during the map change it started is refused.
    sent->Clear();
    // The ring flag and the flight are the same as in the accepted call, so only the pending map
    // change can cause this refusal.
    EXPECT_FALSE(BossPages::Fly(flight));
    EXPECT_TRUE(sent->Frames().empty());
}

TEST_F(BossTabsTest, SummonNotice_KindsAndEnd_FlightKeepsTheWireCoordinates) {
    BossEvents events({UIEventEnum::Summon_Boss, UIEventEnum::Summon_Boss_Dead});
    SummonManager& summon = SummonManager::instance();
    struct Case {
        int type, left;
        bool summoned, world;
    };
    // Only type 1 marks a world boss. It comes last so that the flag is true when the end notice
    // arrives below; after type 2 or 0, a cleared flag and a kept one would look alike.
    for (const Case c : {Case{2, 60, true, false}, Case{0, 30, true, false}, Case{1, 90, true, true}}) {
        ProtoNetWorkMessage::gs2c_call_boss_info notice;
        notice.set_monster_id(20001);
        notice.set_type(c.type);
        notice.set_left_time(c.left);
        notice.set_map_data_id(1002);
        notice.set_line_id(2);
        notice.set_x(123456);
        notice.set_y(654321);
        DeliverBoss<NetWorkMessage::Processergs2c_call_boss_info>(notice);
        EXPECT_EQ(summon.m_worldBoss, c.world) << c.type;
        EXPECT_FLOAT_EQ(summon.m_worldBossTime, static_cast<float>(c.left));
        EXPECT_EQ(summon.m_mapID, 1002);
    }
    EXPECT_EQ(events[UIEventEnum::Summon_Boss], 3);

    UISpecialRingDataMgr::instance().HaveTransmit = true;
    // The flight takes its target from the last notice. Those coordinates are already in wire
    // units, so 123456 goes out unchanged and is not multiplied again as Wire would do.
    SummonButton::CanFly();
    const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
    EXPECT_EQ(shoes.x(), 123456);
    EXPECT_EQ(shoes.y(), 654321);
    EXPECT_EQ(shoes.z(), 0);
    EXPECT_EQ(shoes.use_type(), 7);
    EXPECT_EQ(shoes.line_id(), 2);

    // A message with no field set counts as the end of the summon. It clears the map and monster
    // ids and raises the dead event instead of another summon event.
    DeliverBoss<NetWorkMessage::Processergs2c_call_boss_info>(ProtoNetWorkMessage::gs2c_call_boss_info());
    EXPECT_EQ(events[UIEventEnum::Summon_Boss_Dead], 1);
    EXPECT_EQ(summon.m_mapID, 0);
    EXPECT_EQ(summon.m_monsterID, 0);
    EXPECT_TRUE(summon.m_worldBoss) << "the end notice keeps the kind";
}

}  // namespace
