#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of the VIP cards, the daily pay and the VIP rewards.

namespace RedDot {

class ZRedDotVIPCardReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
    // The first card not bought is affordable; a cheaper card later in the list does not count.
    bool CanBuyCard() const;
};

class ZRedDotDailyPay : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Raises the VIP reminder event on every evaluation.
class ZRedDotVip : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
