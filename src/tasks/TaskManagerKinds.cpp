/*
 * Handles the task kinds that need their own treatment: resident, guild, daily, weapon-soul,
 * branch and item tasks, plus a shortcut to the nearest mine. Server messages are folded into the
 * shared maps of takeable and running tasks, keyed by task id, and events then tell the UI to read
 * the new state. Requests travel the other way, through SendAccept or TaskMsg. The daily methods
 * read figures that InitDailyTask stores, and guild lookups answer only for ids that InitGuildTask
 * has listed, so those messages have to be handled first.
 */
#include <algorithm>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "pay/VIPHelper.h"
#include "platform/Transform.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskMsg.h"
#include "tasks/model/TaskText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

void ListChange(std::int32_t id) {
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, id);
}

// Passes both the starting and the ending NPC, since a change in one task can alter the mark over
// either. Does nothing while no NpcManager exists.
void RefreshNpcs(const Task& task) {
    if (NpcManager::HasInstance())
        NpcManager::instance().SetState(task.startNpc(), task.endNpc());
}

}  // namespace

// Adds resident tasks that still have rounds left and leaves running ones alone. An entry at 3 of
// 3 is used up and skipped, while one at 2 of 3 becomes takeable. hasResidentTask is only raised
// here; UpdateResidentTask is where it is lowered.
void TaskManager::InitResidentTask(const ProtoNetWorkMessage::gs2c_all_resident_task_info& msg) {
    for (const ProtoNetWorkMessage::resident_task_info& info : msg.all_resident_list()) {
        const std::int32_t id = info.task_id();
        if (m_getDic.ContainsKey(id) || info.finish_count() >= info.max_count())
            continue;
        hasResidentTask = true;
        // The flag is raised before this test, so a repeated message still counts as having a
        // resident task but does not replace the Task object already held.
        if (m_canGetDic.ContainsKey(id))
            continue;
        std::shared_ptr<Task> task = Task::BuildResidentTask(id, info.finish_count(), info.max_count());
        task->set_taskState(TaskState::TaskCanGet);
        m_canGetDic.Set(id, task);
        RefreshNpcs(*task);
    }
    ListChange(0);
}

// Settles a resident task after its counts change. With rounds left, say 1 of 3, a running task
// goes back to the takeable map with the new counts; at 3 of 3 it is taken out of the running map.
// An id that is not running changes only the flag.
void TaskManager::UpdateResidentTask(const ProtoNetWorkMessage::gs2c_update_resident_task_info& msg) {
    if (!msg.has_resident_info())
        return;
    const ProtoNetWorkMessage::resident_task_info& info = msg.resident_info();
    const std::int32_t id = info.task_id();
    std::shared_ptr<Task> held;
    // The shared pointer is copied out of the map because the entry is removed below, while the
    // task is still needed for the other map and for the NPC refresh.
    if (const std::shared_ptr<Task>* found = m_getDic.Find(id))
        held = *found;
    if (info.finish_count() < info.max_count()) {
        hasResidentTask = true;
        if (held) {
            held->UpdateResident(info.finish_count(), info.max_count());
            m_getDic.Remove(id);
            m_canGetDic.Set(id, held);
        }
    } else {
        hasResidentTask = false;
        if (held)
            m_getDic.Remove(id);
    }
    ListChange(0);
    if (held)
        RefreshNpcs(*held);
}

// Rebuilds the guild list from nothing in rank order. The events and the red dot come last, so
// whoever reacts to them reads the finished list.
void TaskManager::InitGuildTask(const ProtoNetWorkMessage::gs2c_guild_task& msg) {
    GuildInfo::instance().m_guildTaskNum = 0;
    std::vector<const ProtoNetWorkMessage::guild_task_info*> ranked;
    for (const auto& info : msg.guild_task_list())
        ranked.push_back(&info);
    // The pointers refer to entries inside msg and are good only while it lives, which covers this
    // function. A stable sort keeps the server's order among equal ranks.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->task_rank() < b->task_rank(); });
    m_GuildTaskList.clear();
    // A repeated id keeps its first place, the one with the lowest rank number: 7, 9, 7 becomes 7,
    // 9.
    for (const auto* info : ranked)
        if (std::find(m_GuildTaskList.begin(), m_GuildTaskList.end(), info->task_data_id()) ==
            m_GuildTaskList.end())
            m_GuildTaskList.push_back(info->task_data_id());
    UIEM::instance().OnEvent(UIEventEnum::Guild_Task_Refresh);
    UIEM::instance().OnEvent(UIEventEnum::Guild_TaskInfo);
    if (RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::GuildTask);
}

