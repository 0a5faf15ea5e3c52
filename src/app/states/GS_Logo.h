#pragma once

#include "core/states/GameState.h"
#include "platform/Ref.h"

class MoviePlay;

// The logo movie before start-up; nothing in the client asks for it.
class GS_Logo : public GameState {
public:
    GS_Logo() : GameState(GameStateEnum::Logo) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

    void Over() { m_playing = false; }

private:
    bool m_playing = false;
    Engine::Ref<MoviePlay> m_player;
};
