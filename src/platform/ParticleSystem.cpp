#include "platform/ParticleSystem.h"

#include "platform/ClassRegistry.h"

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

}  // namespace Engine
