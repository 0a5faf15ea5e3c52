#pragma once

#include "ui/framework/UIPanelBase.h"

// The open-server activity window; its layout carries OpenServerActivityPanel.
class UIOpenServerActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIOpenServerActivity";
    // Opened from the reward-activity window rather than from its own entry.
    inline static bool IsOpenByRewardActivity = false;

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;
};
