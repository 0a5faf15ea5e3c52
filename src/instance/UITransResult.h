#pragma once

#include "ui/framework/UIPanelBase.h"

// The transmigration result window; its content shows the result and leaves the copy.
class UITransResult : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }
};
