/*
 * Simulates who stands where on each map and tells connected players what they can see. The
 * constructor fills the maps from WorldData; after that players come, go and report their walks,
 * while Tick moves monsters and scripted players and refreshes the views. Units sit in per-map
 * vectors, and the slot indexes from id to vector position must follow each insertion and erase.
 * Who sees whom is held twice, as ids in the viewer's seen set and as bits in the unit's seenBy,
 * so both must change together. A player with a sink is a connected client; one without receives
 * no messages.
 */
#include "World.h"
#include "GameCodeId.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// Scripted players take ids far above any stored role's.
constexpr std::int64_t kScriptedSerialBase = std::int64_t{1} << 40;

double Distance(Ground a, Ground b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// `step` along the way from `from` to `to`, stopping at `to`.
Ground Toward(Ground from, Ground to, double step) {
    const double left = Distance(from, to);
    // Also covers a distance of 0, which would divide by zero below.
    if (step >= left)
        return to;
    // From (0, 0) to (3, 4) the distance is 5, so a step of 2 gives (1.2, 1.6).
    return {from.x + (to.x - from.x) / left * step, from.z + (to.z - from.z) / left * step};
}

// Where a player stands at `nowMs`, walking on from its last report toward its target.
Ground Reckoned(const World::Unit& unit, std::int64_t nowMs) {
    if (!unit.moving)
        return unit.pos;
    // At speed 4, a report 500 ms old puts the player 2 units further on. A clock earlier than the
    // report counts as no time passed.
    return Toward(unit.pos, unit.target,
                  unit.speed * std::max<std::int64_t>(0, nowMs - unit.lastReportMs) / 1000.0);
}

}  // namespace

Ground World::ReckonedAt(const Unit& unit, std::int64_t nowMs) {
    return Reckoned(unit, nowMs);
}

// Rounds to the nearest wire step and clamps before the cast, because converting a double outside
// the range of int is undefined behaviour. FromWire reverses it up to that rounding.
int ToWire(double world) {
    const double wire = std::round(world * kWirePerUnit);
    return static_cast<int>(std::clamp(wire, -2147483647.0, 2147483647.0));
}

double FromWire(int wire) {
    return wire / kWirePerUnit;
}

namespace {

// Where a looked-at unit stands, how fast it goes and, while it walks, where to.
template <class Look, class UnitT>
void FillPlace(Look& look, const UnitT& unit) {
    look.set_x(ToWire(unit.pos.x));
    look.set_y(ToWire(unit.pos.z));
    // Player speeds travel in hundredths, monster speeds as they are.
    look.set_move_speed(
        static_cast<int>(std::lround(unit.kind == UnitKind::Monster ? unit.speed : unit.speed * 100)));
    look.set_charstate(unit.charstate);
    if (unit.moving) {
        auto* next = look.add_posinfos();
        next->set_x(ToWire(unit.target.x));
        next->set_y(ToWire(unit.target.z));
    }
}

}  // namespace

World::World(const WorldData& data, Options options)
    : m_data(data), m_options(options), m_random(options.seed) {
    for (const auto& [id, info] : data.maps()) {
        MapState& map = m_maps[id];
        map.id = id;
        Populate(map, info);
    }
}

// Builds a monster but registers it nowhere; AddMonsterUnit must take it over before FindMonster
// can reach it. The table's speed is in hundredths, so 350 becomes 3.5 units a second. The first
// walk is due at a random moment within idleMaxMs, which keeps a group from setting off together.
World::Unit World::MakeMonster(const MonsterType& type, Ground home, double radius, std::int64_t nowMs) {
    Unit unit;
    unit.id = MakeUnitId(UnitKind::Monster, m_nextSerial++);
    unit.kind = UnitKind::Monster;
    unit.dataId = type.id;
    unit.home = home;
    unit.radius = std::max(0.0, radius);
    unit.speed = type.speed / 100.0;
    unit.hp = type.hp;
    unit.maxHp = type.hp;
    // Spread the spawn over its circle, as the wander does.
    std::uniform_real_distribution<double> unitRandom(0.0, 1.0);
    // The square root spreads the points evenly over the area: a draw of 0.25 gives half the
    // radius, and half the radius encloses a quarter of the circle.
    const double r = unit.radius * std::sqrt(unitRandom(m_random));
    const double a = unitRandom(m_random) * 2 * std::numbers::pi;
    unit.pos = {home.x + r * std::cos(a), home.z + r * std::sin(a)};
    unit.target = unit.pos;
    std::uniform_int_distribution<int> idle(0, m_options.idleMaxMs);
    unit.nextMoveMs = nowMs + idle(m_random);
    return unit;
}

