#pragma once

#include <string>

#include "platform/Behaviour.h"

// Plays a full-screen movie, then loads the scene that follows it.
class MoviePlay : public Engine::Behaviour {
public:
    // Nothing starts it so far.
    Engine::Routine playMovice();

    std::string m_name;
    float m_Time = 0;
    // The movie has not finished.
    bool m_isPlaying = true;
    std::string m_SceneName;

protected:
    void OnStart() override;
};
