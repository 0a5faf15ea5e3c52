#pragma once

#include <cstdint>

#include "platform/Vector.h"

// One radar dot: where a unit stands and its kind (1 player, 2 monster, 3 NPC, 5 carriage).
struct MiniPosInfo {
    Engine::Vector3 pos{};
    std::uint8_t type = 0;
};
