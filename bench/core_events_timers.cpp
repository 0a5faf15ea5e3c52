// One event key with 1,000 handlers raised, and frame timers stepped (10,000 live, 1 % of them due
// in a step, beside other shares up to all of them): the cost per handler and per due timer against
// an empty raise and an empty step, and whether a step allocates.
//
// A step fetches every line of a task and calls its look-ahead only while some running task names
// an object far away (a removal timer's effect); otherwise the first line a few tasks ahead, as
// before those look-aheads. Against 889870f6, release trees, one core each, median of three
// repetitions a pass, us a step min / median / max with 10,000 live:
// - three passes at load 9.3 to 10.5: all due 39.42 / 40.35 / 40.79 against 39.34 / 40.04 / 40.09
//   (1.008 by medians), 50 % due 35.11 / 35.12 / 35.53 against 35.14 / 35.53 / 36.40 (0.988);
// - five passes at load 27.5 to 31.1 (other builds beside them): all due 43.3 / 62.9 / 68.8
//   against 46.1 / 75.6 / 85.7, 50 % 38.9 / 58.1 / 70.6 against 38.5 / 57.5 / 74.6, 1 % 1.57 /
//   2.16 / 2.62 against 1.72 / 2.34 / 2.84; 1 % of 100,000 live 11.8 / 15.8 / 18.2 against 10.9 /
//   16.7 / 19.6.
// Before (the run): 30 % slower at 1 % due, 10 % at 50 %, 8 % with all due. The combat
// frame keeps its gain (combat_frame.cpp).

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

// `live` repeating timers whose period is `frames` frames, joined in even shares over one period so
// that live / frames of them fall due in each step: a step's cost should follow the due timers,
// not the live ones.
void StepTimers(benchmark::State& state) {
    Engine::TestWorld world;
    constexpr float kFrame = 1.0f / 30.0f;
    Engine::Loop::RunFrame(kFrame);  // the step reads this frame's delta
    const int timers = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(state.range(1));
    auto& mgr = TimeTaskManager::instance();
    long long calls = 0;
    for (int f = 0; f < frames; ++f) {
        for (int i = f; i < timers; i += frames)
            mgr.AddTask([&calls](const std::any&) { ++calls; }, 0, static_cast<float>(frames) * kFrame, {});
        mgr.Update();  // the adds take effect
    }
    // Past a whole turn of the manager's queues, so that their room is made before the timing.
    for (int f = 0; f < 2 * frames + 300; ++f)
        mgr.Update();
    const long long before = g_allocations.load();
    const long long callsBefore = calls;
    for (auto _ : state)
        mgr.Update();
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(g_allocations.load() - before) / steps;
    state.counters["due_per_step"] = static_cast<double>(calls - callsBefore) / steps;
    if (calls > callsBefore)
        state.counters["ns_per_due"] =
            benchmark::Counter(static_cast<double>(calls - callsBefore),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (timers > 0)
        state.counters["ns_per_live"] =
            benchmark::Counter(steps * timers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(calls);
    mgr.Release();
}
// Live and frames a period: none; every one due each step out of 1,000 and 10,000 live; 1 % due
// (100 a step) out of 1,000, 10,000 and 100,000 live; 50 %, 20 % and 10 % due out of 10,000.
BENCHMARK(StepTimers)
    ->Args({0, 1})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 10})
    ->Args({10000, 100})
    ->Args({100000, 1000})
    ->Args({10000, 2})
    ->Args({10000, 5})
    ->Args({10000, 10});

}  // namespace

BENCHMARK_MAIN();
