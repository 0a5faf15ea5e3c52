#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// What a drawn world view shows of a unit or a map feature that only the game can tell: its kind,
// name, hit points, state and the route it walks. The game fills it; the painter asks it to refresh
// just before it draws.
class UnitMarker : public Behaviour {
public:
    enum class Kind {
        Self = 0,
        Player = 1,
        Monster = 2,
        Npc = 3,
        Drop = 4,
        Carriage = 5,
        Pet = 6,
        Other = 7,
        Portal = 8,
        Trap = 9
    };

    Kind kind = Kind::Other;
    std::string name;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::string state;
    // A ring of this radius (world units) around it, as a portal's or a trap's reach; 0 for none.
    float radius = 0;
    // A display model stands as a figure this tall (world units) above its feet, its name across
    // it; 0 draws the plain square of a unit in play.
    float height = 0;
    // The corners still to walk, from `routeFrom` on; none when the unit walks no route. The
    // route is the game's own and read only while drawing.
    const std::vector<Vector3>* route = nullptr;
    std::size_t routeFrom = 0;

    // Called before each drawing with the marker to fill; none leaves the fields as they are.
    void set_refresh(std::function<void(UnitMarker&)> refresh) { m_refresh = std::move(refresh); }
    void Refresh() {
        if (m_refresh)
            m_refresh(*this);
    }

private:
    static const ClassInfo<UnitMarker> s_class;
    std::function<void(UnitMarker&)> m_refresh;
};

}  // namespace Engine
