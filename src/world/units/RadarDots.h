#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Vector.h"
#include "world/scene/MiniPosInfo.h"
#include "world/units/GameCharacterInfo.h"

// Where the own unit stands; none before the world is entered.
std::optional<Engine::Vector3> RadarOwnPosition();

// The radar dots of a registry's units of one kind nearer the own unit than `distance`; `at`
// gives where a unit counts as standing for that distance. The dot lies at the unit's record.
template <class Dic, class At>
std::vector<MiniPosInfo> RadarDots(const Dic& dic, eObjectType kind, std::uint8_t type, float distance,
                                   At at) {
    std::vector<MiniPosInfo> dots;
    const std::optional<Engine::Vector3> own = RadarOwnPosition();
    if (!own)
        return dots;
    for (const auto& [id, ref] : dic) {
        (void)id;
        const auto* unit = ref.Get();
        if (!unit || unit->Info().m_objType != kind)
            continue;
        if (Engine::Vector3::Distance(at(*unit), *own) < distance)
            dots.push_back({unit->Info().m_pos, type});
    }
    return dots;
}
