/*
 * Builds a task from its table row and moves it on as counts arrive. Create looks up the texts
 * and, for the counted and talk kinds, parses the row's target; the progress methods write the
 * count into that target and can turn the task into one ready to complete. Process reads the
 * resulting state to choose the NPC to route to. A task of another kind gets no target here, and
 * without one progress calls change nothing and the progress text is empty.
 */
#include "tasks/Task.h"

#include <charconv>
#include <string_view>

#include "config/tables/TasksGuide.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"

namespace {

// Reads the leading number and ignores what follows; empty, non-numeric or overflowing text leaves
// 0.
std::int32_t Int(std::string_view text) {
    std::int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

bool Counted(Task_Detai_Type kind) {
    switch (kind) {
        case Task_Detai_Type::Kill:
        case Task_Detai_Type::Collection:
        case Task_Detai_Type::Pick:
        case Task_Detai_Type::Upgrade:
        case Task_Detai_Type::GatherTask:
        case Task_Detai_Type::OrdealTask:
        case Task_Detai_Type::Mining:
        case Task_Detai_Type::EquipCollection:
        case Task_Detai_Type::MultiKillTask:
        case Task_Detai_Type::NewZhiXian:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string TaskTarget::TaskDes(const std::vector<std::string>& parts) const {
    std::string out;
    for (const std::string& p : parts)
        out += p;
    return out;
}

std::shared_ptr<Task> Task::Create(std::int32_t id) {
    const TaskDef* row = TaskDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return nullptr;
    auto task = std::make_shared<Task>();
    task->taskId = id;
    task->def = row;
    task->taskName = GameHelpers::Language(row->m_taskName);
    task->taskDescription = GameHelpers::Language(row->m_description);
    task->taskMainType = static_cast<Task_Type>(row->m_type);
    task->taskType = static_cast<Task_Detai_Type>(row->m_detailType);
    task->SimpleDes = row->m_simpleDes;
    task->endNpc = row->m_endNpc;
    if (Counted(task->taskType) || task->taskType == Task_Detai_Type::Talk) {
        TaskTarget target;
        const std::string text = row->m_target;
        const auto comma = text.find(',');
        target.m_targetId = Int(std::string_view(text).substr(0, comma));
        // "204,5" gives target 204 and need 5; "204" has no comma, so the whole text is the id and
        // the need is 1.
        target.m_need = comma == std::string::npos ? 1 : Int(std::string_view(text).substr(comma + 1));
        if (task->taskType == Task_Detai_Type::Kill || task->taskType == Task_Detai_Type::MultiKillTask)
            target.MonsterIdlist.push_back(target.m_targetId);
        task->m_taskTarget = target;
    }
    return task;
}

std::string Task::GetDetalTypeDes() const {
    // The kind names are the language texts 11130 + kind.
    return GameHelpers::Language(11130 + static_cast<int>(taskType));
}

std::string Task::GetProgress() const {
    if (!m_taskTarget)
        return {};
    const TaskTarget& t = *m_taskTarget;
    // A met target shows the needed count on both sides, so 7 reached of 5 reads 5/5.
    if (t.IsDone())
        return Format("[09e127]({0}/{1})", t.m_need, t.m_need);
    return Format("[09e127]([d71212]{0}[-]/{1})", t.m_cur, t.m_need);
}

void Task::SetProgress(std::int32_t count) {
    if (!m_taskTarget)
        return;
    m_taskTarget->m_cur = count;
    // A lower count arriving later does not take the completion back.
    if (m_taskTarget->IsDone() && taskState == TaskState::TaskGoing) {
        taskState = TaskState::TaskCanComplete;
        isComplete = true;
    }
}

void Task::ProgressWuHunUpdate(std::int32_t progress) {
    SetProgress(progress);
    // Goes further than SetProgress: a met target makes the task completable from whatever state
    // it was in, not just from under way.
    if (m_taskTarget && m_taskTarget->IsDone())
        taskState = TaskState::TaskCanComplete;
}

void Task::Process() {
    // Recorded before the row check, so a task without a row still counts as the last one
    // processed.
    s_processed = taskId;
    if (!def)
        return;
    // A task to take or to hand in routes to its NPC; one under way is left to the target's own road.
    if (taskState == TaskState::TaskCanGet && def->m_startNpc != 0)
        GameHelpers::GotoNPC(def->m_startNpc);
    else if (taskState == TaskState::TaskCanComplete && def->m_endNpc != 0)
        GameHelpers::GotoNPC(def->m_endNpc);
}
