/*
 * Records each particle system's start size and speed once, in OnCreate, and scales from those
 * records afterwards. The three lists run in parallel: index i means the same system in each, and
 * systems that are gone are skipped without shifting the rest.
 */
#include "world/combat/effects/ParticleScaleControl.h"

#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"

const Engine::ClassInfo<ParticleScaleControl> ParticleScaleControl::s_class =
    Engine::ClassInfo<ParticleScaleControl>("ParticleScaleControl");

void ParticleScaleControl::OnCreate() {
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(false)) {
        m_particle.emplace_back(p);
        m_maxSize.push_back(p->startSizeMultiplier);
        m_maxSpeed.push_back(p->startSpeedMultiplier);
    }
}

void ParticleScaleControl::SetSize(float scale) {
    for (std::size_t i = 0; i < m_particle.size(); ++i)
        if (Engine::ParticleSystem* p = m_particle[i].Get()) {
            // Multiplying the recorded value keeps calls from compounding: a speed of 4 becomes 8
            // after SetSize(2), then 2 after SetSize(0.5).
            p->startSpeedMultiplier = m_maxSpeed[i] * scale;
            p->startSizeMultiplier = m_maxSize[i] * scale;
        }
}

void ParticleScaleControl::Reset() {
    for (std::size_t i = 0; i < m_particle.size(); ++i)
        if (Engine::ParticleSystem* p = m_particle[i].Get()) {
            p->startSpeedMultiplier = m_maxSpeed[i];
            p->startSizeMultiplier = m_maxSize[i];
        }
}

void ParticleScaleControl::Clear() {
    for (const auto& ref : m_particle)
        if (Engine::ParticleSystem* p = ref.Get()) {
            p->Stop(true);
            p->Play(true);
        }
}
