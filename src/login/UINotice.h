#pragma once

#include "ui/framework/UIPanelBase.h"

// The notice window of the login road (the login server's bulletin): it loads its layout
// "UINotice" when started.
class UINotice : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UINotice";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UINotice> s_class;
};
