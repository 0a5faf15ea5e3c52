// The game-server list reply (10006) with 10, 100 and 1,000 servers: the one decode function and
// the list model's build, against the library's bare parse of the same body.
#include <benchmark/benchmark.h>

#include <string>

#include "login/ServerDataManager.h"
#include "protocol/Decode.h"
#include "protocol/block_10xxx.pb.h"

namespace {

using ProtoNetWorkMessage::ls2c_gameserverlist_ret;

// Ten servers a region, every fifth one new, every third one with a role of the account.
std::string ListBody(int servers) {
    ls2c_gameserverlist_ret list;
    list.set_region_cnt((servers + 9) / 10);
    for (int i = 1; i <= servers; ++i) {
        auto* s = list.add_game_servers();
        s->set_id(i);
        s->set_name("Server " + std::to_string(i));
        s->set_status(i % 4);
        s->set_region_name(std::to_string((i - 1) / 10 + 1));
        s->set_is_new(i % 5 == 0);
        if (i % 3 == 0) {
            s->set_is_exist(1);
            s->set_level(20 + i % 50);
            s->set_player_name("Role " + std::to_string(i));
        }
    }
    list.set_last_game_server(servers / 2);
    return list.SerializeAsString();
}

void BM_BareParse(benchmark::State& state) {
    const std::string body = ListBody(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ls2c_gameserverlist_ret list;
        benchmark::DoNotOptimize(list.ParseFromString(body));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_Decode(benchmark::State& state) {
    const std::string body = ListBody(static_cast<int>(state.range(0)));
    ls2c_gameserverlist_ret list;
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(ProtoNetWorkMessage::Decode(list, body.data(), body.size(), &error));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_DecodeAndInit(benchmark::State& state) {
    const std::string body = ListBody(static_cast<int>(state.range(0)));
    ls2c_gameserverlist_ret list;
    ServerDataManager& model = ServerDataManager::instance();
    for (auto _ : state) {
        std::string error;
        ProtoNetWorkMessage::Decode(list, body.data(), body.size(), &error);
        model.Init(list);
        benchmark::DoNotOptimize(model.servers().size());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_BareParse)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(BM_Decode)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(BM_DecodeAndInit)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK_MAIN();
