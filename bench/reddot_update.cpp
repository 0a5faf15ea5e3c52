// UpdateRedDot over every key a client can hold (112 named keys and the 100 keys of the
// hot-update module, 212 nodes): the cost per evaluation, against a bare hash look-up of the same
// keys that reads a flag and hands it to the same kind of callback, and the allocations per
// evaluation.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "platform/TestWorld.h"
#include "social/MailManager.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using RedDot::ZRedDotEnum;

std::vector<ZRedDotEnum> AllKeys() {
    std::vector<ZRedDotEnum> keys;
    for (int k = 1; k <= 112; ++k)
        keys.push_back(static_cast<ZRedDotEnum>(k));
    for (int k = 1001; k <= 1100; ++k)
        keys.push_back(static_cast<ZRedDotEnum>(k));
    return keys;
}

void UpdateRedDot(benchmark::State& state) {
    Engine::TestWorld world;
    const std::vector<ZRedDotEnum> keys = AllKeys();
    long long shown = 0;
    auto& mgr = RedDot::ZRedDotMgr::instance();
    for (ZRedDotEnum key : keys)
        mgr.InitRedDot(std::make_shared<RedDot::ZRedDotMail>(key, [&shown](bool b) { shown += b; }));
    MailManager::instance().isExistNewMail = true;
    const long long before = g_allocations.load();
    for (auto _ : state)
        for (ZRedDotEnum key : keys)
            mgr.UpdateRedDot(key);
    state.counters["allocs_per_eval"] = static_cast<double>(g_allocations.load() - before) /
                                        (static_cast<double>(state.iterations()) * keys.size());
    state.counters["ns_per_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * keys.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(UpdateRedDot);

void BareLookup(benchmark::State& state) {
    const std::vector<ZRedDotEnum> keys = AllKeys();
    long long shown = 0;
    bool flag = true;
    std::unordered_map<ZRedDotEnum, std::pair<const bool*, std::function<void(bool)>>> map;
    map.reserve(100);
    for (ZRedDotEnum key : keys)
        map.emplace(key, std::make_pair(&flag, std::function<void(bool)>([&shown](bool b) { shown += b; })));
    for (auto _ : state)
        for (ZRedDotEnum key : keys) {
            auto it = map.find(key);
            if (it != map.end())
                it->second.second(*it->second.first);
        }
    state.counters["ns_per_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * keys.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BareLookup);

}  // namespace

BENCHMARK_MAIN();
