#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of the prayers, the lotteries and the draws.

namespace RedDot {

// A coin or gold prayer has been used at most once today.
class ZRedDotPray : public ZRedDotSingle {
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

class ZRedDotGoldDraw : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotXunLongReward : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
