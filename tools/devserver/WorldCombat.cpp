/*
 * Changes what units look like, do and stand for in a fight, and passes the changes on to the
 * clients that see them. The player setters compare or store a value on the unit and, where
 * clients need it at once, send a sync to viewers on the same map that hold the player in their
 * seen set. The monster functions work on position and state: a unit can walk, be pushed, vanish
 * from sight and come back at its home point. Views and positions depend on each other, so the
 * order in which they change matters.
 */
#include <cmath>

#include "World.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace DevServer {

World::Unit* World::MonsterUnit(std::int64_t id) {
    MapState* map = nullptr;
    return FindMonster(id, &map);
}

// Gives 0 when FindMonster knows no such id, so 0 reads as no map.
int World::MonsterMap(std::int64_t id) {
    MapState* map = nullptr;
    return FindMonster(id, &map) ? map->id : 0;
}

// Tries the id as a monster first and as a player second; the message goes out on the map where
// the unit was found. toSelf matters when the unit is itself a player there: it alone decides
// whether that player's own client is sent the message.
void World::ToViewers(std::int64_t unitId, int id, const google::protobuf::Message& message, bool toSelf) {
    MapState* map = nullptr;
    const Unit* unit = FindMonster(unitId, &map);
    if (!unit) {
        map = MapOf(unitId);
        unit = FindPlayer(unitId);
    }
    if (!map || !unit)
        return;
    Fanout out(id, message);
    // Sight is read from the unit's side here, by the viewer's slot, while the setters below look
    // the id up in the viewer's seen set.
    for (const auto& viewer : map->players)
        if (viewer.sink && (viewer.id == unitId ? toSelf : unit->SeenBy(viewer.viewSlot)))
            out.To(viewer);
}

// The bits replace the whole charstate and are not merged into it, so a caller has to pass the
// flags that should stay set as well. The player's own client is skipped and learns nothing of the
// change from here.
void World::SetPlayerState(std::int64_t id, int bits) {
    MapState* map = MapOf(id);
    Unit* player = FindPlayer(id);
    if (!map || !player || player->charstate == bits)
        return;
    player->charstate = bits;
    ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
    sync.set_player_id(id);
    sync.set_type(9);  // StateFlag
    sync.set_value(bits);
    for (const auto& viewer : map->players)
        if (viewer.sink && viewer.id != id && viewer.seen.count(id))
            viewer.sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property_sync),
                        sync);
}

// Stores the name without a message: viewers who already see the player are not told from here.
void World::SetPlayerGuild(std::int64_t id, const std::string& guild) {
    if (Unit* player = FindPlayer(id))
        player->look.guild = guild;
}

// Sends without comparing or storing, so the setters check for a change and write the look first.
// The type is the property's number on the wire.
void World::TellWatchers(std::int64_t id, int type, std::int64_t value) {
    MapState* map = MapOf(id);
    if (!map)
        return;
    ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
    sync.set_player_id(id);
    sync.set_type(type);
    sync.set_value(value);
    for (const auto& viewer : map->players)
        if (viewer.sink && viewer.id != id && viewer.seen.count(id))
            viewer.sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property_sync),
                        sync);
}

void World::SetPlayerMarks(std::int64_t id, int vip, int title) {
    Unit* player = FindPlayer(id);
    if (!player)
        return;
    // The title is stored before the vip check, since a call with an unchanged vip returns early
    // and would otherwise lose a new title. It is not sent from here.
    player->look.title = title;
    if (player->look.vip == vip)
        return;
    player->look.vip = vip;
    TellWatchers(id, 18, vip);  // VipLevel
}

// The two values are compared one by one, so a call that changes just one sends one sync: a new pk
// with the old pkState sends type 10 and no type 15.
void World::SetPlayerPk(std::int64_t id, int pk, int pkState) {
    Unit* player = FindPlayer(id);
    if (!player)
        return;
    if (player->look.pk != pk) {
        player->look.pk = pk;
        TellWatchers(id, 10, pk);  // Pk
    }
    if (player->look.pkState != pkState) {
        player->look.pkState = pkState;
        TellWatchers(id, 15, pkState);  // PkState
    }
}

