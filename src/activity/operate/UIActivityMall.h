#pragma once

#include "ui/framework/UIPanelBase.h"

// The token mall window; its layout carries ActivityMallWindow. Opened over a running or
// never-started guide, it takes the guide away and brings it back when it closes.
class UIActivityMall : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIActivityMall";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnCreate() override;
    void OnStart() override;
};
