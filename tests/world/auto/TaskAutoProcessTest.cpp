/*
 * Drives automatic task play frame by frame on a small walkable floor: the periodic task run, the
 * route walker, the map transfer and the hand-in at an NPC. The tests set a task's state, advance
 * simulated time and then read what the singletons did, such as fighting, gathering, walking or
 * handing in. The run acts on a tick of about 0.3 s, so the waits are chosen to fall just after or
 * clearly between ticks. Map type, hand-in flags and the last processed task are statics, which is
 * why they are put back around and inside the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskNpc.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

// Seconds per frame. It is both the engine's fixed step and the length passed to Step, so one
// Frame advances one fixed step.
constexpr float kStep = 0.02f;

// Builds a floor around (30, 0, 30) that holds the walks used here, which run along z 10 from x 10
// to at most x 30.
std::unique_ptr<Engine::NavMesh> Floor() {
    Engine::NavBuildInput in;
    in.AddRectangle({30, 0, 30}, 60, 60);
    return Engine::NavMesh::Build(in);
}

}  // namespace

// Sets up a player of speed 5 at (10, 0, 10) on map 1001 and offers helpers to make tasks and NPCs
// and to pass time. Distances divided by 5 give the walking seconds that the tests wait for.
class TaskAutoProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(5'000'000);
        Engine::Time::set_fixedStep(kStep);
        Engine::NavMesh::SetCurrent(Floor());
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        SceneHelper::IsFinishDemon = false;
        // These two are statics that a former test may have filled, and later checks read them as
        // proof of a hand-in.
        TaskNpc::g_data.reset();
        Task::s_processed = 0;
        GameGlobalData::instance().mapData().m_mapID = 1001;
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_pos = {10, 0, 10};
        player.m_info.m_speed = 5;
        GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Identity();
        object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        // One frame runs before position and health are set, so nothing the new components do in
        // that frame can overwrite them.
        Frame();
        unit->transform()->set_position({10, 0, 10});
        unit->Info().m_HP = unit->Info().m_maxHP = 1000;
        AutoRealize::instance().set_Work(true);
        AutoRealize::instance().m_TargetDeathTime = -10;
    }
    // Undoes the settings that live outside the fixture. Some tests leave the map type on
    // Demonstration, and some remove the floor themselves.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        SceneHelper::IsFinishDemon = false;
    }

    // The world steps first and the timed tasks update after it, so a tick sees the movement of
    // the same frame.
    void Frame() {
        world.Step(1, kStep);
        TimeTaskManager::instance().Update();
    }
    void Frames(float seconds) {
        // Adding 0.5 rounds to the nearest frame, because the float division may land just under a
        // whole number: 0.32 s gives 16 frames, not 15.
        const int n = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame();
    }
    static std::shared_ptr<Task> MakeTask(std::int32_t id, Task_Detai_Type type, TaskState state) {
        auto task = std::make_shared<Task>();
        TaskDef row;
        row.m_id = id;
        task->OwnRow(row);
        task->m_taskType = type;
        task->m_taskState = state;
        task->m_taskMainType = Task_Type::Main;
        return task;
    }
    // Registers an NPC under id, while configId is the number that tasks refer to. In the hand-in
    // test these are 50 and 3001.
    NPCBase* Npc(std::int64_t id, std::int32_t configId, Engine::Vector3 pos) {
        NpcDef row;
        row.m_id = configId;
        // The NPC keeps a bare pointer to its row, so the fixture owns the row. Holding it by
        // unique_ptr keeps its address fixed when the vector grows.
        rows.push_back(std::make_unique<NpcDef>(row));
        auto* npc = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCBase>();
        npc->m_def = rows.back().get();
        npc->Info().m_configID = configId;
        npc->transform()->set_position(pos);
        NpcManager::instance().m_dic.Add(id, npc);
        return npc;
    }
    // Returns the captured frames with this message id in the order they were captured, or an
    // empty list if there are none.
    std::vector<SentFrames::Frame> Sent(int id) const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == id)
                out.push_back(f);
        return out;
    }

    Engine::TestWorld world;
    SentFrames sent;
    Engine::SceneObject* object = nullptr;
    MainCharacterController* unit = nullptr;
    std::vector<std::unique_ptr<NpcDef>> rows;
};

// The walk covers 10 units at speed 5 and so takes about 2 s. The check at 0.9 s falls inside it,
// and the one at 2.9 s leaves room for the tick that follows the arrival.
TEST_F(TaskAutoProcessTest, KillTask_FightsOnlyAfterTheWalkEnds) {
    struct Heard {
        int cleared = 0;
        // Counts just the events that carry no unit; a selection of a real unit adds 0.
        void Selected(Engine::Ref<MessageCharacterController> unit) { cleared += unit.Get() == nullptr; }
    } heard;
    SEM::instance().AddEvent(Scene::SceneEventEnum::SeleteCharacterChange, &heard, &Heard::Selected);
    AutoRealize& autoPlay = AutoRealize::instance();
    TaskAutoRoute::instance().AutoRoute(TaskPath{1001, {20, 0, 10}}, nullptr, nullptr);
    ASSERT_TRUE(autoPlay.AutoMoveState());
    TaskAutoProcess::instance().Start(MakeTask(7, Task_Detai_Type::Kill, TaskState::TaskGoing));
    Frames(0.9f);  // still walking: three ticks that wait
    EXPECT_FALSE(autoPlay.AutoFightState());
    EXPECT_FALSE(TaskAutoProcess::instance().ProcessTarget());
    Frames(2.0f);  // arrived at 10 of distance 5/s, then the next tick fights
    // The listener was registered by the address of a local, so it has to be removed before the
    // test returns.
    SEM::instance().RemoveEvent(Scene::SceneEventEnum::SeleteCharacterChange, &heard, &Heard::Selected);
    EXPECT_EQ(heard.cleared, 1);  // the head info hears the cleared selection
    EXPECT_FALSE(autoPlay.AutoMoveState());
    EXPECT_TRUE(autoPlay.AutoFightState());
    EXPECT_TRUE(TaskAutoProcess::instance().enabled());
    // The target is performed once per run: switching auto fight off is not undone.
    autoPlay.BeginAutoFight(false, 15);
    // Two more ticks pass here, enough for a repeated target to switch the fight on again.
    Frames(0.6f);
    EXPECT_FALSE(autoPlay.AutoFightState());
}

TEST_F(TaskAutoProcessTest, CompletedTask_IsHandedInAtTheNextTickAndTheRunStops) {
    const auto task = MakeTask(8, Task_Detai_Type::Kill, TaskState::TaskGoing);
    task->canTrans = true;
    TaskAutoProcess::instance().Start(task);
    // One tick passes, at about 0.3 s. The next is due at about 0.6 s, so the check at 0.42 s
    // still finds the run enabled and the one at 0.64 s finds it stopped.
    Frames(0.32f);
    ASSERT_TRUE(TaskAutoProcess::instance().ProcessTarget());
    task->m_taskState = TaskState::TaskCanComplete;
    Frames(0.1f);
    EXPECT_TRUE(TaskAutoProcess::instance().enabled());
    Frames(0.22f);
    EXPECT_EQ(Task::s_processed, 8);
    // Handing in also clears the task's canTrans mark, which was raised above so that the change
    // shows.
    EXPECT_FALSE(task->canTrans);
    EXPECT_FALSE(TaskAutoProcess::instance().enabled());
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), nullptr);
}

// A completed task on the world map is handed in directly, unless its weapon soul row names a UI
// to open. In that case the end NPC is noted and the demon flag raised instead. On the
// Demonstration map nothing is handed in directly, with or without a row, yet the run stops in all
// five cases.
TEST_F(TaskAutoProcessTest, CompletedTask_ByMapTypeAndWeaponSoulRow) {
    WeaponSoulTaskDef plain;
    WeaponSoulTaskDef opens;
    opens.m_openUIName = "1";
    // The part before the semicolon is the NPC: "3001;5" makes WuHunTaskNpcId 3001.
    opens.m_endNpc = "3001;5";
    struct Case {
        Map_Type map;
        const WeaponSoulTaskDef* row;
        bool handedIn;
        std::int32_t wuHunNpc;
    } cases[] = {
        {Map_Type::World_Map, nullptr, true, 0},        {Map_Type::World_Map, &plain, true, 0},
        {Map_Type::World_Map, &opens, false, 3001},     {Map_Type::Demonstration, nullptr, false, 0},
        {Map_Type::Demonstration, &opens, false, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.map));
        SceneHelper::s_currentMapType = c.map;
        // The cases share these statics and the task id 9, so a result left by the case before
        // would pass for a new one.
        SceneHelper::IsFinishDemon = false;
        NpcManager::instance().WuHunTaskNpcId = 0;
        Task::s_processed = 0;
        const auto task = MakeTask(9, Task_Detai_Type::Kill, TaskState::TaskCanComplete);
        task->isWeaponSoul = c.row != nullptr;
        task->m_weapon_td = c.row;
        TaskAutoProcess::instance().Start(task);
        Frames(0.32f);
        EXPECT_EQ(Task::s_processed == 9, c.handedIn);
        EXPECT_EQ(NpcManager::instance().WuHunTaskNpcId, c.wuHunNpc);
        EXPECT_EQ(SceneHelper::IsFinishDemon, c.wuHunNpc != 0);
        EXPECT_FALSE(TaskAutoProcess::instance().enabled());
    }
}

// Kill and Collection fight, and Pick gathers. MultiKillTask fights on the Demonstration map but
// not on the world map, while Upgrade and ScenarioCopy start neither activity.
TEST_F(TaskAutoProcessTest, Targets_ByTaskType) {
    struct Case {
        Task_Detai_Type type;
        Map_Type map;
        bool fights;
        bool gathers;
    } cases[] = {
        {Task_Detai_Type::Kill, Map_Type::World_Map, true, false},
        {Task_Detai_Type::Collection, Map_Type::World_Map, true, false},
        {Task_Detai_Type::Pick, Map_Type::World_Map, false, true},
        {Task_Detai_Type::Upgrade, Map_Type::World_Map, false, false},
        {Task_Detai_Type::MultiKillTask, Map_Type::World_Map, false, false},
        {Task_Detai_Type::MultiKillTask, Map_Type::Demonstration, true, false},
        {Task_Detai_Type::ScenarioCopy, Map_Type::World_Map, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SceneHelper::s_currentMapType = c.map;
        // Switched off before each case, so that a fight begun by the previous one cannot be taken
        // for this one's.
        AutoRealize::instance().BeginAutoFight(false, 15);
        TaskAutoProcess::instance().Start(MakeTask(10, c.type, TaskState::TaskGoing));
        Frames(0.32f);
        EXPECT_EQ(AutoRealize::instance().AutoFightState(), c.fights);
        EXPECT_EQ(AutoPick::instance().enabled(), c.gathers);
        // Stopping the run must also end gathering, which the Pick case shows because it had
        // switched AutoPick on.
        TaskAutoProcess::instance().Stop();
        EXPECT_FALSE(AutoPick::instance().enabled());
    }
}

TEST_F(TaskAutoProcessTest, OtherStates_StopTheRun) {
    TaskAutoProcess::instance().Start(MakeTask(11, Task_Detai_Type::Kill, TaskState::TaskCanGet));
    // Start accepts the task whatever its state is here; the first tick looks at the state and
    // ends the run.
    EXPECT_TRUE(TaskAutoProcess::instance().enabled());
    Frames(0.32f);
    EXPECT_FALSE(TaskAutoProcess::instance().enabled());
    // Without arguments only a main task at the head of the accepted list runs.
    auto side = MakeTask(12, Task_Detai_Type::Kill, TaskState::TaskGoing);
    side->m_taskMainType = Task_Type::Feeder;
    // The list shares the task with this test, so changing its main type below also changes what
    // Start finds there.
    TaskManager::instance().m_getDic.Set(side->taskId(), side);
    TaskAutoProcess::instance().Start();
    EXPECT_FALSE(TaskAutoProcess::instance().enabled());
    side->m_taskMainType = Task_Type::Main;
    TaskAutoProcess::instance().Start();
    EXPECT_TRUE(TaskAutoProcess::instance().enabled());
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask()->taskId(), 12);
}

// The actions of a route are used up by its end. After a break, neither a second break nor a
// finish runs anything.
TEST_F(TaskAutoProcessTest, Route_BreakAndFinishEachRunOnce) {
    TaskAutoRoute& route = TaskAutoRoute::instance();
    int broke = 0, finished = 0;
    route.AutoRoute(
        TaskPath{1001, {20, 0, 10}}, [&] { ++broke; }, [&] { ++finished; });
    route.AutoRouteBreak();
    route.AutoRouteBreak();
    route.AutoRouteFinish();
    EXPECT_EQ(broke, 1);
    EXPECT_EQ(finished, 0);
    // A failed walk runs the break action of the route it belongs to, not the one before.
    int oldBroke = 0, newBroke = 0;
    route.AutoRoute(
        TaskPath{1001, {20, 0, 10}}, [&] { ++oldBroke; }, nullptr);
    // Without a mesh the next walk fails inside AutoRoute itself. That is why newBroke is already
    // 1 with no frame run in between.
    Engine::NavMesh::Reset();
    route.AutoRoute(
        TaskPath{1001, {30, 0, 10}}, [&] { ++newBroke; }, nullptr);
    EXPECT_EQ(oldBroke, 0);
    EXPECT_EQ(newBroke, 1);
    EXPECT_FALSE(route.enabled());
}

// The target lies on map 1002 while the player is on 1001. The request needs both the transfer
// right and no running map change, so each is denied in turn before the call that succeeds.
TEST_F(TaskAutoProcessTest, TransferToTarget_AsksForTheJumpOnlyWhereThePlayerMayGo) {
    TableWriter w;
    MapDef map;
    map.m_id = 1002;
    map.SavePublicData(w);
    MapDefManagerInstance::instance().LoadBytes(w.Take());
    TaskAutoRoute& route = TaskAutoRoute::instance();
    const TaskPath there{1002, {12.5f, 0, 30}};
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    route.AutoTransferToTarget(there, nullptr, nullptr);
    EXPECT_TRUE(Sent(12039).empty());
    EXPECT_FALSE(route.enabled());
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    route.AutoTransferToTarget(there, nullptr, nullptr);
    EXPECT_TRUE(Sent(12039).empty());
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    route.AutoTransferToTarget(there, nullptr, nullptr);
    const auto frames = Sent(12039);
    ASSERT_EQ(frames.size(), 1u);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    ASSERT_TRUE(msg.ParseFromString(frames[0].body));
    EXPECT_EQ(msg.map_data_id(), 1002);
    // Coordinates are sent as whole numbers scaled by 100000, so x 12.5 becomes 1250000. The
    // message's y carries the world's z, where 30 becomes 3000000.
    EXPECT_EQ(msg.x(), 1250000);
    EXPECT_EQ(msg.y(), 3000000);
    EXPECT_EQ(msg.use_type(), 11);
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::MapPos);
    // The route stays enabled after the request, unlike after the refusal above.
    EXPECT_TRUE(route.enabled());
}

// No run is started here. The hand-in is triggered by the demon flag together with the noted NPC,
// and the task is reached through the accepted list, where its end NPC has the same number, 3001.
TEST_F(TaskAutoProcessTest, DemonStation_WalksToTheHandInNpcAndTalksToIt) {
    AutoRealize& autoPlay = AutoRealize::instance();
    NPCBase* npc = Npc(50, 3001, {20, 0, 10});
    auto task = MakeTask(13, Task_Detai_Type::Kill, TaskState::TaskCanComplete);
    TaskDef row;
    row.m_id = 13;
    row.m_endNpc = 3001;
    // Replaces the row from MakeTask, which has no end NPC set.
    task->OwnRow(row);
    task->m_complete = TaskPath(1001, {18, 0, 10});
    TaskManager::instance().m_getDic.Set(task->taskId(), task);
    autoPlay.BeginAutoFight(true, 15);
    Frame();
    EXPECT_FALSE(autoPlay.AutoMoveState());  // nothing made ready yet
    NpcManager::instance().WuHunTaskNpcId = 3001;
    SceneHelper::IsFinishDemon = true;
    Frame();
    // The flag and the NPC number are consumed in the same frame that starts the walk, so one
    // request leads to one hand-in.
    EXPECT_FALSE(SceneHelper::IsFinishDemon);
    EXPECT_EQ(NpcManager::instance().WuHunTaskNpcId, 0);
    ASSERT_TRUE(TaskNpc::g_data);
    EXPECT_EQ(TaskNpc::g_data->taskId(), 13);
    EXPECT_EQ(Task::s_processed, 13);
    EXPECT_TRUE(autoPlay.AutoMoveState());
    EXPECT_FALSE(autoPlay.AutoFightState());
    // At speed 5 this allows 12.5 units, more than the 10 to the NPC or the 8 to the task's
    // completion point.
    Frames(2.5f);
    EXPECT_FALSE(autoPlay.AutoMoveState());
    EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc);
}