// Works as SetPlayerPk does; when both values change, the wing goes out before its view.
void World::SetPlayerWing(std::int64_t id, int wing, int wingView) {
    Unit* player = FindPlayer(id);
    if (!player)
        return;
    if (player->look.wing != wing) {
        player->look.wing = wing;
        TellWatchers(id, 28, wing);  // Wing
    }
    if (player->look.wingView != wingView) {
        player->look.wingView = wingView;
        TellWatchers(id, 40, wingView);  // WingView
    }
}

void World::SetPlayerFashions(std::int64_t id, std::vector<PlayerLook::Fashion> fashions) {
    if (Unit* player = FindPlayer(id))
        player->look.fashions = std::move(fashions);
}

// Weapon and strong level are compared as a pair because one message carries both: the same weapon
// going from level 3 to 4 is sent again with level 4. Item 0 stands for an empty part and goes out
// with is_equip 0.
void World::SetPlayerGear(std::int64_t id, int weapon, int weaponStrong, int coat) {
    MapState* map = MapOf(id);
    Unit* player = FindPlayer(id);
    if (!map || !player)
        return;
    const auto tell = [&](int part, int item, int strong) {
        ProtoNetWorkMessage::gs2c_sync_equip_event sync;
        sync.set_player_id(id);
        sync.set_is_equip(item != 0 ? 1 : 0);
        sync.set_part(part);
        sync.set_equip_data_id(item);
        sync.set_strong_level(strong);
        for (const auto& viewer : map->players)
            if (viewer.sink && viewer.id != id && viewer.seen.count(id))
                viewer.sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_sync_equip_event), sync);
    };
    PlayerLook& look = player->look;
    if (look.weapon != weapon || look.weaponStrong != weaponStrong) {
        look.weapon = weapon;
        look.weaponStrong = weaponStrong;
        tell(kWeaponPart, weapon, weaponStrong);
    }
    if (look.coat != coat) {
        look.coat = coat;
        tell(kClothesPart, coat, 0);
    }
}

void World::WalkMonster(std::int64_t id, Ground to, std::int64_t nowMs) {
    MapState* map = nullptr;
    Unit* unit = FindMonster(id, &map);
    // A unit with charstate bit 128 does not walk; Respawn clears the bit along with the rest of
    // the state.
    if (!unit || (unit->charstate & 128))
        return;
    const double length = std::hypot(to.x - unit->pos.x, to.z - unit->pos.z);
    // So short a way is dropped before anything is written, so a walk already under way keeps its
    // old target and arrival time.
    if (length < 0.05)
        return;
    unit->target = to;
    unit->moving = true;
    // Speed is in world units per second here: 6 units at speed 2 arrive 3000 ms after nowMs. The
    // position itself stays at the start of the walk.
    unit->arriveMs = nowMs + static_cast<std::int64_t>(length / unit->speed * 1000.0);
    Broadcast(*map, *unit, true, nowMs);
}

// Moves living monsters within ring of the point straight away from it, and the unit named by also
// at whatever distance. No message is sent from here; the returned ids and places tell the caller
// what moved.
std::vector<std::pair<std::int64_t, Ground>> World::PushMonsters(std::int64_t playerId, Ground from,
                                                                 double ring, double by, std::int64_t also) {
    std::vector<std::pair<std::int64_t, Ground>> pushed;
    MapState* map = MapOf(playerId);
    if (!map)
        return pushed;
    for (Unit& unit : map->monsters) {
        if ((unit.charstate & 128) || unit.hp <= 0)
            continue;
        const double dx = unit.pos.x - from.x, dz = unit.pos.z - from.z;
        const double length = std::hypot(dx, dz);
        if (unit.id != also && length > ring)
            continue;
        // One standing on the caster is pushed along x: any way out is better than none.
        const Ground to = length < 0.05
                              ? Ground{unit.pos.x + by, unit.pos.z}
                              : Ground{unit.pos.x + dx / length * by, unit.pos.z + dz / length * by};
        // With the caster at 0,0, a unit at 3,4 and by 10, the length is 5 and the new place 9,12.
        // Target and flag are reset with it, so an earlier walk does not go on from the new place.
        unit.pos = to;
        unit.target = to;
        unit.moving = false;
        pushed.emplace_back(unit.id, to);
    }
    return pushed;
}

