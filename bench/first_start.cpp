// The first start a player waits for: the headless start to the server-list state (by the child's
// own clock, and from the moment the parent starts it, the program's loading included), the
// client's `--help` from start to exit (the loading alone), the tables read and loaded as the start
// does, and the load alone as the table benchmark times it, each in a process of its own (one
// process a repetition), so that the tables land in a heap that has never held them, as on a
// player's first start. The load alone is set beside a copy of the same bytes
// into memory already touched (the limit), in the same process. On the packed sample data and on
// the 64 MB set of the start benchmark. Beside them, the real client against the local server, from
// its start to the server-list state, paced as a player's start is: set ORRIN_BENCH_CLIENT_BEFORE
// to another build's orrin-client to time it beside this one, run for run. The cold variants put
// the table files out of the page cache before each start (written back, then
// POSIX_FADV_DONTNEED; left_cached_MB says what stayed), as after a reboot.
//
// Measured on the 64 MB set, release tree, the build before (this benchmark built on it) and this
// one in six passes alternating in one run, each pass the median of 9 starts, load average 14.5 to
// 15.7 with other builds beside it. Cold, from exec: before 96.7 to 259.1 ms, after 54.7 to 113.0
// ms, faster in 6 of 6 passes; warm: before 56.2 to 87.6 ms, after 51.3 to 98.5 ms. Of the 54
// single starts each, over 150 ms: cold 10 before, 3 after; warm 1 before, 3 after. The real
// client (BM_ClientToServerList with the build before beside it, three runs, load 14.7 to 15.1):
// cold 68.6, 81.9 and 64.9 ms against 118.7, 120.8 and 116.9 (1.55 to 1.80 times); warm 61.4,
// 64.1 and 105.2 against 63.2, 67.8 and 75.3. What changed: the start's first step asks the
// system for every table file at once (POSIX_FADV_WILLNEED, from a thread), and the load reads
// each file (and digests it, where the size list has a digest) on a thread a few files ahead of
// the parse, so that a cold disk is read while the tables before are parsed.
//
// Where the slow single starts go (each start's parts are printed on the error stream): the
// slowest is the first of a pass, in both builds, and its time is in the tables' frame and in the
// system, not in the parse. With the same 2,940 faults, 120 to 122 MB in huge pages, no direct
// reclaim and no compaction, a slow start spends 190 to 330 ms of processor time in the system
// against 17 to 73 ms in a fast one; run directly, every start after a pause of 4 s took 337 to
// 669 ms (225 to 313 ms in the system), four back to back 88 to 162 ms (25 to 70 ms). The likely
// cause: memory freed a few seconds before is given back by this virtual machine to its host, and
// the arena's first touch of its pages (the 64 KB MADV_POPULATE_WRITE steps) then waits for the
// host to bring each in again; back to back, a start reuses the pages the one before freed. A
// player's phone has no such host; on this machine, starts after a pause carry it whatever the
// client does.
//
// Main's build (08a5f075) against the one where this work began (889870f6, built with this file),
// on the 64 MB set, each pinned to the two least busy cores, seven passes alternating in one run,
// each pass the median of 9 starts, load 8.3 to 11.0. Cold, from exec: 78.3 to 112.3 ms (median
// 99.2; single starts 72.4 to 180.9) against 109.3 to 167.7 (137.7; 104.4 to 192.1), under 150 in
// 7 of 7 passes against 4 of 7. Warm: 76.2 to 82.5 ms (80.0; 55.4 to 144.0) against 63.5 to 77.4
// (67.0; 62.2 to 186.9): the warm start is some 13 ms longer than it was, in the tables' frame
// (its longest, 55 to 67 ms against 50), the rows' loads taking more samples there than in
// 889870f6 while the table benchmark's load alone is as fast; not followed further.
//
// Followed (perf on both, nine warm starts each, one core): b1933c57's main thread spends some 10
// ms less on a processor than 889870f6's (the reads and digests went to the reader), and the other
// threads (reader, page helper, read-ahead hint) some 13 ms more; on one core they take turns, so
// the start is no shorter and waits between them. The warm difference follows the load: six passes
// at load 16.2 to 23.1, median of 9 starts, best / median ms, b1933c57 76.9 / 86.2 against 889870f6
// 74.3 / 79.0 (single starts 86.4 against 78.0); eight passes at load 22.4 to 29.1, 97.0 / 131.7
// against 119.5 / 141.7 (main 0.67 to 1.15 times 889870f6, median 0.95). Reading each file where it
// is loaded when the start may run on one processor only was tried: 81.3 against 86.2 by medians
// in the first window (3 of 6 passes shorter), 146.5 against 131.7 in the second (1 of 8), so left
// out. Cold in the first window: b1933c57 118.4 / 120.0 against 169.8 / 222.8; the real client
// warm 89.6 / 104.0 against 81.1 / 96.1, cold 121.1 / 134.1 against 204.8 / 267.3.
//
// This build against 889870f6 built with this file, one core (13), BM_FirstStartFromExec (warm,
// each pass the median of 9 starts), five passes alternating at load 19.4 to 21.1, ms min / median
// / max: 64 MB set 46.3 / 47.1 / 52.2 against 43.2 / 45.6 / 50.6 (1.03 times by medians); the
// packed sample data 11.7 / 12.3 / 12.4 against 9.9 / 10.2 / 11.8 (1.20 times: the tables' frame,
// longest 2.6 ms against 2.0, with 16+14 switches against 2+2: the reader thread ahead of the
// loads takes turns with them on one core). Reading each file where it is loaded when the process
// may use one processor only was tried again: three passes at load 19 to 24, sample data 19.2
// against 20.5 ms, 64 MB 68.5 against 61.2 (the machine busier than in the passes above): no
// better, left out.
//
// This build (c8cd77d5) against 889870f6 built with this file, cores 14 and 13,
// BM_FirstStartFromExec (warm, each pass the median of 9 starts), five passes taking turns at load
// 98 to 114 (other sessions' builds and tests beside them), ms min / median / max: the packed
// sample data 13.5 / 13.8 / 20.5 against 12.3 / 13.0 / 18.0 (1.06 times by medians); the 64 MB set
// 45.2 / 47.3 / 50.3 against 47.6 / 48.2 / 53.5 (0.98 times); five more at load 11 (a test suite
// beside them), sample data 13.2 / 13.7 / 15.1 against 12.4 / 12.7 / 13.7 (1.08 times), 64 MB
// 47.7 / 48.1 / 49.2 against 49.4 / 49.5 / 54.6 (0.97 times). What changed: a process that may use
// one processor only reads each table where it loads it and brings in the arena's pages without
// the helper thread, which only took turns with the loads there (the sample data's frames 4.8 to
// 5.1 ms against 6.1 to 7.5 with them, 2 to 4 switches of the main thread against 15 to 26); and a
// resource named without its extension is found by its kinds' extensions, where six layouts and six
// models named so read their folders (136 and 28 files) at every start: 15 folders read a start
// before, one now. Left: the sample data's start some 0.5 ms longer from exec to main (a larger
// program: more classes registered, more message descriptors built) and its frames 0.7 to 1 ms
// longer than 889870f6's, on sample data that has grown since.
//
// Followed (callgrind, one start on the sample data each): the main thread ran 14.8 M instructions
// in 889870f6 and 16.6 M here before this change (the frames 9.9 M against 11.7 M); exec to main took as long
// in both. The main thread built the read-ahead hints' 174 paths, each taken apart as a path object and
// checked (1.2 M), the strengthen table's key check wrote 100 keys per kind of equipment as text to find them
// (0.6 M), and on one processor the hints' thread took turns with the loads (0.47 ms of a warm start's frames
// in a scheduler trace). Now the hints' thread builds its paths, runs at idle priority on one processor, and
// a process on one processor whose first table file is in memory (a warm start) gives no hints; the key check
// composes its keys in numbers; a resource path is checked as text; the language table reads each
// text into its place in the store. The main thread then ran 14.2 M instructions (the frames 9.3 M;
// the process on one processor, as 889870f6's 14.8 M), fewer than 889870f6's. This build against 889870f6
// built with this file, cores 11 and 12, BM_FirstStartFromExec (warm, each pass the median of 9 starts), five
// passes taking turns at load 9.6 to 10.5 (other builds beside them, a test suite beside the later ones), ms
// min / median / max of the passes' medians: the packed sample data 9.74 / 10.50 / 13.80 against 8.80 / 10.10
// / 11.30 (1.04 times by medians; pass by pass 0.93 to 1.37); the 64 MB set 40.6 / 45.0 / 62.9 against 43.3
// / 47.9 / 106.0 (0.94 times). A second window of five passes at load 7.4 to 7.6 (a test suite beside them):
// sample data 9.83 / 10.10 / 11.10 against 10.10 / 10.50 / 11.20 (0.96 times; pass by pass 0.90 to 1.10), 64
// MB 40.5 / 40.6 / 41.9 against 43.1 / 43.2 / 44.2 (0.94 times). The cold start on one processor, two runs
// each: with the hints at idle priority, load about 40, 10.5 and 10.3 ms against 16.8 and 14.7; with them
// also left out of warm starts, load about 60 (a test suite beside), 30.5 and 24.7 against 26.3 and 34.3.
// Left: the six layouts the start checks as readable before the server list (0.5 M instructions, 0.22 to 0.35
// ms in four pairs with the check left out), which 889870f6 did not check; the rest is within the noise of
// these windows.
//
// This build (rows no longer zeroed before their cells are read, integer keys' first index slot from
// the key's top bits times the golden ratio, empty texts read without a branch: table_load.cpp)
// against 889870f6 built with this file, cores 11 and 12, BM_FirstStartFromExec (warm, each pass the
// median of 9 starts), five passes taking turns at load 4.9 to 5.3 (another session's build beside
// them), ms min / median / max of the passes' medians: the packed sample data 8.54 / 8.57 / 9.07
// against 8.56 / 9.11 / 9.57 (0.94 times by medians; pass by pass 0.92 to 1.01); the 64 MB set
// 35.2 / 35.4 / 35.5 against 41.6 / 42.0 / 42.6 (0.84 times). A second window at load 6.1 to 6.3 (a
// test tree's build beside it): sample data 9.97 / 11.0 / 15.3 against 9.56 / 11.1 / 11.4 (0.99
// times; pass by pass 0.90 to 0.99 but the window's first, 1.60), 64 MB 37.1 / 38.0 / 38.1 against
// 43.8 / 44.1 / 45.0 (0.86 times).
//
// This build (each table text checked as its cell is read; the item, equipment, default skill and
// refining tables' parsed cells kept in one list per table: table_load.cpp) against 889870f6 built
// with this file, cores 11 and 12, BM_FirstStartFromExec (warm, each pass the median of 9 starts),
// five passes taking turns, ms min / median / max of the passes' medians. At load 10.6 to 11.1
// (other sessions' builds beside them): the packed sample data 9.25 / 10.3 / 13.9 against 10.1 /
// 10.2 / 10.4 (1.01 times by medians; pass by pass 0.89 to 1.36), the 64 MB set 38.6 / 39.1 / 39.5
// against 43.4 / 43.7 / 44.8 (0.89 times). A second window at load 10.7: sample data 9.29 / 9.71 /
// 11.2 against 9.92 / 10.2 / 10.5 (0.95 times), 64 MB 37.7 / 38.0 / 46.0 against 42.3 / 43.2 /
// 47.6 (0.88 times).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
#include "platform/Loop.h"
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

