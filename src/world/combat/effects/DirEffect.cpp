/*
 * Flies a pooled effect along a straight line: Init fixes start, direction and speed, and each
 * update works out the place afresh from the time passed, so uneven frames add no drift.
 */
#include "world/combat/effects/DirEffect.h"

#include "platform/Transform.h"

const Engine::ClassInfo<DirEffect> DirEffect::s_class =
    Engine::ClassInfo<DirEffect>("DirEffect").Base<ParticleSystemBase>();
const Engine::ClassInfo<PosEffect> PosEffect::s_class =
    Engine::ClassInfo<PosEffect>("PosEffect").Base<DirEffect>();

void DirEffect::Init(Engine::Vector3 start, Engine::Vector3 dir, float speed, float lifeTime) {
    m_pos = start + Engine::Vector3(0, 0.1f, 0);
    m_speed = speed;
    m_dir = dir;
    m_counter.ResetCounter();
    transform()->set_position(m_pos);
    LookAt(m_pos + dir);
    AutoRemoveByTime(lifeTime);
}

void DirEffect::Remove() {
    ParticleSystemBase::Remove<DirEffect>(this);
}

void DirEffect::OnUpdate() {
    ParticleSystemBase::OnUpdate();
    if (m_speed == 0)
        return;
    // Speed 5 along (0, 0, 1) stands 10 units from m_pos after 2 seconds.
    transform()->set_position(m_pos + m_dir * (m_speed * m_counter.GetPassTime()));
}

void PosEffect::Remove() {
    ParticleSystemBase::Remove<PosEffect>(this);
}
