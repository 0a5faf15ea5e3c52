/*
 * Builds the server's picture of the game world from tables and map configs and answers lookups on
 * it. Load reads four required tables first and gives up if one fails; the later tables are
 * optional and leave defaults in place. Map rows are joined with their own XML file and stored,
 * and the ancient bosses are then added to a map that is already stored. The lookups read what
 * Load or the Add methods put in, and those for maps, monsters and role maxima answer an unknown
 * key with null or nullopt.
 */
#include "WorldData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TableFile.h"
#include "config/IXmlCofig.h"
#include "config/KeywordDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMap.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MapsWorld.h"

namespace DevServer {

namespace {

// The field beyond the town, and the trap table's fire trap.
constexpr int kFieldMap = 1002;
constexpr int kFireTrap = 1;
// The constant row of the ancient bosses' refresh positions ("map,x,z;map,x,z;...").
constexpr int kAncientBossPositions = 66;

// False means that the file could not be opened. An empty file gives true and an empty string,
// since streaming nothing marks only the local text stream as failed.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Drops the height: the config's y is up, and the ground plane is x and z.
Ground OnGround(const Engine::Vector3& v) {
    return {v.x, v.z};
}

}  // namespace

// Adds to what the object already holds: maps and monsters with a known id are overwritten, while
// forbidden words, kept in a vector, would be listed twice after a second call.
bool WorldData::Load(const std::string& resources, std::string* error) {
    MapDefManager maps;
    MonsterPropertyDefManager monsters;
    KeywordDefManager keywords;
    TransdoorsDefManager doors;
    // The first table that fails ends the chain, so the tables after it are not read.
    if (!LoadTable(maps, resources, error) || !LoadTable(monsters, resources, error) ||
        !LoadTable(keywords, resources, error) || !LoadTable(doors, resources, error))
        return false;
    // A row without hit points or speed takes 1 and 100, so that no type read here has a zero or
    // negative value for either.
    for (const auto& [key, row] : monsters.data())
        AddMonster(
            {row.m_id, row.m_hp > 0 ? row.m_hp : 1, row.m_speed > 0 ? row.m_speed : 100, row.m_monster_type});
    for (const auto& [key, row] : keywords.data())
        AddForbidden(row.m_key);
    // Optional: without the table roles get a level-based default.
    PlayerPropertyDefManager props;
    // The null error pointer goes with the optional tables: a failure here is passed over and not
    // reported to the caller.
    if (LoadTable(props, resources, nullptr))
        for (const auto& [key, row] : props.data())
            AddRoleMaxima(row.m_career, row.m_level, row.m_hp, row.m_mp);
    // Optional: without the table no NPC is a mine.
    NpcDefManager npcs;
    if (LoadTable(npcs, resources, nullptr))
        for (const auto& [key, row] : npcs.data()) {
            // Only the first field of the comma list counts: "27,5" makes a mine, "5,27" does not.
            // Without a comma, find gives npos and substr takes the whole text.
            const std::string function(row.m_function);
            if (function.substr(0, function.find(',')) == "27")
                AddMine(row.m_id);
        }
    GlobalVariableDefManager globals;
    if (LoadTable(globals, resources, nullptr))
        if (const GlobalVariableDef* row = globals.GetDataByID(1))
            recoverLifeGold = row->m_recoverLifeGold;
    ConstDefineDefManager revivePrices;
    if (LoadTable(revivePrices, resources, nullptr))
        for (const auto& [id, prices] : {std::pair{118, &inPlacePrices}, std::pair{119, &forcedPrices}})
            if (const ConstDefineDef* row = revivePrices.GetDataByID(id)) {
                // The row is split at semicolons and empty items are dropped, so "100;;300;" gives
                // 100 and 300. A row without a single item leaves the list's default price
                // standing, as a missing row does.
                std::vector<int> list;
                std::istringstream in{std::string(row->m_value_list)};
                for (std::string item; std::getline(in, item, ';');)
                    if (!item.empty())
                        list.push_back(std::atoi(item.c_str()));
                if (!list.empty())
                    *prices = std::move(list);
            }
    for (const auto& [key, row] : maps.data()) {
        MapInfo map;
        map.id = row.m_id;
        // The row's Y is the second axis of the ground plane, which is z in Ground.
        map.born = {static_cast<double>(row.m_bornX), static_cast<double>(row.m_bornY)};
        map.homeMapId = row.m_homeMapId;
        map.kind = row.m_type;
        std::string text;
        // A map whose XML file cannot be opened is still added, with what its row says but without
        // NPCs, spawns, portals or safe areas.
        if (ReadFile(resources + "/Xml/" + std::to_string(row.m_id) + ".xml", text)) {
            XmlConfigMap config;
            config.Load(text);
            if (const auto* npcs = config.Get<NpcXmlConfig>())
                for (const auto& [id, npc] : npcs->Data())
                    map.npcs.push_back({npc.id, OnGround(npc.position)});
            if (const auto* spawns = config.Get<MonsterXmlConfig>())
                for (const auto& spawn : spawns->Data())
                    map.spawns.push_back({spawn.id, OnGround(spawn.position), spawn.radius,
                                          spawn.number > 0 ? spawn.number : 1});
            if (const auto* portals = config.Get<PortalXmlConfig>())
                for (const auto& [id, portal] : portals->Data()) {
                    PortalSpot spot{portal.id, OnGround(portal.position), portal.radius,
                                    OnGround(portal.bornPosition)};
                    // A portal without a table row is kept, with toMap and toPortal at 0.
                    if (const TransdoorsDef* door = doors.GetDataByID(portal.id)) {
                        spot.toMap = door->m_desMapId;
                        spot.toPortal = door->m_desId;
                    }
                    map.portals.push_back(spot);
                }
            // Areas with a type number above 1 are passed over. The rest are stored as lowest and
            // highest corner, and Safe counts the low edges as inside and the high edges as
            // outside.
            if (const auto* areas = config.Get<SafeAreaXmlConfig>())
                for (const SafeAreaInfo& area : areas->data())
                    if (static_cast<int>(area.m_areaType) <= 1)
                        map.safeAreas.push_back(
                            {area.m_rect.xMin(), area.m_rect.yMin(), area.m_rect.xMax(), area.m_rect.yMax()});
        }
        // The map configs hold no traps: the server lays its own, the field's fire traps on the
        // road from the town's portal to the monsters.
        if (map.id == kFieldMap)
            for (const Ground at : {Ground{20, 20}, Ground{48, 30}})
                map.traps.push_back({kFireTrap, at});
        // The configs hold NPCs and portals by id; a stable order keeps unit ids stable too.
        std::sort(map.npcs.begin(), map.npcs.end(),
                  [](const NpcSpot& a, const NpcSpot& b) { return a.npcId < b.npcId; });
        // The spawns are left unsorted and keep the order in which their config gives them.
        std::sort(map.portals.begin(), map.portals.end(),
                  [](const PortalSpot& a, const PortalSpot& b) { return a.id < b.id; });
        // The map is moved from here on, so the step for the ancient bosses below has to look it
        // up in m_maps.
        AddMap(std::move(map));
    }
    // Optional: without the tables no ancient boss stands anywhere.
    ConstDefineDefManager consts;
    WorldBossoldDefManager ancients;
    if (LoadTable(consts, resources, nullptr) && LoadTable(ancients, resources, nullptr))
        if (const ConstDefineDef* row = consts.GetDataByID(kAncientBossPositions)) {
            const std::vector<std::string> spots = TableHelper::NormalDecode(row->m_value_list);
            // The spot number counts from 1 and the list from 0, so spot 1 reads entry 0. A number
            // past the end of the list places no boss.
            if (kAncientBossSpot >= 1 && kAncientBossSpot <= static_cast<int>(spots.size())) {
                // An entry such as "1002,30,40" means map 1002, x 30 and z 40. With fewer than
                // three numbers, or with a map that was not loaded, the search ends at end() and
                // nothing is placed.
                const std::vector<std::int32_t> spot =
                    TableHelper::GetIntArray(spots[static_cast<std::size_t>(kAncientBossSpot - 1)], ",");
                const auto map = spot.size() >= 3 ? m_maps.find(spot[0]) : m_maps.end();
                // Each stands still where the boss list says it is, after the config's spawns so
                // that their units keep their ids.
                if (map != m_maps.end())
                    m_ancientSpot = std::make_pair(
                        map->first, Ground{static_cast<double>(spot[1]), static_cast<double>(spot[2])});
                // The bosses share this one point: a radius of 0 and a number of 1 give each a
                // single unit there.
                if (map != m_maps.end())
                    for (const auto& [key, boss] : ancients.data())
                        map->second.spawns.push_back(
                            {boss.m_worldbossid,
                             {static_cast<double>(spot[1]), static_cast<double>(spot[2])},
                             0,
                             1});
            }
        }
    return true;
}

// The pointer leads into m_maps and stays valid while other maps are added. AddMap with the same
// id overwrites the MapInfo behind it.
const MapInfo* WorldData::Map(int id) const {
    const auto it = m_maps.find(id);
    return it == m_maps.end() ? nullptr : &it->second;
}

const MonsterType* WorldData::Monster(int id) const {
    const auto it = m_monsters.find(id);
    return it == m_monsters.end() ? nullptr : &it->second;
}

std::optional<std::pair<int, Ground>> WorldData::Through(const PortalSpot& portal) const {
    // The sample configs put each portal's arrival point on its destination map, beside the
    // portal that leads back.
    if (!Map(portal.toMap))
        return std::nullopt;
    return std::make_pair(portal.toMap, portal.born);
}

// A plain substring search that minds upper and lower case, so a word inside a longer name counts
// too. Empty words are skipped because find matches them at position 0, which would forbid every
// name.
bool WorldData::Forbidden(const std::string& name) const {
    for (const auto& word : m_forbidden)
        if (!word.empty() && name.find(word) != std::string::npos)
            return true;
    return false;
}

}  // namespace DevServer

namespace DevServer {

// Needs an exact match of career and level; a level without a row does not fall back to a
// neighbouring one. The pair is HP first, then MP.
std::optional<std::pair<int, int>> WorldData::RoleMaxima(int career, int level) const {
    const auto it = m_roleMaxima.find({career, level});
    if (it == m_roleMaxima.end())
        return std::nullopt;
    return it->second;
}

}  // namespace DevServer
