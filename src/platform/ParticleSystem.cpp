#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Time.h"

namespace Engine {

const ClassInfo<ParticleSystem> ParticleSystem::s_class =
    ClassInfo<ParticleSystem>("ParticleSystem")
        .Field("loop", &ParticleSystem::loop)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("duration", &ParticleSystem::duration)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed);

void ParticleSystem::Play() noexcept {
    m_playing = true;
    m_playStartedAt = Time::timeAsDouble();
}

float ParticleSystem::time() const noexcept {
    if (!m_playing)
        return 0;
    const double elapsed = (Time::timeAsDouble() - m_playStartedAt) * simulationSpeed;
    if (!(elapsed > 0) || !(duration > 0))
        return 0;
    if (loop)
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(duration)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(duration)));
}

bool ParticleSystem::isFinished() const noexcept {
    if (!m_playing || loop)
        return false;
    const double speed = simulationSpeed > 0 ? simulationSpeed : 1.0;
    return (Time::timeAsDouble() - m_playStartedAt) * speed >= static_cast<double>(startDelay) + duration;
}

}  // namespace Engine
