#pragma once

#include "ui/framework/UIPanelBase.h"

// The equipment task's shortcut list; opened by its name.
class UITaskEquipButtonList : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;

private:
    void ShowBody();
};
