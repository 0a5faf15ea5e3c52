/*
 * Builds the current weapon-soul task from the server's message and moves running ones along.
 * GetWeaponSoulTask joins the table row with the reported progress and keeps the result in
 * m_currentWuHunTask, while the other two methods work on tasks found by id in m_getDic.
 */
#include <string>

#include "config/TableHelper.h"
#include "config/tables/SoulsArtifacts.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"

namespace {

// Talk and equipment-collection tasks count one; the others the second part of their target.
std::int32_t NeededCount(const WeaponSoulTaskDef& row) {
    if (row.m_taskType == static_cast<int>(Task_Detai_Type::Talk) ||
        row.m_taskType == static_cast<int>(Task_Detai_Type::EquipCollection))
        return 1;
    // A target of "301,5" needs 5. Without a comma, or when the rest does not parse, the answer is
    // 1; the last return does not rely on what a failed parse leaves in need.
    const std::size_t comma = row.m_taskTarget.find(',');
    std::int32_t need = 1;
    if (comma != std::string::npos &&
        TableHelper::TryParseInt32(std::string_view(row.m_taskTarget).substr(comma + 1), need))
        return need;
    return 1;
}

}  // namespace

std::shared_ptr<Task> TaskManager::GetWeaponSoulTask(const ProtoNetWorkMessage::gs2c_wuhun_task_info* info) {
    // Cleared before the checks, so an early return does not leave the previous task in place.
    m_currentWuHunTask = nullptr;
    if (!info || info->task_state() == 1)
        return nullptr;
    const WeaponSoulTaskDef* row =
        WeaponSoulTaskDefManagerInstance::instance().GetDataByID(info->task_data_id());
    auto task = std::make_shared<Task>();
    task->taskId = info->task_data_id();
    task->taskMainType = Task_Type::WeaponSoul;
    task->isWeaponSoul = true;
    task->m_weapon_td = row;
    TaskTarget target;
    if (row) {
        task->taskName = row->m_taskTitle;
        task->taskDescription = row->m_taskDes;
        task->taskType = static_cast<Task_Detai_Type>(row->m_taskType);
        target.m_need = NeededCount(*row);
    } else {
        target.m_need = 1;
    }
    target.m_cur = info->task_progress();
    task->m_taskTarget = target;
    // These two repeat the target's pair, so code that changes one pair has to update the other.
    task->FinishCount = target.m_cur;
    task->MaxCount = target.m_need;
    const bool talk = task->taskType == Task_Detai_Type::Talk;
    task->taskState = talk || target.IsDone() ? TaskState::TaskCanComplete : TaskState::TaskGoing;
    m_currentWuHunTask = task;
    return m_currentWuHunTask;
}

void TaskManager::CompleteWuHunTask(std::int32_t taskId) {
    if (const auto found = m_getDic.find(taskId); found != m_getDic.end() && found->second) {
        found->second->isComplete = true;
        found->second->taskState = TaskState::TaskYetComplete;
    }
}

void TaskManager::AutoProcressWuHunTask(std::int32_t taskId) {
    const auto found = m_getDic.find(taskId);
    if (found == m_getDic.end() || !found->second)
        return;
    // Collection tasks are left unprocessed, while a task without a table row still goes on to
    // Process.
    const WeaponSoulTaskDef* row = found->second->m_weapon_td;
    if (row && row->m_taskType == static_cast<int>(Task_Detai_Type::Collection))
        return;
    found->second->Process();
}
