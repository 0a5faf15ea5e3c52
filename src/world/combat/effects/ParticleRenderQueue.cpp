#include "world/combat/effects/ParticleRenderQueue.h"

const Engine::ClassInfo<ParticleRenderQueue> ParticleRenderQueue::s_class =
    Engine::ClassInfo<ParticleRenderQueue>("ParticleRenderQueue")
        .Field("renderQueue", &ParticleRenderQueue::renderQueue)
        .Field("isInfluenceChildren", &ParticleRenderQueue::isInfluenceChildren);
