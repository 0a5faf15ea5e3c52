#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of the operated activities.

namespace RedDot {

class ZRedDotActivityMall : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotDanChongReward : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
