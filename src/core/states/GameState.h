#pragma once

#include "core/FSMMachine.h"
#include "core/states/GameStateData.h"
#include "core/states/GameStateEnum.h"

// The base of every top-level state. Each state sets its own kind in its constructor.
class GameState : public OrrinCommon::IState<GameStateData&> {
public:
    virtual void OnResume() {}
    virtual void OnPause() {}

    // Other subsystems ask KindOf(GameStateEnum::Game_Play) to learn whether the player is in the world.
    bool KindOf(GameStateEnum state) const { return m_state == state; }
    GameStateEnum Kind() const { return m_state; }

protected:
    explicit GameState(GameStateEnum state) : m_state(state) {}

    GameStateEnum m_state;
};
