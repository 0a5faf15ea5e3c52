#pragma once

#include <memory>
#include <vector>

#include "items/model/PropData.h"
#include "pay/FirstPayManager.h"

enum class FistPayPrizeState_Type : int { Cant = 0, Can = 1, Yet = 2 };

// One first-recharge tier as the client shows it: the configuration current when the tier was
// made, its rewards as items and the prize state.
class FirstPayData {
public:
    // Built from the manager's configuration of the moment; a later one reaches only the next tier.
    FirstPayData();

    // The configuration, or none when the tier was made before it arrived.
    std::shared_ptr<const FirstPayManager::FirstPayData> data;
    // The tier: above 1 for a repeat recharge.
    int id = 1;
    std::vector<PropData> props;
    // Item id of the last reward marked to show, else 0.
    int weaponModel = 0;
    FistPayPrizeState_Type prizeState = FistPayPrizeState_Type::Cant;
};
