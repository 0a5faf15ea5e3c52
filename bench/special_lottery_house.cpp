// The special-lottery house panel with 200 prizes: 20 take-outs, each answered by the server's
// take-out reply for one slot (the house event rebuilds the whole grid every time), against one
// rebuild of the grid from scratch data: the cost per take-out and per rebuild, side by side.
//
// Release tree, medians of three runs on a shared 15-core machine (load 8 to 16): 57 us per
// take-out against 54 us per rebuild, so a take-out costs one rebuild and little more.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/lottery/DrawDataProcessers.h"
#include "activity/lottery/SpecialLotteryCangKu.h"
#include "activity/lottery/characterSpecialLotteryHouseItem.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "items/model/Item.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_323xx.pb.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kHouse = 200;
constexpr int kTakeOuts = 20;

void Tables() {
    TableWriter items;
    for (int id = 1; id <= 10; ++id) {
        ItemDef row;
        row.m_id = id;
        row.m_type = id % 3 == 0 ? 3 : 4;
        row.m_quality = id % 5;
        row.m_uselevel = id;
        row.m_usesex = 2;
        row.m_overlaycnt = 1;
        row.m_name = "item";
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter consts;
    ConstDefineDef box;
    box.m_id = 170;
    box.m_value_int = kHouse;
    box.SavePublicData(consts);
    ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
}

void Fill(ItemManager& items) {
    for (int slot = 0; slot < kHouse; ++slot) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(1000 + slot);
        r.set_item_id(1 + slot % 10);
        r.set_count(1 + slot % 3);
        r.set_index(slot);
        items.AddSpecialLotteryItem(std::make_shared<Item>(r));
    }
}

// The panel as its layout builds it: a grid whose first cell is the template of the others.
SpecialLotteryCangKu* Panel() {
    Engine::SceneObject* root = Engine::SceneObject::Create("CangKu");
    auto* house = root->AddComponent<SpecialLotteryCangKu>();
    Engine::SceneObject* gridObject = Engine::SceneObject::Create("Grid");
    gridObject->transform()->SetParent(root->transform(), false);
    house->m_cangKuGrid = gridObject->AddComponent<Engine::UI::Grid>();
    Engine::SceneObject* cellObject = Engine::SceneObject::Create("Cell");
    cellObject->transform()->SetParent(gridObject->transform(), false);
    auto* cell = cellObject->AddComponent<characterSpecialLotteryHouseItem>();
    const auto child = [cellObject](const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(cellObject->transform(), false);
        return o;
    };
    cell->m_icon = child("Icon")->AddComponent<Engine::UI::Sprite>();
    cell->m_qua = child("Quality")->AddComponent<Engine::UI::Sprite>();
    cell->m_num = child("Num")->AddComponent<Engine::UI::Label>();
    house->m_cangKuList.emplace_back(cell);
    return house;
}

std::vector<std::string> TakeOutBodies() {
    std::vector<std::string> bodies;
    for (int i = 0; i < kTakeOuts; ++i) {
        ProtoNetWorkMessage::gs2c_special_dragon_out out;
        out.add_indexes(i * (kHouse / kTakeOuts));
        bodies.push_back(out.SerializeAsString());
    }
    return bodies;
}

void BM_HouseTakeOuts(benchmark::State& state) {
    Engine::TestWorld world;
    Tables();
    ItemManager& items = GameGlobalData::instance().playerData().m_items;
    SpecialLotteryCangKu* house = Panel();
    const std::vector<std::string> bodies = TakeOutBodies();
    auto* builder = NetWorkMessage::Processergs2c_special_dragon_out::GetBuilder();
    for (auto _ : state) {
        state.PauseTiming();
        Fill(items);
        house->FreshCangKuData();
        state.ResumeTiming();
        for (const std::string& body : bodies) {
            MessageBase* h = builder->Create();
            h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
            h->process();
            h->Release();
        }
    }
    state.counters["per take-out"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTakeOuts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(house->itemList.size());
}

void BM_HouseGridRebuild(benchmark::State& state) {
    Engine::TestWorld world;
    Tables();
    ItemManager& items = GameGlobalData::instance().playerData().m_items;
    SpecialLotteryCangKu* house = Panel();
    Fill(items);
    // Cells made once, as a panel that has shown a full house keeps them.
    house->FreshCangKuData();
    for (auto _ : state)
        house->FreshCangKuData();
    state.counters["per rebuild"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(house->itemList.size());
}

BENCHMARK(BM_HouseTakeOuts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseGridRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
