// The server's variant pushes at entry: a world message with the open time (index 10), which
// rebuilds the registry over 170 activity rows, followed by a player message of 80 entries that
// sets prize states, each decoded and handed out as the dispatch does; against decoding the same
// two messages alone in the same run: the cost per message.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/VariantFanOut.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/Decode.h"
#include "protocol/block_20xxx.pb.h"

namespace {

constexpr int kRows = 170;
constexpr int kPlayerEntries = 80;
constexpr int kPrizesPerRow = 6;

// Reward kinds whose prizes the player variants drive, and a few timed daily ones.
constexpr int kKinds[] = {1, 2, 4, 5, 6, 11, 14, 15, 16, 23, 31, 32, 33, 34, 35, 36, 8, 10, 29, 53};
// Indexes of the player variants those kinds are fed by.
constexpr int kIndexes[] = {22, 23, 24, 25, 26, 44, 51, 52, 61, 62, 63, 64,  65,  66, 67,
                            70, 71, 73, 74, 79, 80, 81, 82, 83, 84, 86, 122, 123, 53, 54};

void Tables() {
    // The prizes' items exist, as in a real table set (a missing item logs at every prize).
    TableWriter items;
    for (int id : {50000000, 50000001}) {
        ItemDef item;
        item.m_id = id;
        item.m_overlaycnt = 1;
        item.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter prizes;
    for (int i = 0; i < kPrizesPerRow; ++i) {
        ActivityPrizeDef row;
        row.m_id = 1 + i;
        row.m_condition = 10 * (i + 1);
        row.m_awardItems = "50000000,1,0;50000001,2,0,2";
        row.SavePublicData(prizes);
    }
    ActivityPrizeDefManagerInstance::instance().LoadBytes(prizes.Take());
    TableWriter rows;
    for (int i = 0; i < kRows; ++i) {
        ActivityDef row;
        row.m_iD = 1000 + i;
        row.m_detailType = kKinds[i % std::size(kKinds)];
        row.m_type = row.m_detailType == 8 || row.m_detailType == 10 || row.m_detailType == 29 ? 3 : 1;
        row.m_reward = "1;2;3;4;5;6";
        row.m_times = "10,0,10,30;20,0,20,30";
        row.m_days = "1;2;3;4;5;6;7";
        row.SavePublicData(rows);
    }
    ActivityDefManagerInstance::instance().LoadBytes(rows.Take());
}

std::vector<std::string> Bodies() {
    ProtoNetWorkMessage::gs2c_variant_data_set world;
    world.set_variant_type(2);
    auto* open = world.add_variant_list();
    open->set_index(10);
    open->set_value(1'700'000'000);
    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(1);
    for (int i = 0; i < kPlayerEntries; ++i) {
        auto* entry = player.add_variant_list();
        entry->set_index(kIndexes[i % std::size(kIndexes)]);
        entry->set_value((i * 37) & 0x7e);
    }
    return {world.SerializeAsString(), player.SerializeAsString()};
}

void BM_ActivityVariants_Applied(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    const std::vector<std::string> bodies = Bodies();
    ProtoNetWorkMessage::gs2c_variant_data_set msg;
    for (auto _ : state) {
        for (const std::string& body : bodies) {
            std::string error;
            ProtoNetWorkMessage::Decode(msg, reinterpret_cast<const std::uint8_t*>(body.data()), body.size(),
                                        &error);
            VariantFanOut::Dispatch(msg);
        }
        // The rebuild restarts the one-second step; keep the timer lists from growing.
        TimeTaskManager::instance().Update();
        benchmark::DoNotOptimize(ActivityManager::instance().data.size());
    }
    state.counters["activities"] = static_cast<double>(ActivityManager::instance().data.size());
    state.counters["per message"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ActivityVariants_DecodeOnly(benchmark::State& state) {
    const std::vector<std::string> bodies = Bodies();
    ProtoNetWorkMessage::gs2c_variant_data_set msg;
    for (auto _ : state) {
        for (const std::string& body : bodies) {
            std::string error;
            ProtoNetWorkMessage::Decode(msg, reinterpret_cast<const std::uint8_t*>(body.data()), body.size(),
                                        &error);
            benchmark::DoNotOptimize(msg.variant_list_size());
        }
    }
    state.counters["per message"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The world message with the open time alone: the registry's rebuild over every activity row.
void BM_ActivityVariants_OpenTimeOnly(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    const std::string body = Bodies()[0];
    ProtoNetWorkMessage::gs2c_variant_data_set msg;
    for (auto _ : state) {
        std::string error;
        ProtoNetWorkMessage::Decode(msg, reinterpret_cast<const std::uint8_t*>(body.data()), body.size(),
                                    &error);
        VariantFanOut::Dispatch(msg);
        TimeTaskManager::instance().Update();
        benchmark::DoNotOptimize(ActivityManager::instance().data.size());
    }
    state.counters["per message"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ActivityVariants_Applied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivityVariants_OpenTimeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivityVariants_DecodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
