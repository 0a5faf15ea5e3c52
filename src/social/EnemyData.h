#pragma once

#include <cstdint>

// One entry of the player's enemy list.
struct EnemyData {
    std::int64_t friendId = 0;
};
