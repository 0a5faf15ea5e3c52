#pragma once

#include "app/states/GameState.h"

class GS_GamePlay : public GameState {
public:
    GS_GamePlay() : GameState(GameStateEnum::Game_Play) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

private:
    // Runs once per entry, when the map change is over.
    void Loadcomplete();
    bool m_registered = false;
};
