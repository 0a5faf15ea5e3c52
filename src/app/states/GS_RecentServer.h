/*
 * The state for GameStateEnum::Recent_Server, with the usual three hooks and no data of its own.
 */
#pragma once

#include "core/states/GameState.h"

class GS_RecentServer : public GameState {
public:
    GS_RecentServer() : GameState(GameStateEnum::Recent_Server) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;
};
