/*
 * Each call passes one direction on to every tween in the list, in list order and within the same
 * call.
 */
#include "ui/widgets/UITweenControl.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Tween.h"

const Engine::ClassInfo<UITweenControl> UITweenControl::s_class =
    Engine::ClassInfo<UITweenControl>("UITweenControl")
        .Field("m_list", &UITweenControl::m_list)
        .Method("Play", &UITweenControl::Play)
        .Method("PlayForward", &UITweenControl::PlayForward)
        .Method("PlayReverse", &UITweenControl::PlayReverse);

void UITweenControl::Play() {
    // Kept apart from PlayForward so that both names can be registered as methods above.
    PlayForward();
}

void UITweenControl::PlayForward() {
    // Empty references are skipped, so a removed tween does not stop the rest.
    for (const auto& t : m_list)
        if (Engine::UI::Tweener* tween = t.Get())
            tween->PlayForward();
}

void UITweenControl::PlayReverse() {
    for (const auto& t : m_list)
        if (Engine::UI::Tweener* tween = t.Get())
            tween->PlayReverse();
}
