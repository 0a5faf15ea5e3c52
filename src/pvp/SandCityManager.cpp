#include "pvp/SandCityManager.h"

#include "activity/hub/ActivityDataBase.h"

void SandCityManager::Init(std::shared_ptr<ActivityDataBase> data) {
    m_Data = std::move(data);
    id = m_Data ? m_Data->m_id : 0;
}

void SandCityManager::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    if (m_Data)
        m_Data->WillOpen(startTime, endTime);
}

void SandCityManager::Close(std::int32_t, std::int32_t) {
    if (m_Data)
        m_Data->Close();
}
