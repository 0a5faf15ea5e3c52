/*
 * Ties scene objects to the event hub: a sender raises the key set on it, and a receiver listening
 * to that key enables its animator, which the UI's AnimatorEnabled event can turn on or off as
 * well.
 */
#include "world/scene/SceneEventReceiver.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(SceneEventReceiver, "SceneEventReceiver")
    .Field("m_enum", &SceneEventReceiver::m_enum)
    .Field("m_animator", &SceneEventReceiver::m_animator);
ORRIN_CLASS(SceneEventSender, "SceneEventSender").Field("m_enum", &SceneEventSender::m_enum);

void SceneEventReceiver::OnStart() {
    SEM::instance().AddEvent(m_enum, this, &SceneEventReceiver::OnSceneEvent);
    UIEM::instance().AddEvent(UIEventEnum::AnimatorEnabled, this, &SceneEventReceiver::OnAnimatorEnabled);
    m_subscribed = true;
}

void SceneEventReceiver::OnDestroy() {
    // An object whose OnStart never ran has nothing to remove.
    if (!m_subscribed)
        return;
    // Removal names the key again, so m_enum must not change while subscribed.
    SEM::instance().RemoveEvent(m_enum, this, &SceneEventReceiver::OnSceneEvent);
    UIEM::instance().RemoveEvent(UIEventEnum::AnimatorEnabled, this, &SceneEventReceiver::OnAnimatorEnabled);
    m_subscribed = false;
}

void SceneEventReceiver::OnSceneEvent() {
    if (Engine::Animator* animator = m_animator.Get())
        animator->set_enabled(true);
}

void SceneEventReceiver::OnAnimatorEnabled(bool enabled) {
    if (Engine::Animator* animator = m_animator.Get())
        animator->set_enabled(enabled);
}

void SceneEventSender::Send() {
    SEM::instance().OnEvent(m_enum);
}
