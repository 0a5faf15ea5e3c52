/*
 * Loads the one-yuan window's layout and raises OnePayShow on each show and again when the load
 * ends, so content that arrives after the first show still refreshes.
 */
#include "pay/UIOnePay.h"

#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIOnePay> UIOnePay::s_class = Engine::ClassInfo<UIOnePay>("UIOnePay");

void UIOnePay::OnStart() {
    Engine::Ref<UIOnePay> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (self.Get())
            UIEM::instance().OnEvent(UIEventEnum::OnePayShow);
        (void)ok;
    });
}

// The content refreshes before it shows.
void UIOnePay::Show() {
    UIEM::instance().OnEvent(UIEventEnum::OnePayShow);
    UIPanelBase::Show();
}
