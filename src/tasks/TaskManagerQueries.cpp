/*
 * Answers questions about guild tasks and an NPC's tasks from the task lists, and finds the
 * nearest active mine. The task lists are only read; the mine search ends in a click on the mine
 * it found.
 */
#include "config/tables/TasksGuide.h"
#include "guild/GuildInfo.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tasks/TaskManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"

bool TaskManager::GuildTaskCanShowRed() const {
    if (!GuildInfo::instance().m_haveGuild)
        return false;
    for (const auto& [id, state] : m_guildTaskStates)
        if (state == 3)
            return true;
    return false;
}

// Accepted tasks that end at the NPC come before takeable ones that start there. An id of 0
// returns early, as it would otherwise match tasks whose NPC field is 0.
std::vector<std::shared_ptr<Task>> TaskManager::GetTaskListByNpc(std::int32_t npcId) const {
    std::vector<std::shared_ptr<Task>> list;
    if (npcId == 0)
        return list;
    for (const auto& task : m_acceptedTasks)
        if (task && task->endNpc == npcId)
            list.push_back(task);
    for (const auto& task : m_canAcceptTasks)
        if (task && task->def && task->def->m_startNpc == npcId)
            list.push_back(task);
    return list;
}

bool TaskManager::GatherBlackIronOreTask() const {
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    if (!role || !MineManager::HasInstance())
        return false;
    const Engine::Vector3 pos = role->transform()->position();
    NPCMine* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : MineManager::instance().MineList) {
        NPCMine* mine = ref.Get();
        if (!mine || !mine->sceneObject()->activeInHierarchy())
            continue;
        const float d = Engine::Vector3::Distance(mine->transform()->position(), pos);
        // The test on best admits the first mine at any distance, so bestDistance needs no large
        // starting value. On a tie the earlier mine stays.
        if (!best || d < bestDistance) {
            best = mine;
            bestDistance = d;
        }
    }
    if (!best)
        return false;
    best->OnClick();
    return true;
}