void World::Populate(MapState& map, const MapInfo& info) {
    for (const auto& npc : info.npcs) {
        Unit unit;
        unit.id = MakeUnitId(UnitKind::Npc, m_nextSerial++);
        unit.kind = UnitKind::Npc;
        unit.dataId = npc.npcId;
        unit.pos = unit.target = unit.home = npc.at;
        map.npcs.push_back(unit);
    }
    for (const auto& spawn : info.spawns) {
        const MonsterType* type = m_data.Monster(spawn.monsterId);
        if (!type)
            continue;  // a spawn point of a monster without a row spawns nothing
        for (int i = 0; i < spawn.number; ++i)
            AddMonsterUnit(map, MakeMonster(*type, spawn.at, spawn.radius, 0));
        // Only spawns of several monsters count, the same ones FillForCrowd repeats.
        if (spawn.number > 1)
            map.groupMonsters += static_cast<std::size_t>(spawn.number);
    }
    for (const auto& trap : info.traps) {
        Unit unit;
        unit.id = MakeUnitId(UnitKind::Trap, m_nextSerial++);
        unit.kind = UnitKind::Trap;
        unit.dataId = trap.trapId;
        unit.pos = unit.target = unit.home = trap.at;
        map.traps.push_back(unit);
    }
}

// Adds group monsters until there is at least one for each connected client on the map. Scripted
// players have no sink and do not count.
void World::FillForCrowd(MapState& map, std::int64_t nowMs) {
    const MapInfo* info = m_data.Map(map.id);
    // A count of 0 must return here: it means no spawn can be repeated, and the loop below would
    // add nothing and never end.
    if (!info || map.groupMonsters == 0)
        return;
    const auto clients = static_cast<std::size_t>(
        std::count_if(map.players.begin(), map.players.end(), [](const Unit& u) { return bool(u.sink); }));
    // Whole rounds of the spawns are added: with groups of 2 and 4 and 15 clients, 6 becomes 12
    // and then 18.
    while (map.groupMonsters < clients)
        for (const auto& spawn : info->spawns) {
            const MonsterType* type = m_data.Monster(spawn.monsterId);
            if (!type || spawn.number <= 1)
                continue;
            for (int i = 0; i < spawn.number; ++i)
                AddMonsterUnit(map, MakeMonster(*type, spawn.at, spawn.radius, nowMs));
            map.groupMonsters += static_cast<std::size_t>(spawn.number);
        }
}

// The slot is recorded before the push because the current size is the index the unit is about to
// get. The push may move the vector's storage, so pointers and references to this map's monsters
// must not be kept across a call.
World::Unit& World::AddMonsterUnit(MapState& map, Unit unit) {
    m_monsterSlots[unit.id] = Slot{&map, static_cast<std::uint32_t>(map.monsters.size())};
    map.monsters.push_back(std::move(unit));
    return map.monsters.back();
}

// Rewrites the slots from `from` to the end. After a push only the last one needs it; after an
// erase, all units behind the gap do, as each moved down by one.
void World::IndexPlayers(MapState& map, std::size_t from) {
    for (std::size_t i = from; i < map.players.size(); ++i)
        m_playerSlots[map.players[i].id] = Slot{&map, static_cast<std::uint32_t>(i)};
}

// The pointer goes into the map's player vector, so adding or removing a player there can leave it
// dangling; look it up again after either.
World::Unit* World::FindPlayer(std::int64_t id) {
    const auto it = m_playerSlots.find(id);
    return it == m_playerSlots.end() ? nullptr : &it->second.map->players[it->second.index];
}

const World::Unit* World::FindPlayer(std::int64_t id) const {
    return const_cast<World*>(this)->FindPlayer(id);
}

// Finds a unit only on the given map. Monsters and players go through the slot indexes, and one
// standing on another map gives null at once; NPCs and traps are searched one by one.
World::Unit* World::UnitOn(MapState& map, std::int64_t id) {
    MapState* at = nullptr;
    if (Unit* monster = FindMonster(id, &at))
        return at == &map ? monster : nullptr;
    if (const auto it = m_playerSlots.find(id); it != m_playerSlots.end())
        return it->second.map == &map ? &map.players[it->second.index] : nullptr;
    for (auto* units : {&map.npcs, &map.traps})
        for (Unit& unit : *units)
            if (unit.id == id)
                return &unit;
    return nullptr;
}

// Records the sight on both sides. A viewer without a slot leaves only the id in its seen set,
// because it has no bit to set.
void World::See(Unit& viewer, Unit& unit) {
    viewer.seen.insert(unit.id);
    if (viewer.viewSlot < 0)
        return;
    const auto word = static_cast<std::size_t>(viewer.viewSlot) >> 6;
    // Slot 70 is bit 6 of word 1, so a unit first seen from that slot grows to two words.
    if (unit.seenBy.size() <= word)
        unit.seenBy.resize(word + 1, 0);
    unit.seenBy[word] |= std::uint64_t{1} << (viewer.viewSlot & 63);
}