// The table files put out of the page cache, as after a reboot (written back first: the system
// keeps a page it has not written); the megabytes of them still in it after, and in all.
struct Dropped {
    double residentMb = 0;
    double totalMb = 0;
};
Dropped DropFromCache(const std::filesystem::path& folder) {
    Dropped dropped;
    std::error_code ec;
    const long page = ::sysconf(_SC_PAGESIZE);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0) {
            const auto size = static_cast<std::size_t>(info.st_size);
            dropped.totalMb += static_cast<double>(size) / (1 << 20);
            if (void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0); map != MAP_FAILED) {
                std::vector<unsigned char> in((size + static_cast<std::size_t>(page) - 1) /
                                              static_cast<std::size_t>(page));
                if (::mincore(map, size, in.data()) == 0)
                    for (const unsigned char c : in)
                        dropped.residentMb += (c & 1) ? static_cast<double>(page) / (1 << 20) : 0;
                ::munmap(map, size);
            }
        }
        ::close(fd);
    }
    return dropped;
}

// The child's side: one start or one load, its figures printed as "name=value" pairs on stdout.
// A figure of /proc/vmstat (the whole system's), or 0.
double VmStat(std::string_view name) {
    std::ifstream in("/proc/vmstat");
    std::string key;
    double value = 0;
    while (in >> key >> value)
        if (key == name)
            return value;
    return 0;
}

