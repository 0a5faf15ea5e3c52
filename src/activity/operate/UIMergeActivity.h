#pragma once

#include "ui/framework/UIPanelBase.h"

// The merge-server activity window; its layout carries MergeActivity.
class UIMergeActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIMergeActivity";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;
};
