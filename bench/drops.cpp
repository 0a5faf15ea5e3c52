// Ground drops in view: one frame of the world with 0 and 200 registered drops around the
// player (each examines itself every 5th frame, or 20th and 30th), and the bag window closed and
// open while items keep arriving. Reported per frame and per add; compare each row with its
// baseline in the same run (no drops; the bag window closed).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "helpers/LocallySaveFile.h"
#include "items/store/ItemManager.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterEquipPanel.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"

namespace {

void Items() {
    TableWriter iw;
    for (int id : {1, 2}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = id == 1 ? 5 : 3;
        row.m_quality = 2;
        row.m_name = "item";
        row.m_bagicon = "icon";
        row.SavePublicData(iw);
    }
    ItemDefManagerInstance::instance().LoadBytes(iw.Take());
}

void Player(Engine::TestWorld& world) {
    Engine::SceneObject* o = Engine::SceneObject::Create("own");
    auto* holder = o->AddComponent<MainCharacter>();
    auto* unit = o->AddComponent<MainCharacterController>();
    holder->m_control = unit;
    world.Step(1);
    unit->Info().m_pos = {50, 0, 50};
    unit->transform()->set_position({50, 0, 50});
}

void DropsInView(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Items();
    LocallySaveFile::instance().GetAcc("bench");
    Player(world);
    const int n = static_cast<int>(state.range(0));
    // Around the player, none within reach: every check runs to its distance test.
    for (int i = 0; i < n; ++i)
        DropItemManager::instance().Add(
            i + 1, {40.0f + static_cast<float>(i % 20), 0, 40.0f + static_cast<float>(i / 20)}, 1, {0});
    world.Step(40);
    for (auto _ : state)
        world.Step(1);
    state.counters["drops"] = n;
    state.SetItemsProcessed(state.iterations());
}

// A bag grid of 100 cells built in code, shown or not, while 10,000 items come and go.
void BagAdds(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Items();
    Engine::SceneObject* root = Engine::SceneObject::Create("bag");
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid");
    grid->transform()->SetParent(root->transform());
    Engine::SceneObject* box = Engine::SceneObject::Create("Box");
    box->transform()->SetParent(root->transform());
    box->set_active(false);
    Engine::SceneObject* cellObject = Engine::SceneObject::Create("Cell");
    cellObject->transform()->SetParent(root->transform());
    Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
    icon->transform()->SetParent(cellObject->transform());
    auto* sprite = icon->AddComponent<Engine::UI::Sprite>();
    auto* cell = cellObject->AddComponent<characterEquipItem>();
    cell->m_icon = sprite;
    cellObject->set_active(false);
    auto* panel = root->AddComponent<characterEquipPanel>();
    panel->m_Grid = grid;
    panel->m_Box = box;
    panel->m_EquipItem = cell;
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(100);
    const auto owned = [](int slot) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(1000 + slot);
        record.set_item_id(1 + slot % 2);
        record.set_count(1);
        record.set_index(slot);
        return std::make_shared<Item>(record);
    };
    for (int slot = 0; slot < 100; ++slot)
        bag.AddItem(owned(slot));
    world.Step(3);
    root->set_active(state.range(0) != 0);
    std::int64_t n = 0;
    for (auto _ : state) {
        const int slot = static_cast<int>(n % 100);
        // The store raises the bag's remove and add events the window follows.
        bag.RemoveItem(slot);
        bag.AddItem(owned(slot));
        ++n;
    }
    state.counters["window open"] = static_cast<double>(state.range(0));
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(DropsInView)->Arg(0)->Arg(200);
BENCHMARK(BagAdds)->Arg(0)->Arg(1)->Iterations(10000);

BENCHMARK_MAIN();
