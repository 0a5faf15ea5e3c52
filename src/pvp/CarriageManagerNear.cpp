#include "platform/Transform.h"
#include "pvp/CarriageManager.h"

void CarriageManager::GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos,
                                  float range) {
    if (!dic)
        return;
    UnitDistanceList found;
    GetNearList(&found, pos, range);
    dic->insert(found.begin(), found.end());
}

void CarriageManager::GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range) {
    if (!list)
        return;
    std::lock_guard lock(m_lock);
    for (const auto& [id, ref] : m_dic) {
        CarriageBase* carriage = ref.Get();
        if (!carriage || carriage->m_bDead)
            continue;
        const float d = Engine::Vector3::Distance(carriage->transform()->position(), pos);
        if (d <= range)
            list->emplace_back(carriage, d);
    }
}
