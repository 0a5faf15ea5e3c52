#include "pay/UIFirstPay.h"

#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"

const Engine::ClassInfo<UIFirstPay> UIFirstPay::s_class = Engine::ClassInfo<UIFirstPay>("UIFirstPay");

void UIFirstPay::OnStart() {
    Engine::Ref<UIFirstPay> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::FirstPayInit);
    });
}

void UIFirstPay::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::FirstPayInit);
}

ORRIN_REGISTER {
    AutoHooks::OpenFirstPay().Set(
        [] { UIManager::instance().OpenUI<UIFirstPay>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
