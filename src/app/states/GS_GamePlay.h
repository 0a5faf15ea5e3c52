#pragma once

#include "core/states/GameState.h"

// The player is in the world. The after-load work runs once per entry, when the first map has
// loaded.
class GS_GamePlay : public GameState {
public:
    GS_GamePlay() : GameState(GameStateEnum::Game_Play) {}
    ~GS_GamePlay() override;

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

    void Loadcomplete();

private:
    bool m_registered = false;
};
