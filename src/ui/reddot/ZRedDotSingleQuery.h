#pragma once

#include "ui/reddot/ZRedDot.h"

// Reminders that know no feature: the always-dark ones and the one the hot-update module answers.

namespace RedDot {
// Always dark: its panel is told through its UI event, and a shown dot only ever comes
// from the forced form of the registry.
class ZRedDotGrowthFundReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark: every warehouse change hides it.
class ZRedDotLotteryCangKu : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark; its callback tells the refining view whatever the state.
class ZRedDotShenLianQH : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Always dark.
class ZReddotCultivate : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Asks the hot-update module; dark while it, its class or its method is missing.
class ZRedDotTimeLimitActivityReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
