#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Tweener;
class TweenRotation;
class TweenScale;
}  // namespace Engine::UI

// Plays a set of tweens together. The small effect components of tab and effect buttons live
// here too.
class UITweenControl : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::UI::Tweener>> m_list;

    void Play();
    void PlayForward();
    void PlayReverse();

private:
    static const Engine::ClassInfo<UITweenControl> s_class;
};

// Shows its object with a turn and a scale played from their start; hides it.
class AniTrans : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::TweenRotation> rot;
    Engine::Ref<Engine::UI::TweenScale> scal;

    void ShowEffect();
    void HideEffect();

private:
    static const Engine::ClassInfo<AniTrans> s_class;
};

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

// Kept for the layouts that carry it; it does nothing.
class UISeleteLineButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> m_button;

    void Enable(bool value) { (void)value; }

private:
    static const Engine::ClassInfo<UISeleteLineButton> s_class;
};
