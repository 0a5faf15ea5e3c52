// Achievement change pushes of 50 records applied to 100, 250 and 500 achievement records through
// the achievement state (each change searched for in the list and in its group), against the same
// changes applied to a map of records by id in the same run: the cost per change.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "platform/TestWorld.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/ChengJiuManager.h"

namespace {

constexpr int kChanges = 50;
constexpr int kPerGroup = 10;

void Rows(int records) {
    TableWriter w;
    for (int i = 0; i < records; ++i) {
        AchievementDef row;
        row.m_achieveID = 1000 + i;
        row.m_achievegroupID = 1 + i / kPerGroup;
        row.m_tpyedata = "5";
        row.SavePublicData(w);
    }
    AchievementDefManagerInstance::instance().LoadBytes(w.Take());
}

ProtoNetWorkMessage::gs2c_get_achieve_info Full(int records) {
    ProtoNetWorkMessage::gs2c_get_achieve_info info;
    for (int i = 0; i < records; ++i) {
        auto* r = info.add_achieve_info();
        r->set_id(1000 + i);
        r->set_count(1);
    }
    return info;
}

// Changes spread over the whole list, so that the search walks it.
ChengJiuManager::Records Changes(int records, int round) {
    ChengJiuManager::Records changes;
    for (int i = 0; i < kChanges; ++i) {
        ProtoNetWorkMessage::achieve_infos c;
        c.set_id(1000 + (i * 7 + round) % records);
        c.set_count(round % 6);
        changes.push_back(c);
    }
    return changes;
}

void BM_AchieveChanges_Manager(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    Engine::TestWorld world;
    Rows(records);
    ChengJiuManager& manager = ChengJiuManager::instance();
    manager.RefrshChengJiu(Full(records));
    std::vector<ChengJiuManager::Records> pushes;
    for (int round = 0; round < 8; ++round)
        pushes.push_back(Changes(records, round));
    std::size_t next = 0;
    for (auto _ : state) {
        manager.RefrshChangDic(pushes[next++ % pushes.size()]);
        benchmark::DoNotOptimize(manager._chengJiuList.data());
    }
    state.counters["per change"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChanges,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AchieveChanges_MapById(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    std::unordered_map<int, ProtoNetWorkMessage::achieve_infos> byId;
    // Held in a local: a loop over a member of the temporary would read it after its end.
    const auto full = Full(records);
    for (const auto& r : full.achieve_info())
        byId[r.id()] = r;
    std::vector<ChengJiuManager::Records> pushes;
    for (int round = 0; round < 8; ++round)
        pushes.push_back(Changes(records, round));
    std::size_t next = 0;
    for (auto _ : state) {
        for (const auto& change : pushes[next++ % pushes.size()]) {
            auto& r = byId[change.id()];
            r.set_count(change.count());
            r.set_state(change.state());
        }
        benchmark::DoNotOptimize(byId.size());
    }
    state.counters["per change"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChanges,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AchieveChanges_Manager)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AchieveChanges_MapById)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
