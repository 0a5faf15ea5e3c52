#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace Engine {

template <class T>
class ClassInfo;

// What a drawn world view shows of a unit that only the game can tell: its kind, name, hit points
// and state. The unit fills it; the painter asks it to refresh just before it draws.
class UnitMarker final : public Behaviour {
public:
    enum class Kind {
        Self = 0,
        Player = 1,
        Monster = 2,
        Npc = 3,
        Drop = 4,
        Carriage = 5,
        Pet = 6,
        Other = 7
    };

    Kind kind = Kind::Other;
    std::string name;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::string state;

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
