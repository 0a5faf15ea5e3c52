// A whole frame with auto play on among 100, 1,000 and 5,000 monsters in view, with 200 drops on
// the ground and 20 kill tasks under way, against the same world with auto play off in the same
// run: ms per frame and its growth with the number of units; allocations per frame are counted.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"
#include "world/auto/AutoRealize.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kDrops = 200;
constexpr int kTasks = 20;
// Both the monster crowd and the kill list of the tasks in Populate refer to this row, so changing
// one without the other would leave the tasks hunting a row that no unit in view has.
constexpr int kMonsterRow = 100;

// Hands the filled handler to the processer without processing or releasing it here, unlike a
// direct call of process. Populate queues the whole crowd this way and then calls Update once.
template <class H>
void Queue(const std::string& body) {
    MessageBase* h = H::GetBuilder()->Create();
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    MessageProcesser::instance().AddMessage(h);
}

struct World {
    World() {
        Engine::Log::SetEcho(false);
        // From here on the server time comes from the pin and not from the wall clock, so the time
        // a frame sees depends on its number and not on how fast the machine runs.
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        TableWriter monsters;
        MonsterPropertyDef row;
        row.m_id = kMonsterRow;
        row.m_monster_type = 1;
        row.m_scale = 1;
        row.SavePublicData(monsters);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(monsters.Take());
        TableWriter items;
        ItemDef item;
        item.m_id = 1;
        item.SavePublicData(items);
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        Engine::NavBuildInput floor;
        floor.AddRectangle({50, 0, 50}, 100, 100);
        Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(floor));
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        GameGlobalData::instance().mapData().m_mapID = 1002;
    }
    // The pin and the navigation mesh are set through static calls and would outlast this object,
    // so both are undone before the next argument builds its own World.
    ~World() {
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
    }

    // Builds the same scene for both runs: the player first, then monsters, drops and tasks, and
    // auto play last, when everything it can act on is in place. The flag decides nothing but the
    // BeginAutoFight call.
    void Populate(int units, bool autoPlay) {
        Engine::SceneObject* o = Engine::SceneObject::Create("own");
        auto* holder = o->AddComponent<MainCharacter>();
        auto* unit = o->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        Engine::Loop::RunFrame(kDelta);
        unit->transform()->set_position({50, 0, 25});
        unit->Info().m_HP = unit->Info().m_maxHP = 1'000'000;
        unit->Info().m_MP = unit->Info().m_maxMP = 1'000'000;
        // Monsters a world unit apart, 100 to a row, around the player; they never die.
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            // Monster ids run from 1 to at most 5,000, well below the drops' ids, which start at
            // 1,000,000.
            look.set_id(i + 1);
            look.set_monster_data_id(kMonsterRow);
            look.set_hp(1'000'000);
            look.set_hpmax(1'000'000);
            // A step of 100,000 in the message is one world unit. Monster 250 gets x 5,000,000 and
            // y 200,000, which is column 50 of row 2. More units add rows and leave the spacing
            // alone: 100 units fill one row, 5,000 fill fifty.
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100) * 100000);
            Queue<Processergs2c_look_info_monster>(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        // The drops form a grid of 20 by 10: drop 0 lies at (40, 15), drop 199 at (59, 24). The
        // farthest, drop 0, is about 14.1 from the player at (50, 25).
        for (int i = 0; i < kDrops; ++i)
            DropItemManager::instance().Add(
                1'000'000 + i, {40.0f + static_cast<float>(i % 20), 0, 15.0f + static_cast<float>(i / 20)}, 1,
                {0});
        TaskManager& tasks = TaskManager::instance();
        // One monster row is the whole kill list of every task.
        static const std::vector<const MonsterPropertyDef*> killList{
            MonsterPropertyDefManagerInstance::instance().GetDataByID(kMonsterRow)};
        for (int t = 0; t < kTasks; ++t) {
            auto task = std::make_shared<Task>();
            TaskDef row;
            row.m_id = 5000 + t;
            task->OwnRow(row);
            task->m_taskType = Task_Detai_Type::Kill;
            task->m_taskState = TaskState::TaskGoing;
            // The task comes to own this target two lines below, so the target is given a plain
            // pointer back. A shared pointer there would form a cycle that keeps both alive.
            auto kill = std::make_unique<KillMonster>(std::vector<std::string>{}, task.get());
            kill->m_Monsterlist = &killList;
            task->m_taskTarget = std::move(kill);
            tasks.m_getDic.Set(row.m_id, task);
        }
        // Must follow the loop above: front() needs a list with at least one task in it.
        TaskAutoProcess::instance().set_AutoTask(tasks.getList().front());
        AutoRealize& play = AutoRealize::instance();
        // Switched on in both runs, so that the difference between them is the auto fight alone.
        play.set_Work(true);
        if (autoPlay)
            play.BeginAutoFight(true, 15);
        Engine::Loop::RunFrame(kDelta);
    }

    // One frame in fixed order: the clock moves, messages are handled, the loop runs, then the
    // timed tasks. The counter rises first, so the first call pins 1,000,033 and the ninetieth
    // 1,002,970.
    void Frame() {
        ++frame;
        WinMain::PinServerTime(1'000'000 + frame * 33);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    // Being a member, the test world exists before the constructor's body loads tables into the
    // managers, and it is still there while the destructor's body runs.
    Engine::TestWorld world;
    long long frame = 0;
};

void Run(benchmark::State& state, bool autoPlay) {
    World w;
    const int units = static_cast<int>(state.range(0));
    w.Populate(units, autoPlay);
    // Ninety frames, three seconds at kDelta, pass untimed so that the work of starting up does
    // not weigh on the average.
    for (int i = 0; i < 90; ++i)
        w.Frame();
    // Read after the setup and the warm-up, so their allocations stay out of the count.
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        w.Frame();
        ++frames;
    }
    state.counters["units"] = units;
    // The check on frames avoids dividing zero by zero when the loop has not run.
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
}

void BM_AutoPlayFrame_Off(benchmark::State& state) {
    Run(state, false);
}

void BM_AutoPlayFrame_On(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

BENCHMARK(BM_AutoPlayFrame_Off)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoPlayFrame_On)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
