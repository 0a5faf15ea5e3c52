#include "shop/CreditShopPanel.h"

#include "platform/ui/EventListener.h"

const Engine::ClassInfo<CreditShopPanel> CreditShopPanel::s_class =
    Engine::ClassInfo<CreditShopPanel>("CreditShopPanel")
        .Field("m_getCreditBtn", &CreditShopPanel::m_getCreditBtn);

void CreditShopPanel::SetGetCreditBtnClick(std::function<void()> click) {
    m_click = std::move(click);
    Bind();
}

void CreditShopPanel::OnStart() {
    Bind();
}

void CreditShopPanel::Bind() {
    Engine::SceneObject* button = m_getCreditBtn.Get();
    if (!button)
        return;
    Engine::Ref<CreditShopPanel> self(this);
    Engine::UI::EventListener::Get(button)->onClick = [self](Engine::SceneObject*) {
        if (CreditShopPanel* p = self.Get(); p && p->m_click)
            p->m_click();
    };
}
