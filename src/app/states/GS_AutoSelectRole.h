/*
 * Declares the state tagged AutoSelectRole, which does its work in Enter alone.
 */
#pragma once

#include "core/states/GameState.h"

class GS_AutoSelectRole : public GameState {
public:
    GS_AutoSelectRole() : GameState(GameStateEnum::AutoSelectRole) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;
};
