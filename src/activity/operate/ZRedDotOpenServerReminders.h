#pragma once

#include "ui/reddot/ZRedDot.h"

namespace RedDot {

// The open-server activity button (key 4).
class ZRedDotOpenServerActivityReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// The open-server competition button (key 5).
class ZRedDotOpenServerBiPinReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Keys 7 to 11 are the competition types 1 to 5; any other key answers false.
class ZRedDotServerCompletition : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotLianChong : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotLianXiao : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotSpecialBundle : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotDiscountShop : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
