#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UIChoiceRole" when started.
class UIChoiceRole : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIChoiceRole";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIChoiceRole> s_class;
};
