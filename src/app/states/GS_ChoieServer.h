/*
 * Declares the state tagged Choice_Server, which does its work in Enter alone.
 */
#pragma once

#include "core/states/GameState.h"

class GS_ChoieServer : public GameState {
public:
    GS_ChoieServer() : GameState(GameStateEnum::Choice_Server) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;
};
