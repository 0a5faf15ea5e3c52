#pragma once

#include "ui/framework/UIPanelBase.h"

// A window of the login road: it loads its layout "UIChoiceServer" when started.
class UIChoiceServer : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIChoiceServer";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIChoiceServer> s_class;
};
