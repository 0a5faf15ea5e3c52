#pragma once

#include "ui/framework/UIPanelBase.h"

// The wait mask window; its layout "HoldOn" carries the spinner.
class UIHoldOn : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsIgnoreClose() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIHoldOn> s_class;
};
