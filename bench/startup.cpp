// The headless start on the packed sample data, frames not paced: from a fresh engine to the
// server-list state, and on to the list applied (the channel SDK's login state), beside the table
// load alone in the same run. The server list is answered in memory, so no network is involved;
// each run starts from a fresh engine, every singleton and table forgotten (untimed).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/states/GameStateEnum.h"
#include "app/states/GameStateMachine.h"
#include "config/Configure.h"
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

// The release tree's packed resources, beside the program's own folder.
std::filesystem::path Resources() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "resources";
}

// "1.2.3" read as 1002003, the number the client sends as its version.
long long VersionNumber(const std::string& text) {
    long long a = 0, b = 0, c = 0;
    return std::sscanf(text.c_str(), "%lld.%lld.%lld", &a, &b, &c) == 3 ? a * 1000000 + b * 1000 + c : 0;
}

// A fresh engine on the sample data with the server list answered in memory.
struct StartWorld {
    StartWorld() {
        Engine::Log::SetEcho(false);
        Engine::Paths::SetResourceRoot(Resources());
        Engine::Settings::LoadFile(Resources() / Engine::Settings::kFileName);
        Engine::Settings::Override("serverListUrl", kListUrl);
        Engine::Settings::Override("getOutIpAddr", kIpUrl);
        auto web = std::make_unique<Engine::TableWebRequest>();
        const std::string query =
            "?ver=" + std::to_string(VersionNumber(Engine::Settings::GetString("version"))) +
            "&channel=" + std::to_string(Engine::Settings::GetInt("default_platform_id", 100));
        Engine::WebAnswer list;
        list.body =
            R"({"code":0,"id":"1","info":"Local","ip":"127.0.0.1","port":"1","status":"1","bulletin":"",)"
            R"("review":0,"track":0,"payurl":"","paystyle":0,"ui_review":{}})";
        web->Answer(std::string(kListUrl) + query, list);
        Engine::WebAnswer ip;
        ip.body = R"({"code":0,"data":{"ip":"127.0.0.1"}})";
        web->Answer(kIpUrl, ip);
        Engine::WebRequest::Install(std::move(web));
    }
    Engine::TestWorld world;
};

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
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartWorld>();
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
    state.SetLabel(toApplied ? "to the list applied (SDKLogin)" : "to the server-list state entered");
}

void BM_TableLoadAlone(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartWorld>();
        state.ResumeTiming();
        Configure::LoadConfigure("ConfigFiles/");
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StartToServerList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoadAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
