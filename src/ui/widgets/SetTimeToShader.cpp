/*
 * Passes a particle system's playback time to its material, with the renderer, system and material
 * looked up once at start.
 */
#include "ui/widgets/SetTimeToShader.h"

#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"

const Engine::ClassInfo<SetTimeToShader> SetTimeToShader::s_class =
    Engine::ClassInfo<SetTimeToShader>("SetTimeToShader");

void SetTimeToShader::OnStart() {
    ps_renderer = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
    ps = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
    if (Engine::Renderer* r = ps_renderer.Get())
        ps_mat = r->material();
}

void SetTimeToShader::OnUpdate() {
    Engine::ParticleSystem* system = ps.Get();
    // While the system is not playing, the shader keeps the last time written. The material is
    // tested too, because without a renderer it is never set.
    if (ps_renderer && system && system->isPlaying() && ps_mat)
        ps_mat->SetFloat("_particleTime", system->time());
}

void SetTimeToShader::OnDestroy() {
    // The copy was made for this component alone.
    ps_mat.reset();
    if (Engine::Renderer* r = ps_renderer.Get())
        r->DestroyMaterialInstance();
}
