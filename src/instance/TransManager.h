#pragma once

#include "core/SingleInstance.h"

// The transmigration trial of the current map: whether it has been won.
class TransManager : public SingleInstance::SingleInstance<TransManager> {
public:
    bool IsSuccess = false;
    // The round (1 to 5) of the staged copy under way; outside that range when none runs.
    int CurrentRound = 0;
    // The guard NPC whose copy is entered; it pays the copy's reward.
    int RewardNpcID = 0;
};
