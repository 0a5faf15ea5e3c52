#pragma once

#include "ui/framework/UIPanelBase.h"

// The guide overlay's window; closing all windows leaves it open. Each showing asks its overlay to
// show the guide data's current step.
class UIGuide : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsIgnoreClose() override { return true; }
    void MeshSetOver() override;
    void Show() override;

protected:
    void OnStart() override;
};
