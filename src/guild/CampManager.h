#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The player's camp; only the id that tasks read so far.
class CampManager : public SingleInstance::SingleInstance<CampManager> {
public:
    // 0 without a camp.
    std::int32_t m_campID = 0;
};
