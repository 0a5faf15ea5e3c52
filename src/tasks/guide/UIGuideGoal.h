#pragma once

#include "ui/framework/UIPanelBase.h"

// The guide-goal column; the task tracker hears its showing and hiding.
class UIGuideGoal : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;
};