// The process's anonymous memory in huge pages, in MB.
double HugePagesMb() {
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("AnonHugePages:", 0) == 0)
            return std::strtod(line.c_str() + 14, nullptr) / 1024;
    return 0;
}

int RunChild(std::string_view kind, const std::filesystem::path& data) {
    const double begin = WallSeconds();
    const double compactBefore = VmStat("compact_stall");
    // Pages the system took back from others for an allocation that found no free ones (all of
    // the system's, this start's among them).
    const double scanBefore = VmStat("pgscan_direct");
    StartBench::StartWorld world(data);
    if (kind == "start") {
        const double wall = WallSeconds();
        const double cpu = ThreadSeconds();
        Engine::SceneObject::Create("WinMain")->AddComponent("WinMain");
        // Where a slow start goes: its longest frame (the tables' load is one), the faults and
        // switches it took, and whether its arena got huge pages.
        int frames = 0;
        double longest = 0;
        int longestAt = -1;
        for (; frames < StartBench::kMaxFrames && !StartBench::In(GameStateEnum::LoginServerList); ++frames) {
            const double at = WallSeconds();
            Engine::Loop::RunFrame(1.0f / 30.0f);
            if (WallSeconds() - at > longest) {
                longest = WallSeconds() - at;
                longestAt = frames;
            }
        }
        if (frames == StartBench::kMaxFrames)
            frames = -1;
        const double end = WallSeconds();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf(
            "seconds=%.9f cpu_seconds=%.9f frames=%d end=%.9f begin=%.9f world_seconds=%.9f "
            "longest_frame=%.9f longest_at=%d minor_faults=%ld major_faults=%ld switches=%ld "
            "preempted=%ld huge_mb=%.1f compact_stalls=%.0f process_cpu_seconds=%.9f system_seconds=%.9f "
            "reclaimed_pages=%.0f\n",
            end - wall, ThreadSeconds() - cpu, frames, end, begin, wall - begin, longest, longestAt,
            usage.ru_minflt, usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw, HugePagesMb(),
            VmStat("compact_stall") - compactBefore,
            static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6,
            static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6,
            VmStat("pgscan_direct") - scanBefore);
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
              bool fromExec = false, bool cold = false, bool tell = false) {
    const auto data = DataFor(state);
    if (!HasTables(state, data))
        return false;
    Dropped dropped;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            dropped = DropFromCache(data / "ConfigFiles");
            state.ResumeTiming();
        }
        std::string error;
        last = Spawn(kind, data, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return false;
        }
        state.SetIterationTime(fromExec ? last["end"] - last["started"] : last["seconds"]);
        // Each start's parts, on the error stream: where a slow one went.
        if (tell)
            std::fprintf(
                stderr,
                "  %s start: %.1f ms = %.1f to main + %.1f engine + %.1f frames (%d; longest %.1f, "
                "frame %d); main thread %.1f ms on a processor, all threads %.1f (%.1f in the system), "
                "%.0f pages reclaimed directly; %.0f minor, %.0f major faults, %.0f+%.0f switches, %.0f MB "
                "huge, %.0f compaction stalls\n",
                cold ? "cold" : "warm", (last["end"] - last["started"]) * 1e3,
                (last["begin"] - last["started"]) * 1e3, last["world_seconds"] * 1e3, last["seconds"] * 1e3,
                static_cast<int>(last["frames"]), last["longest_frame"] * 1e3,
                static_cast<int>(last["longest_at"]), last["cpu_seconds"] * 1e3,
                last["process_cpu_seconds"] * 1e3, last["system_seconds"] * 1e3, last["reclaimed_pages"],
                last["minor_faults"], last["major_faults"], last["switches"], last["preempted"],
                last["huge_mb"], last["compact_stalls"]);
    }
    state.SetLabel(std::string(state.range(0) ? "64 MB of tables" : "sample tables") +
                   (cold ? ", out of the page cache" : ""));
    if (cold) {
        state.counters["tables_MB"] = dropped.totalMb;
        state.counters["left_cached_MB"] = dropped.residentMb;
    }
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
    if (!RunFresh(state, "start", last, true, false, true))
        return;
    state.counters["in_process_ms"] = last["seconds"] * 1e3;
    state.counters["frames"] = last["frames"];
}

