// The bag's add path: 10,000 adds, each a remove and an add on a bag of 20, 100 and 500 entries
// (a fifth, one and five times the window's cells), through the
// item manager with the reminders an add re-evaluates registered (evaluated as at the end of the
// frame, once per cycle), with the bag window closed and with the data pack's bag window open (the
// cells whose item changed are filled again), against a bare OrderedMap remove and insert of the
// same entries in the same run. Reports microseconds per add
// and per reminder evaluation (the counters print them with the library's "s" suffix).
// Release tree, one core, load 8 to 9, six interleaved passes of two builds: 0.42 to 0.69 us per
// add closed, 1.76 to 2.07 open, 2.6 to 4.5 times (within 5).
// By bag size (release tree, eight passes, load 14.5 to 16.5 with other builds beside it): closed,
// 0.25 to 0.28 us per add at 20 items, 0.25 to 0.27 at 100, 0.15 to 0.17 at 500 (one pass 0.66);
// open, 0.73 to 0.81, 0.96 to 1.01 (one pass 1.61) and 0.28 to 0.32; the bare map 0.024 to 0.031
// at every size. Open against closed: 2.7 to 3.1 times at 20, 3.6 to 4.0 at 100, 1.7 to 2.1 at
// 500, within 5 at every size; five times the items cost no more an add (at 500 most adds fall
// beyond the window's first page, whose cells alone are filled again).
// Main's build (08a5f075) against the one where this work began (889870f6, built with this file),
// one core, twelve interleaved passes at load 11.3 to 11.6, us per add best / median: closed 0.400 /
// 0.404 against 0.415 / 0.419 at 20 items, 0.403 / 0.405 against 0.413 / 0.418 at 100, 0.241 / 0.250
// against 0.262 / 0.265 at 500; open 1.363 / 1.379 against 1.207 / 1.223, 1.816 / 1.844 against
// 1.603 / 1.613, 0.499 / 0.508 against 0.483 / 0.487; the bare map 0.046 to 0.048 in both. Open is
// 13 to 14 % dearer at 20 and 100 than it was: of it, a filled cell now looks among its mark's
// siblings for the word beside the mark by name (ItemCellRules::ShowMark, some 5 % of the samples).
// Tried: a bag cell keeping the word it found beside its mark, its arrow set without making a
// name. Six passes interleaved with b1933c57 and 889870f6, one core each, load 16.2 to 23.1, us per
// add best / median: open 1.264 / 1.268 against 1.384 / 1.395 and 1.215 / 1.225 at 20 items, 1.623
// / 1.634 against 1.785 / 1.813 and 1.604 / 1.614 at 100, 0.452 / 0.453 against 0.480 / 0.488 and
// 0.453 / 0.457 at 500 (against 889870f6 pass by pass 1.03 to 1.05, 0.99 to 1.04, 0.99 to 1.00).
// Left out: in the walk's bag (equipment tab) the first cell then showed the better word that main
// leaves hidden, and why was not found in time. The rest of what 20 items cost over 889870f6 is in
// showing and hiding the cells' parts (set_active, the colliders' OnDisable).
//
// This build (the timers' look-ahead kept to the tasks that name an object) against 889870f6 built
// with this file, one core (14), five passes alternating, median of three repetitions, load 24.3
// to 25.0, us per add min / median / max: open 0.745 / 0.758 / 0.788 against 0.676 / 0.723 / 0.734
// at 20 items, 0.905 / 0.937 / 0.957 against 0.855 / 0.877 / 1.650 at 100, 0.239 / 0.247 / 0.250
// against 0.233 / 0.246 / 0.260 at 500; closed 0.217 / 0.226 / 0.246 against 0.223 / 0.231 /
// 0.233, 0.221 / 0.225 / 0.234 against 0.224 / 0.231 / 0.237, 0.093 / 0.098 / 0.142 against 0.111
// / 0.114 / 0.121. Open is still 5 and 7 % dearer at 20 and 100 by medians; a flat profile puts
// more of it in raising the bag's events (OrrinCommon::EventDetail::Raise, 6.0 % of the samples
// against 3.6 %): not followed further.
// Measured again (this build, the bag's code unchanged; the event raise is as in 889870f6, so the
// difference is in what is raised, not in the raise): one core (14), five passes alternating,
// median of three repetitions, load 23.0 to 23.5, us per add open min / median / max: 0.724 /
// 0.741 / 0.763 against 0.650 / 0.674 / 0.706 at 20 items, 0.895 / 0.910 / 0.951 against 0.858 /
// 0.887 / 0.901 at 100.
// A bag cell now finds the word beside its mark once, not among its siblings by name at each fill
// (ItemCellRules::MarkWordOf, kept by characterEquipItem). Against 889870f6 built with this file,
// one core (12), five passes alternating, median of three repetitions, load 21.9 to 22.0 (other
// helpers' builds), us per add min / median / max: open 0.628 / 0.651 / 0.656 against 0.653 /
// 0.673 / 0.679 at 20 items (0.97 by medians), 0.842 / 0.849 / 0.878 against 0.846 / 0.849 / 0.885
// at 100 (1.00), 0.225 / 0.228 / 0.233 against 0.237 / 0.243 / 0.248 at 500 (0.94); closed 0.219 /
// 0.223 / 0.226 against 0.220 / 0.224 / 0.236, 0.216 / 0.222 / 0.225 against 0.216 / 0.227 /
// 0.236, 0.093 / 0.096 / 0.102 against 0.102 / 0.105 / 0.108.
// Measured again with every branch of the next stop merged (the bag's code unchanged), in one run
// with the crowd benchmark's comparison, against 889870f6 built with this file, one core (14), five
// passes alternating, median of three repetitions, load 9.7 (the suite's build beside it), us per
// add min / median / max: open 0.680 / 0.685 / 0.712 against 0.685 / 0.692 / 0.709 at 20 items
// (0.99 by medians), 0.873 / 0.899 / 0.917 against 0.865 / 0.875 / 0.889 at 100 (1.03), 0.235 /
// 0.243 / 0.250 against 0.235 / 0.240 / 0.250 at 500 (1.01); closed 0.223 / 0.231 / 0.253 against
// 0.226 / 0.231 / 0.234, 0.224 / 0.229 / 0.237 against 0.227 / 0.232 / 0.234, 0.097 / 0.102 / 0.106
// against 0.108 / 0.109 / 0.117; the bare map 0.021 to 0.023 in both.
// And again two stops later (the bag's code unchanged), in one run with the crowd benchmark's
// comparison, after it, the same way, load 17.3 at the first pass: open 0.734 / 0.757 / 0.773
// against 0.731 / 0.752 / 0.774 at 20 items (1.01 by medians), 0.961 / 0.973 / 0.987 against 0.940 /
// 0.957 / 0.971 at 100 (1.02), 0.256 / 0.259 / 0.271 against 0.259 / 0.268 / 0.276 at 500 (0.97);
// closed 0.237 / 0.247 / 0.252 against 0.247 / 0.250 / 0.253, 0.235 / 0.248 / 0.252 against 0.244 /
// 0.247 / 0.252, 0.108 / 0.109 / 0.113 against 0.120 / 0.124 / 0.128; the bare map 0.023 to 0.025.
// And again a stop later, the same way, after the crowd benchmark's five passes (load 11.4): open
// 0.669 / 0.683 / 0.692 against 0.678 / 0.688 / 0.701 at 20 items (0.99 by medians), 0.891 / 0.903
// / 0.915 against 0.850 / 0.872 / 0.883 at 100 (1.04), 0.234 / 0.239 / 0.245 against 0.240 / 0.241 /
// 0.247 at 500 (0.99); closed 0.221 / 0.226 / 0.236 against 0.226 / 0.228 / 0.235, 0.226 / 0.228 /
// 0.229 against 0.224 / 0.230 / 0.242, 0.096 / 0.101 / 0.102 against 0.106 / 0.114 / 0.127; the
// bare map 0.021 to 0.023 in both.
// And again a stop later, the same way, after the crowd benchmark's five passes (load 11.5): open
// 0.672 / 0.688 / 0.708 against 0.649 / 0.662 / 0.692 at 20 items (1.04 by medians), 0.859 / 0.869
// / 0.885 against 0.835 / 0.840 / 0.843 at 100 (1.03), 0.224 / 0.233 / 0.235 against 0.228 / 0.236 /
// 0.245 at 500 (0.99); closed 0.218 / 0.223 / 0.234 against 0.218 / 0.223 / 0.231, 0.216 / 0.220 /
// 0.231 against 0.219 / 0.226 / 0.228, 0.093 / 0.093 / 0.102 against 0.110 / 0.114 / 0.119; the
// bare map 0.020 to 0.026 in both.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchResources.h"
#include "core/GameGlobalData.h"
#include "core/OrderedMap.h"
#include "core/resources/ResourceSystem.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "items/windows/UIBag.h"
#include "items/windows/characterEquipPanel.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "social/MailManager.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotLater.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

