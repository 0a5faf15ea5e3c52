#include "world/player/MainCharacterController.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"

void MainCharacterController::OnCreate() {
    CharacterBase::OnCreate();
    mMainCharacter = true;
}

void MainCharacterController::Destroy() {
    CharacterBase::Destroy();
}

void MainCharacterController::Teleport(Engine::Vector3 pos) {
    m_info->m_pos = pos;
    transform()->set_position(pos);
}

void MainCharacterController::Idle() {
    if (m_stateType == CharacterStateType::Mine_STATE)
        SetAnimator("wakuang", false);
    m_stateType = CharacterStateType::IDLE_STATE;
}

void MainCharacterController::Mine() {
    if (m_stateType == CharacterStateType::Mine_STATE)
        return;
    m_stateType = CharacterStateType::Mine_STATE;
    SetAnimator("wakuang", true);
}
