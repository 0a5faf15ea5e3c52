// The game-server list reply (10006) with 10, 100 and 1,000 servers: the one decode function and
// the list model's build, against the library's bare parse of the same body; the build alone from
// 100 to 10,000 servers, its cost per server; and the server-choice
// window (its data-pack layout) showing its region tabs and the largest region's servers.
//
// The build alone, per server (BM_Init, its ns_per_server, median of 5 repetitions), release tree,
// eight passes alternating with a build of the code before in the same run, load average 16.6 to
// 23.0 with other builds beside it: before, 93 to 113 ns at 100 servers and 139 to 205 at 10,000,
// 1.30 to 1.88 times as much per server; after, 50 to 55 ns at 100 and 48 to 54 at 10,000, 0.95
// to 1.00 times, in 8 of 8 passes. Where the long list's time went (perf, 10,000 servers): a
// third in the allocator (a server and its copy for the role list each an allocation, each
// region's list grown step by step, and all of it freed on the next build), then the region
// look-up by name for every server and the sorts comparing through the pointers. Now the message
// is read once, the servers made into one block (and the role list's copies into another), each
// region's list made at its size, the region of the server before tried first, and the sorts done
// on the ids alone, or not at all where a region comes in order either way round.
//
// That build had 1,000 servers cost 212 ns each in most repetitions (81 in the others): the block
// of servers, some 170 KB, freed and made again at each build, was handed back to the system by the
// allocator and faulted in again page by page (780,000 page faults in five repetitions). Now a build
// writes over the block of the list before where nothing outside holds one of its servers (a window
// or the choice keeps its own), the texts keeping their room. Nine passes interleaved with main's
// build before it (08a5f075) and the one where this work began (889870f6), one core, load 11.7 to
// 27.7, median of five repetitions, best / median ns per server: 100 servers 59.7 / 60.1 against
// 81.1 / 81.9 and 146.9 / 149.1, 1,000 66.3 / 66.7 against 81.0 / 212.9 and 177.0 / 178.9, 10,000
// 66.9 / 67.9 against 79.5 / 79.9 and 201.3 / 203.3. 10,000 cost 1.07 to 1.14 times 100 per server
// pass by pass (median 1.13), against 0.94 to 0.99 (0.97) and 1.35 to 1.39 (1.37): every size is
// cheaper, the short list most (27 % of its cost went with the allocations), so the ratio is no
// longer within 1.1; 1,000 stood at 2.6 times 100 by medians and now at 1.11. The step from 100 to
// 1,000 is likely the list outgrowing the first-level cache (fetching the records ahead changed
// nothing); from 1,000 to 10,000 it is flat.
//
// Then the regions' lists and names kept from one build to the next (emptied, not freed), the
// regions found in an open table of indices kept with the model instead of a node per region, and
// the chosen server found in the pass that reads the list instead of a second walk over the
// message. Six passes interleaved with main's build before it (b1933c57) and 889870f6, each on the
// least busy core, load 16.2 to 23.1, median of five repetitions, best / median ns per server:
// 100 servers 58.1 / 58.4 against 60.9 / 61.1 and 145.6 / 146.7, 1,000 59.1 / 59.3 against
// 67.5 / 67.7 and 177.4 / 178.7, 10,000 59.8 / 60.1 against 68.5 / 68.8 and 201.6 / 202.0.
// 10,000 cost 1.02 to 1.04 times 100 per server pass by pass (median 1.03), against 1.11 to 1.13
// (1.13) and 1.35 to 1.40 (1.38); 1,000 against 100 1.01 to 1.02.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchResources.h"
#include "core/resources/ResourceSystem.h"
#include "login/ServerDataManager.h"
#include "login/UIChoiceServer.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/Decode.h"
#include "protocol/block_10xxx.pb.h"
#include "ui/framework/UIManager.h"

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

// The list model's build alone, from a reply parsed once: its cost per server should not grow
// with the list (ten servers a region, so the regions grow with it).
void BM_Init(benchmark::State& state) {
    const int servers = static_cast<int>(state.range(0));
    ls2c_gameserverlist_ret list;
    list.ParseFromString(ListBody(servers));
    ServerDataManager& model = ServerDataManager::instance();
    for (auto _ : state) {
        model.Init(list);
        benchmark::DoNotOptimize(model.servers().size());
    }
    state.counters["ns_per_server"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * servers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// One region of `servers` servers beside the list's others: the tab a player opens on a server
// list with one crowded region. Shown: every tab built, the first one chosen, then the largest.
void BM_ShowLargestRegion(benchmark::State& state) {
    const int servers = static_cast<int>(state.range(0));
    Engine::TestWorld world;
    if (!BenchResources::BuildUi(world, {"UIChoiceServer", "UIRoot"})) {
        state.SkipWithError("the UI layouts did not load (build the release tree's resources)");
        return;
    }

    ls2c_gameserverlist_ret reply;
    reply.ParseFromString(ListBody(servers));
    for (int i = 0; i < servers; ++i)  // the whole list in region 1, the largest
        reply.mutable_game_servers(i)->set_region_name(i < servers - servers / 10 ? "1" : "2");
    ServerDataManager::instance().Init(reply);

    UIManager::instance().OpenUI<UIChoiceServer>();
    for (int i = 0; i < 10 && !(UIManager::instance().GetUI<UIChoiceServer>() &&
                                UIManager::instance().GetUI<UIChoiceServer>()->MeshController());
         ++i)
        world.Step(1);
    world.Step(2);
    UIChoiceServer* window = UIManager::instance().GetUI<UIChoiceServer>();
    ChoiceServer* choice = window && window->MeshController()
                               ? window->MeshController()->sceneObject()->GetComponent<ChoiceServer>()
                               : nullptr;
    if (!choice) {
        state.SkipWithError("the server-choice window did not open");
        return;
    }
    std::size_t shown = 0;
    for (auto _ : state) {
        choice->Show();
        ServerAreaItem* largest = nullptr;
        for (const auto& area : choice->m_area)
            if (area && area->sceneObject()->active() &&
                (!largest || area->data().size() > largest->data().size()))
                largest = area.Get();
        choice->ChoiceBigArea(largest);
        world.Step(1);
        shown = largest ? largest->data().size() : 0;
    }
    state.counters["servers_shown"] = static_cast<double>(shown);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_BareParse)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(BM_Decode)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(BM_DecodeAndInit)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
BENCHMARK(BM_Init)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_ShowLargestRegion)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
