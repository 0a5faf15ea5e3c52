#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// Feeds its particle system's playback time to the particle material ("_particleTime").
class SetTimeToShader : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Renderer> ps_renderer;
    Engine::Ref<Engine::ParticleSystem> ps;
    std::shared_ptr<Engine::Material> ps_mat;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SetTimeToShader> s_class;
};
