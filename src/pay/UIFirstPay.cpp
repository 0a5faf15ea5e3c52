/*
 * Loads the first-recharge window, raises FirstPayInit so its content rebuilds, and registers the
 * hooks that open it or tell whether the offer stands.
 */
#include "pay/UIFirstPay.h"

#include "helpers/UIHelperHooks.h"
#include "pay/VIPHelper.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"

const Engine::ClassInfo<UIFirstPay> UIFirstPay::s_class = Engine::ClassInfo<UIFirstPay>("UIFirstPay");

void UIFirstPay::OnStart() {
    Engine::Ref<UIFirstPay> self(this);
    // The event of Show() may precede the layout, so a successful load raises it again, provided
    // the window still exists.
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

ORRIN_REGISTER {
    UIHelperHooks::FirstPayOnOffer().Set([] {
        // The offer counts as open when its data has arrived and its state is anything but Yet;
        // before the data comes the answer is no.
        const FirstPayData* first = VIPHelper::instance().FirstpayPrizeData();
        return first && first->data && first->prizeState != FistPayPrizeState_Type::Yet;
    });
    UIHelperHooks::OpenFirstPay().Set([](const std::string& returnKey) {
        UIManager& ui = UIManager::instance();
        ui.OpenUI<UIFirstPay>();
        if (!returnKey.empty())
            ui.PushRelevan(UIManager::KeyOf<UIFirstPay>(), returnKey);
    });
}
