// The escort carriages in view, scanned every frame under the registry's lock for those near the
// player: 200 registered carriages against an empty registry, in the same run.
//
// Release tree, medians of three runs on a shared 15-core machine (load 8 to 16): 2.48 us a frame
// for 200 carriages (about 12 ns each) against 12 ns for the empty registry.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "world/units/UnitDistanceList.h"

namespace {

constexpr float kStep = 1.0f / 30;

struct World {
    explicit World(int carriages) {
        Engine::Log::SetEcho(false);
        TableWriter w;
        MonsterPropertyDef row;
        row.m_id = 20005;
        row.m_name = "Carriage";
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        const MonsterPropertyDef* def = MonsterPropertyDefManagerInstance::instance().GetDataByID(20005);
        for (int i = 0; i < carriages; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(20005);
            look.set_hp(100);
            look.set_hpmax(100);
            if (CarriageBase* c = CarriageManager::instance().Create(i + 1, look, def))
                c->transform()->set_position(
                    {static_cast<float>((i * 37) % 100), 0, static_cast<float>((i * 61) % 100)});
        }
        world.Step(1, kStep);
    }
    ~World() { CarriageManager::instance().Clear(); }
    Engine::TestWorld world;
};

// One frame's scan: every live carriage within 15 of the player, with its distance.
void BM_CarriageScanPerFrame(benchmark::State& state) {
    const int carriages = static_cast<int>(state.range(0));
    World w(carriages);
    UnitDistanceList found;
    for (auto _ : state) {
        found.clear();
        CarriageManager::instance().GetNearList(&found, {50, 0, 50}, 15);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["carriages"] = carriages;
    state.counters["ns_per_frame"] =
        benchmark::Counter(1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarriageScanPerFrame)->Arg(0)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
