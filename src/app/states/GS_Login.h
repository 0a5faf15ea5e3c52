/*
 * The login state: it reports its kind as GameStateEnum::Login and overrides the three state
 * hooks.
 */
#pragma once

#include "core/states/GameState.h"

class GS_Login : public GameState {
public:
    GS_Login() : GameState(GameStateEnum::Login) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;
};
