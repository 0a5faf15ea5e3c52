#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The gold draw. Only what its reminder reads is here so far.
class GoldDrawMgr : public SingleInstance::SingleInstance<GoldDrawMgr> {
public:
    // The reward state of each gold-draw reward (1: can take).
    std::vector<std::int32_t> m_rewardStates;
    bool HaveCanTakeReward() const {
        for (std::int32_t state : m_rewardStates)
            if (state == 1)
                return true;
        return false;
    }
};
