#include "pay/UIDailyPay.h"

#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIDailyPay> UIDailyPay::s_class = Engine::ClassInfo<UIDailyPay>("UIDailyPay");

void UIDailyPay::OnStart() {
    Engine::Ref<UIDailyPay> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::OpenDailyPay);
    });
}

void UIDailyPay::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenDailyPay);
}
