#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// One object per look of a button; the state's look is shown, the others hidden. The disabled
// look is two objects and is driven only when both are set.
class UIButtonExtend : public Engine::Behaviour {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 4 };

    Engine::Ref<Engine::SceneObject> m_normal;
    Engine::Ref<Engine::SceneObject> m_normal1;  // set in layouts, not driven
    Engine::Ref<Engine::SceneObject> m_hover;
    Engine::Ref<Engine::SceneObject> m_pressed;
    Engine::Ref<Engine::SceneObject> m_disabled;
    Engine::Ref<Engine::SceneObject> m_disabled1;

    void Button(State state);
    void Normal() { Button(State::Normal); }
    void Hover() { Button(State::Hover); }
    void Pressed() { Button(State::Pressed); }
    void Disabled() { Button(State::Disabled); }

private:
    static const Engine::ClassInfo<UIButtonExtend> s_class;
};
