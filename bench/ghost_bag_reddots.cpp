// 200 additions in one frame to the bag of the material the ghost parts are strengthened with,
// with the ghost feature's red dots registered (the main button and its four tabs: the frame's end
// evaluates the strengthen and ghost-bag rules over ten worn parts and a bag of 30 ghost stacks)
// and with none; the cost per addition. Compare the two rows of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/GameGlobalData.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/ghost/MoHunMgr.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/TestWorld.h"
#include "protocol/records.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kMaterial = 9101001;
constexpr int kAdds = 200;

void Tables() {
    TableWriter items;
    for (int id : {kMaterial, 9101002}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = 1;
        row.m_quality = 2;
        row.m_name = "material";
        row.m_overlaycnt = 1;
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter consts;
    ConstDefineDef open;
    open.m_id = 189;
    open.m_value_list = "0;1";
    open.SavePublicData(consts);
    ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    TableWriter ghosts;
    for (int id = 1; id <= 40; ++id) {
        GhostEquipmentDef row;
        row.m_id = id;
        row.m_place = (id - 1) % 10 + 1;
        row.m_level = 1;
        row.SavePublicData(ghosts);
    }
    GhostEquipmentDefManagerInstance::instance().LoadBytes(ghosts.Take());
    TableWriter strengths;
    for (int part = 1; part <= 10; ++part)
        for (int level = 1; level <= 20; ++level) {
            GhostStrengthenDef row;
            row.m_id = part * 1000 + level;
            row.m_place = part;
            row.m_level = level;
            // More than a bag ever holds here, so that every part is walked to its end.
            row.m_advancedConsume = std::to_string(kMaterial) + ",100000,1;9101002,1,1";
            row.SavePublicData(strengths);
        }
    GhostStrengthenDefManagerInstance::instance().LoadBytes(strengths.Take());
}

void Ghosts() {
    ProtoNetWorkMessage::gs2c_ghost_info info;
    for (int part = 1; part <= 10; ++part) {
        auto* e = info.add_equip();
        e->set_part(part);
        e->set_ghost_id(30 + part);
        e->set_level(3);
    }
    // Lower ghosts than the worn ones: no arrow, so the bag rule walks them all.
    for (int id = 1; id <= 30; ++id) {
        auto* b = info.add_bag();
        b->set_ghost_id(id);
        b->set_num(2);
    }
    MoHunMgr::instance().RecMoHunInfo(info);
}

void Adds(benchmark::State& state, bool withDots) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Tables();
    Ghosts();
    long long shown = 0;
    auto& dots = RedDot::ZRedDotMgr::instance();
    if (withDots)
        for (int key = 108; key <= 112; ++key)
            dots.InitRedDot(std::make_shared<RedDot::ZRedDotMoHun>(static_cast<RedDot::ZRedDotEnum>(key),
                                                                   [&shown](bool b) { shown += b; }));
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(kAdds);
    for (auto _ : state) {
        for (int slot = 0; slot < kAdds; ++slot) {
            ProtoNetWorkMessage::item_info r;
            r.set_id(slot + 1);
            r.set_item_id(kMaterial);
            r.set_count(1);
            r.set_index(slot);
            bag.AddItem(std::make_shared<Item>(r));
        }
        Engine::Loop::RunFrame(1.0f / 30);
        state.PauseTiming();
        for (int slot = 0; slot < kAdds; ++slot)
            bag.RemoveItem(slot);
        Engine::Loop::RunFrame(1.0f / 30);
        state.ResumeTiming();
    }
    state.counters["ns_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAdds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["dots"] = withDots ? 5 : 0;
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(shown);
}

void BagAddsWithGhostDots(benchmark::State& state) {
    Adds(state, true);
}
BENCHMARK(BagAddsWithGhostDots);

void BagAddsWithoutDots(benchmark::State& state) {
    Adds(state, false);
}
BENCHMARK(BagAddsWithoutDots);

}  // namespace

BENCHMARK_MAIN();
