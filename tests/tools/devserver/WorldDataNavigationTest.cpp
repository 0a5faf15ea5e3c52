/*
 * Compares the places in the server's WorldData with the navigation meshes in the packed
 * resources. MeshOfMap finds a map's mesh through the scene list, and OnMesh tests one point
 * against it. The test loads the meshes of all maps first and checks the points afterwards,
 * because a portal may arrive on another map.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "WorldData.h"
#include "platform/NavMesh.h"

namespace {

const std::filesystem::path kPacked = std::filesystem::path(ORRIN_BINARY_DIR) / "resources";

// Looks the map id up in Scenes.xml and loads the mesh file named after that scene; the first
// match wins. Returns null when the list cannot be read or has no such map.
std::unique_ptr<Engine::NavMesh> MeshOfMap(int mapId) {
    pugi::xml_document doc;
    if (!doc.load_file((kPacked / "Xml" / "Scenes.xml").c_str()))
        return nullptr;
    for (pugi::xml_node scene : doc.first_child().children())
        if (scene.attribute("mapID").as_int() == mapId) {
            std::ifstream in(
                kPacked / "NavMesh" / (std::string(scene.attribute("sceneName").as_string()) + ".bytes"),
                std::ios::binary);
            // The extra parentheses keep this from being parsed as a function declaration. The
            // stream iterators copy every byte, whitespace included.
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            return Engine::NavMesh::FromBytes(bytes);
        }
    return nullptr;
}

// Ground has only x and z, so the height is given as 0, with a search tolerance of 0.1.
bool OnMesh(const Engine::NavMesh& mesh, DevServer::Ground at) {
    auto hit = mesh.NearestPoint({static_cast<float>(at.x), 0, static_cast<float>(at.z)}, 0.1f);
    return hit.has_value();
}

}  // namespace

// Where the local server puts players and units is where the client can walk: its world is read
// from the same data pack, and every born point, spawn, NPC and portal arrival lies on the mesh
// of the map it is on.
TEST(WorldDataNavigationTest, ServerPlacesEverythingOnTheClientsMeshes) {
    DevServer::WorldData data;
    std::string error;
    ASSERT_TRUE(data.Load(kPacked.string(), &error)) << error;
    ASSERT_EQ(data.maps().size(), 40u);
    std::map<int, std::unique_ptr<Engine::NavMesh>> meshes;
    for (const auto& [id, map] : data.maps()) {
        // A missing mesh ends the test here, so the second loop can dereference each one.
        meshes[id] = MeshOfMap(id);
        ASSERT_TRUE(meshes[id]) << "map " << id;
    }
    for (const auto& [id, map] : data.maps()) {
        SCOPED_TRACE("map " + std::to_string(id));
        const Engine::NavMesh& mesh = *meshes[id];
        EXPECT_TRUE(OnMesh(mesh, map.born));
        for (const auto& npc : map.npcs)
            EXPECT_TRUE(OnMesh(mesh, npc.at)) << "NPC " << npc.npcId;
        for (const auto& spawn : map.spawns)
            EXPECT_TRUE(OnMesh(mesh, spawn.at)) << "spawn of " << spawn.monsterId;
        for (const auto& portal : map.portals) {
            EXPECT_TRUE(OnMesh(mesh, portal.at)) << "portal " << portal.id;
            // Gives the map the portal leads to and the point of arrival, which is checked on that
            // map's mesh, not this one's.
            auto through = data.Through(portal);
            ASSERT_TRUE(through) << "portal " << portal.id << " leads nowhere";
            EXPECT_TRUE(OnMesh(*meshes.at(through->first), through->second))
                << "arrival of portal " << portal.id << " on map " << through->first;
        }
    }
}
