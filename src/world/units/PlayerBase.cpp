#include "world/units/PlayerBase.h"

#include "platform/SceneObject.h"
#include "world/units/NPCBase.h"
#include "world/units/OtherStates.h"

void PlayerBase::OnStart() {
    if (!m_info->m_modelName.empty())
        SetClothes(m_info->m_modelName);
}

void PlayerBase::ShowMesh(bool b) {
    m_bShowMesh = b;
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    Engine::SceneObject* model = mesh->sceneObject();
    if (model->active() != b)
        model->set_active(b);
    if (auto state = GetState())
        state->Enter(this);
}

void PlayerBase::Mine(NPCMine* npc) {
    if (IsState(CharacterStateType::Mine_STATE))
        return;
    NextState(std::make_shared<OtherMineState>(npc));
}

void PlayerBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void PlayerBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}
