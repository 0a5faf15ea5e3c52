#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

// Keeps the draw queue of a particle effect shown inside a window, so that it draws over the
// window's widgets.
class ParticleRenderQueue : public Engine::Behaviour {
public:
    int renderQueue = 3015;
    bool isInfluenceChildren = true;

private:
    static const Engine::ClassInfo<ParticleRenderQueue> s_class;
};