// Undoes See. The result tells whether the viewer's seen set held the unit, whatever the bit said.
bool World::Unsee(Unit& viewer, Unit& unit) {
    if (viewer.viewSlot >= 0 && unit.SeenBy(viewer.viewSlot))
        unit.seenBy[static_cast<std::size_t>(viewer.viewSlot) >> 6] &=
            ~(std::uint64_t{1} << (viewer.viewSlot & 63));
    return viewer.seen.erase(unit.id) > 0;
}

World::MapState* World::MapOf(std::int64_t playerId) {
    const auto it = m_playerSlots.find(playerId);
    return it == m_playerSlots.end() ? nullptr : it->second.map;
}

std::optional<Ground> World::PlayerPosition(std::int64_t id) const {
    const Unit* unit = FindPlayer(id);
    return unit ? std::optional<Ground>(unit->pos) : std::nullopt;
}

// Gives the NPC's position only if the instance id and the data id both match one NPC on the
// player's own map and it stands within `within` of the player's recorded position.
std::optional<Ground> World::NpcBeside(std::int64_t playerId, std::int64_t npcId, int npcDataId,
                                       double within) const {
    const Unit* player = FindPlayer(playerId);
    const auto it = m_maps.find(PlayerMap(playerId));
    if (!player || it == m_maps.end())
        return std::nullopt;
    for (const Unit& npc : it->second.npcs)
        if (npc.id == npcId && npc.dataId == npcDataId &&
            std::hypot(npc.pos.x - player->pos.x, npc.pos.z - player->pos.z) <= within)
            return npc.pos;
    return std::nullopt;
}

// Tries the wanted spot first, then up to 32 around it: rings at 2.5, 5, 7.5 and 10 units, each
// with eight points 45 degrees apart. The player with the given id does not block itself. If all
// are taken, or the map is unknown, the wanted spot is returned as it is.
Ground World::FreeSpot(int mapId, Ground at, std::int64_t id, bool npcs) const {
    const auto it = m_maps.find(mapId);
    if (it == m_maps.end())
        return at;
    // Names are wider than they are tall and the camera looks down the ground's x at a slant:
    // four steps apart, two heads' names stand whole side by side.
    constexpr double kClear = 4.0, kRing = 2.5;
    const auto free = [&](Ground p) {
        const auto near = [&](const Unit& u) { return std::hypot(u.pos.x - p.x, u.pos.z - p.z) < kClear; };
        for (const Unit& u : it->second.players)
            if (u.id != id && near(u))
                return false;
        if (npcs)
            for (const Unit& u : it->second.npcs)
                if (near(u))
                    return false;
        return true;
    };
    if (free(at))
        return at;
    for (int ring = 1; ring <= 4; ++ring)
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            const Ground p{at.x + kRing * ring * std::cos(a), at.z + kRing * ring * std::sin(a)};
            if (free(p))
                return p;
        }
    return at;
}

// Returns 0 for a player who is on no map.
int World::PlayerMap(std::int64_t id) const {
    const auto it = m_playerSlots.find(id);
    return it == m_playerSlots.end() ? 0 : it->second.map->id;
}

bool World::InSafeArea(std::int64_t id) const {
    const Unit* unit = FindPlayer(id);
    const MapInfo* map = m_data.Map(PlayerMap(id));
    return unit && map && map->Safe(unit->pos);
}

std::size_t World::PlayerCount() const {
    std::size_t n = 0;
    for (const auto& [id, map] : m_maps)
        n += map.players.size();
    return n;
}

std::size_t World::MonsterCount() const {
    std::size_t n = 0;
    for (const auto& [id, map] : m_maps)
        n += map.monsters.size();
    return n;
}

const std::vector<World::Unit>* World::Monsters(int mapId) const {
    const auto it = m_maps.find(mapId);
    return it == m_maps.end() ? nullptr : &it->second.monsters;
}

