#include "platform/ParticleSystem.h"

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
    m_playedAt = Time::timeAsDouble();
}

bool ParticleSystem::isFinished() const noexcept {
    if (!m_playing || loop)
        return false;
    const double speed = simulationSpeed > 0 ? simulationSpeed : 1.0;
    return (Time::timeAsDouble() - m_playedAt) * speed >= static_cast<double>(startDelay) + duration;
}

}  // namespace Engine
