/*
 * Declares the boss reminders as ZRedDotSingle subclasses that override CheckDotState to say
 * whether their dot is lit. They inherit the constructors and add no fields, so they differ only
 * in that answer.
 */
#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of the bosses.

namespace RedDot {

class ZRedDotTianFuBossReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotWorldBoss : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return CheckWorldBossReminder(); }
    // Const, so it can also be asked through a const reminder, unlike CheckDotState.
    bool CheckWorldBossReminder() const;
};

class ZRedDotPeopleBossPk : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotOpenServerBoss : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotHuntBoss : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
