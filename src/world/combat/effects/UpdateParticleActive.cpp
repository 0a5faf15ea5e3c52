/*
 * Switches child objects on and off by their distance from the main character. OnStart takes the
 * list of children once and OnUpdate walks it, so a child added later is not handled. Without a
 * main character, its controller or its info, everything stays as it was.
 */
#include "world/combat/effects/UpdateParticleActive.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

const Engine::ClassInfo<UpdateParticleActive> UpdateParticleActive::s_class =
    Engine::ClassInfo<UpdateParticleActive>("UpdateParticleActive")
        .Field("UpdateFrameCount", &UpdateParticleActive::UpdateFrameCount)
        .Field("DES", &UpdateParticleActive::DES);

void UpdateParticleActive::OnStart() {
    m_Childs.reserve(64);
    for (Engine::Transform* child : transform()->children())
        if (child->sceneObject()->active())
            m_Childs.emplace_back(child->sceneObject());
}

// With a count of 20 the check runs when the frame number divides by 20; testing for more than 1
// first also keeps zero out of the modulo.
void UpdateParticleActive::OnUpdate() {
    // A count of 0 or less from the scene data checks every frame.
    if (UpdateFrameCount > 1 && Engine::Time::frameCount() % UpdateFrameCount != 0)
        return;
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    if (!control || !control->m_info)
        return;
    const Engine::Vector3 player = control->Info().m_pos;
    for (const auto& ref : m_Childs) {
        Engine::SceneObject* child = ref.Get();
        if (!child)
            continue;
        const Engine::Vector3 at = child->transform()->localPosition();
        // The limit is exclusive: offsets of 15 and 20 give 25, which at a DES of 25 hides the
        // child.
        const bool near = std::hypot(player.x - at.x, player.z - at.z) < DES;
        if (near != child->active())
            child->set_active(near);
    }
}
