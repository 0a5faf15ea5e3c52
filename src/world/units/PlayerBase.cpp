#include "world/units/PlayerBase.h"

#include "world/units/OtherStates.h"

void PlayerBase::OnStart() {
    if (!m_info->m_modelName.empty())
        SetClothes(m_info->m_modelName);
}

void PlayerBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void PlayerBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}