// Puts a player on a map, replacing an earlier unit of the same id. The map is checked before the
// old unit is removed, so a refusal leaves the player where it was. Clients already there learn of
// the newcomer at the next Tick, through UpdateView.
bool World::AddPlayer(const PlayerLook& look, int mapId, Ground at, Sink sink, std::int64_t nowMs,
                      BodySink body) {
    const auto it = m_maps.find(mapId);
    if (it == m_maps.end())
        return false;
    RemovePlayer(look.id);
    Unit unit;
    unit.id = look.id;
    unit.kind = UnitKind::Player;
    unit.look = look;
    unit.pos = unit.target = unit.home = at;
    unit.speed = m_options.playerSpeed;
    unit.sink = std::move(sink);
    if (unit.sink)
        unit.body = std::move(body);
    unit.lastReportMs = nowMs;
    // The slot names this viewer's bit in each unit's seenBy. Slots given back are used first,
    // which keeps the bit words short while players come and go.
    if (unit.sink) {
        auto& free = it->second.freeViewSlots;
        if (free.empty()) {
            unit.viewSlot = it->second.viewSlots++;
        } else {
            unit.viewSlot = free.back();
            free.pop_back();
        }
    }
    it->second.players.push_back(std::move(unit));
    IndexPlayers(it->second, it->second.players.size() - 1);
    // Runs before UpdateView so that monsters added for the crowd are in the newcomer's first
    // view. It grows only the monster vector, so players.back() is still the newcomer.
    FillForCrowd(it->second, nowMs);
    // What is around comes into view at once, not a tick later.
    UpdateView(it->second, it->second.players.back());
    BringPets(look.id);
    return true;
}

// The viewer's bits are cleared while the unit is still there to name its slot; only then is it
// erased and the players behind it reindexed. Those who saw it are told last. An unknown id does
// nothing.
void World::RemovePlayer(std::int64_t id) {
    MapState* map = MapOf(id);
    if (!map)
        return;
    auto& players = map->players;
    const std::size_t at = m_playerSlots[id].index;
    // Its place among the viewers is given back clean: no unit keeps its bit.
    if (const int slot = players[at].viewSlot; slot >= 0) {
        // With stale bits, the next player to get this slot would count as already seeing those
        // units, and UpdateView would not send their looks.
        const auto word = static_cast<std::size_t>(slot) >> 6;
        const std::uint64_t bit = std::uint64_t{1} << (slot & 63);
        for (auto* units : {&map->npcs, &map->traps, &map->monsters, &map->players})
            for (Unit& unit : *units)
                if (word < unit.seenBy.size())
                    unit.seenBy[word] &= ~bit;
        map->freeViewSlots.push_back(slot);
    }
    players.erase(players.begin() + static_cast<std::ptrdiff_t>(at));
    m_playerSlots.erase(id);
    IndexPlayers(*map, at);
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(id);
    for (auto& other : players) {
        if (other.seen.erase(id) && other.sink)  // the leaving unit's own bits go with it
            other.sink(Id(GameCode::cmd_gs2c_actor_disapearlist), gone);
    }
}

// Accepts a walk only if its start is reachable from the last report: at speed 5, after 400 ms and
// with a slack of 1, up to 3 units away. Otherwise the record stays as it was and the player is
// sent its recorded position. An accepted report becomes the base for the next check.
bool World::PlayerMove(std::int64_t id, Ground from, Ground to, std::int64_t nowMs) {
    Unit* unit = FindPlayer(id);
    if (!unit)
        return false;
    const double seconds = std::max<std::int64_t>(0, nowMs - unit->lastReportMs) / 1000.0;
    if (Distance(from, unit->pos) > unit->speed * seconds + m_options.moveSlack) {
        SendSync(*unit);
        return false;
    }
    unit->pos = from;
    unit->target = to;
    unit->moving = true;
    unit->lastReportMs = nowMs;
    unit->arriveMs = nowMs + static_cast<std::int64_t>(Distance(from, to) / unit->speed * 1000.0);
    Broadcast(*MapOf(id), *unit, true, nowMs);
    return true;
}

// Applies the same reach test as PlayerMove, then ends the walk, so that Reckoned returns the
// reported position unchanged.
bool World::PlayerStop(std::int64_t id, Ground at, std::int64_t nowMs) {
    Unit* unit = FindPlayer(id);
    if (!unit)
        return false;
    const double seconds = std::max<std::int64_t>(0, nowMs - unit->lastReportMs) / 1000.0;
    if (Distance(at, unit->pos) > unit->speed * seconds + m_options.moveSlack) {
        SendSync(*unit);
        return false;
    }
    unit->pos = unit->target = at;
    unit->moving = false;
    unit->lastReportMs = nowMs;
    Broadcast(*MapOf(id), *unit, false, nowMs);
    return true;
}

const PortalSpot* World::PortalAt(std::int64_t id, std::int64_t nowMs) const {
    const Unit* unit = FindPlayer(id);
    const MapInfo* map = m_data.Map(PlayerMap(id));
    if (!unit || !map)
        return nullptr;
    // A walking player reports where it stood up to a report interval ago, and the client finds
    // the portal where it stands now: the check is made there, with the slack a report is given.
    const Ground at = Reckoned(*unit, nowMs);
    for (const auto& portal : map->portals)
        if (Distance(portal.at, at) <= portal.radius + m_options.moveSlack)
            return &portal;
    return nullptr;
}

