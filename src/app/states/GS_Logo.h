#pragma once

#include "app/states/GameState.h"

class GS_Logo : public GameState {
public:
    GS_Logo() : GameState(GameStateEnum::Logo) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

    void Over();

private:
    bool m_playing = false;
};
