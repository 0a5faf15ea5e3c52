/*
 * Adds a log line per state change and creation by kind to the base machine. NextState looks up
 * the maker for a kind and passes the fresh state to the overload that takes a state; the change
 * itself happens in the base Update.
 */
#include "core/states/GameStateMachine.h"

#include "platform/Log.h"

void GameStateMachine::Update(GameStateData& data) {
    // Only compared after the step, never dereferenced.
    const GameState* before = m_curState.get();
    FSMMachine::Update(data);
    // Always written: the one line a run's log needs to show where the client is.
    if (m_curState && m_curState.get() != before)
        Engine::Log::Message("GameState -> " + ToString(m_curState->Kind()));
}

std::optional<GameStateEnum> GameStateMachine::CurrentKind() const {
    const StatePtr state = GetState();
    if (!state)
        return std::nullopt;
    return state->Kind();
}

Hooks::HookTable<GameStateEnum, std::shared_ptr<GameState>()>& GameStateMachine::Makers() {
    // Built on the first call, so makers can be registered during static initialization in any
    // order of source files.
    static Hooks::HookTable<GameStateEnum, std::shared_ptr<GameState>()> makers;
    return makers;
}

void GameStateMachine::NextState(GameStateEnum kind) {
    if (const auto* make = Makers().Find(kind)) {
        NextState((*make)());
        return;
    }
    Engine::Log::Error("GameStateMachine: no state class for " + ToString(kind));
}