// The same start with the table files put out of the page cache before each run: the start a
// player meets after a reboot. Target: at most 150 ms on the 64 MB set.
void BM_FirstStartColdFromExec(benchmark::State& state) {
    std::map<std::string, double> last;
    if (!RunFresh(state, "start", last, true, true, true))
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

// The local server for the real client's start: its ports from its first lines (its output goes
// to a file, so that its frame lines never hold it up), stopped at the benchmark's end.
class LocalServer {
public:
    LocalServer() {
        const auto dir =
            std::filesystem::temp_directory_path() / ("orrin-bench-server-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        m_dir = dir;
        const std::string server = (Self().parent_path() / "orrin-devserver").string();
        const std::string log = (dir / "devserver.log").string();
        int in[2];
        if (!std::filesystem::exists(server) || ::pipe(in) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> argv{server, "--login-port", "0",         "--game-port", "0", "--http-port",
                                      "0",    "--data",       dir.string()};
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawn(&m_pid, server.c_str(), &actions, nullptr, args.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        m_in = in[1];
        for (int i = 0; i < 500 && m_pid > 0 && m_port == 0; ++i) {
            std::ifstream text(log);
            for (std::string line; std::getline(text, line);)
                if (line.rfind("http-port ", 0) == 0)
                    m_port = std::atoi(line.c_str() + 10);
            if (m_port == 0)
                ::usleep(10000);
        }
    }
    ~LocalServer() {
        if (m_in >= 0) {
            [[maybe_unused]] auto n = ::write(m_in, "quit\n", 5);
            ::close(m_in);
        }
        if (m_pid > 0) {
            int status = 0;
            for (int i = 0; i < 200 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i)
                ::usleep(10000);
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return m_port; }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    int m_in = -1;
    int m_port = 0;
};

// The real client, `orrin-client --until-state LoginServerList` against the local server, from its
// start until it prints that it reached the state (and until it exits), one fresh process a run,
// each with a data folder of its own kept across its runs (a player's second start onwards).
struct ClientStart {
    double reached = 0;  // seconds from the start to the line
    double exited = 0;   // seconds from the start to the exit
};
bool StartClient(const std::string& client, const std::filesystem::path& data,
                 const std::filesystem::path& dataDir, const LocalServer& server, ClientStart& times,
                 std::string& error) {
    int out[2];
    if (::pipe(out) != 0) {
        error = "cannot start the client";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argv{client,
                                  "--resources",
                                  data.string(),
                                  "--data-dir",
                                  dataDir.string(),
                                  "--server-list",
                                  server.Url("/world/worldInfo.php"),
                                  "--set",
                                  "getOutIpAddr=" + server.Url("/service/getIpInfo.php?ip=myip"),
                                  "--until-state",
                                  "LoginServerList",
                                  "--frames",
                                  "600",
                                  "--quiet"};
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const double started = WallSeconds();
    const int spawned = posix_spawn(&pid, client.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    times.reached = 0;
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
        if (times.reached == 0 && text.find("reached the game state LoginServerList") != std::string::npos)
            times.reached = WallSeconds() - started;
    }
    ::close(out[0]);
    int status = 0;
    const bool waited = spawned == 0 && ::waitpid(pid, &status, 0) == pid;
    times.exited = WallSeconds() - started;
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || times.reached == 0) {
        error = client + " did not reach the server list: " + text;
        return false;
    }
    return true;
}

// From exec to the server-list state, the real program: target at most 150 ms on the 64 MB set.
// With ORRIN_BENCH_CLIENT_BEFORE naming another build's client, that one runs right after each
// run of the client beside the benchmark, on the same tables and server, and its figures are the
// before_* counters: both medians come from one run, whatever the machine does meanwhile.
void ClientToServerList(benchmark::State& state, bool cold) {
    const std::string client = (Self().parent_path() / "orrin-client").string();
    if (!std::filesystem::exists(client)) {
        state.SkipWithError("no orrin-client beside the benchmark: build the target orrin-client first");
        return;
    }
    const auto data = DataFor(state);
    if (!HasTables(state, data))
        return;
    static LocalServer server;
    if (server.port() == 0) {
        state.SkipWithError("the local server did not start: build the target orrin-devserver first");
        return;
    }
    const char* before = std::getenv("ORRIN_BENCH_CLIENT_BEFORE");
    const bool compare = before && *before;
    const auto dataDir =
        std::filesystem::temp_directory_path() /
        ("orrin-bench-client-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
    const auto dataDirBefore = dataDir.string() + "-before";
    ClientStart times, beforeTimes;
    std::string error;
    // One untimed start each: the data folders made, the files in the page cache.
    if (!StartClient(client, data, dataDir, server, times, error) ||
        (compare && !StartClient(before, data, dataDirBefore, server, beforeTimes, error))) {
        state.SkipWithError(error.c_str());
        return;
    }
    Dropped dropped;
    const auto drop = [&] {
        if (cold)
            dropped = DropFromCache(data / "ConfigFiles");
    };
    for (auto _ : state) {
        drop();
        if (!StartClient(client, data, dataDir, server, times, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        drop();
        if (compare && !StartClient(before, data, dataDirBefore, server, beforeTimes, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(times.reached);
    }
    if (cold) {
        state.counters["tables_MB"] = dropped.totalMb;
        state.counters["left_cached_MB"] = dropped.residentMb;
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove_all(dataDirBefore, ec);
    state.counters["exit_ms"] = times.exited * 1e3;
    if (compare) {
        state.counters["before_ms"] = beforeTimes.reached * 1e3;
        state.counters["before_exit_ms"] = beforeTimes.exited * 1e3;
        state.counters["before/after"] = beforeTimes.reached / times.reached;
    }
    state.SetLabel(std::string(state.range(0) ? "64 MB of tables" : "sample tables") +
                   (cold ? ", out of the page cache" : ""));
}
void BM_ClientToServerList(benchmark::State& state) {
    ClientToServerList(state, false);
}
// The same start with the table files put out of the page cache before each run (of each client):
// the start a player meets after a reboot. Target: at most 150 ms on the 64 MB set.
void BM_ClientToServerListCold(benchmark::State& state) {
    ClientToServerList(state, true);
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
BENCHMARK(BM_FirstStartColdFromExec)->Apply(FreshProcessRuns)->Repetitions(9);
BENCHMARK(BM_ClientHelpFromExec)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientToServerList)->Apply(FreshProcessRuns)->Repetitions(9);
BENCHMARK(BM_ClientToServerListCold)->Apply(FreshProcessRuns)->Repetitions(9);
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
