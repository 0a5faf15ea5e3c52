// The task book's initial list (TaskManager.Init) of 100, 250 and 500 takeable tasks over 100 NPC
// units in the scene, every task's state change refreshing the marks of its two NPCs, against
// building the same tasks alone; the cost per task of each.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/TestWorld.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"
#include "world/player/PlayerData.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

constexpr int kNpcs = 100;

// The task and NPC managers are process-wide singletons, so a scene first calls Destroy on both,
// then adds its own rows and units. Its members are built before the constructor body runs, so the
// world exists by then, and it is the last of them to go.
struct Scene {
    explicit Scene(int tasks) {
        TaskManager::instance().Destroy();
        NpcManager::instance().Destroy();
        TableWriter w;
        for (int i = 0; i < tasks; ++i) {
            TaskDef row;
            row.m_id = 10000 + i;
            row.m_type = 1 + i % 2;
            row.m_detailType = 2;
            row.m_target = "2,1," + std::to_string(1 + i % 10);
            row.m_minLevel = 1;
            // Tasks form chains of three: i = 3 has no predecessor ("0"), i = 4 names 10003 and i
            // = 5 names 10004.
            row.m_prevId = i % 3 == 0 ? "0" : std::to_string(10000 + i - 1);
            row.m_startNpc = 500 + i % kNpcs;
            // The offset of 7 keeps the two NPCs of a task distinct, wrapping at the end: i = 95
            // starts at 595 and ends at 502.
            row.m_endNpc = 500 + (i + 7) % kNpcs;
            row.m_awardItems = "80000016,5,0,2;80000014,3,0,2";
            row.m_path = "1001,1,0,1;1001,2,0,2;1001,3,0,3";
            row.SavePublicData(w);
            msg.add_can_accepted_list(row.m_id);
            if (i % 2 == 0)
                msg.add_completed_list(row.m_id - 1);
        }
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
        GameGlobalData::instance().playerData().m_info.m_level = 30;
        for (int i = 0; i < kNpcs; ++i) {
            NpcDef row;
            row.m_id = 500 + i;
            // The unit keeps a raw pointer to its row, so each row has its own heap allocation and
            // stays put when the vector grows. The scene must outlive any use of its units.
            rows.push_back(std::make_unique<NpcDef>(row));
            auto* npc = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCBase>();
            npc->m_def = rows.back().get();
            // This id is what the tasks' start and end NPCs refer to; the dictionary key is
            // separate, so key 1 holds the unit with id 500.
            npc->Info().m_configID = row.m_id;
            NpcManager::instance().m_dic.Add(i + 1, npc);
        }
    }
    Engine::TestWorld world;
    ProtoNetWorkMessage::gs2c_init_task_list msg;
    std::vector<std::unique_ptr<NpcDef>> rows;
};

void TaskBookInit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    for (auto _ : state) {
        // Nothing is reset between iterations, so from the second one on, Init starts from what
        // the previous call left.
        TaskManager::instance().Init(scene.msg);
        benchmark::DoNotOptimize(TaskManager::instance().m_canGetDic.size());
    }
    // The inverted rate is elapsed seconds divided by tasks handled: 1,000 iterations of 100 tasks
    // in 0.05 s give 500 ns each.
    state.counters["ns_per_task"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TaskBookInit)->Arg(100)->Arg(250)->Arg(500);

// Uses the same scene, so both benchmarks work from identical rows and ids; here only Task::Build
// is called on each id, without the manager's Init.
void TasksBuiltAlone(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    for (auto _ : state)
        for (int id : scene.msg.can_accepted_list())
            benchmark::DoNotOptimize(Task::Build(id));
    state.counters["ns_per_task"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TasksBuiltAlone)->Arg(100)->Arg(250)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
