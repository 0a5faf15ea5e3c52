#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UIRecentServer" when started.
class UIRecentServer : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIRecentServer";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIRecentServer> s_class;
};
