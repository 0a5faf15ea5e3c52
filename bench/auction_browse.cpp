// The auction browse tab over 5,000 listings: one filter change (filter by career, level and
// name, sort by unit price, show the first page of six rows) against sorting the same listings by
// unit price alone, in the same run.
//
// Release tree, medians of three runs on a shared 15-core machine (load 6 to 8): 132 us per filter
// change against 69 us for the sort alone (1.9x); the ratio is what the filter and the page cost
// over the sort.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_26xxx.pb.h"
#include "shop/BrowseGoodItem.h"
#include "shop/BrowsePanel.h"
#include "shop/UAuctionData.h"

namespace {

constexpr int kListings = 5000;
constexpr int kKinds = 40;

void Tables() {
    TableWriter items;
    for (int id = 1; id <= kKinds; ++id) {
        ItemDef row;
        row.m_id = id;
        row.m_type = id % 4 == 0 ? 3 : 1;
        row.m_quality = 1 + id % 5;
        row.m_uselevel = 10 * (id % 9);
        row.m_usecareer = id % 4;
        row.m_usesex = 2;
        row.m_overlaycnt = 99;
        row.m_name = "item" + std::to_string(id);
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
}

void Fill() {
    ProtoNetWorkMessage::gs2c_auction_search search;
    for (int i = 0; i < kListings; ++i) {
        auto* a = search.add_auctions();
        a->set_id(i + 1);
        a->set_price(1 + (i * 7919) % 10007);
        a->set_total_price(a->price());
        a->set_cost_type(2 + i % 2);
        a->set_expire(3600 + i);
        a->mutable_item()->set_id(100000 + i);
        a->mutable_item()->set_item_id(1 + i % kKinds);
        a->mutable_item()->set_count(1 + i % 3);
    }
    UAuctionData::instance().AnalysisAuctionInfo(search.auctions(), 1);
}

Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
}

Engine::UI::PopupList* Menu(Engine::SceneObject* root, const char* name, int entries) {
    auto* pop = Child(root, name)->AddComponent<Engine::UI::PopupList>();
    for (int i = 0; i < entries; ++i)
        pop->AddItem(std::string(name) + std::to_string(i));
    pop->set_value(pop->items().front());
    return pop;
}

// The tab as its layout builds it: three filter menus, the name field and six rows.
BrowsePanel* Panel() {
    Engine::SceneObject* root = Engine::SceneObject::Create("Browse");
    auto* panel = root->AddComponent<BrowsePanel>();
    panel->RarityPop = Menu(root, "Quality", 6);
    panel->CareerPop = Menu(root, "Career", 4);
    panel->LevelPop = Menu(root, "Level", 10);
    panel->Name = Child(root, "Name")->AddComponent<Engine::UI::InputField>();
    panel->GoodNum = Child(root, "Num")->AddComponent<Engine::UI::Label>();
    panel->ShowLabel = Child(root, "Empty");
    Engine::SceneObject* grid = Child(root, "Grid");
    panel->GoodItemsGrid = grid->AddComponent<Engine::UI::Grid>();
    for (int i = 0; i < BrowsePanel::kRowsPerPage; ++i) {
        Engine::SceneObject* cell = Child(grid, "Row");
        auto* row = cell->AddComponent<BrowseGoodItem>();
        row->m_Icon = Child(cell, "Icon")->AddComponent<Engine::UI::Sprite>();
        row->m_Que = Child(cell, "Que")->AddComponent<Engine::UI::Sprite>();
        row->m_Num = Child(cell, "Num")->AddComponent<Engine::UI::Label>();
        row->m_name = Child(cell, "Name")->AddComponent<Engine::UI::Label>();
        row->m_Level = Child(cell, "Level")->AddComponent<Engine::UI::Label>();
        row->m_Unit = Child(cell, "Unit")->AddComponent<Engine::UI::Label>();
        row->m_Time = Child(cell, "Time")->AddComponent<Engine::UI::Label>();
        row->m_CostType = Child(cell, "Cost")->AddComponent<Engine::UI::Sprite>();
        panel->GoodItemsList.emplace_back(row);
    }
    panel->levelList = {80, 90, 100, 110, 120, 130};
    panel->compareTag = 1;
    panel->set_OrderByPriceUp(true);
    return panel;
}

// Each change picks another career, as the career menu's change handler does.
void BM_AuctionFilterChange(benchmark::State& state) {
    Engine::TestWorld world;
    Tables();
    Fill();
    BrowsePanel* panel = Panel();
    Engine::UI::PopupList* career = panel->CareerPop.Get();
    std::size_t pick = 0;
    for (auto _ : state) {
        career->set_value(career->items()[pick++ % career->items().size()]);
        panel->FilterByCareer();
    }
    state.counters["per change"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(panel->totalPage);
}

void BM_AuctionSortOnly(benchmark::State& state) {
    Engine::TestWorld world;
    Tables();
    Fill();
    const auto& listings = UAuctionData::instance().AuctionInfoList;
    std::vector<const Auction_Info*> sorted;
    for (auto _ : state) {
        sorted.clear();
        for (const Auction_Info& a : listings)
            sorted.push_back(&a);
        std::stable_sort(sorted.begin(), sorted.end(), [](const Auction_Info* a, const Auction_Info* b) {
            return a->Price() < b->Price();
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["per sort"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AuctionFilterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AuctionSortOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
