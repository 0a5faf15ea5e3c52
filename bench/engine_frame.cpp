// One engine frame with many idle components and waiting routines: the cost per component of the
// frame's callback walks, and whether a frame in which nothing changes allocates.
//
// Release tree: 10,000 idle components cost 85 us a frame while every component was walked by
// every callback, 0.17 us (the empty frame) now that only overriding classes are; with 1,000
// waiting routines besides, 112 us then, 6.7 us now. 10,000 components on objects hidden from their
// creation cost 36 us a frame while each waited in the start list, the empty frame's 0.17 us once
// only enabled ones wait there.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "platform/Behaviour.h"
#include "platform/Loop.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;

class Idle : public Engine::Behaviour {};

class Waiter : public Engine::Behaviour {
public:
    Engine::Routine Wait() { co_await Engine::Seconds{1.0e6f}; }
};

// components: idle behaviours, ten to an object; routines: each on its own waiting behaviour.
void Populate(int components, int routines) {
    for (int i = 0; i < components; i += 10) {
        Engine::SceneObject* o = Engine::SceneObject::Create("idle");
        for (int k = 0; k < 10 && i + k < components; ++k)
            o->AddComponent<Idle>();
    }
    for (int i = 0; i < routines; ++i) {
        auto* w = Engine::SceneObject::Create("waiter")->AddComponent<Waiter>();
        w->StartRoutine(w->Wait());
    }
    Engine::Loop::RunFrame(kDelta);  // everything starts
}

void Run(benchmark::State& state, int components, int routines) {
    Engine::TestWorld world;
    Populate(components, routines);
    long long before = g_allocations.load();
    for (auto _ : state)
        Engine::Loop::RunFrame(kDelta);
    long long allocations = g_allocations.load() - before;
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    const int live = components + routines;  // the waiting routines' behaviours are walked too
    if (live > 0)
        state.counters["ns_per_component"] =
            benchmark::Counter(static_cast<double>(live),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["components"] = live;
}

// The baseline: a frame with nothing in it.
void BM_EmptyFrame(benchmark::State& state) {
    Run(state, 0, 0);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame_IdleComponents(benchmark::State& state) {
    Run(state, static_cast<int>(state.range(0)), 0);
}
BENCHMARK(BM_Frame_IdleComponents)->Arg(1000)->Arg(10000);

void BM_Frame_10000Components_1000WaitingRoutines(benchmark::State& state) {
    Run(state, 10000, 1000);
}
BENCHMARK(BM_Frame_10000Components_1000WaitingRoutines);

// Components on objects hidden from their creation, as in the windows a client builds and keeps
// closed: they wait for their start, which used to walk each of them every frame.
void BM_Frame_HiddenComponents(benchmark::State& state) {
    Engine::TestWorld world;
    const int components = static_cast<int>(state.range(0));
    for (int i = 0; i < components; i += 10) {
        Engine::SceneObject* o = Engine::SceneObject::Create("hidden");
        o->set_active(false);
        for (int k = 0; k < 10 && i + k < components; ++k)
            o->AddComponent<Idle>();
    }
    Engine::Loop::RunFrame(kDelta);
    for (auto _ : state)
        Engine::Loop::RunFrame(kDelta);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(components),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["components"] = components;
}
BENCHMARK(BM_Frame_HiddenComponents)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
