#pragma once

#include "ui/framework/UIPanelBase.h"

// The token mall window; its feature fills in the content. Opened over a running or never-started
// guide, it takes the guide away and brings it back when it closes.
class UIActivityMall : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void Show() override;
    void Hide() override;

protected:
    void OnCreate() override;
};
