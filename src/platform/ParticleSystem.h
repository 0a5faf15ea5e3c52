#pragma once

#include "platform/Component.h"

namespace Engine {

template <class T>
class ClassInfo;

// A particle emitter: nothing is drawn, but its timing settings are real so that code can tell
// how long an effect plays. The settings are plain numbers (no curves), in seconds and particles
// per second.
class ParticleSystem final : public Component {
public:
    bool loop = false;
    bool emissionEnabled = true;
    float startDelay = 0;
    float startLifetime = 5;
    float duration = 5;
    float rateOverTime = 10;
    float simulationSpeed = 1;

    bool isPlaying() const noexcept { return m_playing; }
    void Play() noexcept;
    void Stop() noexcept { m_playing = false; }
    // Played and, unless it loops, past its start delay and duration (in scaled time over the
    // simulation speed).
    bool isFinished() const noexcept;

    // Seconds into the playback (scaled game time times the simulation speed) since the last
    // Play: within the duration, wrapping when looping; 0 while not playing.
    float time() const noexcept;

private:
    static const ClassInfo<ParticleSystem> s_class;
    bool m_playing = false;
    double m_playStartedAt = 0;
};

}  // namespace Engine