// Returns null for an id outside the guild list, else searches finished, running, takeable and
// closed tasks in that order, so a finished id wins over an entry left in a map. Tasks found in a
// map are the shared objects, and a state set on them shows in the book. The finished and the
// fallback results are built anew at each call, so changes to those are lost.
std::shared_ptr<Task> TaskManager::GetGuildTaskState(std::int32_t task_id) {
    if (std::find(m_GuildTaskList.begin(), m_GuildTaskList.end(), task_id) == m_GuildTaskList.end())
        return nullptr;
    if (m_completeDic.contains(task_id)) {
        std::shared_ptr<Task> task = Task::Build(task_id);
        task->set_taskState(TaskState::TaskYetComplete);
        return task;
    }
    if (const std::shared_ptr<Task>* held = m_getDic.Find(task_id))
        return *held;
    // Asking is only asking: a takeable guild task is accepted by IsAcceptGuildTask alone.
    if (const std::shared_ptr<Task>* held = m_canGetDic.Find(task_id))
        return *held;
    if (const std::shared_ptr<Task>* held = m_cannotGetDic.Find(task_id))
        return *held;
    std::shared_ptr<Task> task = Task::Build(task_id);
    task->set_taskState(TaskState::TaskCannotGet);
    return task;
}

// insert().second is true only when the id was not yet in m_guildAcceptSent, so a repeated request
// sends nothing more. The return value tells the kind of task, not whether a message went out.
bool TaskManager::IsAcceptGuildTask(const std::shared_ptr<Task>& task) {
    if (!task || task->m_taskMainType != Task_Type::Guild)
        return false;
    // One accept per task, however often it is asked for until the reply comes.
    if (task->m_taskState != TaskState::TaskGoing && m_guildAcceptSent.insert(task->taskId()).second)
        SendAccept(task, 0, 0, 0);
    // The task is marked as going before the server has answered, while it may still sit in
    // m_canGetDic. AcceptRefused looks for exactly that pairing when it has to put the state back.
    task->set_taskState(TaskState::TaskGoing);
    return true;
}

bool TaskManager::GuildTaskCanShowRed() {
    if (!GuildInfo::instance().m_haveGuild)
        return false;
    // A task waiting to be taken counts as one under way: the guild window takes it.
    for (std::int32_t id : m_GuildTaskList)
        if (const std::shared_ptr<Task> task = GetGuildTaskState(id);
            task && (task->m_taskState == TaskState::TaskGoing || task->m_taskState == TaskState::TaskCanGet))
            return true;
    return false;
}

// Erasing the id serves as both test and unlock. A refusal for a task that is not waiting here
// returns early; for one that is, the next IsAcceptGuildTask can send again.
void TaskManager::AcceptRefused(std::int32_t taskId) {
    if (!m_guildAcceptSent.erase(taskId))
        return;
    // The task can be asked for again: it is takeable, not under way.
    if (const std::shared_ptr<Task>* held = m_canGetDic.Find(taskId);
        held && (*held)->m_taskState == TaskState::TaskGoing)
        (*held)->set_taskState(TaskState::TaskCanGet);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Task_Refresh);
    if (RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::GuildTask);
}

std::string TaskManager::GetAcceptGuildTaskIndex(std::int32_t taskid) const {
    (void)taskid;
    return std::to_string(GuildInfo::instance().GuildTaskGold);
}

// Gives an empty string when the row is missing or its value is below 1.
std::string TaskManager::Getguildtaskdoubile() const {
    const GlobalVariableDef* row = GlobalVariableDefManagerInstance::instance().GetDataByID(1);
    if (!row || row->m_guildtaskdoubile < 1)
        return {};
    return Format(GameHelpers::Language(300605011), row->m_guildtaskdoubile);
}

