#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UICreateRole" when started.
class UICreateRole : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UICreateRole";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICreateRole> s_class;
};
