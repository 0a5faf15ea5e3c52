#pragma once

#include <memory>
#include <optional>

#include "app/states/GameState.h"
#include "app/states/GameStateData.h"
#include "core/FSMMachine.h"
#include "core/SingleInstance.h"

// The client's one top-level machine, made on first use:
//   GameStateMachine::instance().NextState(std::make_shared<GS_Login>());
// Every request makes a fresh state; the last request before a change wins. A change asked for in a
// state's own Update takes effect at the end of that step, one asked for anywhere else at the end of
// the next step.
class GameStateMachine : public OrrinCommon::FSMMachine<GameStateData&, GameState>,
                         public SingleInstance::SingleInstance<GameStateMachine> {
public:
    // One step; each state entered writes one info line "GameState -> <kind>" to the engine log.
    void Update(GameStateData& data) override;

    // The kind of the current state (the pending one before the first step), or none.
    std::optional<GameStateEnum> CurrentKind() const;
    // True when the current state (not a pending one) is of this kind.
    bool IsIn(GameStateEnum kind) const { return m_curState && m_curState->KindOf(kind); }
    std::shared_ptr<GameState> PreviousState() const { return m_preState; }
};

// The second singleton shape over the same machine.
class GSM : public SingleInstance::SingleInstance<GameStateMachine> {};
