#include "world/units/MonsterBase.h"

#include "app/GameDefaultSet.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "helpers/GameHelpers.h"
#include "world/units/OtherStates.h"

void MonsterBase::OnStart() {
    m_def = MonsterPropertyDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    SetClothes(m_info->m_modelName.empty() ? std::string("Monster_003_DaoCaoRen") : m_info->m_modelName);
    if (!m_def)
        return;
    IsShowDropItem = GameHelpers::GetIsMapOrDropItmeShowBoss(*m_def);
    if (IsShowDropItem)
        DropItemList = GameHelpers::NormalDecodeToInt(m_def->m_dropitem_list, ';');
    IsBossMonster = GameHelpers::GetIsBossMonster(m_def->m_monster_type);
    BloodIdx = m_def->m_hp_idx;
}

void MonsterBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                       std::int64_t endTime) {
    (void)endTime;
    const std::int64_t now = WinMain::ServerTime();
    const std::int64_t t0 = now - GameDefaultSet::s_delayTime;
    const float d = Engine::Vector3::Distance(startPos, endPos);
    if (m_moveState) {
        m_moveState->PosNode(m_info->m_pos, m_info->m_pos, t0, t0, false);
    } else {
        m_moveState = std::make_shared<OtherMoveState>();
        AddAction(m_moveState, startTime);
    }
    const std::int64_t travel =
        m_info->m_speed > 0 ? static_cast<std::int64_t>(d / m_info->m_speed * 1000) : 0;
    m_moveState->PosNode(startPos, endPos, now, now + travel, true);
}

void MonsterBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                       std::int64_t endTime) {
    (void)startTime, (void)endTime;
    if (!m_moveState)
        return;
    const std::int64_t now = WinMain::ServerTime();
    const std::int64_t t0 = now - GameDefaultSet::s_delayTime;
    m_moveState->PosNode(m_info->m_pos, m_info->m_pos, t0, t0, false);
    const float d = Engine::Vector3::Distance(m_info->m_pos, endPos);
    if (d < 1) {
        m_moveState->Stop();
        m_machine.NextState(std::make_shared<OtherIdleState>());
    } else {
        const std::int64_t tEnd =
            t0 + (m_info->m_speed > 0 ? static_cast<std::int64_t>(d / m_info->m_speed * 1000) : 0);
        m_moveState->PosNode(startPos, endPos, tEnd, tEnd, true);
        AddAction(std::make_shared<OtherIdleState>(), now);
    }
    m_moveState.reset();
}
