#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UILogin" when started.
class UILogin : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UILogin";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UILogin> s_class;
};
