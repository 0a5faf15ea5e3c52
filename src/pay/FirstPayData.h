#pragma once

#include <memory>

enum class FistPayPrizeState_Type : int { Cant = 0, Can = 1, Yet = 2 };

// The first-recharge offer as the server reported it.
class FirstPayData {
public:
    // The offer's data, or none before the server has sent it; the recharge feature defines it.
    std::shared_ptr<void> data;
    // The tier: above 1 for a repeat recharge.
    int id = 0;
    FistPayPrizeState_Type prizeState = FistPayPrizeState_Type::Cant;
};
