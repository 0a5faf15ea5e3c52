// The first start a player waits for: the headless start to the server-list state (by the child's
// own clock, and from the moment the parent starts it, the program's loading included), the
// client's `--help` from start to exit (the loading alone), the tables read and loaded as the start
// does, and the load alone as the table benchmark times it, each in a process of its own (one
// process a repetition), so that the tables land in a heap that has never held them, as on a
// player's first start. The load alone is set beside a copy of the same bytes
// into memory already touched (the limit), in the same process. On the packed sample data and on
// the 64 MB set of the start benchmark.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "StartBench.h"
#include "config/Configure.h"
#include "platform/Pages.h"
#include "platform/SceneObject.h"

extern char** environ;

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The child's side: one start or one load, its figures printed as "name=value" pairs on stdout.
int RunChild(std::string_view kind, const std::filesystem::path& data) {
    StartBench::StartWorld world(data);
    if (kind == "start") {
        const double wall = WallSeconds();
        const double cpu = ThreadSeconds();
        Engine::SceneObject::Create("WinMain")->AddComponent("WinMain");
        const int frames = StartBench::RunUntil(GameStateEnum::LoginServerList);
        const double end = WallSeconds();
        std::printf("seconds=%.9f cpu_seconds=%.9f frames=%d end=%.9f\n", end - wall, ThreadSeconds() - cpu,
                    frames, end);
        return frames < 0 ? 1 : 0;
    }
    if (kind == "read") {
        const double wall = WallSeconds();
        const double cpu = ThreadSeconds();
        Configure::LoadConfigure("ConfigFiles/");
        std::printf("seconds=%.9f cpu_seconds=%.9f\n", WallSeconds() - wall, ThreadSeconds() - cpu);
        return 0;
    }
    // The load alone, as the table benchmark times it: each table handed its file as a buffer of
    // its own (read untimed). The same bytes copied twice into one buffer: the second copy is the
    // limit.
    std::vector<std::pair<const TableInfo*, Engine::BulkBytes>> files;
    std::size_t bytes = 0;
    for (const std::string_view name : Configure::NativeTables()) {
        const TableInfo* table = TableCatalogue::Find(name);
        std::ifstream in(data / "ConfigFiles" / std::string(name), std::ios::binary);
        if (!table || !in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back(table, Engine::BulkBytes(std::move(text).str()));
        bytes += files.back().second.size();
    }
    std::string copy(bytes, '\0');
    const auto copyAll = [&] {
        char* to = copy.data();
        for (const auto& [table, file] : files) {
            std::memcpy(to, file.data(), file.size());
            to += file.size();
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    };
    copyAll();
    const double copyWall = WallSeconds();
    const double copyCpu = ThreadSeconds();
    copyAll();
    const double copySeconds = WallSeconds() - copyWall;
    const double copyCpuSeconds = ThreadSeconds() - copyCpu;
    const double wall = WallSeconds();
    const double cpu = ThreadSeconds();
    for (auto& [table, file] : files)
        table->instance().LoadBytes(std::move(file));
    benchmark::ClobberMemory();
    std::printf("seconds=%.9f cpu_seconds=%.9f copy_seconds=%.9f copy_cpu_seconds=%.9f bytes=%zu\n",
                WallSeconds() - wall, ThreadSeconds() - cpu, copySeconds, copyCpuSeconds, bytes);
    return 0;
}

// `argv` started as a child with its stdout read; its figures (with "started", the parent's clock
// just before the start, and "exited", just after the child's exit), or empty (and the reason in
// error).
std::map<std::string, double> Run(std::vector<std::string> argv, std::string& error) {
    int out[2];
    if (::pipe(out) != 0) {
        error = "cannot start the child";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const double started = WallSeconds();
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    const bool waited = spawned == 0 && ::waitpid(pid, &status, 0) == pid;
    const double exited = WallSeconds();
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = argv[0] + " " + argv[1] + " failed";
        return {};
    }
    std::map<std::string, double> figures{{"started", started}, {"exited", exited}};
    std::istringstream in(text);
    for (std::string pair; in >> pair;)
        if (const auto eq = pair.find('='); eq != std::string::npos && eq > 0)
            figures[pair.substr(0, eq)] = std::strtod(pair.c_str() + eq + 1, nullptr);
    return figures;
}

std::filesystem::path Self() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

// This program again as a child of `kind`; its figures, or empty (and the reason in error).
std::map<std::string, double> Spawn(const char* kind, const std::filesystem::path& data, std::string& error) {
    auto figures = Run({Self().string(), "--child", kind, data.string()}, error);
    if (error.empty() && !figures.count("seconds"))
        error = "the child printed no figures";
    return error.empty() ? figures : std::map<std::string, double>{};
}

std::filesystem::path DataFor(const benchmark::State& state) {
    return state.range(0) != 0 ? StartBench::FullSizeResources() : BenchResources::Packed();
}

bool HasTables(benchmark::State& state, const std::filesystem::path& data) {
    const std::string missing = StartBench::MissingTables(data);
    if (!missing.empty())
        state.SkipWithError(missing.c_str());
    return missing.empty();
}

// Each repetition a fresh child of `kind` on the state's table set, timed by its own figures (or,
// `fromExec`, from the moment it was started); `last` holds the last child's. False when the set is
// missing or a child failed (the state says why).
bool RunFresh(benchmark::State& state, const char* kind, std::map<std::string, double>& last,
              bool fromExec = false) {
    const auto data = DataFor(state);
    if (!HasTables(state, data))
        return false;
    for (auto _ : state) {
        std::string error;
        last = Spawn(kind, data, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return false;
        }
        state.SetIterationTime(fromExec ? last["end"] - last["started"] : last["seconds"]);
    }
    state.SetLabel(state.range(0) ? "64 MB of tables" : "sample tables");
    return true;
}

// Target: at most 150 ms on the 64 MB set.
void BM_FirstStartToServerList(benchmark::State& state) {
    std::map<std::string, double> last;
    if (!RunFresh(state, "start", last))
        return;
    state.counters["cpu_ms"] = last["cpu_seconds"] * 1e3;
    state.counters["frames"] = last["frames"];
}

// The same start counted from the moment the program is started, its loading included: what a
// player waits for. Target: at most 150 ms on the 64 MB set.
void BM_FirstStartFromExec(benchmark::State& state) {
    std::map<std::string, double> last;
    if (!RunFresh(state, "start", last, true))
        return;
    state.counters["in_process_ms"] = last["seconds"] * 1e3;
    state.counters["frames"] = last["frames"];
}

// The client program's `--help`, from its start to its exit: loading the program and its libraries
// and their static set-up, no more. Target: at most 15 ms.
void BM_ClientHelpFromExec(benchmark::State& state) {
    const std::string client = (Self().parent_path() / "orrin-client").string();
    if (!std::filesystem::exists(client)) {
        state.SkipWithError("no orrin-client beside the benchmark: build the target orrin-client first");
        return;
    }
    for (auto _ : state) {
        std::string error;
        const auto figures = Run({client, "--help"}, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(figures.at("exited") - figures.at("started"));
    }
}

// Target: the load at least 0.15 of the copy on the 64 MB set.
void BM_FirstTableLoad(benchmark::State& state) {
    std::map<std::string, double> last;
    if (!RunFresh(state, "load", last))
        return;
    const double mb = last["bytes"] / (1 << 20);
    state.counters["MB"] = mb;
    state.counters["load_MB/s"] = mb / last["seconds"];
    state.counters["copy_MB/s"] = mb / last["copy_seconds"];
    state.counters["load/copy"] = last["copy_seconds"] / last["seconds"];
    state.counters["cpu_load/copy"] = last["copy_cpu_seconds"] / last["cpu_seconds"];
}

// The tables read from their files and loaded, as the start does.
void BM_FirstTableReadAndLoad(benchmark::State& state) {
    std::map<std::string, double> last;
    if (!RunFresh(state, "read", last))
        return;
    state.counters["cpu_ms"] = last["cpu_seconds"] * 1e3;
}

double Min(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
double Max(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// One process an iteration and an iteration a repetition; the spread shows as min and max.
void FreshProcessRuns(benchmark::internal::Benchmark* b) {
    b->Arg(0)
        ->Arg(1)
        ->Iterations(1)
        ->Repetitions(6)
        ->UseManualTime()
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_FirstStartToServerList)->Apply(FreshProcessRuns);
BENCHMARK(BM_FirstStartFromExec)->Apply(FreshProcessRuns)->Repetitions(9);
BENCHMARK(BM_ClientHelpFromExec)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstTableReadAndLoad)->Apply(FreshProcessRuns);
BENCHMARK(BM_FirstTableLoad)->Apply(FreshProcessRuns);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--child")
        return RunChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
