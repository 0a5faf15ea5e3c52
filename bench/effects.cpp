// Pooled effects in a crowded world: 100, 1,000 and 5,000 units, each playing a hit effect every
// 2 s (half of them riding on the unit's hit bone, half placed at it), removed after one loop.
// Against the same world without effects in the same run; with the allocations per effect once the
// pools are warm, which should be none.
//
// Release tree, CPU ms per frame with effects, interleaved runs on a shared machine:
//   100: 0.006-0.010, 1,000: 0.11-0.18, 5,000: 1.9-5.6 with only the overriding classes walked;
//   0.006-0.010, 0.15-0.27, 2.1-4.7 before (every component walked by every callback).
// Medians of five interleaved runs at load 26 to 35: 0.009, 0.134, 1.31 while the particle
// renderers (a final class, so not probed) were in all three walks; 0.004, 0.094, 0.70 since.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "world/combat/effects/EffectManager.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr int kPeriodFrames = 60;  // 2 s at 30 frames a second

struct World {
    World() {
        Engine::Log::SetEcho(false);
        world.WriteResource(
            "Effect/hit_flash.xml",
            "<Object name=\"hit_flash\"><Object name=\"Spark\"><ParticleSystem duration=\"0.4\" "
            "startLifetime=\"0.3\" rateOverTime=\"0\"/></Object><Object name=\"Ring\">"
            "<ParticleSystem duration=\"0.5\" startLifetime=\"0.5\"/></Object></Object>");
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"hit_flash\" value=\"Effect/hit_flash\" type=\"1\"/></root>");
        OrrinCommon::ResLoader::ResourceSystem::Init(nullptr);
    }

    void Populate(int units) {
        for (int i = 0; i < units; ++i) {
            Engine::SceneObject* unit = Engine::SceneObject::Create("unit");
            unit->transform()->set_position({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
            Engine::SceneObject* bone = Engine::SceneObject::Create("HitBone");
            bone->transform()->SetParent(unit->transform(), false);
            bone->transform()->set_localPosition({0, 1.2f, 0});
            bones.emplace_back(bone);
        }
    }

    // One frame; with effects, the units whose turn it is play their hit.
    void Frame(bool effects) {
        const int slot = static_cast<int>(frame++ % kPeriodFrames);
        if (effects)
            for (std::size_t i = static_cast<std::size_t>(slot); i < bones.size(); i += kPeriodFrames) {
                auto* fx = EffectManager::instance().Play<ParticleSystemBase>("hit_flash", 1);
                if (!fx)
                    continue;
                Engine::SceneObject* bone = bones[i].Get();
                if (i % 2 == 0)
                    fx->transform()->SetParent(bone->transform(), false);
                else
                    fx->transform()->set_position(bone->transform()->position());
                fx->AutoRemoveByLoopOnce();
                ++played;
            }
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    long long frame = 0;
    long long played = 0;
};

void Run(benchmark::State& state, bool effects) {
    const int units = static_cast<int>(state.range(0));
    World w;
    w.Populate(units);
    // Warm: every pool holds as many units as are ever live at once, and every pooled unit has
    // been through a few removals, so that its timers are there to be reused.
    for (int i = 0; i < 8 * kPeriodFrames; ++i)
        w.Frame(effects);
    const long long playedBefore = w.played;
    const long long before = g_allocations.load();
    for (auto _ : state)
        w.Frame(effects);
    const long long allocations = g_allocations.load() - before;
    const long long played = w.played - playedBefore;
    state.counters["units"] = units;
    state.counters["live_effects"] = static_cast<double>(ParticleSystemManager::instance().m_set.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (played > 0)
        state.counters["allocs_per_effect"] = static_cast<double>(allocations) / static_cast<double>(played);
}

// The baseline: the same units, no effects.
void BM_EffectsFrame_NoEffects(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_EffectsFrame_NoEffects)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_EffectsFrame_HitEvery2s(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_EffectsFrame_HitEvery2s)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