// Adds a player without a connection. Having no sink, it is moved by Wander in Tick, within 6
// units of where it was put and at half a player's speed. Returns the new id, or 0 for an unknown
// map.
std::int64_t World::AddScriptedPlayer(int mapId, const std::string& name, Ground at, std::int64_t nowMs) {
    const auto it = m_maps.find(mapId);
    if (it == m_maps.end())
        return 0;
    Unit unit;
    unit.id = MakeUnitId(UnitKind::Player, kScriptedSerialBase + m_nextSerial++);
    unit.kind = UnitKind::Player;
    unit.look = {unit.id, name, 1, 1, 1};
    unit.pos = unit.target = unit.home = at;
    unit.radius = 6;
    unit.speed = m_options.playerSpeed * 0.5;
    unit.nextMoveMs = nowMs;
    unit.lastReportMs = nowMs;
    it->second.players.push_back(std::move(unit));
    IndexPlayers(it->second, it->second.players.size() - 1);
    return it->second.players.back().id;
}

// The monster stands exactly at `at`, overriding the scattered position MakeMonster draws, while
// the radius still bounds its later wandering. It is not added to groupMonsters, so FillForCrowd
// does not count it. Returns 0 if the map or the monster's row is unknown.
std::int64_t World::SpawnMonster(int mapId, int monsterId, Ground at, double radius, std::int64_t nowMs,
                                 bool once) {
    const auto it = m_maps.find(mapId);
    const MonsterType* type = m_data.Monster(monsterId);
    if (it == m_maps.end() || !type)
        return 0;
    Unit unit = MakeMonster(*type, at, radius, nowMs);
    unit.pos = unit.target = at;
    const std::int64_t id = AddMonsterUnit(it->second, std::move(unit)).id;
    if (once)
        m_once.insert(id);
    return id;
}

// Advances a unit by one tick, either along its current walk or, when its pause is over, onto a
// new one. It sends nothing; starts and arrivals are collected in `moved` and `stopped` for Tick
// to broadcast. The lists hold pointers into the unit vectors, so no unit may be added or removed
// before they are used.
void World::Wander(Unit& unit, std::int64_t nowMs, double seconds, std::vector<const Unit*>& moved,
                   std::vector<const Unit*>& stopped) {
    if (unit.charstate & 128)
        return;  // the dead stay where they fell
    if (unit.moving) {
        const double left = Distance(unit.pos, unit.target);
        const double step = unit.speed * seconds;
        // Arrival falls on a tick: with 0.3 left and a step of 0.5, the unit stops at the target
        // and the remaining 0.2 is lost.
        if (step >= left) {
            unit.pos = unit.target;
            unit.moving = false;
            std::uniform_int_distribution<int> idle(m_options.idleMinMs, m_options.idleMaxMs);
            unit.nextMoveMs = nowMs + idle(m_random);
            stopped.push_back(&unit);
        } else {
            unit.pos = Toward(unit.pos, unit.target, step);
        }
        return;
    }
    if (nowMs < unit.nextMoveMs || unit.radius <= 0)
        return;
    // A point uniformly inside the circle: the target never leaves the spawn radius, and the
    // straight walk there stays inside it too, the circle being convex.
    std::uniform_real_distribution<double> unitRandom(0.0, 1.0);
    const double r = unit.radius * std::sqrt(unitRandom(m_random));
    const double a = unitRandom(m_random) * 2 * std::numbers::pi;
    unit.target = {unit.home.x + r * std::cos(a), unit.home.z + r * std::sin(a)};
    unit.moving = true;
    unit.arriveMs = nowMs + static_cast<std::int64_t>(Distance(unit.pos, unit.target) / unit.speed * 1000.0);
    moved.push_back(&unit);
}

bool World::InView(const Unit& viewer, const Unit& unit) const {
    // Asked for every pair of viewer and unit at each tick: squares, not hypot (most of a crowd's
    // tick went to it).
    const double dx = viewer.pos.x - unit.pos.x, dz = viewer.pos.z - unit.pos.z;
    return dx * dx + dz * dz <= m_options.viewRadius * m_options.viewRadius;
}

