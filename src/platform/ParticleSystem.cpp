#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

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
        .Field("startSpeedMultiplier", &ParticleSystem::startSpeedMultiplier);

void ParticleSystem::OnCreate() {
    if (!sceneObject()->GetComponent<ParticleRenderer>())
        sceneObject()->AddComponent<ParticleRenderer>();
}

void ParticleSystem::OnDisable() {
    m_state = State::Stopped;
    m_elapsed = 0;
    m_fadeUntil = -1;
}

template <class F>
void ParticleSystem::ForEachBelow(const Transform* t, F&& f) {
    for (Transform* child : t->children()) {
        if (ParticleSystem* ps = child->sceneObject()->GetComponent<ParticleSystem>())
            f(*ps);
        ForEachBelow(child, f);
    }
}

double ParticleSystem::Elapsed() const {
    switch (m_state) {
        case State::Stopped:
            return 0;
        case State::Paused:
            return m_elapsed;
        case State::Playing:
            break;
    }
    return m_elapsed + (Time::timeAsDouble() - m_clockAt) * Speed();
}

void ParticleSystem::set_simulationSpeed(float speed) {
    if (m_state == State::Playing) {
        m_elapsed = Elapsed();
        m_clockAt = Time::timeAsDouble();
    }
    m_simulationSpeed = speed;
}

void ParticleSystem::PlaySelf() {
    if (m_state == State::Playing)
        return;
    if (m_state == State::Stopped)
        m_elapsed = 0;
    m_clockAt = Time::timeAsDouble();
    m_state = State::Playing;
}

void ParticleSystem::PauseSelf() {
    if (m_state != State::Playing)
        return;
    m_elapsed = Elapsed();
    m_state = State::Paused;
}

void ParticleSystem::StopSelf() {
    if (m_state == State::Stopped)
        return;
    const double e = Elapsed();
    const double emitEnd = static_cast<double>(startDelay) + (rateOverTime > 0 ? duration : 0);
    if (emissionEnabled && e >= startDelay) {
        const double lastBorn = loop ? e : std::min(e, emitEnd);
        const double left = lastBorn + startLifetime - e;
        if (left > 0) {
            // Frozen particles (speed 0) are given their lifetime in game time.
            const double speed = Speed() > 0 ? Speed() : 1.0;
            m_fadeUntil = std::max(m_fadeUntil, Time::timeAsDouble() + left / speed);
        }
    }
    m_elapsed = 0;
    m_state = State::Stopped;
}

bool ParticleSystem::AliveSelf() const {
    if (Time::timeAsDouble() < m_fadeUntil)
        return true;
    if (m_state == State::Stopped || !emissionEnabled)
        return false;
    if (loop)
        return true;
    const double emitEnd = static_cast<double>(startDelay) + (rateOverTime > 0 ? duration : 0);
    return Elapsed() < emitEnd + startLifetime;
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
    if (m_state != State::Playing || !emissionEnabled)
        return false;
    const double e = Elapsed();
    if (e < startDelay)
        return false;
    return loop || e < static_cast<double>(startDelay) + (rateOverTime > 0 ? duration : 0);
}

float ParticleSystem::time() const {
    const double elapsed = Elapsed();
    if (!(elapsed > 0) || !(duration > 0))
        return 0;
    if (loop)
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(duration)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(duration)));
}

bool ParticleSystem::isFinished() const {
    if (m_state == State::Stopped || loop)
        return false;
    return Elapsed() >= static_cast<double>(startDelay) + duration;
}

}  // namespace Engine
