#pragma once

#include <string>

#include "core/TimeTaskManager.h"
#include "platform/Ref.h"
#include "world/player/MainCharacterSimpleStates.h"

class CharacterBase;

// The player's dead state: the death, the grey camera and, 2 s later, the revive choices.
class MainCharacterDeadState : public MainCharacterStateBase<CharacterStateType::DEAD_STATE, false, false> {
public:
    explicit MainCharacterDeadState(bool isDeadAnimationOver) { (void)isDeadAnimationOver; }
    MainCharacterDeadState(bool isDeadAnimationOver, CharacterBase* caster);

    void Enter(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void ResetAnimat(MainCharacterController* data) override;

    // Drops the revive-window timer, if one is pending.
    static void Clear() {
        if (g_deadEvent && TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(g_deadEvent);
        g_deadEvent.reset();
    }

    Engine::Ref<CharacterBase> m_caster;
    // The killer's name as the controller recorded it; emptied by each use.
    static inline std::string KillerName;

private:
    static inline TimeTaskManager::TaskPtr g_deadEvent;
};
