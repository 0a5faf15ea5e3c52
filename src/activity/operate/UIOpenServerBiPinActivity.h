/*
 * Declares a window whose overrides answer two framework questions with a fixed true and hook
 * start, show and mesh completion to its layout.
 */
#pragma once

#include "ui/framework/UIPanelBase.h"

// The server-wide contest window; its layout carries OpenServerBiPinPanel.
class UIOpenServerBiPinActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIOpenServerBiPinActivity";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;
};
