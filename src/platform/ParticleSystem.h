#pragma once

#include "platform/Component.h"

namespace Engine {

template <class T>
class ClassInfo;
class Transform;

// A particle emitter: nothing is drawn, but its timing settings are real so that code can tell
// how long an effect plays and whether anything of it is still on screen. The settings are plain
// numbers (no curves), in seconds and particles per second; a rate of 0 emits one burst at the
// start delay. Playback runs on scaled game time times the simulation speed.
//
// Play, Pause and Stop reach the systems on the objects below this one too (inactive ones
// included) unless told otherwise. Stop ends the emission: particles already out live their
// lifetime, so the system stays alive a while after it.
class ParticleSystem : public Component {
public:
    bool loop = false;
    bool emissionEnabled = true;
    float startDelay = 0;
    float startLifetime = 5;
    float duration = 5;
    float rateOverTime = 10;
    // Scale the size and speed each particle is born with.
    float startSizeMultiplier = 1;
    float startSpeedMultiplier = 1;

    // Playback speed; below 0 counts as 0 (frozen). A change counts from the moment it is made.
    float simulationSpeed() const noexcept { return m_simulationSpeed; }
    void set_simulationSpeed(float speed);

    // Running (neither paused nor stopped).
    bool isPlaying() const noexcept { return m_state == State::Playing; }
    bool isPaused() const noexcept { return m_state == State::Paused; }
    bool isStopped() const noexcept { return m_state == State::Stopped; }
    // Running and inside its emission window.
    bool isEmitting() const;

    // From the start when stopped; a paused system goes on where it was; a running one is left.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Emitting, about to emit, or with particles still living (a paused system keeps its own).
    bool IsAlive(bool withChildren = true) const;

    // Played (running or paused) and, unless it loops, past its start delay and duration.
    bool isFinished() const;
    // Seconds into the playback since the last start from stopped: within the duration, wrapping
    // when looping; 0 while stopped.
    float time() const;

protected:
    // Every system draws through a particle renderer; one is added when the object has none.
    void OnCreate() override;
    // A hidden system is stopped and its particles are gone.
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    static const ClassInfo<ParticleSystem> s_class;

    void PlaySelf();
    void PauseSelf();
    void StopSelf();
    bool AliveSelf() const;
    // Unwrapped playback seconds.
    double Elapsed() const;
    float Speed() const noexcept { return m_simulationSpeed > 0 ? m_simulationSpeed : 0; }
    template <class F>
    static void ForEachBelow(const Transform* t, F&& f);

    float m_simulationSpeed = 1;
    State m_state = State::Stopped;
    // Playback seconds up to m_clockAt (game time); since then it runs at the current speed.
    double m_elapsed = 0;
    double m_clockAt = 0;
    // Game time until which particles emitted before the last Stop still live.
    double m_fadeUntil = -1;
};

}  // namespace Engine
