/*
 * Checks that the places on the sample maps where units and the player are put lie on walkable
 * ground, using the packed resources. The fixture points the resource root at that data and loads
 * the configuration tables before a test body runs. The main test goes over the maps twice: the
 * first pass loads each scene and keeps a navigation mesh per map id, the second reads each map's
 * configuration and tests its points against those meshes. Two passes are needed because a
 * portal's arrival point is tested on the mesh of the map it leads to, which has to exist by then.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/Configure.h"
#include "config/NpcDefManager.h"
#include "config/XmlConfigMap.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/MapsWorld.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

namespace {

const std::filesystem::path kPacked = std::filesystem::path(ORRIN_BINARY_DIR) / "resources";

// Where a walker may stand: on the mesh, within a small step of the point on the ground plane.
bool OnMesh(const Engine::NavMesh& mesh, Engine::Vector3 p) {
    // The search distance is 1, but a hit counts only when it is less than 0.05 away on the ground
    // plane. Height is left out of that second test: for (10, 0, 20) a hit at (10.03, 0.4, 20) is
    // 0.03 away and passes, while one at (10.1, 0, 20) does not.
    auto hit = mesh.NearestPoint(p, 1.0f);
    if (!hit)
        return false;
    const float dx = hit->position.x - p.x, dz = hit->position.z - p.z;
    return std::sqrt(dx * dx + dz * dz) < 0.05f;
}

// Map id to scene name, from the packed scene list.
std::map<int, std::string> SceneList() {
    // An unreadable file gives an empty map, which the caller's size check turns into a failure. A
    // map id listed twice keeps the later scene name, since the assignment overwrites.
    std::map<int, std::string> out;
    pugi::xml_document doc;
    if (!doc.load_file((kPacked / "Xml" / "Scenes.xml").c_str()))
        return out;
    for (pugi::xml_node scene : doc.first_child().children())
        out[scene.attribute("mapID").as_int()] = scene.attribute("sceneName").as_string();
    return out;
}

class SampleMapsNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so missing navigation data is
        // reported once here.
        ASSERT_TRUE(std::filesystem::is_directory(kPacked / "NavMesh")) << "the navigation data is not built";
        // LoadConfigure is given a relative path, so the root is set first.
        Engine::Paths::SetResourceRoot(kPacked);
        Configure::LoadConfigure("ConfigFiles/");
    }

    Engine::TestWorld world;
};

// Every place the client or the server puts a unit or the player on a sample map can be walked
// to: NPCs, the whole circle of every spawn, portals, portal arrivals (on the map the portal
// leads to) and the map's born point, which the scene's BornPoint marks too.
TEST_F(SampleMapsNavigationTest, EveryNpcSpawnPortalArrivalAndBornPointIsOnItsMesh) {
    const auto scenes = SceneList();
    // The list may name more scenes than there are map rows. The loops below follow the map rows,
    // and a row without a scene fails.
    ASSERT_EQ(scenes.size(), 40u);
    const auto& maps = MapDefManagerInstance::instance().data();
    ASSERT_GE(maps.size(), 3u);

    // Owns one mesh per map id for the whole test, apart from the active scene's mesh, so the
    // second pass can use a map's mesh while another scene is loaded.
    std::map<int, std::unique_ptr<Engine::NavMesh>> meshes;
    for (const auto& [id, row] : maps) {
        SCOPED_TRACE("map " + std::to_string(id));
        ASSERT_TRUE(scenes.count(id)) << "a map without a scene";
        const std::string& scene = scenes.at(id);
        Engine::Scenes::Load(scene);
        world.Step();
        ASSERT_EQ(Engine::Scenes::activeName(), scene);
        EXPECT_FALSE(Engine::Log::Contains(scene + ".xml", Engine::LogSeverity::Error))
            << "faults in the scene file";
        ASSERT_TRUE(Engine::NavMesh::Current()) << "no navigation data for " << scene;
        meshes[id] = Engine::NavMesh::FromBytes(*Engine::Resources::LoadBytes("NavMesh/" + scene));
        ASSERT_TRUE(meshes[id]);

        // m_bornY is the second axis of the ground plane, so it goes into z and y is 0. The marker
        // is compared as a whole vector, so its height has to match as well.
        const Engine::Vector3 born(static_cast<float>(row.m_bornX), 0, static_cast<float>(row.m_bornY));
        EXPECT_TRUE(OnMesh(*meshes[id], born)) << "born point";
        Engine::SceneObject* marker = Engine::SceneObject::Find("BornPoint");
        ASSERT_TRUE(marker) << scene << " has no BornPoint";
        EXPECT_EQ(marker->transform()->position(), born);
        ASSERT_TRUE(Engine::SceneObject::Find("Main Camera"));
    }

    const auto& doors = TransdoorsDefManagerInstance::instance();
    int portals = 0, spawns = 0, npcs = 0;
    for (const auto& [id, row] : maps) {
        SCOPED_TRACE("map " + std::to_string(id));
        const Engine::NavMesh& mesh = *meshes[id];
        const Engine::Vector3 born(static_cast<float>(row.m_bornX), 0, static_cast<float>(row.m_bornY));
        const XmlConfigMap* config = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(id));
        ASSERT_TRUE(config);
        // A section that comes back null is skipped. The totals at the end of the test notice when
        // NPCs, spawns or portals go missing that way.
        if (const auto* section = config->Get<NpcXmlConfig>())
            for (const auto& [npcId, npc] : section->Data()) {
                EXPECT_TRUE(OnMesh(mesh, npc.position)) << "NPC " << npcId;
                ++npcs;
            }
        if (const auto* section = config->Get<MonsterXmlConfig>())
            for (const auto& spawn : section->Data()) {
                const Engine::Vector3 c = spawn.position;
                const float r = spawn.radius;
                // Five points stand for the circle: its centre and the four ends of its axes. A
                // spawn at (10, 20) with radius 4 is tested at (10, 20), (14, 20), (6, 20), (10,
                // 24) and (10, 16).
                for (Engine::Vector3 p : {c, c + Engine::Vector3{r, 0, 0}, c - Engine::Vector3{r, 0, 0},
                                          c + Engine::Vector3{0, 0, r}, c - Engine::Vector3{0, 0, r}})
                    EXPECT_TRUE(OnMesh(mesh, p)) << "spawn of " << spawn.id << " at " << p.x << "," << p.z;
                ++spawns;
            }
        if (const auto* section = config->Get<PortalXmlConfig>())
            for (const auto& [portalId, portal] : section->m_data) {
                EXPECT_TRUE(OnMesh(mesh, portal.position)) << "portal " << portalId;
                // The portal's id in the map file is also the key of its TransdoorsDef row. That
                // row gives the source and destination maps, while the arrival position comes from
                // the map file.
                const TransdoorsDef* door = doors.GetDataByID(portalId);
                ASSERT_TRUE(door) << "portal " << portalId << " has no TransdoorsDef row";
                EXPECT_EQ(door->m_srcMapId, id) << "portal " << portalId;
                // Has to come before the mesh is fetched: operator[] on an id without a mesh would
                // insert a null pointer, which the next check would dereference.
                ASSERT_TRUE(meshes.count(door->m_desMapId)) << "portal " << portalId << " leads nowhere";
                EXPECT_TRUE(OnMesh(*meshes[door->m_desMapId], portal.bornPosition))
                    << "arrival of portal " << portalId << " on map " << door->m_desMapId;
                // Every portal is reachable on foot from the map's born point.
                EXPECT_EQ(mesh.FindPath(born, portal.position).status, Engine::NavPathStatus::Complete)
                    << "portal " << portalId;
                ++portals;
            }
        // The escort carriage's road.
        if (const auto* section = config->Get<CarriagePathXmlConfig>()) {
            for (const auto& point : section->Data())
                EXPECT_TRUE(OnMesh(mesh, point.position)) << "carriage point " << point.id;
        }
    }
    // These totals belong to the sample data, so adding or removing an NPC, spawn or portal there
    // means changing them here.
    EXPECT_EQ(npcs, 23);
    EXPECT_EQ(spawns, 51);
    EXPECT_EQ(portals, 4);
}

// Maps the scene list does not name fall back to one scene, which has its own mesh.
TEST_F(SampleMapsNavigationTest, FallbackSceneHasAMesh) {
    Engine::Scenes::Load("LYC-100301");
    world.Step();
    ASSERT_TRUE(Engine::NavMesh::Current());
    EXPECT_TRUE(Engine::NavMesh::SampleNearest({32, 0, 32}, 0.5f));
}

}  // namespace
