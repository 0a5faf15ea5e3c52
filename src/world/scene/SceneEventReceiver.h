#pragma once

#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "world/scene/SceneEventManager.h"

// Switches a scene's animation on when its scene event is raised, and follows the UI's
// AnimatorEnabled switch.
class SceneEventReceiver : public Engine::Behaviour {
public:
    Scene::SceneEventEnum m_enum = Scene::SceneEventEnum::SceneChange;
    Engine::Ref<Engine::Animator> m_animator;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSceneEvent();
    void OnAnimatorEnabled(bool enabled);
    bool m_subscribed = false;
};

// Raises its scene event; bound in the scene (an animation event, for one).
class SceneEventSender : public Engine::Behaviour {
public:
    Scene::SceneEventEnum m_enum = Scene::SceneEventEnum::SceneChange;
    void Send();
};
