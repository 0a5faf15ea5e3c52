#include "World.h"

namespace DevServer {

void World::Hold(bool on, std::int64_t nowMs) {
    m_hold = on;
    if (!on)
        return;
    // Those walking stop where the last tick left them, and their viewers hear where that is.
    for (auto& [id, map] : m_maps) {
        m_stopped.clear();
        for (auto& unit : map.monsters)
            if (unit.moving && !(unit.charstate & 128)) {
                unit.moving = false;
                unit.target = unit.pos;
                m_stopped.push_back(&unit);
            }
        // Scripted players (those without a client) stand still with them.
        for (auto& unit : map.players)
            if (!unit.sink && unit.moving) {
                unit.moving = false;
                unit.target = unit.pos;
                m_stopped.push_back(&unit);
            }
        if (map.players.empty())
            continue;
        for (const Unit* unit : m_stopped)
            Broadcast(map, *unit, false, nowMs);
    }
    m_stopped.clear();
}

}  // namespace DevServer
