#include "ui/framework/UIHoldOn.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/HoldOn.h"

const Engine::ClassInfo<UIHoldOn> UIHoldOn::s_class = Engine::ClassInfo<UIHoldOn>("UIHoldOn");

void UIHoldOn::OnStart() {
    LoadLayout("HoldOn", "HoldOn");
}

void UIHoldOn::Show() {
    UIPanelBase::Show();
    HoldOn::SafeReset();
}
