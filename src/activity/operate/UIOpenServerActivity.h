#pragma once

#include "ui/framework/UIPanelBase.h"

// The open-server activity window; its feature fills in the content.
class UIOpenServerActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // Opened from the reward-activity window rather than from its own entry.
    inline static bool IsOpenByRewardActivity = false;
};
