/*
 * Walks a unit in a straight line toward the latest end point, measuring each step by the time
 * since the counter was last reset.
 */
#include "world/units/CharacterMovePath.h"

#include "world/units/MessageCharacterController.h"

void CharacterMovePath::AddNode(Engine::Vector3 vStart, Engine::Vector3 vEnd, std::int64_t tStart,
                                std::int64_t tEnd, bool isCrackTime) {
    (void)vStart, (void)tStart, (void)tEnd, (void)isCrackTime;
    m_target = vEnd;
}

const CharacterMoveData* CharacterMovePath::GetPos(MessageCharacterController* unit) {
    Engine::Vector3 h = unit->StepInfo().m_pos;
    h.y = 0;
    m_data.m_dir = m_target - h;
    const float step = unit->StepInfo().m_speed * m_counter.GetPassTime();
    m_counter.ResetCounter();
    // At speed 4 and a pass time of 0.5 the step is 2: a target 1.5 away is reached exactly
    // instead of overshot, one 5 away is approached by 2.
    if (step > Engine::Vector3::Distance(h, m_target))
        m_data.m_pos = m_target;
    else
        m_data.m_pos = h + m_data.m_dir.normalized() * step;
    return &m_data;
}

const CharacterMoveData& CharacterMovePath::GetLastPos(MessageCharacterController* unit) {
    m_data.m_pos = m_target;
    m_data.m_dir = m_target - unit->StepInfo().m_pos;
    return m_data;
}
