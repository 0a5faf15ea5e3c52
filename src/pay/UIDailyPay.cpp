/*
 * Loads the daily-recharge window, raises OpenDailyPay so its content refreshes, and registers the
 * hooks through which other code opens it or reads its turn.
 */
#include "pay/UIDailyPay.h"

#include "helpers/UIHelperHooks.h"
#include "pay/DailyPayData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIDailyPay> UIDailyPay::s_class = Engine::ClassInfo<UIDailyPay>("UIDailyPay");

void UIDailyPay::OnStart() {
    Engine::Ref<UIDailyPay> self(this);
    // Show() may raise its event before the layout exists, so a finished load raises it again. The
    // Ref guards against a window destroyed meanwhile.
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::OpenDailyPay);
    });
}

void UIDailyPay::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenDailyPay);
}

ORRIN_REGISTER {
    UIHelperHooks::DailyPayTurn().Set([] { return DailyPayData::MyTurn; });
    UIHelperHooks::OpenDailyPay().Set([](const std::string& returnKey) {
        UIManager& ui = UIManager::instance();
        ui.OpenUI<UIDailyPay>();
        // An empty key means there is no window to return to.
        if (!returnKey.empty())
            ui.PushRelevan(UIManager::KeyOf<UIDailyPay>(), returnKey);
    });
}