using RedDot::ZRedDotEnum;

// The bag window's cells (a bag of more items shows its first hundred on its first page).
constexpr int kCells = 100;
constexpr int kAdds = 10000;
// Bags of a fifth, one and five times the window's items: an add should cost the same in each.
void BagSizes(benchmark::internal::Benchmark* b) {
    b->Arg(20)->Arg(100)->Arg(500)->Iterations(kAdds);
}
// The reminders one add and one removal re-evaluate, in total.
constexpr int kEvaluationsPerCycle = 10 + 15;

std::vector<std::shared_ptr<Item>> MakeItems(int count) {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = 50000000;
        item->m_ID = i + 1;
        item->m_packagePos = i;
        item->m_count = std::make_shared<Counter>(1);
        // As a bag's items are: a quality and an icon from their table row (without them each fill
        // of a cell logs a wrong quality, which is not what a bag costs).
        item->m_quality = 1 + i % 5;
        item->m_icon = "ui_icon_item_" + std::to_string(1000 + i % 7);
        items.push_back(item);
    }
    return items;
}

// The UI root and the bag window's layouts in the test world's resources; the bag window open,
// its cells made. False when the packed resources are missing.
bool OpenBagWindow(Engine::TestWorld& world) {
    if (!BenchResources::BuildUi(world, {"UIRoot", "UIBagPanel", "UICommonHint"}))
        return false;
    UIBag* bag = UIManager::instance().OpenUI<UIBag>();
    for (int i = 0; i < 12; ++i)
        Engine::Loop::RunFrame(1.0f / 30);
    const characterEquipPanel* panel =
        bag ? bag->sceneObject()->GetComponentInChildren<characterEquipPanel>(true) : nullptr;
    return panel && panel->cells().size() == static_cast<std::size_t>(kCells);
}

