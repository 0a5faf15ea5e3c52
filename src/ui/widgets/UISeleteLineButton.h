#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Button;
}

// Kept for the layouts that carry it; it does nothing.
class UISeleteLineButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> m_button;

    void Enable(bool value) { (void)value; }

private:
    static const Engine::ClassInfo<UISeleteLineButton> s_class;
};
