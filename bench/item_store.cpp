// The bag's add path: 10,000 adds, each a remove and an add on a bag of 100 entries, through the
// item manager with the reminders an add re-evaluates registered (the bag window closed), against
// a bare OrderedMap remove and insert of the same entries in the same run. Reports microseconds
// per add and per reminder evaluation (the counters print them with the library's "s" suffix).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameGlobalData.h"
#include "core/OrderedMap.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/TestWorld.h"
#include "social/MailManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"
#include "world/player/PlayerData.h"

namespace {

using RedDot::ZRedDotEnum;

constexpr int kBag = 100;
constexpr int kAdds = 10000;
// The reminders one add and one removal re-evaluate, in total.
constexpr int kEvaluationsPerCycle = 10 + 15;

std::vector<std::shared_ptr<Item>> MakeItems() {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < kBag; ++i) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = 50000000;
        item->m_ID = i + 1;
        item->m_packagePos = i;
        item->m_count = std::make_shared<Counter>(1);
        items.push_back(item);
    }
    return items;
}

void BagAdd(benchmark::State& state) {
    Engine::TestWorld world;
    long long shown = 0;
    auto& dots = RedDot::ZRedDotMgr::instance();
    for (ZRedDotEnum key :
         {ZRedDotEnum::LotteryKeyReminder, ZRedDotEnum::ShootSoul, ZRedDotEnum::FightSoul,
          ZRedDotEnum::TianFu, ZRedDotEnum::RoleSkill, ZRedDotEnum::Skill, ZRedDotEnum::FourInages,
          ZRedDotEnum::GodCast, ZRedDotEnum::EquipForge, ZRedDotEnum::HuanWuDevelop, ZRedDotEnum::ShenLian,
          ZRedDotEnum::ShenLianSL, ZRedDotEnum::ShenLianQH, ZRedDotEnum::MoHun, ZRedDotEnum::LianHun})
        dots.InitRedDot(std::make_shared<RedDot::ZRedDotMail>(key, [&shown](bool b) { shown += b; }));
    MailManager::instance().isExistNewMail = true;
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    const auto items = MakeItems();
    for (const auto& item : items)
        bag.AddItem(item);
    int slot = 0;
    for (auto _ : state) {
        bag.RemoveItem(slot);
        bag.AddItem(items[static_cast<std::size_t>(slot)]);
        slot = (slot + 1) % kBag;
    }
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["us_per_reddot_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kEvaluationsPerCycle / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BagAdd)->Iterations(kAdds);

void BareOrderedMapInsert(benchmark::State& state) {
    OrderedMap<std::int32_t, std::shared_ptr<Item>> map(128);
    const auto items = MakeItems();
    for (const auto& item : items)
        map.Set(item->m_packagePos, item);
    int slot = 0;
    for (auto _ : state) {
        map.Remove(slot);
        map.Set(slot, items[static_cast<std::size_t>(slot)]);
        slot = (slot + 1) % kBag;
    }
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(map.size());
}
BENCHMARK(BareOrderedMapInsert)->Iterations(kAdds);

}  // namespace

BENCHMARK_MAIN();
