#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Press and hold on a button repeats its click about every pressDelay seconds while held.
class Press4Intensify : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    float pressDelay = 0.05f;
    bool m_pressed = false;
    float m_tick = 0;

    void OnPress(bool isPressed);
    void Cancle() { m_pressed = false; }
    void HandlePress(bool pressed) override { OnPress(pressed); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Cancle(); }
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<Press4Intensify> s_class;
};
