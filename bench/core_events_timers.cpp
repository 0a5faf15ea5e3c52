// One event key with 1,000 handlers raised, and 10,000 frame timers stepped: the cost per handler
// and per timer against an empty raise and an empty step, and whether a step allocates.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "core/GameEventManager.h"
#include "core/TimeTaskManager.h"
#include "platform/Loop.h"
#include "platform/TestWorld.h"

namespace {

using GameSpace::GameEventEnum;

struct Listener {
    long long hits = 0;
    void OnInfo(int value) { hits += value; }
};

void Raise(benchmark::State& state) {
    const int handlers = static_cast<int>(state.range(0));
    GameSpace::GameEventManager hub;
    std::vector<Listener> listeners(static_cast<std::size_t>(handlers));
    for (Listener& l : listeners)
        hub.AddEvent(GameEventEnum::Team_GetNearTeam, &l, &Listener::OnInfo);
    const long long before = g_allocations.load();
    for (auto _ : state)
        hub.OnEvent(GameEventEnum::Team_GetNearTeam, 1);
    state.counters["allocs_per_raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    if (handlers > 0)
        state.counters["ns_per_handler"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(listeners.front().hits);
}
BENCHMARK(Raise)->Arg(0)->Arg(1000);

void StepTimers(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Loop::RunFrame(1.0f / 30.0f);  // the step reads this frame's delta
    const int timers = static_cast<int>(state.range(0));
    auto& mgr = TimeTaskManager::instance();
    long long calls = 0;
    for (int i = 0; i < timers; ++i)
        mgr.AddTask([&calls](const std::any&) { ++calls; }, 0, 1, {});
    mgr.Update();  // the adds take effect
    const long long before = g_allocations.load();
    for (auto _ : state)
        mgr.Update();
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    if (timers > 0)
        state.counters["ns_per_timer"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * timers,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(calls);
    mgr.Release();
}
BENCHMARK(StepTimers)->Arg(0)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
