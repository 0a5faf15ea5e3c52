#include "world/units/CarriageBase.h"

#include "world/units/OtherStates.h"

void CarriageBase::OnStart() {
    if (!m_info->m_modelName.empty())
        SetClothes(m_info->m_modelName);
}

void CarriageBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                        std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void CarriageBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                        std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}
