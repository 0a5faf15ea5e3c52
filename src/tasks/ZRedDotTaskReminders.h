#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of the elite challenge and the achievements.

namespace RedDot {

class ZRedDotEliteChallengeReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotChengJiu : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