// Stores the server's daily figures, then refreshes the running task of that id or puts a newly
// built one in the takeable map. An id of 0 stops after the figures, as there is no task to look
// up or build.
void TaskManager::InitDailyTask(const ProtoNetWorkMessage::gs2c_daily_task_info& msg) {
    m_dailyId = msg.task_id();
    m_dailyIdx = msg.index();
    m_dailyStar = msg.task_star();
    m_isBuyDailyTaskCount = msg.buy_count();
    if (m_dailyId == 0) {
        ListChange(0);
        return;
    }
    std::shared_ptr<Task> task;
    if (const std::shared_ptr<Task>* held = m_getDic.Find(m_dailyId)) {
        task = *held;
        // The count is read before the target is updated for the new star and handed back through
        // ProgressUpdate, so the player's progress does not depend on what the update leaves in
        // the target.
        const std::int32_t count = task->m_taskTarget ? task->m_taskTarget->Number() : 0;
        TaskTarget::UpdateTaskTarget(task.get(), task->m_taskTarget, m_dailyTaskTarget, m_dailyStar);
        TaskAward::UpdateTaskAward(task->m_taskReward, m_dailyStar, m_dailyTaskAward);
        task->ProgressUpdate(count, false);
    } else {
        task = Task::BuildDailyTask(m_dailyId, m_dailyStar, TaskState::TaskCanGet);
        if (task->m_DailyTaskDef)
            TaskAward::Build(task->m_DailyTaskDef->m_award_exp, 0, task->m_taskReward, m_dailyTaskAward,
                             m_dailyStar);
        m_canGetDic.Set(m_dailyId, task);
        task->SetTaskState(TaskState::TaskCanGet);
    }
    m_currentDailyTask = task;
    m_isCanBuyDailyTask = false;
    m_isEndDailyTask = false;
    const std::int32_t f = GameHelpers::GetConstInt(eConstDefine::DailyTaskCount);
    std::int32_t v = 0;
    if (const VipDef* vip = VipDefManagerInstance::instance().GetDataByID(
            VIPHelper::GetID(GameGlobalData::instance().playerData().m_vipLevel)))
        v = vip->m_daily_task_count;
    const std::int32_t i = m_dailyIdx;
    const std::int32_t n = m_isBuyDailyTaskCount;
    // Here f is the configured count, v the extra count from the VIP row, n the count bought and i
    // the current index. With f = 10, v = 5 and n = 2, index 12 can be bought, index 11 is still
    // covered by what was bought and sets neither flag, and index 15 is the end. Index 10 can be
    // bought only while n is 0.
    if ((f < i && i < f + v && i >= f + n) || (i == f && n == 0))
        m_isCanBuyDailyTask = true;
    else if (i >= f + v)
        m_isEndDailyTask = true;
    ListChange(0);
}

// Looks in the takeable map, then the running one. A finished task is rebuilt with the current
// star at each call, because m_completeDic keeps ids only.
std::shared_ptr<Task> TaskManager::GetDailyTask() {
    if (const std::shared_ptr<Task>* held = m_canGetDic.Find(m_dailyId))
        return *held;
    if (const std::shared_ptr<Task>* held = m_getDic.Find(m_dailyId))
        return *held;
    if (m_completeDic.contains(m_dailyId)) {
        std::shared_ptr<Task> task = Task::BuildDailyTask(m_dailyId, m_dailyStar, TaskState::TaskYetComplete);
        return task;
    }
    return nullptr;
}

std::string TaskManager::GetDailyTaskDes() const {
    return Format(GameHelpers::Language(302500001), m_dailyPay, TableHelper::GetNumberString(m_dailyExp));
}

void TaskManager::OneKeyFinish(const std::shared_ptr<Task>& task) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The price is read once and captured by value, so the amount shown is also the one checked
    // and reported, even if m_dailyPay changes while the hint is open. The captured shared pointer
    // keeps the task alive until the player answers.
    const std::int32_t pay = m_dailyPay;
    hint->SetHint(
        HintType::Both | HintType::Text,
        Format(GameHelpers::Language(302500003), pay, TableHelper::GetNumberString(m_dailyExp)),
        GameHelpers::Language(70002), [] { UIManager::instance().CloseUI<UICommonHint>(); },
        GameHelpers::Language(70001),
        [task, pay] {
            // Gold is compared when the button is pressed, not when the hint opens. With a price
            // of 50, holding exactly 50 is enough; with less, nothing is sent and the hint stays
            // open.
            if (GameGlobalData::instance().playerData().m_gold < pay) {
                UIHelper::ShowNoGold();
                return;
            }
            TaskMsg::instance().SendCompleteTaskMsg(task.get(), 0, 0, 1);
            UIManager::instance().CloseUI<UICommonHint>();
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange,
                                        std::string("完成任务：") + (task ? task->m_taskName : std::string()),
                                        1, static_cast<float>(pay), AssetType::Gold);
        });
}

void TaskManager::RequestDailyTaskInfo() const {
    TaskMsg::instance().SendDailyTaskInfoMsg();
}

