#pragma once

#include <string>

#include "platform/Behaviour.h"

// Plays a sound effect of the scene over and over: first after m_startTime ms, then every
// m_loopTime ms.
class SceneObjectSFXPlayer : public Engine::Behaviour {
public:
    std::string m_audioName;
    int m_startTime = 0;
    int m_loopTime = 0;

    void PlaySFX();

protected:
    void OnStart() override;
    void OnDestroy() override;
};
