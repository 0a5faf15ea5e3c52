/*
 * Sets the progress of gathering and mining tasks from the bag's count of the gathered item,
 * capped at the target's need: holding 12 with a need of 10 gives 10.
 */
#include <algorithm>

#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "world/player/PlayerData.h"

void TaskManager::UpgradeProgressGather(std::int32_t itemId) {
    if (itemId != m_GatherItemId)
        return;
    const std::int64_t held = GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
    for (const auto& task : m_acceptedTasks) {
        if (!task || !task->m_taskTarget ||
            (task->taskType != Task_Detai_Type::GatherTask && task->taskType != Task_Detai_Type::Mining))
            continue;
        task->SetProgress(
            static_cast<std::int32_t>(std::min<std::int64_t>(held, task->m_taskTarget->m_need)));
    }
}
