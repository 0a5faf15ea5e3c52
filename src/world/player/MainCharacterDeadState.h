#pragma once

#include <memory>
#include <string>

#include "core/TimeTaskManager.h"
#include "platform/Ref.h"
#include "world/player/MainCharacterSimpleStates.h"

class CharacterBase;

// The player's dead state: the death, the grey camera and, 2 s later, the revive choices.
class MainCharacterDeadState : public MainCharacterStateBase<CharacterStateType::DEAD_STATE, false, false>,
                               public std::enable_shared_from_this<MainCharacterDeadState> {
public:
    static constexpr std::int32_t kTicketItem = 46000000;

    explicit MainCharacterDeadState(bool isDeadAnimationOver) { (void)isDeadAnimationOver; }
    MainCharacterDeadState(bool isDeadAnimationOver, CharacterBase* caster);

    void Enter(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void ResetAnimat(MainCharacterController* data) override;

    // The 2 s timer's end: the revive choices.
    void ShowDeadMessage();
    // Builds and shows the revive choices for the current map.
    void Send();

    // Drops the revive-window timer, if one is pending.
    static void Clear() {
        if (g_deadEvent && TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(g_deadEvent);
        g_deadEvent.reset();
    }

    // The server's answer to a revive request: a paid revive counts only once it succeeded.
    static void OnReviveAnswer(int retCode);

    Engine::Ref<CharacterBase> m_caster;
    // The killer's name as the controller recorded it; emptied by each use.
    static inline std::string KillerName;

private:
    enum class Paid { None, InPlace, Forced };
    static inline Paid s_pending = Paid::None;
    static inline TimeTaskManager::TaskPtr g_deadEvent;
};
