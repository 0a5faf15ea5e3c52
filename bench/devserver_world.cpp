// The local server's world tick: monsters wandering around their spawn points, 50 connected
// players each told of what comes into and leaves view and of every move in it, the messages
// serialised and framed as the connection would send them. Reports ms per tick and the growth
// with the number of monsters, beside an empty world's tick. And a crowd: hundreds of players in
// the field's two group spawns, as bench/scale-clients makes one.
//
// Release tree, one core (13), load 9 to 15: the crowd of 500 players (504 monsters) 6.33 ms a
// tick, worst 7.08 ms; of 100 (104 monsters) 0.20 ms, worst 0.75. 889870f6 has no crowd spawns:
// its field keeps its 8 group monsters whatever the players, and each look-up by id walked the
// world's lists.
// The view check now compares squared distances, not hypot (39 % of the crowd tick's samples;
// the seen-set look-ups are most of the rest). One core (13) shared with other helpers' builds,
// load 35.5 to 57.5, five passes, processor per tick min / median / max: 500 players 2.65 / 3.32 /
// 6.13 ms (the build before it, one pass at load 47: 10.1 ms), 100 players 0.089 / 0.091 / 0.093
// ms (before: 0.215); wall time per tick 3.2 to 15.3 ms at 500, as the core's other work allowed.
// What each player sees is now held in a flat table of ids (IdSet) instead of a node set: one
// core (13), load 14.5 to 15, five passes each, the two binaries in turns: 500 players 1.52 /
// 1.53 / 1.56 ms a tick (the node set: 2.16 / 2.23 / 2.27), 100 players 0.057 ms median (0.087).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "World.h"
#include "WorldData.h"
#include "protocol/FrameHeader.h"

namespace {

using namespace DevServer;

constexpr int kPlayers = 50;
constexpr double kMapSize = 500;

WorldData Data(int monsters) {
    WorldData data;
    data.AddMonster({1, 100, 150});
    MapInfo map;
    map.id = 1;
    // Ten monsters to a spawn point, the points on a grid over the map.
    const int spawns = (monsters + 9) / 10;
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(spawns))));
    for (int i = 0; i < spawns; ++i) {
        const Ground at{(i % side + 0.5) * kMapSize / side, (i / side + 0.5) * kMapSize / side};
        map.spawns.push_back({1, at, 5, std::min(10, monsters - i * 10)});
    }
    data.AddMap(map);
    return data;
}

// A connection's send path without the socket: serialise and frame into a reused buffer.
struct Connection {
    std::vector<std::uint8_t> frame;
    std::string body;
    std::size_t bytes = 0;
    std::size_t frames = 0;
    World::Sink Sink() {
        return [this](int id, const google::protobuf::Message& message) {
            body.clear();
            message.SerializeToString(&body);
            frame.resize(body.size() + ProtoNetWorkMessage::FrameHeader::kSize);
            ProtoNetWorkMessage::FrameHeader::Write(frame.data(), id, body.size());
            std::memcpy(frame.data() + ProtoNetWorkMessage::FrameHeader::kSize, body.data(), body.size());
            bytes += frame.size();
            ++frames;
        };
    }
};

void BM_WorldTick(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const int players = static_cast<int>(state.range(1));
    const WorldData data = Data(monsters);
    World world(data, World::Options{});
    std::vector<Connection> connections(static_cast<std::size_t>(players));
    for (int i = 0; i < players; ++i) {
        const Ground at{(i % 10 + 0.5) * kMapSize / 10, (i / 10 + 0.5) * kMapSize / 5};
        world.AddPlayer({MakeUnitId(UnitKind::Player, i + 1), "P" + std::to_string(i)}, 1, at,
                        connections[static_cast<std::size_t>(i)].Sink(), 0);
    }
    std::int64_t now = 0;
    // A minute of wandering first, so that the measured ticks see the steady state.
    for (; now < 60000; now += 100)
        world.Tick(now);
    std::size_t framesBefore = 0;
    for (const auto& c : connections)
        framesBefore += c.frames;
    double seconds = 0;
    for (auto _ : state) {
        now += 100;
        const auto start = std::chrono::steady_clock::now();
        world.Tick(now);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::size_t frames = 0;
    for (const auto& c : connections)
        frames += c.frames;
    const double ticks = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.SetComplexityN(monsters);
    state.counters["ms_per_tick"] = seconds * 1000.0 / ticks;
    // Growth: the cost of one monster in a tick (flat when the tick is linear in the monsters).
    state.counters["us_per_monster"] = monsters > 0 ? seconds * 1e6 / ticks / monsters : 0.0;
    state.counters["frames_per_tick"] = static_cast<double>(frames - framesBefore) / ticks;
}

// A crowd as bench/scale-clients makes one on the sample field: `players` clients in the field's
// two group spawns (five and three monsters), each player within ten steps of one of them, so
// that most see most; the world spawns the groups again for them as it does for any crowd.
void BM_WorldCrowdTick(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    WorldData data;
    data.AddMonster({1, 100, 150});
    MapInfo map;
    map.id = 1;
    map.spawns.push_back({1, {30, 40}, 6, 5});
    map.spawns.push_back({1, {70, 45}, 8, 3});
    data.AddMap(map);
    World world(data, World::Options{});
    std::vector<Connection> connections(static_cast<std::size_t>(players));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> offset(-10, 10);
    for (int i = 0; i < players; ++i) {
        const Ground spot = i % 2 ? Ground{70, 45} : Ground{30, 40};
        const Ground at{spot.x + offset(rng), spot.z + offset(rng)};
        world.AddPlayer({MakeUnitId(UnitKind::Player, i + 1), "P" + std::to_string(i)}, 1, at,
                        connections[static_cast<std::size_t>(i)].Sink(), 0);
    }
    std::int64_t now = 0;
    for (; now < 60000; now += 100)
        world.Tick(now);
    double seconds = 0;
    double worst = 0;
    for (auto _ : state) {
        now += 100;
        const auto start = std::chrono::steady_clock::now();
        world.Tick(now);
        const double tick = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += tick;
        worst = std::max(worst, tick);
    }
    const double ticks = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_per_tick"] = seconds * 1000.0 / ticks;
    state.counters["ms_worst_tick"] = worst * 1000.0;
    state.counters["monsters"] = static_cast<double>(world.MonsterCount());
}

}  // namespace

// The empty world (no monsters, no players) is the baseline of the same run.
BENCHMARK(BM_WorldTick)->Args({0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldTick)
    ->ArgsProduct({{250, 500, 1000, 2000, 4000}, {kPlayers}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_WorldCrowdTick)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