// Replaces m_currentWuHunTask at each call. Null info or a task_state of 1 leaves it null, so the
// previous task does not linger.
std::shared_ptr<Task> TaskManager::GetWeaponSoulTask(const ProtoNetWorkMessage::gs2c_wuhun_task_info* info) {
    m_currentWuHunTask = nullptr;
    if (!info || info->task_state() == 1)
        return m_currentWuHunTask;
    const WeaponSoulTaskDef* row =
        WeaponSoulTaskDefManagerInstance::instance().GetDataByID(info->task_data_id());
    std::int32_t need = 0;
    if (row) {
        if (row->m_taskType == 1 || row->m_taskType == 28) {
            need = 1;
        } else {
            // The needed count is the second field of the target: "305,8" asks for 8.
            const std::vector<std::string> fields = TaskText::Split(row->m_taskTarget, ',');
            need = fields.size() > 1 ? TaskText::Int(fields[1]) : 0;
        }
    }
    m_currentWuHunTask = Task::BulidWeaponSoulTask(info->task_data_id(), info->task_progress(), need);
    const bool talk = row && row->m_taskType == 1;
    // The || is evaluated before the conditional, so a talk task can be completed whatever its
    // progress, and the others once progress reaches need, such as 8 of 8.
    m_currentWuHunTask->set_taskState(talk || info->task_progress() >= need ? TaskState::TaskCanComplete
                                                                            : TaskState::TaskGoing);
    return m_currentWuHunTask;
}

void TaskManager::CompleteWuHunTask(std::int32_t taskId) {
    if (const std::shared_ptr<Task>* held = m_getDic.Find(taskId))
        (*held)->set_taskState(TaskState::TaskYetComplete);
}

// Type 3 tasks and ids without a table row are not processed here; the rest run only when they are
// in the running map.
void TaskManager::AutoProcressWuHunTask(std::int32_t taskId) {
    const WeaponSoulTaskDef* row = WeaponSoulTaskDefManagerInstance::instance().GetDataByID(taskId);
    if (!row || row->m_taskType == 3)
        return;
    if (const std::shared_ptr<Task>* held = m_getDic.Find(taskId))
        (*held)->Process();
}

// Picks a single row to accept. An unfinished chain head, whose m_prevId is "0", is the first
// choice, but an unfinished successor of a finished row replaces it. With a chain 1, 2, 3 and only
// 1 finished, task 2 is chosen. When several rows qualify in the same pass, the last in list order
// wins.
void TaskManager::AcceptBranchTask() {
    if (m_BranchTask)
        return;
    const TaskDef* candidate = nullptr;
    std::vector<const TaskDef*> finished;
    for (const TaskDef* row : mBranchTaskDefList) {
        if (m_completeDic.contains(row->m_id))
            finished.push_back(row);
        else if (row->m_prevId == "0")
            candidate = row;
    }
    for (const TaskDef* row : finished) {
        std::int32_t next = 0;
        // m_nextId is text, so one that does not parse counts as 0, meaning no successor.
        if (!TaskText::TryInt(row->m_nextId, next))
            next = 0;
        if (next != 0 && !m_completeDic.contains(next))
            if (const TaskDef* nextRow = TaskDefManagerInstance::instance().GetDataByID(next))
                candidate = nextRow;
    }
    if (!candidate)
        return;
    // Both bounds are inclusive: a range of 20 to 30 accepts levels 20 and 30.
    const std::int32_t level = GameHelpers::playerInfo().m_level;
    if (level < candidate->m_minLevel || level > candidate->m_maxLevel)
        return;
    SendAccept(Task::Build(candidate->m_id), 0, 0, 0);
}

// Only a task with a useItemId() above 0 is accepted this way. The item's binding goes along, with
// values other than 1 sent as 0.
void TaskManager::UseItemGetTask(const Item& item) {
    std::shared_ptr<Task> task = Task::Build(item.Param1());
    if (task->useItemId() > 0)
        SendAccept(task, 0, 0, item.Bind() == 1 ? 1 : 0);
}

bool TaskManager::GatherBlackIronOreTask() const {
    if (!MineManager::HasInstance())
        return false;
    // Only references that still yield a mine are collected, so the sorting and front() below work
    // on real objects.
    std::vector<NPCMine*> mines;
    for (const auto& ref : MineManager::instance().MineList)
        if (NPCMine* mine = ref.Get())
            mines.push_back(mine);
    if (mines.empty())
        return false;
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    // Without a main character the distances are measured from a default Vector3, so a mine is
    // still chosen.
    const Engine::Vector3 pos = role ? role->transform()->position() : Engine::Vector3();
    // Distances are stored before sorting, so each is computed once and the comparison reads
    // values that stay fixed.
    for (NPCMine* mine : mines)
        mine->mDistance = Engine::Vector3::Distance(mine->transform()->position(), pos);
    // Equal distances keep the list's order.
    std::stable_sort(mines.begin(), mines.end(),
                     [](const NPCMine* a, const NPCMine* b) { return a->mDistance < b->mDistance; });
    mines.front()->OnClick();
    return true;
}
