#include "tasks/TaskManager.h"

std::vector<std::int32_t> TaskManager::GetTaskTargetMonster() const {
    std::vector<std::int32_t> ids;
    for (const auto& task : m_acceptedTasks) {
        if (!task || task->taskState != TaskState::TaskGoing)
            continue;
        if (const std::vector<std::int32_t>* list = task->KillMonsterIds())
            ids.insert(ids.end(), list->begin(), list->end());
    }
    return ids;
}
