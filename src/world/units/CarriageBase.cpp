/*
 * Runs an escort carriage's unit, from loading its model to rolling it along the server's path.
 * Move and Stop pass the server's segments to the inherited feed methods, and CarriageMoveState
 * samples m_path on each update to place and turn the unit. The path gives the ground position,
 * while the height stays the unit's own.
 */
#include "world/units/CarriageBase.h"

#include "config/MonsterPropertyDefManager.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/player/Wing.h"
#include "world/units/UnitBinds.h"

void CarriageMoveState::Enter(MessageCharacterController* unit) {
    if (unit->Info().m_objType == eObjectType::NTYPE_CARRIAGE)
        unit->SetAnimator("move", true);
    else
        unit->Play("move", 0, 0);
    if (Wing* wing = unit->m_wing.Get())
        wing->SetAnimator("move", true);
    m_path.StartTimeCount();
}

void CarriageMoveState::Update(MessageCharacterController* unit) {
    if (m_stop)
        return;
    const CharacterMoveData* p = m_path.GetPos(unit);
    if (!p)
        return;
    Engine::Vector3 pos = p->m_pos;
    // With the height taken from the unit itself, facing has a y of 0 and the carriage turns
    // without pitching.
    pos.y = unit->transform()->position().y;
    unit->Info().m_pos = pos;
    Engine::Vector3 facing = pos - unit->transform()->position();
    // A zero facing has no direction to look in, so the rotation is then kept. The frame time is
    // the blend factor: at 0.02 s the carriage makes 2% of the remaining turn. This has to precede
    // set_position, which would make the difference zero.
    if (facing.x != 0 || facing.y != 0 || facing.z != 0)
        unit->transform()->set_rotation(Engine::Quaternion::Slerp(
            unit->transform()->rotation(), Engine::Quaternion::LookRotation(facing), Engine::Time::delta()));
    unit->transform()->set_position(pos);
}

void CarriageMoveState::Release(MessageCharacterController* unit) {
    unit->SetAnimator("move", false);
}

void CarriageBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    // The base parents and scales the model first; the overhead bind is added only after a
    // complete load.
    MessageCharacterController::SetClothesOver(complete, obj);
    if (complete)
        CreateBindHead();
}

void CarriageBase::CreateBindHead() {
    SpawnBind<UIMonsterBind>(*this, UIMonsterBind::m_name);
}

void CarriageBase::OnStart() {
    m_def = MonsterPropertyDefManagerInstance::instance().GetDataByID(m_info->m_configID);
    // A unit that comes without a model name gets this fixed model.
    SetClothes(m_info->m_modelName.empty() ? std::string("Monster_506_Mache_01") : m_info->m_modelName);
}

void CarriageBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                        std::int64_t endTime) {
    // A move state of another kind (none yet) is replaced by the carriage's own.
    if (m_moveState && !std::dynamic_pointer_cast<CarriageMoveState>(m_moveState))
        m_moveState.reset();
    FedMove(startPos, endPos, startTime, endTime, [] { return std::make_shared<CarriageMoveState>(); });
}

void CarriageBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                        std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}
