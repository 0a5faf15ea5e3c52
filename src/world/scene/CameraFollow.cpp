#include "world/scene/CameraFollow.h"

#include "app/GameDefaultSet.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

const Engine::ClassInfo<CameraFollow> CameraFollow::s_class =
    Engine::ClassInfo<CameraFollow>("CameraFollow").Field("m_distance", &CameraFollow::m_distance);

void CameraFollow::SetTag(Engine::Transform* target) {
    m_target = target;
    Follow();
}

void CameraFollow::Follow() {
    Engine::Transform* target = m_target.Get();
    if (!target)
        return;
    const Engine::Vector3 dir = GameDefaultSet::s_cameraDir.normalized();
    transform()->set_position(target->position() + dir * m_distance);
    transform()->set_rotation(Engine::Quaternion::LookRotation(-dir));
}
