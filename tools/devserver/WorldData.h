#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace DevServer {

// Which of the ancient bosses' refresh positions (1-based) they stand at: the boss list reports
// this one, and the world spawns them there.
inline constexpr int kAncientBossSpot = 1;

// A point on a map's ground plane in world units (the wire's x and y over 100000).
struct Ground {
    double x = 0;
    double z = 0;
};

struct MonsterSpawn {
    int monsterId = 0;
    Ground at;
    double radius = 0;
    int number = 1;
};

struct NpcSpot {
    int npcId = 0;
    Ground at;
};

// A trap laid on a map: its trap-table row and where it lies.
struct TrapSpot {
    int trapId = 0;
    Ground at;
};

struct PortalSpot {
    int id = 0;
    Ground at;
    double radius = 0;
    Ground born;  // where a player going through arrives, on the destination map
    // From the portal's table row: where it leads (0: nowhere) and the portal there.
    int toMap = 0;
    int toPortal = 0;
};

struct MapInfo {
    int id = 0;
    Ground born;
    // Where a revive in town takes a role that died here (0: this map).
    int homeMapId = 0;
    // The map's kind (MapDef m_type): 20, a boss copy's arena.
    int kind = 0;
    std::vector<NpcSpot> npcs;
    std::vector<MonsterSpawn> spawns;
    std::vector<PortalSpot> portals;
    std::vector<TrapSpot> traps;
    // The config's safe areas on the ground (a red village's own rectangle is none of them).
    struct Area {
        double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    };
    std::vector<Area> safeAreas;
    bool Safe(Ground at) const {
        for (const Area& a : safeAreas)
            if (at.x >= a.x0 && at.x < a.x1 && at.z >= a.z0 && at.z < a.z1)
                return true;
        return false;
    }
};

struct MonsterType {
    int id = 0;
    int hp = 1;
    int speed = 100;  // hundredths of a world unit per second, as the table holds it
    // The monster's kind (MonsterPropertyDef m_monster_type): 4, 6, 11, 24 and 26 are bosses.
    int kind = 0;
    bool Boss() const { return kind == 4 || kind == 6 || kind == 11 || kind == 24 || kind == 26; }
};

// What the server knows of the game's rules, read from the tables and map configs the client
// ships: every map with a MapDef row and its config's NPCs, spawn points and portals, the
// monsters' hit points and speeds, and the forbidden name words.
class WorldData {
public:
    // `resources`: the built resource folder (ConfigFiles/, Xml/). False, with the reason, when a
    // table cannot be read.
    bool Load(const std::string& resources, std::string* error);

    const MapInfo* Map(int id) const;
    const MonsterType* Monster(int id) const;
    const std::map<int, MapInfo>& maps() const { return m_maps; }
    // The map new roles start on: the lowest map id with a row.
    int DefaultMap() const { return m_maps.empty() ? 0 : m_maps.begin()->first; }
    // Where a player arrives through the portal: its destination map and arrival point; nullopt
    // when it leads to no known map.
    std::optional<std::pair<int, Ground>> Through(const PortalSpot& portal) const;
    // True when the name contains a forbidden word.
    bool Forbidden(const std::string& name) const;
    // Whether the NPC row's main function is a mine's (27): its unit carries the mine's ore as HP.
    bool IsMine(int npcId) const { return m_mines.count(npcId) != 0; }
    // A role's full HP and MP at a career and level (PlayerPropertyDef); nullopt without a row.
    std::optional<std::pair<int, int>> RoleMaxima(int career, int level) const;

    // Where the ancient bosses stand (their map and point), as the boss list reports them.
    const std::optional<std::pair<int, Ground>>& AncientSpot() const { return m_ancientSpot; }

    // For worlds built in code.
    void AddMap(MapInfo map) { m_maps[map.id] = std::move(map); }
    void AddMonster(MonsterType type) { m_monsters[type.id] = type; }
    void AddForbidden(std::string word) { m_forbidden.push_back(std::move(word)); }
    void AddRoleMaxima(int career, int level, int hp, int mp) { m_roleMaxima[{career, level}] = {hp, mp}; }
    void AddMine(int npcId) { m_mines.insert(npcId); }
    // The price in ingots of a revive in place (the global row's).
    int recoverLifeGold = 10;
    // The revive window's prices in ingots of a revive in place and a forced one (the const rows
    // 118 and 119), by how many of each the role has paid for since its last revive in town.
    std::vector<int> inPlacePrices{100}, forcedPrices{200};

private:
    std::map<int, MapInfo> m_maps;
    std::unordered_map<int, MonsterType> m_monsters;
    std::vector<std::string> m_forbidden;
    std::map<std::pair<int, int>, std::pair<int, int>> m_roleMaxima;
    std::set<int> m_mines;
    std::optional<std::pair<int, Ground>> m_ancientSpot;
};

}  // namespace DevServer
