#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The talent-boss state of the player.
class TianFuBossManager : public SingleInstance::SingleInstance<TianFuBossManager> {
public:
    std::int32_t MyEnergy = 0;
    std::int32_t MaxEnergy = 0;
};
