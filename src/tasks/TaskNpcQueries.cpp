#include <algorithm>

#include "config/tables/TasksGuide.h"
#include "tasks/TaskManager.h"

std::shared_ptr<Task> TaskManager::IsExistYetTaskWithPick(std::int32_t id) const {
    for (const auto& task : m_acceptedTasks) {
        if (!task || task->isComplete || task->taskType != Task_Detai_Type::Pick || !task->m_taskTarget)
            continue;
        const TaskTarget& target = *task->m_taskTarget;
        if (target.m_targetId == id || std::find(target.MonsterIdlist.begin(), target.MonsterIdlist.end(),
                                                 id) != target.MonsterIdlist.end())
            return task;
    }
    return nullptr;
}
