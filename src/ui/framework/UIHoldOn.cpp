#include "ui/framework/UIHoldOn.h"

#include "net/NetworkHooks.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/HoldOn.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIHoldOn> UIHoldOn::s_class = Engine::ClassInfo<UIHoldOn>("UIHoldOn");

void UIHoldOn::OnStart() {
    LoadLayout("HoldOn", "HoldOn");
}

void UIHoldOn::Show() {
    UIPanelBase::Show();
    HoldOn::SafeReset();
}

ORRIN_REGISTER {
    NetworkHooks::OpenHoldOn().Set(
        [] { UIManager::instance().OpenUI<UIHoldOn>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
    NetworkHooks::CloseHoldOn().Set(
        [] { UIManager::instance().CloseUI<UIHoldOn>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
