/*
 * The SDK login state; its two flags record whether it is waiting for the SDK's start-up or for
 * its login.
 */
#pragma once

#include "core/states/GameState.h"

class GS_SDKLogin : public GameState {
public:
    GS_SDKLogin() : GameState(GameStateEnum::SDKLogin) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

private:
    bool WaitForSDKInit = false;
    bool WaitForSDKLogin = false;
};
