// A map change from its entry to the frame its commit goes out: with 0, 500 and 5,000 units on the
// old map wearing 1, 10 or 40 body models, against a line change in the same scene with an empty
// map, in the same run. The frames are stepped back to back, so what is measured is the client's
// own work: the steps, the clearing of the old map, the scene load and the new unit.
//
// Release tree, CPU us, models 1 / 10 / 40, medians of three runs (shared machine, load 8 to 16):
//   line change 16; units 0: 104 / 126 / 133; 500: 876 / 880 / 838;
//   5,000: 13,200 / 10,700 / 9,200.
// Per unit, 5,000 cost 1.3 to 1.7 times what 500 do: freeing the old map's objects leads the
// profile (the heap's own consolidation, the destroy walk, object destructors).
// Instructions per unit fall with the count (callgrind); with a 4 MB cache simulated, read misses
// per unit go from 11 at 500 units to 107 at 5,000: what grows is memory, not work.
// Another heap (mimalloc or jemalloc, preloaded) makes the 500-unit change two to three times
// cheaper and the 5,000-unit one about a third, so the growth per unit gets larger, not smaller;
// it also slows the table load by a tenth. The client keeps the system's heap.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "protocol/block_14xxx.pb.h"
#include "world/scene/ChangeMap.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneSteps.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr int kTown = 1001;
constexpr int kField = 1002;

void Maps(const Engine::TestWorld& world, int models) {
    TableWriter w;
    for (int id : {kTown, kField}) {
        MapDef def;
        def.m_id = id;
        def.m_type = 1;
        def.SavePublicData(w);
    }
    MapDefManagerInstance::instance().LoadBytes(w.Take());
    SceneGroupInstance::instance().Load(
        "<scenes><scene mapID=\"1001\" sceneName=\"Map_Town\"/><scene mapID=\"1002\" "
        "sceneName=\"Map_Field\"/></scenes>");
    for (const char* scene : {"Map_Town", "Map_Field"})
        world.WriteResource(std::string("Scenes/") + scene + ".xml",
                            "<Scene><Object name=\"Ground\"/><Object name=\"Main Camera\"><Camera "
                            "main=\"true\"/></Object></Scene>");
    for (int m = 0; m < models; ++m)
        world.WriteResource("Models/Body" + std::to_string(m) + ".xml",
                            "<Object name=\"Body\"><Object name=\"Bone\"/><Object name=\"Mesh\"/></Object>");
}

// The old map's units, each an NPC with its body model as a child.
void Populate(int units, int models) {
    std::vector<std::shared_ptr<Engine::Prefab>> bodies;
    for (int m = 0; m < models; ++m)
        bodies.push_back(Engine::Resources::Load<Engine::Prefab>("Models/Body" + std::to_string(m)));
    NpcManager& npcs = NpcManager::instance();
    const ProtoNetWorkMessage::gs2c_look_info_npc look;
    for (int i = 0; i < units; ++i) {
        NPCBase* npc = npcs.Create(i + 1, look);
        if (!npc)
            continue;
        if (!bodies.empty() && bodies[static_cast<std::size_t>(i % models)])
            bodies[static_cast<std::size_t>(i % models)]->Instantiate(npc->transform());
    }
    Engine::Loop::RunFrame(kDelta);
}

bool Committing() {
    const auto running = Scene::ChangeMap::Running();
    return !running.empty() && running.back()->m_fsm &&
           std::dynamic_pointer_cast<Scene::MapChangeOverSendMessage>(running.back()->m_fsm->GetState());
}

// One change per iteration; the set-up of the old map and the end of the change are not timed.
void Run(benchmark::State& state, int units, int models, bool sameScene) {
    Engine::TestWorld world;
    Maps(world, models);
    MapData& map = GameGlobalData::instance().mapData();
    map.m_mapID = kTown;
    Engine::Scenes::Load("Map_Town");
    Engine::Loop::RunFrame(kDelta);
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(units, models);
        if (!sameScene)
            map.m_mapID = map.m_mapID == kTown ? kField : kTown;
        state.ResumeTiming();
        if (sameScene)
            SceneHelper::ChangeSceneByLine();
        else
            SceneHelper::ChangeSceneByPort();
        while (!Committing()) {
            Engine::Loop::RunFrame(kDelta);
            ++frames;
        }
        state.PauseTiming();
        SceneHelper::LeaveWorld();
        Engine::Loop::RunFrame(kDelta);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["units"] = units;
    state.counters["models"] = models;
}

// The baseline: a line change in the same scene, nothing on the map.
void BM_LineChange_SameScene(benchmark::State& state) {
    Run(state, 0, 0, true);
}
BENCHMARK(BM_LineChange_SameScene)->Unit(benchmark::kMicrosecond);

void BM_MapChange_EntryToCommit(benchmark::State& state) {
    Run(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_MapChange_EntryToCommit)
    ->ArgsProduct({{0, 500, 5000}, {1, 10, 40}})
    ->ArgNames({"units", "models"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
