#include "world/combat/effects/ParticleScaleControl.h"

#include "platform/ClassRegistry.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"

const Engine::ClassInfo<ParticleScaleControl> ParticleScaleControl::s_class =
    Engine::ClassInfo<ParticleScaleControl>("ParticleScaleControl");

void ParticleScaleControl::Clear() {
    for (Engine::ParticleSystem* system :
         sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        system->Stop();
        system->Play();
    }
}
