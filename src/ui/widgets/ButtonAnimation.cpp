/*
 * Looks up the animator of its own object once in OnStart and plays it on each ButtonOnClick.
 */
#include "ui/widgets/ButtonAnimation.h"

#include "platform/Animator.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<ButtonAnimation> ButtonAnimation::s_class =
    Engine::ClassInfo<ButtonAnimation>("ButtonAnimation")
        .Method("ButtonOnClick", &ButtonAnimation::ButtonOnClick);

void ButtonAnimation::OnStart() {
    // Replaces whatever m_animation held before; without an animator on the object the reference
    // is empty and taps do nothing.
    m_animation = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void ButtonAnimation::ButtonOnClick() {
    if (Engine::Animator* a = m_animation.Get())
        a->Play();
}
