#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

template <class T>
class ClassInfo;
class Transform;

// Where an emitter's playback stands, read with the timing settings of its kind (anything with
// the emitter's timing fields: loop, emissionEnabled, startDelay, startLifetime, duration,
// rateOverTime) and its playback speed (below 0 counts as 0), at a game time. Effects kept apart
// from scene objects keep one each and play exactly as a system does.
struct ParticleClock {
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    // Unwrapped playback seconds.
    double Elapsed(double now, float speed) const {
        switch (state) {
            case State::Stopped:
                return 0;
            case State::Paused:
                return elapsed;
            case State::Playing:
                break;
        }
        return elapsed + (now - clockAt) * Clamped(speed);
    }
    void Play(double now) {
        if (state == State::Playing)
            return;
        if (state == State::Stopped)
            elapsed = 0;
        clockAt = now;
        state = State::Playing;
    }
    void Pause(double now, float speed) {
        if (state != State::Playing)
            return;
        elapsed = Elapsed(now, speed);
        state = State::Paused;
    }
    template <class S>
    void Stop(const S& s, double now, float speed) {
        if (state == State::Stopped)
            return;
        const double e = Elapsed(now, speed);
        if (s.emissionEnabled && e >= s.startDelay) {
            const double lastBorn = s.loop ? e : std::min(e, EmitEnd(s));
            const double left = lastBorn + s.startLifetime - e;
            if (left > 0) {
                // Frozen particles (speed 0) are given their lifetime in game time.
                const double v = Clamped(speed) > 0 ? Clamped(speed) : 1.0;
                fadeUntil = std::max(fadeUntil, now + left / v);
            }
        }
        elapsed = 0;
        state = State::Stopped;
    }
    template <class S>
    bool Alive(const S& s, double now, float speed) const {
        if (now < fadeUntil)
            return true;
        if (state == State::Stopped || !s.emissionEnabled)
            return false;
        if (s.loop)
            return true;
        return Elapsed(now, speed) < EmitEnd(s) + s.startLifetime;
    }
    // Seconds into the playback: within the duration, wrapping when looping; 0 while stopped.
    template <class S>
    float Time(const S& s, double now, float speed) const;
    // The end of emission, in playback seconds: a rate of 0 is one burst at the start delay.
    template <class S>
    static double EmitEnd(const S& s) {
        return static_cast<double>(s.startDelay) + (s.rateOverTime > 0 ? s.duration : 0);
    }
    static float Clamped(float speed) noexcept { return speed > 0 ? speed : 0; }

    double elapsed = 0;
    double clockAt = 0;
    // Game time until which particles emitted before the last Stop still live.
    double fadeUntil = -1;
    State state = State::Stopped;
};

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
    // The colour its particles are born with; clear (the default) leaves it to the painter, which
    // shows the effect in a tone of its name.
    Color startColor = Color::Clear();
    // startColor as 0xRRGGBB, or -1 when it is clear.
    std::int32_t startRgb() const noexcept {
        if (!(startColor.a > 0))
            return -1;
        auto channel = [](float v) {
            return static_cast<std::int32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        };
        return channel(startColor.r) << 16 | channel(startColor.g) << 8 | channel(startColor.b);
    }

    // Playback speed; below 0 counts as 0 (frozen). A change counts from the moment it is made.
    float simulationSpeed() const noexcept { return m_simulationSpeed; }
    void set_simulationSpeed(float speed);

    // Running (neither paused nor stopped).
    bool isPlaying() const noexcept { return m_clock.state == ParticleClock::State::Playing; }
    bool isPaused() const noexcept { return m_clock.state == ParticleClock::State::Paused; }
    bool isStopped() const noexcept { return m_clock.state == ParticleClock::State::Stopped; }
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
    // A hidden system is stopped and its particles are gone; a looping one that was playing plays
    // again from its start when shown, as an authored effect plays on being shown.
    void OnDisable() override;
    void OnEnable() override;

private:
    static const ClassInfo<ParticleSystem> s_class;

    void PlaySelf();
    void PauseSelf();
    void StopSelf();
    bool AliveSelf() const;
    double Elapsed() const;
    template <class F>
    static void ForEachBelow(const Transform* t, F&& f);

    float m_simulationSpeed = 1;
    ParticleClock m_clock;
    bool m_playsWhenShown = false;
};

template <class S>
float ParticleClock::Time(const S& s, double now, float speed) const {
    const double e = Elapsed(now, speed);
    if (!(e > 0) || !(s.duration > 0))
        return 0;
    if (s.loop)
        return static_cast<float>(std::fmod(e, static_cast<double>(s.duration)));
    return static_cast<float>(std::min(e, static_cast<double>(s.duration)));
}

}  // namespace Engine