// Sends the viewer the full picture of a unit that came into view, with a message type for each
// kind. The viewer must have a sink; UpdateView checks this before it calls.
void World::Look(const Unit& viewer, const Unit& unit) const {
    ++m_counts.looks;
    switch (unit.kind) {
        case UnitKind::Npc: {
            ProtoNetWorkMessage::gs2c_look_info_npc look;
            look.set_id(unit.id);
            look.set_npc_data_id(unit.dataId);
            look.set_x(ToWire(unit.pos.x));
            look.set_y(ToWire(unit.pos.z));
            look.set_hp(m_npcHp ? m_npcHp(unit.dataId) : 1);
            viewer.sink(Id(GameCode::cmd_gs2c_look_info_npc), look);
            break;
        }
        case UnitKind::Trap: {
            ProtoNetWorkMessage::gs2c_look_info_trap look;
            look.set_id(unit.id);
            look.set_trap_data_id(unit.dataId);
            look.set_x(ToWire(unit.pos.x));
            look.set_y(ToWire(unit.pos.z));
            viewer.sink(Id(GameCode::cmd_gs2c_look_info_trap), look);
            break;
        }
        case UnitKind::Monster: {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(unit.id);
            look.set_monster_data_id(unit.dataId);
            look.set_hp(unit.hp);
            look.set_hpmax(unit.maxHp);
            if (!unit.ownerName.empty())
                look.set_owner_name(unit.ownerName);
            FillPlace(look, unit);
            viewer.sink(Id(GameCode::cmd_gs2c_look_info_monster), look);
            break;
        }
        default: {
            ProtoNetWorkMessage::gs2c_look_info_player look;
            look.set_id(unit.id);
            look.set_name(unit.look.name);
            look.set_level(unit.look.level);
            look.set_sex(unit.look.sex);
            // Only the two lowest bits of the career go out, so 5 would be sent as 1.
            look.set_value_flags(unit.look.career & 3);
            look.set_viplevel(unit.look.vip);
            look.set_titleid(unit.look.title);
            if (!unit.look.guild.empty())
                look.set_leaguename(unit.look.guild);
            look.set_weapon(unit.look.weapon);
            look.set_weapon_strong(unit.look.weaponStrong);
            look.set_coat(unit.look.coat);
            look.set_pk(unit.look.pk);
            look.set_wing(unit.look.wing);
            look.set_wing_view_id(unit.look.wingView);
            for (const PlayerLook::Fashion& worn : unit.look.fashions) {
                ProtoNetWorkMessage::fashion_info* f = look.add_fashions();
                f->set_fashion_id(worn.id);
                f->set_part(worn.part);
                f->set_show_type(worn.show);
                f->set_left_time(-1);
            }
            look.set_hp(100);
            look.set_hpmax(100);
            FillPlace(look, unit);
            viewer.sink(Id(GameCode::cmd_gs2c_look_info_player), look);
            break;
        }
    }
}

// Builds the message without sending it, so that one copy serves all viewers. Monsters have their
// own two types without timestamps; other kinds use the player's, where a walk carries the current
// time and the arrival time.
std::pair<int, std::unique_ptr<google::protobuf::Message>> World::MoveMessage(const Unit& unit, bool move,
                                                                              std::int64_t nowMs) const {
    if (unit.kind == UnitKind::Monster && move) {
        auto m = std::make_unique<ProtoNetWorkMessage::gs2c_monster_move_info>();
        m->set_id(unit.id);
        m->set_pos_x(ToWire(unit.pos.x));
        m->set_pos_y(ToWire(unit.pos.z));
        m->mutable_pos_infos()->set_x(ToWire(unit.target.x));
        m->mutable_pos_infos()->set_y(ToWire(unit.target.z));
        return {Id(GameCode::cmd_gs2c_monster_move_info), std::move(m)};
    }
    if (unit.kind == UnitKind::Monster) {
        auto m = std::make_unique<ProtoNetWorkMessage::gs2c_monster_stop_move>();
        m->set_id(unit.id);
        m->set_pos_x(ToWire(unit.pos.x));
        m->set_pos_y(ToWire(unit.pos.z));
        return {Id(GameCode::cmd_gs2c_monster_stop_move), std::move(m)};
    }
    if (move) {
        auto m = std::make_unique<ProtoNetWorkMessage::gs2c_player_move>();
        m->set_player_id(unit.id);
        m->set_pos_x(ToWire(unit.pos.x));
        m->set_pos_y(ToWire(unit.pos.z));
        m->set_time(nowMs);
        m->mutable_pos_infos()->set_x(ToWire(unit.target.x));
        m->mutable_pos_infos()->set_y(ToWire(unit.target.z));
        m->mutable_pos_infos()->set_time(unit.arriveMs);
        return {Id(GameCode::cmd_gs2c_player_move), std::move(m)};
    }
    auto m = std::make_unique<ProtoNetWorkMessage::gs2c_player_stop_move>();
    m->set_player_id(unit.id);
    m->set_pos_x(ToWire(unit.pos.x));
    m->set_pos_y(ToWire(unit.pos.z));
    m->set_time(nowMs);
    return {Id(GameCode::cmd_gs2c_player_stop_move), std::move(m)};
}

