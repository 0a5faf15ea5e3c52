/*
 * Wraps the base machine's step to log a change of state when debugging is on, and reports the
 * kind of the state that GetState returns.
 */
#include "app/states/GameStateMachine.h"

#include "core/DebugHelper.h"

void GameStateMachine::Update(GameStateData& data) {
    // Kept only to compare addresses; it is not dereferenced, because the step may release that
    // state.
    const GameState* before = m_curState.get();
    FSMMachine::Update(data);
    if (m_curState && m_curState.get() != before && DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "GameState -> " + ToString(m_curState->Kind()));
}

std::optional<GameStateEnum> GameStateMachine::CurrentKind() const {
    const StatePtr state = GetState();
    if (!state)
        return std::nullopt;
    return state->Kind();
}
