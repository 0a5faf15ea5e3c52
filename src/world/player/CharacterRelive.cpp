#include "world/player/CharacterRelive.h"

#include "platform/SceneObject.h"

void CharacterRelive::OnStart() {
    Engine::Ref<CharacterRelive> self(this);
    // Hidden however the load ends: the flash shows only when a forced revive plays it.
    InitResource(kResource, [self](bool, Engine::SceneObject*) {
        if (CharacterRelive* relive = self.Get())
            relive->sceneObject()->set_active(false);
    });
}