// A viewer with a body sink gets ready bytes, the others the message itself. The bytes are made
// for the first viewer who needs them and reused, so 50 such viewers cost one serialization. The
// message is held by reference and must outlive the Fanout.
void World::Fanout::To(const Unit& viewer) {
    if (!viewer.body) {
        viewer.sink(m_id, m_message);
        return;
    }
    if (!m_serialized) {
        m_body = m_message.SerializeAsString();
        m_serialized = true;
    }
    viewer.body(m_id, m_body);
}

void World::SendSync(const Unit& player) const {
    if (!player.sink)
        return;
    ProtoNetWorkMessage::gs2c_player_sync_pos sync;
    sync.set_player_id(player.id);
    sync.set_pos_x(ToWire(player.pos.x));
    sync.set_pos_y(ToWire(player.pos.z));
    player.sink(Id(GameCode::cmd_gs2c_player_sync_pos), sync);
}

// Tells the clients who already see the unit, apart from the unit itself. The message is built
// only when the first of them turns up, so an unwatched walk costs none. `message` is declared
// before `out` so that it is destroyed after it.
void World::Broadcast(MapState& map, const Unit& unit, bool move, std::int64_t nowMs) {
    std::unique_ptr<google::protobuf::Message> message;
    std::optional<Fanout> out;
    for (const auto& viewer : map.players) {
        if (viewer.id == unit.id || !viewer.sink || !unit.SeenBy(viewer.viewSlot))
            continue;
        if (!out) {
            auto [id, made] = MoveMessage(unit, move, nowMs);
            message = std::move(made);
            out.emplace(id, *message);
        }
        out->To(viewer);
    }
}

// Compares what is in range now with the viewer's bits and sends only the differences: a look for
// each unit that came in, and one combined list for those that left. The m_gone buffer is shared
// by all viewers, so views must be updated one at a time.
void World::UpdateView(MapState& map, Unit& viewer) {
    if (!viewer.sink)
        return;
    m_gone.clear();
    const std::size_t room = viewer.seen.capacity();
    auto check = [&](Unit& unit) {
        if (unit.id == viewer.id)
            return;
        const bool in = InView(viewer, unit);
        const bool seen = unit.SeenBy(viewer.viewSlot);
        if (in && !seen) {
            See(viewer, unit);
            Look(viewer, unit);
        } else if (!in && seen) {
            Unsee(viewer, unit);
            m_gone.push_back(unit.id);
        }
    };
    for (auto& unit : map.npcs)
        check(unit);
    for (auto& unit : map.traps)
        check(unit);
    for (auto& unit : map.monsters)
        check(unit);
    for (auto& unit : map.players)
        check(unit);
    m_counts.viewsGrown += viewer.seen.capacity() > room;
    m_counts.gone += m_gone.size();
    if (!m_gone.empty()) {
        ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
        for (const auto id : m_gone)
            gone.add_id_list(id);
        viewer.sink(Id(GameCode::cmd_gs2c_actor_disapearlist), gone);
    }
}

// Runs one step for all maps: followers first, then walking, move messages and views. On a map
// without players monsters still walk, but nothing is sent. m_hold stops the wandering while views
// are still refreshed. The time stamps are chained, each phase starting where the previous one
// ended, and add up over the maps.
void World::Tick(std::int64_t nowMs) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    m_counts = {};
    // The first tick has no predecessor and counts as 0 seconds, as does a clock running
    // backwards.
    const double seconds = m_lastTickMs < 0 ? 0.0 : std::max<std::int64_t>(0, nowMs - m_lastTickMs) / 1000.0;
    m_lastTickMs = nowMs;
    auto at = Clock::now();
    FollowOwners(nowMs);
    FollowMasters(nowMs);
    auto then = Clock::now();
    m_counts.followMs = ms(at, then);
    for (auto& [id, map] : m_maps) {
        m_moved.clear();
        m_stopped.clear();
        for (auto& unit : map.monsters)
            if (!m_hold)
                Wander(unit, nowMs, seconds, m_moved, m_stopped);
        for (auto& unit : map.players)
            if (!unit.sink && !m_hold)
                Wander(unit, nowMs, seconds, m_moved, m_stopped);
        m_counts.moved += m_moved.size();
        m_counts.stopped += m_stopped.size();
        at = Clock::now();
        m_counts.wanderMs += ms(then, at);
        then = at;
        if (map.players.empty())
            continue;
        // Those who already see a unit hear of its move; those it comes to see get its look,
        // which carries where it is heading.
        for (const Unit* unit : m_moved)
            Broadcast(map, *unit, true, nowMs);
        for (const Unit* unit : m_stopped)
            Broadcast(map, *unit, false, nowMs);
        at = Clock::now();
        m_counts.movesMs += ms(then, at);
        then = at;
        // Views come after the moves: a unit that enters view in this tick is announced by its
        // look alone, whereas the other order would send its look and then its move too.
        for (auto& viewer : map.players)
            UpdateView(map, viewer);
        at = Clock::now();
        m_counts.viewsMs += ms(then, at);
        then = at;
    }
}

}  // namespace DevServer

