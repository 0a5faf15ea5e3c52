// The headless start, frames not paced: from a fresh engine to the server-list state, and on to
// the list applied (the channel SDK's login state), beside the table load alone in the same run;
// on the packed sample data and on a copy of it whose every table is a generated file, 64 MB in
// all, as the full data of the shipped client is. The server list is answered in memory, so no network is
// involved; each run starts from a fresh engine, every singleton and table forgotten (untimed).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchResources.h"
#include "TableSetGenerator.h"
#include "config/Configure.h"
#include "core/states/GameStateEnum.h"
#include "core/states/GameStateMachine.h"
#include "login/sdk/PublisherAndroidSDK.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TableWebRequest.h"
#include "platform/TestWorld.h"

namespace {

constexpr const char* kListUrl = "http://127.0.0.1:1/world/worldInfo.php";
constexpr const char* kIpUrl = "http://127.0.0.1:1/service/getIpInfo.php?ip=myip";
constexpr int kMaxFrames = 3000;

// The sample resources with every declared table replaced by a generated file: 64 MB of tables in
// all, made once per run in a folder of its own and removed at exit.
const std::filesystem::path& FullSizeResources() {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder = [] {
        namespace fs = std::filesystem;
        Folder f{fs::temp_directory_path() / ("orrin-bench-startup-" + std::to_string(::getpid()))};
        fs::remove_all(f.path);
        fs::copy(BenchResources::Packed(), f.path, fs::copy_options::recursive);
        std::vector<const TableInfo*> tables;
        for (const TableInfo& t : TableCatalogue::All())
            if (t.declared())
                tables.push_back(&t);
        // Rows per table from a first, small pass, so that the set comes near 64 MB.
        std::mt19937 rng(7);
        std::size_t sample = 0;
        for (std::size_t n = 0; n < tables.size(); ++n)
            sample += BenchTables::MakeFile(tables[n], n, 100, rng).bytes.size();
        const std::size_t rows = std::max<std::size_t>(1, (std::size_t{64} << 20) * 100 / sample);
        std::size_t bytes = 0;
        for (std::size_t n = 0; n < tables.size(); ++n) {
            const auto file = BenchTables::MakeFile(tables[n], n, rows, rng);
            bytes += file.bytes.size();
            std::ofstream(f.path / "ConfigFiles" / std::string(tables[n]->name), std::ios::binary)
                .write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        }
        std::fprintf(stderr, "full-size tables: %zu files of %zu rows, %.1f MB\n", tables.size(), rows,
                     static_cast<double>(bytes) / (1 << 20));
        return f;
    }();
    return folder.path;
}

std::filesystem::path DataFor(const benchmark::State& state) {
    return state.range(1) != 0 ? FullSizeResources() : BenchResources::Packed();
}

// "1.2.3" read as 1002003, the number the client sends as its version.
long long VersionNumber(const std::string& text) {
    long long a = 0, b = 0, c = 0;
    return std::sscanf(text.c_str(), "%lld.%lld.%lld", &a, &b, &c) == 3 ? a * 1000000 + b * 1000 + c : 0;
}

// A fresh engine on the sample data with the server list answered in memory.
struct StartWorld {
    explicit StartWorld(const std::filesystem::path& resources) {
        Engine::Log::SetEcho(false);
        Engine::Paths::SetResourceRoot(resources);
        Engine::Settings::LoadFile(resources / Engine::Settings::kFileName);
        Engine::Settings::Override("serverListUrl", kListUrl);
        Engine::Settings::Override("getOutIpAddr", kIpUrl);
        auto web = std::make_unique<Engine::TableWebRequest>();
        const std::string version =
            "?ver=" + std::to_string(VersionNumber(Engine::Settings::GetString("version")));
        Engine::WebAnswer list;
        list.body =
            R"({"code":0,"id":"1","info":"Local","ip":"127.0.0.1","port":"1","status":"1","bulletin":"",)"
            R"("review":0,"track":0,"payurl":"","paystyle":0,"ui_review":{}})";
        // The list is asked for the channel SDK's channel once the bridge is up, else for the
        // default platform: both are answered.
        const long long channels[] = {Engine::Settings::GetInt("default_platform_id", 100),
                                      Zenfold::SDK::PublisherAndroidSDK::SharedInstance()->channelType()};
        for (const long long channel : channels)
            web->Answer(std::string(kListUrl) + version + "&channel=" + std::to_string(channel), list);
        Engine::WebAnswer ip;
        ip.body = R"({"code":0,"data":{"ip":"127.0.0.1"}})";
        web->Answer(kIpUrl, ip);
        Engine::WebRequest::Install(std::move(web));
    }
    Engine::TestWorld world;
};

// A tree whose resources were never packed would time a start that reads no table at all.
bool HasTables(benchmark::State& state, const std::filesystem::path& data) {
    for (const TableInfo& t : TableCatalogue::All())
        if (t.declared() && std::filesystem::exists(data / "ConfigFiles" / std::string(t.name)))
            return true;
    state.SkipWithError(("no packed tables in " + (data / "ConfigFiles").string() +
                         ": build the resources (target orrin_data) first")
                            .c_str());
    return false;
}

bool In(GameStateEnum state) {
    return GameStateMachine::HasInstance() && GameStateMachine::instance().IsIn(state);
}

// Frames until the state is current; the frames it took, or -1.
int RunUntil(GameStateEnum state, int frames) {
    for (; frames < kMaxFrames; ++frames) {
        if (In(state))
            return frames;
        Engine::Loop::RunFrame(1.0f / 30.0f);
    }
    return -1;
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
