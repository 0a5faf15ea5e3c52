#include "ui/widgets/UITweenControl.h"

#include "platform/Animator.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"

const Engine::ClassInfo<UITweenControl> UITweenControl::s_class =
    Engine::ClassInfo<UITweenControl>("UITweenControl")
        .Field("m_list", &UITweenControl::m_list)
        .Method("Play", &UITweenControl::Play)
        .Method("PlayForward", &UITweenControl::PlayForward)
        .Method("PlayReverse", &UITweenControl::PlayReverse);
const Engine::ClassInfo<AniTrans> AniTrans::s_class = Engine::ClassInfo<AniTrans>("AniTrans")
                                                          .Field("rot", &AniTrans::rot)
                                                          .Field("scal", &AniTrans::scal)
                                                          .Method("ShowEffect", &AniTrans::ShowEffect)
                                                          .Method("HideEffect", &AniTrans::HideEffect);
const Engine::ClassInfo<ButtonAnimation> ButtonAnimation::s_class =
    Engine::ClassInfo<ButtonAnimation>("ButtonAnimation")
        .Method("ButtonOnClick", &ButtonAnimation::ButtonOnClick);
const Engine::ClassInfo<UISeleteLineButton> UISeleteLineButton::s_class =
    Engine::ClassInfo<UISeleteLineButton>("UISeleteLineButton")
        .Field("m_button", &UISeleteLineButton::m_button);

void UITweenControl::Play() {
    PlayForward();
}

void UITweenControl::PlayForward() {
    for (const auto& t : m_list)
        if (Engine::UI::Tweener* tween = t.Get())
            tween->PlayForward();
}

void UITweenControl::PlayReverse() {
    for (const auto& t : m_list)
        if (Engine::UI::Tweener* tween = t.Get())
            tween->PlayReverse();
}

void AniTrans::ShowEffect() {
    sceneObject()->set_active(true);
    for (Engine::UI::Tweener* tween :
         {static_cast<Engine::UI::Tweener*>(rot.Get()), static_cast<Engine::UI::Tweener*>(scal.Get())})
        if (tween) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void AniTrans::HideEffect() {
    sceneObject()->set_active(false);
}

void ButtonAnimation::OnStart() {
    m_animation = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void ButtonAnimation::ButtonOnClick() {
    if (Engine::Animator* a = m_animation.Get())
        a->Play();
}
