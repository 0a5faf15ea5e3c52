#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace Engine

// Plays the default clip of its object's animator when the button is tapped.
class ButtonAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> m_animation;

    void ButtonOnClick();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ButtonAnimation> s_class;
};
