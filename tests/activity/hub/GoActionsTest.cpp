/*
 * Clicks daily goals through AllPlayActivity::ClickGoal and watches what comes out: the frames
 * sent to the server, the taps on an NPC or the target of the automatic walk. SetUp lays out the
 * one map, NPC and pair of goals that these paths look up, and the open type of a goal's row
 * decides between jump and walk. The flag for a map change links clicks to each other, since a
 * jump sets it and a set flag holds back the next one.
 */
#include <optional>

#include "ActivityHubTestSupport.h"
#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyManager.h"
#include "config/NpcDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/SceneObject.h"
#include "protocol/block_12xxx.pb.h"
#include "tasks/TaskAutoRoute.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"

namespace {

// An NPC that counts the taps it gets.
class TappedNpc : public NPCBase {
public:
    // Replaces the NPC's own reaction to a click, so a tap leaves nothing behind but the count and
    // opens no window.
    void OnClick() override { ++taps; }
    int taps = 0;
};

constexpr int kTransferGoal = 7;
constexpr int kRouteGoal = 8;
constexpr int kGoalMap = 10;
constexpr int kNpc = 301;

// The go actions of the daily activity hall's rows: a route to the goal's place that opens its
// window on arrival, and a transfer (12039) that taps the goal's NPC once the jump has had time.
class GoActionsTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        DebugHelper::m_debugError = true;
        Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
        MapDef map;
        map.m_id = kGoalMap;
        TableWriter maps;
        map.SavePublicData(maps);
        MapDefManagerInstance::instance().LoadBytes(maps.Take());
        NpcDef npcRow;
        npcRow.m_id = kNpc;
        TableWriter npcs;
        npcRow.SavePublicData(npcs);
        NpcDefManagerInstance::instance().LoadBytes(npcs.Take());
        npc = Engine::SceneObject::Create("npc")->AddComponent<TappedNpc>();
        npc->Info().m_configID = kNpc;
        // The key 1 differs from the config id 301 that the goals name, so the tap arrives only if
        // the NPC is looked up by its config id.
        NpcManager::instance().m_dic.Add(1, npc);
        // Open type 2 makes the goal a transfer and 3 a route; apart from the window name set
        // below, the two rows differ in nothing else but their ids.
        Daily_goalDef transfer = Goal(kTransferGoal, 2);
        Daily_goalDef route = Goal(kRouteGoal, 3);
        route.m_uiName = "UINoSuchWindow";
        Load(Daily_goalDefManagerInstance::instance(), std::vector<Daily_goalDef>{transfer, route});
        Load(Liveness_awardDefManagerInstance::instance(), std::vector<Liveness_awardDef>{});
        ASSERT_NE(DailyManager::instance().Find(kTransferGoal), nullptr);
        UISpecialRingDataMgr::instance().HaveTransmit = true;
        Player().m_info.m_level = 50;
    }
    void TearDown() override {
        // The map type is static, so it is reset here and not at the end of a test, where a failed
        // ASSERT would skip it.
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        ActivityHubTest::TearDown();
    }
    static Daily_goalDef Goal(std::int32_t id, std::int32_t openType) {
        Daily_goalDef row;
        row.m_id = id;
        row.m_is_open = 1;
        row.m_goal_max_cnt = 1;
        row.m_condition = "0;0";
        row.m_openType = openType;
        row.m_mapID = kGoalMap;
        row.m_posX = 12;
        row.m_posY = -4;
        row.m_npcId = kNpc;
        return row;
    }
    static MapData& Map() { return GameGlobalData::instance().mapData(); }

    // Optional so that the connection is made in SetUp, after the base fixture is ready, and not
    // when the fixture is constructed.
    std::optional<SentFrames> sent;
    TappedNpc* npc = nullptr;
};

TEST_F(GoActionsTest, Transfer_Sends12039_ThenTapsTheNpcAfterOneSecondOnTheSameMapElseThree) {
    struct Case {
        int currentMap;
        // Times on either side of the expected delay: one second when the player is already on the
        // goal's map 10, three when coming from map 7.
        float before, after;  // seconds: not yet tapped, tapped
    };
    for (const Case c : {Case{kGoalMap, 0.9f, 1.1f}, Case{7, 2.9f, 3.1f}}) {
        SCOPED_TRACE(c.currentMap);
        npc->taps = 0;
        Map().m_mapID = c.currentMap;
        // The round before leaves the flag set, and with it the click below would send nothing.
        Map().set_m_isChangingMap(false);
        AllPlayActivity::ClickGoal(kTransferGoal);
        const auto msg = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(12039);
        // Emptied here so that the check after the second click sees only what that click sent.
        sent->Clear();
        EXPECT_EQ(msg.map_data_id(), kGoalMap);
        // Positions travel as whole numbers, 100,000 to the unit: 12 becomes 1,200,000 and -4
        // becomes -400,000.
        EXPECT_EQ(msg.x(), 1200000);
        EXPECT_EQ(msg.y(), -400000);  // the wire's y is the world's z
        EXPECT_TRUE(Map().m_isChangingMap());
        AllPlayActivity::ClickGoal(kTransferGoal);
        EXPECT_TRUE(sent->Frames().empty()) << "no second jump while the first is under way";
        // Steps of 0.1 seconds: 9 of them for the goal's own map and 29 for the other, one short
        // of the delay in each case.
        world.Step(static_cast<int>(c.before * 10), 0.1f);
        EXPECT_EQ(npc->taps, 0);
        // The added half rounds to the nearest step. The difference of 3.1f and 2.9f lies just
        // under 0.2, and plain truncation would give one step where two are needed to get past
        // three seconds.
        world.Step(static_cast<int>((c.after - c.before) * 10 + 0.5f), 0.1f);
        EXPECT_EQ(npc->taps, 1);
        EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc);
    }
}

TEST_F(GoActionsTest, Transfer_WithoutTheRingRefusesAndSendsNothing) {
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    Text(1011646, "ring at {0}");
    AllPlayActivity::ClickGoal(kTransferGoal);
    EXPECT_TRUE(sent->Frames().empty());
    // A refusal must leave the flag clear, or the goal could not be clicked again once the ring is
    // there.
    EXPECT_FALSE(Map().m_isChangingMap());
}

TEST_F(GoActionsTest, Route_WalksToTheGoalsPlace_OpensItsWindowOnArrival) {
    // The player already stands on the goal's map, which shows that the open type alone chooses
    // the walk here.
    Map().m_mapID = kGoalMap;
    AllPlayActivity::ClickGoal(kRouteGoal);
    EXPECT_TRUE(sent->Frames().empty()) << "a walk, not a jump";
    const auto& target = AutoRealize::instance().Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->targetUUID, kGoalMap);
    EXPECT_FLOAT_EQ(target->targetPos.x, 12);
    // The row's m_posY is a ground coordinate and ends up in z, as in the transfer message.
    EXPECT_FLOAT_EQ(target->targetPos.z, -4);
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::NPC);
    TaskAutoRoute& route = TaskAutoRoute::instance();
    EXPECT_TRUE(route.enabled());
    ASSERT_TRUE(route.m_finish);
    Engine::Log::Clear();
    // No steps are simulated: the arrival is called directly, and the log was emptied just before
    // so that the entry can come only from it.
    route.AutoRouteFinish();
    // The sample has no such window: the arrival tried to open the goal's own one.
    EXPECT_TRUE(Engine::Log::Contains("策划UI名字配置错误"));
}

}  // namespace
