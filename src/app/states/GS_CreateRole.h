/*
 * Declares the state tagged Create_Role, which does its work in Enter alone.
 */
#pragma once

#include "core/states/GameState.h"

class GS_CreateRole : public GameState {
public:
    GS_CreateRole() : GameState(GameStateEnum::Create_Role) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;
};
