// The equipment resolve window over a bag of 200 items.
//
// One show: the list rebuilt (the bag walked and filtered, the resolvable equipment sorted, one
// cell cloned and filled per piece), the six bands applied and the preview refreshed, then one
// frame. Against it, in the same run: one walk of the same bag with the same filter, the work no
// show can avoid.
//
// Release tree, medians of three runs on a shared 15-core machine (load 6 to 8): 970 us per show
// (54 of the 200 items listed) against 6.2 us for the walk; cloning and filling the cells is
// nearly all of a show.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/MemoryPrefs.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Root.h"
#include "protocol/records.pb.h"
#include "shop/ResolveShopController.h"
#include "world/player/PlayerData.h"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr int kBag = 200;
constexpr int kFirstItem = 10020001;
constexpr int kKinds = 40;

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Forty kinds: equipment of levels 10 to 90 and rebirths 0 to 3 on parts 1 to 12, one in five
// not resolvable, one in eight a potion.
void Tables() {
    TableWriter items;
    for (int i = 0; i < kKinds; ++i) {
        ItemDef row;
        row.m_id = kFirstItem + i;
        row.m_type = i % 8 == 7 ? 5 : 3;
        row.m_quality = 1 + i % 5;
        row.m_equipment = 1 + i % 12;
        row.m_uselevel = 10 + (i * 7) % 81;
        row.m_zhuanshengLv = i % 4;
        row.m_usesex = 2;
        row.m_equipRecover = i % 5 == 4 ? 0 : 100 + i;
        row.m_bagicon = "icon" + std::to_string(i);
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
}

void FillBag() {
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_info.m_level = 60;
    player.m_info.m_career = 1;
    player.m_info.m_sex = 1;
    for (int i = 0; i < kBag; ++i) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(i + 1);
        r.set_item_id(kFirstItem + (i * 13) % kKinds);
        r.set_count(1);
        r.set_index(i);
        r.set_strong_level(i % 3);
        player.m_items.AddItem(std::make_shared<Item>(r));
    }
}

struct Setup {
    Engine::TestWorld world;
    ResolveShopController* controller = nullptr;

    Setup() {
        Engine::Log::SetEcho(false);
        Engine::Prefs::Install(std::make_unique<Engine::MemoryPrefs>());
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        world.WriteResource("UI/UIResolveShop.xml", DataFile("UI/UIResolveShop.xml"));
        Engine::SceneObject* root = Engine::SceneObject::Create("UI Root");
        root->AddComponent<Engine::UI::Root>();
        Tables();
        FillBag();
        if (auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIResolveShop"))
            if (Engine::SceneObject* window = prefab->Instantiate(root->transform()))
                controller = window->GetComponent<ResolveShopController>();
        Engine::Loop::RunFrame(kDelta);
    }
    ~Setup() { Engine::Prefs::Reset(); }
};

void BM_ResolveShow(benchmark::State& state) {
    Setup s;
    if (!s.controller) {
        state.SkipWithError("the layout did not load");
        return;
    }
    for (auto _ : state) {
        s.controller->OnShow();
        Engine::Loop::RunFrame(kDelta);
    }
    state.counters["cells"] = static_cast<double>(s.controller->m_list.size());
    state.counters["per show"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolveShow)->Unit(benchmark::kMicrosecond);

void BM_ResolveBagWalk(benchmark::State& state) {
    Setup s;
    const ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    std::size_t kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (std::int32_t i = 0; i < bag.ItemCount(); ++i) {
            const std::shared_ptr<Item> item = bag.GetDicItem(i);
            if (item && item->GetItemType() == 3 && item->Equipment() <= 10 && item->info() &&
                item->info()->m_equipRecover > 0 && item->ZsLevel() < 3)
                ++kept;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ResolveBagWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
