#pragma once

// The daily-recharge offer.
class DailyPayData {
public:
    // The daily recharge is the offer to show.
    inline static bool MyTurn = false;
    // The tier reached, the tier claimed and the last tier.
    inline static int CurrentLevel = 0;
    inline static int Level = 0;
    inline static int MaxLevel = 0;
    // Today's recharge total.
    inline static int CurrentTotal = 0;
};
