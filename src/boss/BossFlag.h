#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
class SceneObject;
}

// The boss marker of the current-map window: shows its death tip while the boss it stands for
// (its monster row id) is dead, on field and boss-home maps only.
class BossFlag : public Engine::Behaviour {
public:
    int bossId = 0;
    Engine::Ref<Engine::SceneObject> m_deathTip;

    void ShowDeathTips(std::int32_t id, bool dead);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Check();
    bool m_subscribed = false;
};
