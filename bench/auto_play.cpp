// Auto play's two searches: the drop search among 50, 200 and 800 drops around the player, and
// the portal search over 10, 20 and 30 maps linked to every other map, with the target reachable
// only through the last one. Each is reported per item of its work (drops, portals) so that cost
// growing faster than the work shows as a rising rate.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "world/auto/AutoRealize.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapData.h"

namespace {

MainCharacterController* Player(Engine::TestWorld& world) {
    Engine::SceneObject* o = Engine::SceneObject::Create("own");
    auto* holder = o->AddComponent<MainCharacter>();
    auto* unit = o->AddComponent<MainCharacterController>();
    holder->m_control = unit;
    world.Step(1, 0.02f);
    unit->transform()->set_position({50, 0, 50});
    return unit;
}

void DropSearch(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    TableWriter iw;
    ItemDef row;
    row.m_id = 1;
    row.SavePublicData(iw);
    ItemDefManagerInstance::instance().LoadBytes(iw.Take());
    Player(world);
    LocallySaveFile::instance().GetAcc("bench");  // a new account picks every kind
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        DropItemManager::instance().Add(
            i + 1, {40.0f + static_cast<float>(i % 20), 0, 40.0f + static_cast<float>(i / 20 % 20)}, 1, {0});
    AutoRealize& autoPlay = AutoRealize::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(autoPlay.CheckDropItems(false));
    state.SetItemsProcessed(state.iterations() * n);
}

std::string Point(float x, float z) {
    return "<position><x value=\"" + std::to_string(x) + "\"/><y value=\"0\"/><z value=\"" +
           std::to_string(z) + "\"/></position>";
}

void PortalSearch(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::TestWorld world;
    Engine::NavBuildInput floor;
    floor.AddRectangle({50, 0, 50}, 100, 100);
    Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(floor));
    const int maps = static_cast<int>(state.range(0));
    constexpr int kTarget = 9999;
    // Map m (1..maps) has a portal to every other map; the last one also to the target.
    TableWriter tw;
    int portals = 0;
    for (int m = 1; m <= maps; ++m) {
        std::string xml = "<map><sections><portaldef class=\"PortalDef\">";
        for (int d = 1; d <= maps + 1; ++d) {
            if (d == m || (d == maps + 1 && m != maps))
                continue;
            const int id = m * 1000 + d;
            TransdoorsDef door;
            door.m_id = id;
            door.m_desMapId = d == maps + 1 ? kTarget : d;
            door.SavePublicData(tw);
            xml += "<portal><id value=\"" + std::to_string(id) + "\"/>" + Point(static_cast<float>(d), 10) +
                   "<radius value=\"2\"/></portal>";
            ++portals;
        }
        world.WriteResource("Xml/" + std::to_string(m) + ".xml", xml + "</portaldef></sections></map>");
    }
    TransdoorsDefManagerInstance::instance().LoadBytes(tw.Take());
    GameGlobalData::instance().mapData().m_mapID = 1;
    Player(world);
    AutoRealize& autoPlay = AutoRealize::instance();
    for (auto _ : state) {
        autoPlay.BeginFindWay(AutoTarget(kTarget, {10, 0, 10}));
        benchmark::DoNotOptimize(autoPlay.SelectWay.size());
        autoPlay.StopFindWay();
    }
    state.SetItemsProcessed(state.iterations() * portals);
    Engine::NavMesh::Reset();
}

}  // namespace

BENCHMARK(DropSearch)->Arg(50)->Arg(200)->Arg(800);
BENCHMARK(PortalSearch)->Arg(10)->Arg(20)->Arg(30);
BENCHMARK_MAIN();
