#include <algorithm>
#include <map>

#include "platform/Transform.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacterController.h"
#include "world/units/MonsterManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"

std::vector<MessageCharacterController*> MainCharacterController::GetAutoAttackList(float range) {
    std::map<MessageCharacterController*, float> found;
    const Engine::Vector3 pos = transform()->position();
    const eObjectType type = AutoRealize::instance().AutoFightType();
    const bool all = type == eObjectType::NTYPE_ALL;
    if ((all || type == eObjectType::NTYPE_PLAYER) && PlayerManager::HasInstance())
        PlayerManager::instance().GetNearList(&found, pos.x, pos.y, pos.z, range);
    if ((all || type == eObjectType::NTYPE_MONSTER) && MonsterManager::HasInstance())
        MonsterManager::instance().GetNearList(&found, pos, range);
    if ((all || type == eObjectType::NTYPE_PET) && PetManager::HasInstance())
        PetManager::instance().GetNearList(&found, pos, range);
    m_AutoAttackList.clear();
    for (const auto& [unit, distance] : found)
        if (static_cast<CharacterBase*>(unit) != static_cast<CharacterBase*>(this))
            m_AutoAttackList.push_back(unit);
    // Nearest first; equal distances keep the order they were found in.
    std::stable_sort(m_AutoAttackList.begin(), m_AutoAttackList.end(),
                     [&found](MessageCharacterController* a, MessageCharacterController* b) {
                         return found[a] < found[b];
                     });
    return m_AutoAttackList;
}

MessageCharacterController* MainCharacterController::GetNearest(float range) {
    const std::vector<MessageCharacterController*> list = GetAutoAttackList(range);
    return list.empty() ? nullptr : list.front();
}
