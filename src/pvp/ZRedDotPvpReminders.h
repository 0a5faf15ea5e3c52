#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminder of the castle war.

namespace RedDot {

class ZRedDotShaBaKe : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
