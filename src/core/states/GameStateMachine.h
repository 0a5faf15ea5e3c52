#pragma once

#include <memory>
#include <optional>

#include "core/FSMMachine.h"
#include "core/Hooks.h"
#include "core/SingleInstance.h"
#include "core/states/GameState.h"
#include "core/states/GameStateData.h"

// The client's one top-level machine, made on first use:
//   GameStateMachine::instance().NextState(std::make_shared<GS_Login>());
// Every request makes a fresh state; the last request before a change wins. A change asked for in a
// state's own Update takes effect at the end of that step, one asked for anywhere else at the end of
// the next step.
class GameStateMachine : public OrrinCommon::FSMMachine<GameStateData&, GameState>,
                         public SingleInstance::SingleInstance<GameStateMachine> {
public:
    // Each state class that a lower part asks for registers its maker under its kind.
    static Hooks::HookTable<GameStateEnum, std::shared_ptr<GameState>()>& Makers();

    using FSMMachine::NextState;
    // A fresh state of this kind from its registered maker; a kind without one is logged and
    // changes nothing.
    void NextState(GameStateEnum kind);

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
