#pragma once

#include <array>
#include <cstdint>

#include "ui/reddot/ZRedDot.h"

namespace RedDot {

// The wing can go to its next level with the bag's items and the bind coins.
class ZRedDotWing : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return CheckWingState(); }
    bool CheckWingState();

    // The current row's cost pairs, refilled on every evaluation.
    std::array<std::int32_t, 2> itemsID{};
    std::array<std::int32_t, 2> nums{};
};

// The rebirth experience reaches the next rebirth level's need.
class ZRedDotRebirthReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotHero : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    bool IsShow() const;
};

class ZRedDotSpecialRing : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    bool IsShow() const;
};

// A coin or gold prayer has been used at most once today.
class ZRedDotPray : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotVIPCardReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
    // The first card not bought is affordable; a cheaper card later in the list does not count.
    bool CanBuyCard() const;
};

class ZRedDotEliteChallengeReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotDailyPay : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// The bag holds a lottery key.
class ZRedDotLotteryKeyReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