namespace DevServer {

// Stores the monster's map in `map` on success only; on failure it is left untouched, so callers
// set it beforehand.
World::Unit* World::FindMonster(std::int64_t id, MapState** map) {
    const auto it = m_monsterSlots.find(id);
    if (it == m_monsterSlots.end())
        return nullptr;
    *map = it->second.map;
    return &it->second.map->monsters[it->second.index];
}

// Death sets hp to 0 and the state to 128, the flag at which Wander leaves a unit alone; revival
// restores full hp and clears it. Clients who see the monster get both values now; those arriving
// later get them in its look.
bool World::SetMonsterDead(std::int64_t id, bool dead) {
    MapState* map = nullptr;
    Unit* unit = FindMonster(id, &map);
    if (!unit)
        return false;
    unit->hp = dead ? 0 : unit->maxHp;
    unit->charstate = dead ? 128 : 0;
    unit->moving = false;
    for (const auto& viewer : map->players) {
        if (!viewer.sink || !viewer.seen.count(id))
            continue;
        ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
        sync.set_player_id(id);
        sync.set_type(6);  // Hp
        sync.set_value(unit->hp);
        viewer.sink(Id(GameCode::cmd_gs2c_player_single_property_sync), sync);
        sync.set_type(9);  // StateFlag
        sync.set_value(unit->charstate);
        viewer.sink(Id(GameCode::cmd_gs2c_player_single_property_sync), sync);
    }
    return true;
}

// Moves a player without the reach test of PlayerMove and tells the player and the clients who see
// it. Views are not recomputed here; the next Tick does that from the new position.
bool World::Teleport(std::int64_t id, Ground at) {
    MapState* map = MapOf(id);
    Unit* player = FindPlayer(id);
    if (!map || !player)
        return false;
    player->pos = at;
    player->moving = false;
    ProtoNetWorkMessage::gs2c_teleport teleport;
    teleport.set_id(id);
    teleport.set_pos_x(ToWire(at.x));
    teleport.set_pos_y(ToWire(at.z));
    for (const auto& viewer : map->players)
        if (viewer.sink && (viewer.id == id || viewer.seen.count(id)))
            viewer.sink(Id(GameCode::cmd_gs2c_teleport), teleport);
    return true;
}

// The master is named separately because UpdateView skips a viewer's own unit, so it has no bit
// for itself. The other receivers are those who see the master, wherever the pet itself stands.
void World::ToMasterAndViewers(std::int64_t masterId, int id, const google::protobuf::Message& message) {
    MapState* map = MapOf(masterId);
    if (!map)
        return;
    const Unit* master = FindPlayer(masterId);
    Fanout out(id, message);
    for (const auto& viewer : map->players)
        if (viewer.sink && (viewer.id == masterId || (master && master->SeenBy(viewer.viewSlot))))
            out.To(viewer);
}

// Creates a pet at the master's position. Pets are kept in m_pets, outside the map vectors, so
// UnitOn does not find them. Returns 0 if the master is on no map.
std::int64_t World::AddPet(std::int64_t masterId, int dataId, int objType) {
    const Unit* master = FindPlayer(masterId);
    if (!master)
        return 0;
    const std::int64_t id = MakeUnitId(UnitKind::Pet, m_nextSerial++);
    Pet pet;
    pet.id = id;
    pet.master = masterId;
    pet.dataId = dataId;
    pet.objType = objType;
    pet.pos = pet.target = master->pos;
    m_pets.push_back(pet);
    ProtoNetWorkMessage::gs2c_pet_info info;
    info.set_id(id);
    info.set_objtype(objType);
    info.set_data_id(dataId);
    info.set_hp(100);
    info.set_hp_max(100);
    if (master->sink)
        master->sink(Id(GameCode::cmd_gs2c_pet_info), info);
    SendPetLook(pet, true);
    return id;
}

// An unknown id returns false. A pet whose master is on no map is still removed, but no message is
// sent.
bool World::RemovePet(std::int64_t petId) {
    const auto it =
        std::find_if(m_pets.begin(), m_pets.end(), [petId](const Pet& p) { return p.id == petId; });
    if (it == m_pets.end())
        return false;
    // Copied before the erase, which invalidates the iterator.
    const std::int64_t master = it->master;
    m_pets.erase(it);
    ProtoNetWorkMessage::gs2c_remove_pet gone;
    gone.set_id(petId);
    ToMasterAndViewers(master, Id(GameCode::cmd_gs2c_remove_pet), gone);
    return true;
}

}  // namespace DevServer
