#pragma once

#include <functional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

// The credit-shop page that other windows host. So far only its recharge button, whose click the
// host binds; the shops subsystem completes the page.
class CreditShopPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_getCreditBtn;

    void SetGetCreditBtnClick(std::function<void()> click);

protected:
    void OnStart() override;

private:
    void Bind();
    std::function<void()> m_click;
    static const Engine::ClassInfo<CreditShopPanel> s_class;
};
