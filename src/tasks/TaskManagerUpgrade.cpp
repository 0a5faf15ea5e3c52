/*
 * Fills the task lists from the server's initial message and sorts them again when the player's
 * level changes. Init empties and rebuilds the finished, accepted, takeable and closed lists;
 * CheckByUpgrade then moves closed tasks to the takeable list. Both judge the level through
 * LevelFits.
 */
#include <algorithm>

#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "world/player/PlayerData.h"

namespace {

// A maximum of 0 or less means no upper limit: with minimum 30 and maximum 0, level 80 fits and
// level 29 does not.
bool LevelFits(const Task& task, std::int32_t level) {
    if (!task.def)
        return false;
    return level >= task.def->m_minLevel && (task.def->m_maxLevel <= 0 || level <= task.def->m_maxLevel);
}

}  // namespace

void TaskManager::CheckByUpgrade(std::int32_t level) {
    m_level = level;
    for (const auto& task : m_acceptedTasks)
        if (task->taskType == Task_Detai_Type::Upgrade)
            task->SetProgress(level);
    // Tasks not yet open whose level range now holds the player move to the tasks to take.
    std::vector<std::shared_ptr<Task>> stillClosed;
    for (auto& task : m_cannotAcceptTasks) {
        if (LevelFits(*task, level)) {
            task->taskState = TaskState::TaskCanGet;
            m_canAcceptTasks.push_back(task);
        } else {
            stillClosed.push_back(task);
        }
    }
    // Replacing the whole list avoids erasing from it while the loop above walks it.
    m_cannotAcceptTasks = std::move(stillClosed);
}

void TaskManager::Init(const ProtoNetWorkMessage::gs2c_init_task_list& msg) {
    m_finishedTasks.clear();
    m_acceptedTasks.clear();
    m_canAcceptTasks.clear();
    m_cannotAcceptTasks.clear();
    for (std::int32_t id : msg.completed_list())
        m_finishedTasks.insert(id);
    const std::int32_t level = GameGlobalData::instance().playerData().m_info.m_level;
    m_level = level;
    for (std::int32_t id : msg.can_accepted_list()) {
        std::shared_ptr<Task> task = Task::Create(id);
        if (!task || task->taskMainType == Task_Type::ResidentDaily)
            continue;
        if (LevelFits(*task, level)) {
            task->taskState = TaskState::TaskCanGet;
            m_canAcceptTasks.push_back(task);
        } else if (task->def->m_useItemId == 0) {
            // Tasks tied to a use item are not kept here, so CheckByUpgrade will not open them
            // later.
            m_cannotAcceptTasks.push_back(task);
        }
    }
    for (const auto& accepted : msg.accepted_list()) {
        std::shared_ptr<Task> task = Task::Create(accepted.task_data_id());
        if (!task)
            continue;
        task->taskState = TaskState::TaskGoing;
        // Talk tasks have nothing to count and can be completed at once. Upgrade tasks take their
        // progress from the player's level, not from the message.
        switch (task->taskType) {
            case Task_Detai_Type::Talk:
                task->taskState = TaskState::TaskCanComplete;
                break;
            case Task_Detai_Type::Upgrade:
                task->SetProgress(level);
                break;
            default:
                if (accepted.has_progress_list())
                    task->SetProgress(accepted.progress_list().cur_count());
                break;
        }
        m_acceptedTasks.push_back(task);
    }
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, 0);
}

std::vector<std::shared_ptr<Task>> TaskManager::TrackedTasks() const {
    std::vector<std::shared_ptr<Task>> out = m_acceptedTasks;
    out.insert(out.end(), m_canAcceptTasks.begin(), m_canAcceptTasks.end());
    return out;
}
