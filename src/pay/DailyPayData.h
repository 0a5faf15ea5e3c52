#pragma once

// The daily-recharge offer.
class DailyPayData {
public:
    // The daily recharge is the offer to show.
    inline static bool MyTurn = false;
};
