/*
 * Switches this object's direct children on or off by their ground distance to the player's
 * character. StartCheck collects the children and arms the update, OnUpdate picks the frames on
 * which Check runs, and ClearCheck disarms it and drops the list.
 */
#include "world/scene/UpdateChuanSongZhenActive.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "world/player/MainCharacter.h"

ORRIN_CLASS(UpdateChuanSongZhenActive, "UpdateChuanSongZhenActive");

void UpdateChuanSongZhenActive::StartCheck() {
    m_Childs.clear();
    Engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i)
        m_Childs.emplace_back(self->GetChild(i));
    isON = true;
}

void UpdateChuanSongZhenActive::ClearCheck() {
    isON = false;
    m_Childs.clear();
}

void UpdateChuanSongZhenActive::OnUpdate() {
    // The count is tested before the modulo, which would otherwise divide by zero; with 30, frames
    // 30, 60 and 90 pass.
    if (isON && UpdateFrameCount > 0 && Engine::Time::frameCount() % UpdateFrameCount == 0)
        Check();
}

void UpdateChuanSongZhenActive::Check() {
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    if (!control)
        return;
    const Engine::Vector3 player{control->Info().m_pos.x, 0, control->Info().m_pos.z};
    for (const Engine::Ref<Engine::Transform>& ref : m_Childs) {
        Engine::Transform* child = ref.Get();
        if (!child)
            continue;
        // The parent stands at the origin, so local positions are world positions.
        const Engine::Vector3 at = child->localPosition();
        // With y at 0 on both sides, a child 3 away along x and 4 along z is at distance 5,
        // whatever its height.
        const float d = Engine::Vector3::Distance(player, {at.x, 0, at.z});
        Engine::SceneObject* object = child->sceneObject();
        if (d < DES && !object->activeInHierarchy())
            object->set_active(true);
        else if (d >= DES && object->activeInHierarchy())
            object->set_active(false);
    }
}
