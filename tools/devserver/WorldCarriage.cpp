/*
 * Spawns a carriage as a monster tied to a player by `owner`, then sends it after that player
 * whenever it has fallen behind. The owner is looked up by id on every pass, so a carriage whose
 * owner is not found stays put.
 */
#include <cmath>

#include "World.h"

namespace DevServer {

namespace {

// How far behind its owner a carriage stays.
constexpr double kFollowGap = 2.0;

}  // namespace

std::int64_t World::AddCarriage(std::int64_t ownerId, int dataId, std::int64_t nowMs) {
    const Unit* owner = FindPlayer(ownerId);
    if (!owner)
        return 0;
    const std::string name = owner->look.name;
    const Ground at{owner->pos.x - kFollowGap, owner->pos.z};
    const std::int64_t id = SpawnMonster(PlayerMap(ownerId), dataId, at, 0, nowMs);
    MapState* map = nullptr;
    Unit* carriage = id ? FindMonster(id, &map) : nullptr;
    if (!carriage)
        return 0;
    carriage->owner = ownerId;
    carriage->ownerName = name;
    return id;
}

void World::FollowOwners(std::int64_t nowMs) {
    for (auto& [mapId, map] : m_maps)
        for (Unit& carriage : map.monsters) {
            // One leg is finished before the next is aimed; 128 is the dead bit.
            if (!carriage.owner || carriage.moving || (carriage.charstate & 128))
                continue;
            const Unit* owner = FindPlayer(carriage.owner);
            if (!owner)
                continue;
            const double d = std::hypot(owner->pos.x - carriage.pos.x, owner->pos.z - carriage.pos.z);
            // The extra half unit keeps small steps from restarting it, and `d` is never zero in
            // the division below.
            if (d <= kFollowGap + 0.5)
                continue;
            // Short of the owner on the straight line, so it never rolls onto the player.
            const double k = (d - kFollowGap) / d;
            // With the owner 10 away, k is 0.8: it rolls 8 and stops 2 short.
            const Ground to{carriage.pos.x + (owner->pos.x - carriage.pos.x) * k,
                            carriage.pos.z + (owner->pos.z - carriage.pos.z) * k};
            carriage.home = to;
            WalkMonster(carriage.id, to, nowMs);
        }
}

}  // namespace DevServer
