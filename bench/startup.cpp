// The headless start, frames not paced: from a fresh engine to the server-list state, and on to
// the list applied (the channel SDK's login state), beside the table load alone in the same run;
// on the packed sample data and on a copy of it whose every table is a generated file, 64 MB in
// all, as the full data of the shipped client is. The server list is answered in memory, so no network is
// involved; each run starts from a fresh engine, every singleton and table forgotten (untimed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StartBench.h"
#include "config/Configure.h"
#include "platform/SceneObject.h"

namespace {

using StartBench::RunUntil;
using StartBench::StartWorld;

std::filesystem::path DataFor(const benchmark::State& state) {
    return state.range(1) != 0 ? StartBench::FullSizeResources() : BenchResources::Packed();
}

// A tree whose resources were never packed would time a start that reads no table at all.
bool HasTables(benchmark::State& state, const std::filesystem::path& data) {
    const std::string missing = StartBench::MissingTables(data);
    if (!missing.empty())
        state.SkipWithError(missing.c_str());
    return missing.empty();
}

void BM_StartToServerList(benchmark::State& state) {
    const bool toApplied = state.range(0) != 0;
    const GameStateEnum target = toApplied ? GameStateEnum::SDKLogin : GameStateEnum::LoginServerList;
    const auto data = DataFor(state);
    if (!HasTables(state, data))
        return;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartWorld>(data);
        state.ResumeTiming();
        Engine::SceneObject::Create("WinMain")->AddComponent("WinMain");
        frames = RunUntil(target, 0);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the start never reached the state");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.SetLabel(
        std::string(toApplied ? "to the list applied (SDKLogin)" : "to the server-list state entered") +
        (state.range(1) ? ", 64 MB of tables" : ", sample tables"));
}

void BM_TableLoadAlone(benchmark::State& state) {
    const auto data = DataFor(state);
    if (!HasTables(state, data))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartWorld>(data);
        state.ResumeTiming();
        Configure::LoadConfigure("ConfigFiles/");
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(1) ? "64 MB of tables" : "sample tables");
}

// Second argument: 0 the sample tables, 1 the 64 MB set (target: the server-list state under 200 ms).
BENCHMARK(BM_StartToServerList)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoadAlone)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
