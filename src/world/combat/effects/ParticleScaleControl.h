#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class ParticleSystem;
}

// Scales the particles of an effect: the start size and start speed of every particle system that
// was active below it when it was made, against the values they had then.
class ParticleScaleControl : public Engine::Behaviour {
public:
    void SetSize(float scale);
    // Back to the values found at creation.
    void Reset();
    // Every system stopped and played again, the ones below it included.
    void Clear();

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particle;
    std::vector<float> m_maxSize;
    std::vector<float> m_maxSpeed;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ParticleScaleControl> s_class;
};
