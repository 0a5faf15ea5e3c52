/*
 * Turns game time into playback state for an emitter and, on request, for the emitters below it in
 * the scene tree. No per-frame update runs here: each query works its answer out from the clock,
 * the current scaled time and the simulation speed. The public calls handle this system first,
 * then walk the descendants with the matching Self method.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ClassRegistry.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Engine {

const ClassInfo<ParticleSystem> ParticleSystem::s_class =
    ClassInfo<ParticleSystem>("ParticleSystem")
        .Field("loop", &ParticleSystem::loop)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("duration", &ParticleSystem::duration)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("simulationSpeed", &ParticleSystem::m_simulationSpeed)
        .Field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier)
        .Field("startSpeedMultiplier", &ParticleSystem::startSpeedMultiplier)
        .Field("startColor", &ParticleSystem::startColor);

void ParticleSystem::OnCreate() {
    if (!sceneObject()->GetComponent<ParticleRenderer>())
        sceneObject()->AddComponent<ParticleRenderer>();
}

void ParticleSystem::OnDisable() {
    // Must be read before the clock is reset, which also drops the fade time left by an earlier
    // Stop. A paused loop does not count as playing, so it stays stopped when shown again.
    m_playsWhenShown = loop && isPlaying();
    m_clock = ParticleClock{};
}

void ParticleSystem::OnEnable() {
    if (std::exchange(m_playsWhenShown, false))
        PlaySelf();
}

template <class F>
void ParticleSystem::ForEachBelow(const Transform* t, F&& f) {
    // Visits descendants only, not the starting object, and goes on below children that have no
    // system.
    for (Transform* child : t->children()) {
        if (ParticleSystem* ps = child->sceneObject()->GetComponent<ParticleSystem>())
            f(*ps);
        ForEachBelow(child, f);
    }
}

double ParticleSystem::Elapsed() const {
    return m_clock.Elapsed(Time::timeAsDouble(), m_simulationSpeed);
}

void ParticleSystem::set_simulationSpeed(float speed) {
    if (m_clock.state == ParticleClock::State::Playing) {
        // Banks the time played at the old speed, then restarts the count from now. Without this,
        // going from speed 1 to 2 after 4 seconds would jump playback to 8.
        m_clock.elapsed = Elapsed();
        m_clock.clockAt = Time::timeAsDouble();
    }
    m_simulationSpeed = speed;
}

void ParticleSystem::PlaySelf() {
    m_clock.Play(Time::timeAsDouble());
}

void ParticleSystem::PauseSelf() {
    m_clock.Pause(Time::timeAsDouble(), m_simulationSpeed);
}

void ParticleSystem::StopSelf() {
    m_clock.Stop(*this, Time::timeAsDouble(), m_simulationSpeed);
}

bool ParticleSystem::AliveSelf() const {
    return m_clock.Alive(*this, Time::timeAsDouble(), m_simulationSpeed);
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (withChildren)
        ForEachBelow(transform(), [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    PauseSelf();
    if (withChildren)
        ForEachBelow(transform(), [](ParticleSystem& ps) { ps.PauseSelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    StopSelf();
    if (withChildren)
        ForEachBelow(transform(), [](ParticleSystem& ps) { ps.StopSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveSelf())
        return true;
    if (!withChildren)
        return false;
    bool alive = false;
    ForEachBelow(transform(), [&alive](ParticleSystem& ps) { alive = alive || ps.AliveSelf(); });
    return alive;
}

bool ParticleSystem::isEmitting() const {
    if (m_clock.state != ParticleClock::State::Playing || !emissionEnabled)
        return false;
    const double e = Elapsed();
    if (e < startDelay)
        return false;
    // With a rate of 0 the emission end equals the start delay, so a burst that does not loop
    // never reports emitting, though its particles count as alive.
    return loop || e < ParticleClock::EmitEnd(*this);
}

float ParticleSystem::time() const {
    return m_clock.Time(*this, Time::timeAsDouble(), m_simulationSpeed);
}

bool ParticleSystem::isFinished() const {
    if (m_clock.state == ParticleClock::State::Stopped || loop)
        return false;
    // Living particles are not considered: delay 1, duration 5 and lifetime 5 finish at 6 but stay
    // alive until 11.
    return Elapsed() >= static_cast<double>(startDelay) + duration;
}

}  // namespace Engine
