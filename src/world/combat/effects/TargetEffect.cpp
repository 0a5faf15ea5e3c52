/*
 * Each Init fixes a start, a clock and an aim, and OnUpdate works the position out afresh from
 * these instead of adding a step per frame. A nonzero m_target means the unit's position is looked
 * up again on each flying update, so the path bends after a moving unit; zero means m_endpos is
 * used. Neither Init writes m_skillID, which the arrival passes on to SkillUseCheckManager.
 */
#include "world/combat/effects/TargetEffect.h"

#include "platform/Transform.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterManager.h"

const Engine::ClassInfo<TargetEffect> TargetEffect::s_class =
    Engine::ClassInfo<TargetEffect>("TargetEffect").Base<ParticleSystemBase>();

void TargetEffect::Init(Engine::Vector3 start, std::int64_t target, float speed, std::int64_t casterID,
                        std::int64_t skillTime) {
    m_pos = start;
    m_target = target;
    m_speed = speed;
    m_casterID = casterID;
    m_counter.ResetCounter();
    m_flying = false;
    CharacterBase* unit = CharacterManager::instance().GetCharacter(target);
    if (!unit) {
        EffectManager::instance().Remove(this);
        return;
    }
    m_skillTime = skillTime;
    transform()->set_position(start);
    LookAt(unit->transform()->position());
    m_endpos = Engine::Vector3::Zero();
    m_flying = true;
}

void TargetEffect::Init(Engine::Vector3 start, Engine::Vector3 end, float speed, std::int64_t casterID,
                        std::int64_t skillTime) {
    m_pos = start;
    m_target = 0;
    m_speed = speed;
    m_casterID = casterID;
    m_counter.ResetCounter();
    m_skillTime = skillTime;
    transform()->set_position(start);
    LookAt(end);
    m_endpos = end;
    m_flying = true;
}

void TargetEffect::Remove() {
    m_flying = false;
    ParticleSystemBase::Remove<TargetEffect>(this);
}

void TargetEffect::OnUpdate() {
    ParticleSystemBase::OnUpdate();
    if (!m_flying || m_speed == 0)
        return;
    Engine::Vector3 aim;
    if (m_target != 0) {
        CharacterBase* unit = CharacterManager::instance().GetCharacter(m_target);
        // A target lost in flight ends the effect without Show being called.
        if (!unit) {
            m_flying = false;
            EffectManager::instance().Remove(this);
            return;
        }
        aim = unit->transform()->position();
    } else {
        aim = m_endpos;
        if (aim == Engine::Vector3::Zero())
            return;
    }
    // Measured from the start: at speed 10, half a second after Init, this is 5, so an aim 20 away
    // puts the effect 5 along the line and an aim 4 away counts as reached.
    const float travelled = m_speed * m_counter.GetPassTime();
    if (Engine::Vector3::Distance(m_pos, aim) < travelled) {
        m_flying = false;
        EffectManager::instance().Remove(this);
        SkillUseCheckManager::instance().Show(m_casterID, m_skillID, m_skillTime);
        return;
    }
    Engine::Vector3 dir = (aim - m_pos).normalized();
    // Flattened after normalizing, so an aim above or below also slows the movement over the
    // ground.
    dir.y = 0;
    const Engine::Vector3 next = m_pos + dir * travelled;
    // Turned before the move, since LookAt does nothing once the unit stands on the point.
    LookAt(next);
    transform()->set_position(next);
}
