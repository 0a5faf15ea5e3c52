#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "core/GameGlobalData.h"
#include "platform/Transform.h"
#include "pvp/CarriageManager.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/TaskAutoProcess.h"
#include "world/combat/FocusManager.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MonsterManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"

namespace {

using Candidates = std::map<MessageCharacterController*, float>;

// The monsters the player is out to kill: the running task's when auto-run runs a kill task,
// otherwise those of every kill task under way.
std::unordered_set<std::int32_t> TargetMonsterIds() {
    std::vector<std::int32_t> ids;
    const Task* task = TaskAutoProcess::HasInstance() ? TaskAutoProcess::instance().AutoTask() : nullptr;
    if (task &&
        (task->taskType == Task_Detai_Type::Kill || task->taskType == Task_Detai_Type::MultiKillTask)) {
        if (const std::vector<std::int32_t>* list = task->KillMonsterIds())
            ids = *list;
    } else if (TaskManager::HasInstance()) {
        ids = TaskManager::instance().GetTaskTargetMonster();
    }
    return {ids.begin(), ids.end()};
}

void AddPlayers(Candidates& dic, Engine::Vector3 p, float range) {
    PlayerManager::instance().GetNearList(&dic, p.x, p.y, p.z, range);
}

void AddMonsters(Candidates& dic, Engine::Vector3 p, float range) {
    MonsterManager::instance().GetNearList(&dic, p, range);
}

// A search's map orders its units by address, not by adding: each search's units are taken out
// before the next search runs, so the searches at least stay in their order.
void Append(std::vector<MessageCharacterController*>& list, Candidates& dic) {
    for (const auto& [unit, distance] : dic)
        list.push_back(unit);
    dic.clear();
}

}  // namespace

std::vector<MessageCharacterController*> MainCharacterController::GetAutoAttackList(float range) {
    const Engine::Vector3 p = transform()->position();
    std::vector<MessageCharacterController*> list;
    Candidates dic;
    switch (AutoRealize::instance().AutoFightType()) {
        case eObjectType::NTYPE_ALL:
            AddPlayers(dic, p, range);
            Append(list, dic);
            AddMonsters(dic, p, range);
            Append(list, dic);
            PetManager::instance().GetNearList(&dic, p, range);
            Append(list, dic);
            CarriageManager::instance().GetNearList(&dic, p, range);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_PLAYER:
            AddPlayers(dic, p, range);
            if (dic.empty())
                AddMonsters(dic, p, FocusManager::instance().FocusDistance());
            Append(list, dic);
            break;
        case eObjectType::NTYPE_MONSTER:
            AddMonsters(dic, p, range);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_PET:
            PetManager::instance().GetNearList(&dic, p, range);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_CARRIAGE:
            CarriageManager::instance().GetNearList(&dic, p, range);
            Append(list, dic);
            break;
        default:
            break;
    }
    KeepAttackList(list);
    return list;
}

MessageCharacterController* MainCharacterController::GetNearest(float range) {
    std::vector<MessageCharacterController*> list = GetAutoAttackList(range);
    if (list.empty())
        return nullptr;
    SortCandidates(list);
    KeepAttackList(list);
    return list.front();
}

std::int32_t MainCharacterController::SortAttackList(const MessageCharacterController* a,
                                                     const MessageCharacterController* b) const {
    const std::unordered_set<std::int32_t> ids = TargetMonsterIds();
    const Engine::Vector3 p = transform()->position();
    const bool aTask = ids.contains(a->Info().m_configID);
    const bool bTask = ids.contains(b->Info().m_configID);
    if (aTask != bTask)
        return aTask ? -1 : 1;
    const float da = Engine::Vector3::Distance(a->transform()->position(), p);
    const float db = Engine::Vector3::Distance(b->transform()->position(), p);
    if (da < db)
        return -1;
    if (db < da)
        return 1;
    return 0;
}

void MainCharacterController::SortCandidates(std::vector<MessageCharacterController*>& list) const {
    // One key per candidate, worked out once: the comparison is then a plain strict weak order.
    const std::unordered_set<std::int32_t> ids = TargetMonsterIds();
    const Engine::Vector3 p = transform()->position();
    struct Keyed {
        bool other;
        float distance;
        MessageCharacterController* unit;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (MessageCharacterController* unit : list)
        keyed.push_back({!ids.contains(unit->Info().m_configID),
                         Engine::Vector3::Distance(unit->transform()->position(), p), unit});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.other != b.other)
            return !a.other;
        return a.distance < b.distance;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list[i] = keyed[i].unit;
}

void MainCharacterController::KeepAttackList(const std::vector<MessageCharacterController*>& list) {
    m_AutoAttackList.clear();
    m_AutoAttackList.reserve(list.size());
    for (MessageCharacterController* unit : list)
        m_AutoAttackList.emplace_back(unit);
}

std::vector<MessageCharacterController*> MainCharacterController::AutoAttackList() const {
    std::vector<MessageCharacterController*> list;
    list.reserve(m_AutoAttackList.size());
    for (const auto& ref : m_AutoAttackList)
        if (MessageCharacterController* unit = ref.Get())
            list.push_back(unit);
    return list;
}

void MainCharacterController::SelectTargetByType(eObjectType targetType) {
    GameGlobalData& global = GameGlobalData::instance();
    global.set_m_seleteChatacter({});
    const Engine::Vector3 p = transform()->position();
    const float focus = FocusManager::instance().FocusDistance();
    std::vector<MessageCharacterController*> list;
    Candidates dic;
    switch (targetType) {
        case eObjectType::NTYPE_ALL:
            PlayerManager::instance().GetAllNearPlayers(&dic, p.x, p.y, p.z, focus);
            Append(list, dic);
            AddMonsters(dic, p, focus);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_PLAYER:
            PlayerManager::instance().GetAllNearPlayers(&dic, p.x, p.y, p.z, focus);
            if (dic.empty())
                AddMonsters(dic, p, focus);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_MONSTER:
            AddMonsters(dic, p, focus);
            Append(list, dic);
            break;
        case eObjectType::NTYPE_NPC:
        case eObjectType::NTYPE_PET:
        case eObjectType::NTYPE_CARRIAGE:
            break;
        default:
            throw std::out_of_range("targetType");
    }
    MessageCharacterController* chosen = nullptr;
    if (!list.empty()) {
        SortCandidates(list);
        chosen = list.front();
        global.set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(chosen));
    }
    KeepAttackList(list);
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(chosen));
    UIEM::instance().OnEvent(UIEventEnum::TargetChange);
}
