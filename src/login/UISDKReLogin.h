#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UISDKReLogin" when started.
class UISDKReLogin : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UISDKReLogin";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISDKReLogin> s_class;
};
