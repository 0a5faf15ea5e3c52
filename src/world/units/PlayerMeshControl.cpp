#include "world/units/PlayerMeshControl.h"

#include "platform/Animator.h"

const Engine::ClassInfo<PlayerMeshControl> PlayerMeshControl::s_class =
    Engine::ClassInfo<PlayerMeshControl>("PlayerMeshControl")
        .Field("m_hitBone", &PlayerMeshControl::m_hitBone)
        .Field("m_weaponBone", &PlayerMeshControl::m_weaponBone)
        .Field("m_wingBone", &PlayerMeshControl::m_wingBone)
        .Field("m_heltmetBone", &PlayerMeshControl::m_heltmetBone);

void PlayerMeshControl::AddEventListener(std::function<void(const std::string&)> listener) {
    if (Engine::Animator* a = animator.Get())
        a->set_onEvent(std::move(listener));
}