void World::Vanish(std::int64_t id) {
    MapState* map = nullptr;
    if (!FindMonster(id, &map))
        return;
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(id);
    Unit* unit = FindMonster(id, &map);
    // The views are settled before the position changes, and the result of Unsee decides which
    // clients hear of it.
    for (auto& viewer : map->players)
        if (viewer.sink && Unsee(viewer, *unit))
            viewer.sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_actor_disapearlist), gone);
    // Out of everyone's sight until it comes back.
    unit->pos = {1e9, 1e9};
    // The target keeps its old point, so this flag is what ends a walk under way.
    unit->moving = false;
}

// Brings one client's picture of a target in line with the world. A player on the same map and a
// living monster there need nothing. A monster with bit 128 that the viewer sees is shown with no
// hit points and its state. What is left, such as a target on another map, is taken out of the
// view.
void World::TellTargetFallen(std::int64_t viewerId, std::int64_t targetId) {
    MapState* map = MapOf(viewerId);
    Unit* viewer = FindPlayer(viewerId);
    if (!map || !viewer || !viewer->sink || targetId == viewerId)
        return;
    if (const Unit* player = FindPlayer(targetId); player && MapOf(targetId) == map)
        return;
    MapState* at = nullptr;
    const Unit* monster = FindMonster(targetId, &at);
    if (monster && at == map && (monster->charstate & 128) && viewer->seen.count(targetId)) {
        ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
        sync.set_player_id(targetId);
        sync.set_type(6);  // Hp
        sync.set_value(0);
        viewer->sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property_sync),
                     sync);
        sync.set_type(9);  // StateFlag
        sync.set_value(monster->charstate);
        viewer->sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property_sync),
                     sync);
        return;
    }
    if (monster && at == map && !(monster->charstate & 128) && monster->hp > 0)
        return;
    // Unsee needs the unit itself, so a target no longer on this map has just its id erased. The
    // message below goes out after either branch, whether or not the viewer held the id.
    if (Unit* target = UnitOn(*map, targetId))
        Unsee(*viewer, *target);
    else
        viewer->seen.erase(targetId);
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(targetId);
    viewer->sink(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_actor_disapearlist), gone);
}

// Ids in m_once do not come back, and they are not counted as respawns either.
void World::Respawn(std::int64_t id, std::int64_t nowMs) {
    MapState* map = nullptr;
    Unit* unit = FindMonster(id, &map);
    if (!unit || m_once.contains(id))
        return;
    ++m_counts.respawns;
    // Nobody sees it while it is gone: those who see its spawn point now are shown it anew. It is
    // the only unit whose place changed since the world's tick updated every view, so only it is
    // looked at: with hundreds of players and monsters, whole view updates for each respawn made a
    // tick of a crowd last most of a second.
    for (auto& viewer : map->players)
        Unsee(viewer, *unit);
    unit->hp = unit->maxHp;
    unit->charstate = 0;
    unit->pos = unit->home;
    unit->moving = false;
    unit->nextMoveMs = nowMs + m_options.idleMinMs;
    // InView has to be asked after the unit is back at its home; asked before, it would judge the
    // place where the unit was parked.
    for (auto& viewer : map->players)
        if (viewer.sink && InView(viewer, *unit)) {
            See(viewer, *unit);
            Look(viewer, *unit);
        }
}

}  // namespace DevServer
