/*
 * Plays a movie through a MoviePlay component on an object of its own and requests GS_Init once
 * the movie has stopped.
 */
#include "app/states/GS_Logo.h"

#include <memory>

#include "app/MoviePlay.h"
#include "app/init/GS_Init.h"
#include "core/states/GameStateMachine.h"
#include "platform/SceneObject.h"

void GS_Logo::Enter(GameStateData&) {
    m_playing = false;
    MoviePlay* player = Engine::SceneObject::Create("MoviePlay")->AddComponent<MoviePlay>();
    player->m_name = "logo.mp4";
    m_player = player;
    m_playing = true;
}

void GS_Logo::Update(GameStateData&) {
    // The end takes two steps: one clears m_playing, the next destroys the player's object, if it
    // still exists, and requests the next state.
    if (!m_playing) {
        if (MoviePlay* player = m_player.Get())
            Engine::DestroyNow(player->sceneObject());
        GameStateMachine::instance().NextState(std::make_shared<GS_Init>());
        return;
    }
    MoviePlay* player = m_player.Get();
    if (!player || !player->m_isPlaying)
        m_playing = false;
}

void GS_Logo::Release(GameStateData&) {}
