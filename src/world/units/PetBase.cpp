#include "world/units/PetBase.h"

#include "world/units/OtherStates.h"
#include "world/units/UnitBinds.h"

void PetBase::OnStart() {
    if (!m_info->m_modelName.empty())
        SetClothes(m_info->m_modelName);
}

void PetBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    MessageCharacterController::SetClothesOver(complete, obj);
    if (!complete)
        return;
    CreateBindHead();
}

void PetBase::CreateBindHead() {
    SpawnBind<UIMonsterBind>(*this, UIMonsterBind::m_name);
}

void PetBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                   std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void PetBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                   std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}

void PetBase::SetGrow() {
    Grow();
    const Engine::Ref<PetBase> self(this);
    TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (PetBase* pet = self.Get())
                pet->Idle();
        },
        2.0f);
}

void PetBase::ShowMesh(bool b) {
    m_bShowMesh = b;
    MessageCharacterController::ShowMesh(b);
}
