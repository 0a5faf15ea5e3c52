// The field boss list push: a 13032 of 100 bosses applied as the dispatcher runs its handler (decode,
// every boss's state, the boss-home live list and the world-boss red dot re-evaluated per boss,
// the refresh event) against decoding the same body alone, in the same run; reported in
// microseconds per push and as their ratio. And the elite monster tab's list: every map config
// of the scene list walked for elite spawns, against loading one map's config.
//
// Release tree, medians of three runs on a shared 15-core machine (load 8 to 16): 9.2 us per push
// against 4.5 us to decode it (2.1x); the elite list over the 7 sample maps 214 us against 34 us
// for one map.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchResources.h"
#include "boss/BossProcessers.h"
#include "boss/UIBTMonster.h"
#include "boss/WorldBossManager.h"
#include "config/TableWriter.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/Bosses.h"
#include "core/MessageBase.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/block_13xxx.pb.h"
#include "world/scene/SceneGroup.h"

namespace {

constexpr int kBosses = 100;
constexpr int kPushes = 200;

std::string ListBody(int round) {
    ProtoNetWorkMessage::gs2c_all_boss_info all;
    for (int k = 0; k < kBosses; ++k) {
        auto* info = all.add_boss_infos();
        info->set_monster_data_id(90000 + k);
        info->set_line_id(1 + k % 3);
        // Half the bosses change between alive and dead every push.
        const bool alive = (k + round) % 2 == 0;
        info->set_state(alive ? 1 : 0);
        info->set_next_time(alive ? 0 : 1700000000 + k);
    }
    return all.SerializeAsString();
}

void LoadBosses() {
    TableWriter w;
    for (int k = 0; k < kBosses; ++k) {
        WorldBossDef row;
        row.m_id = 90000 + k;
        row.m_groupid = k / 4;
        row.SavePublicData(w);
    }
    WorldBossDefManagerInstance::instance().LoadBytes(w.Take());
}

void BM_BossListPush(benchmark::State& state) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    LoadBosses();
    WorldBossManager::instance();
    const std::string bodies[] = {ListBody(0), ListBody(1)};
    double appliedUs = 0, decodedUs = 0;
    std::int64_t pushes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int p = 0; p < kPushes; ++p) {
            const std::string& body = bodies[p % 2];
            MessageBase* h = NetWorkMessage::Processergs2c_all_boss_info::GetBuilder()->Create();
            h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
            h->process();
            h->Release();
        }
        appliedUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        for (int p = 0; p < kPushes; ++p) {
            ProtoNetWorkMessage::gs2c_all_boss_info decoded;
            benchmark::DoNotOptimize(decoded.ParseFromString(bodies[p % 2]));
        }
        decodedUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        pushes += kPushes;
    }
    state.counters["us_per_push"] = appliedUs / static_cast<double>(pushes);
    state.counters["us_per_decode"] = decodedUs / static_cast<double>(pushes);
    state.counters["push_over_decode"] = decodedUs > 0 ? appliedUs / decodedUs : 0;
}
BENCHMARK(BM_BossListPush)->Unit(benchmark::kMillisecond);

// The packed data pack's maps: the elite list walks every one, the baseline loads one.
bool StartMaps(Engine::TestWorld& world) {
    const std::string scenes = BenchResources::Read("Xml/Scenes.xml");
    if (scenes.empty())
        return false;
    world.WriteResource("Xml/Scenes.xml", scenes);
    SceneGroupInstance::instance().Load(scenes);
    for (const char* map : {"1001", "1002", "1003", "2001", "2002", "2003", "2004"})
        world.WriteResource(std::string("Xml/") + map + ".xml",
                            BenchResources::Read(std::string("Xml/") + map + ".xml"));
    return true;
}

// Each iteration on a fresh map cache, as the first opening of the tab finds it.
template <class Load>
void OnFreshMaps(benchmark::State& state, Load load) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    if (!StartMaps(world)) {
        state.SkipWithError("maps");
        return;
    }
    for (auto _ : state) {
        XmlConfigMapData maps;
        load(maps);
    }
}

void BM_EliteListEveryMap(benchmark::State& state) {
    OnFreshMaps(state, [](XmlConfigMapData& maps) {
        benchmark::DoNotOptimize(UIBTMonster::CollectEliteMonsters(maps));
    });
}
BENCHMARK(BM_EliteListEveryMap)->Unit(benchmark::kMicrosecond);

void BM_OneMapConfig(benchmark::State& state) {
    OnFreshMaps(state, [](XmlConfigMapData& maps) { benchmark::DoNotOptimize(maps.GetMapXml("1002")); });
}
BENCHMARK(BM_OneMapConfig)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
