#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Scales an effect's particle systems as a whole and replays them. The emitters carry no start
// speed or size yet, so the scale is kept here for whoever draws them.
class ParticleScaleControl : public Engine::Behaviour {
public:
    void SetSize(float scale) { m_size = scale; }
    float size() const noexcept { return m_size; }
    // Stops and replays every particle system under the effect.
    void Clear();

private:
    static const Engine::ClassInfo<ParticleScaleControl> s_class;
    float m_size = 1;
};