void BagAdds(benchmark::State& state, bool windowOpen) {
    const int size = static_cast<int>(state.range(0));
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    if (windowOpen && !OpenBagWindow(world)) {
        state.SkipWithError("the bag window's layouts are not in the packed resources");
        return;
    }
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
    bag.set_CurGridNum(size);
    const auto items = MakeItems(size);
    for (const auto& item : items)
        bag.AddItem(item);
    RedDot::Later::Flush();
    int slot = 0;
    for (auto _ : state) {
        bag.RemoveItem(slot);
        bag.AddItem(items[static_cast<std::size_t>(slot)]);
        RedDot::Later::Flush();
        slot = (slot + 1) % size;
    }
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["us_per_reddot_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kEvaluationsPerCycle / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}

void BagAdd(benchmark::State& state) {
    BagAdds(state, false);
}
BENCHMARK(BagAdd)->Apply(BagSizes);

void BagAddWindowOpen(benchmark::State& state) {
    BagAdds(state, true);
}
BENCHMARK(BagAddWindowOpen)->Apply(BagSizes);

void BareOrderedMapInsert(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    OrderedMap<std::int32_t, std::shared_ptr<Item>> map(128);
    const auto items = MakeItems(size);
    for (const auto& item : items)
        map.Set(item->m_packagePos, item);
    int slot = 0;
    for (auto _ : state) {
        map.Remove(slot);
        map.Set(slot, items[static_cast<std::size_t>(slot)]);
        slot = (slot + 1) % size;
    }
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(map.size());
}
BENCHMARK(BareOrderedMapInsert)->Apply(BagSizes);

}  // namespace

BENCHMARK_MAIN();
