#pragma once

#include "ui/framework/UIPanelBase.h"

// Taking the daily task: its body draws from the task book each time it is shown.
class UIDailyTaskAccept : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;

private:
    void ShowBody();
};
