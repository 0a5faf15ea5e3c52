/*
 * Keeps the player's task book and moves each task between its maps: m_cannotGetDic, m_canGetDic,
 * m_getDic for those under way, and the id set m_completeDic. Init fills them from the server's
 * lists, and ReInit refills all but m_getDic. AcceptTask, ProgressUpdate, CompleteTask and
 * GiveUpTask then carry single tasks along, with IsCanGet deciding what may be taken. Daily tasks
 * for higher level bands wait in m_phasedDic until CheckByUpgrade releases them. Windows learn of
 * changes through broadcasts, while items, units and NPCs reach the book through the hooks set at
 * the end.
 */
#include "tasks/TaskManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "guild/CampManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskMsg.h"
#include "tasks/model/TaskTarget.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitHooks.h"

namespace {

// Id 0 is sent when the change belongs to no single task, as after ReInit and CheckByUpgrade.
void ListChange(std::int32_t id) {
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, id);
}

void Raise(TaskBroadcast key) {
    UITBE::instance().OnEvent(key);
}

// The update is skipped while there is no red-dot manager, so finishing a task does not create
// one.
void GuildRed() {
    if (RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::GuildTask);
}

// Such tasks are started from an item: IsCanGet refuses them, FillCanGet lists them nowhere, and
// CompleteTask does not record them as finished.
bool IsUseItem(const Task& task) {
    return task.useItemId() != 0;
}

std::vector<std::int32_t> Ids(const google::protobuf::RepeatedField<std::int32_t>& ids) {
    return {ids.begin(), ids.end()};
}

// The weapon-soul task counts only while the weapon souls are open.
std::shared_ptr<Task> CurrentWuHunTask(const TaskManager& book) {
    return TaskHooks::WeaponSoulsOpen()() ? book.m_currentWuHunTask : nullptr;
}

}  // namespace

// Each hook is a function-local static, built on the first call. A file that registers during
// start-up therefore gets a finished object whatever the order in which files are initialised.
Hooks::Hook<bool()>& TaskHooks::WeaponSoulsOpen() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<bool()>& TaskHooks::InGuild() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<void()>& TaskHooks::ReopenGuild() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& TaskHooks::ShowRewardTips() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void()>& TaskHooks::CloseItemTips() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<int()>& TaskHooks::TrialRound() {
    static Hooks::Hook<int()> hook;
    return hook;
}

// Stores pointers to the table's rows, not copies, so the rows must stay in place for as long as
// the manager uses the list.
TaskManager::TaskManager() {
    for (const auto& [id, row] : TaskDefManagerInstance::instance().data()) {
        (void)id;
        if (row.m_type == static_cast<int>(Task_Type::Feeder))
            mBranchTaskDefList.push_back(&row);
    }
}

std::vector<std::shared_ptr<Task>> TaskManager::ListOf(const TaskMap& map) {
    std::vector<std::shared_ptr<Task>> list;
    list.reserve(map.size());
    for (const auto& [id, task] : map) {
        (void)id;
        list.push_back(task);
    }
    return list;
}

// Orders by main type first, by the enum's number, and by task id within a type. Ids 205 and 101
// of one type give 1, so 101 comes first.
int TaskManager::Comparison(const Task& t0, const Task& t1) {
    if (t0.m_taskMainType == t1.m_taskMainType) {
        const std::int32_t a = t0.taskId();
        const std::int32_t b = t1.taskId();
        return a == b ? 0 : (a < b ? -1 : 1);
    }
    return static_cast<int>(t0.m_taskMainType) < static_cast<int>(t1.m_taskMainType) ? -1 : 1;
}

// Relies on TaskMap walking its entries in the order they were set: the map is emptied and filled
// again in sorted order. The list holds shared pointers, so the tasks survive the Clear.
void TaskManager::Sort(TaskMap& map) {
    std::vector<std::shared_ptr<Task>> list = ListOf(map);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return Comparison(*a, *b) < 0; });
    map.Clear();
    for (const auto& task : list)
        map.Set(task->taskId(), task);
}

// One finished front task is enough, not all of them: with {101, 102} and only 102 in
// m_completeDic the answer is true. An empty list or an id of 0 means nothing has to come first.
bool TaskManager::FrontTaskIsComplete(const std::shared_ptr<Task>& task) const {
    if (!task)
        return false;
    if (task->m_lastTaskId.empty())
        return true;
    for (std::int32_t id : task->m_lastTaskId)
        if (id == 0 || m_completeDic.contains(id))
            return true;
    return false;
}

// More than a test: on success it also sets the task's state to TaskCanGet, so call it only where
// the task may really be offered. Both level limits are inclusive and a maximum of 0 means no
// upper limit. With 20 to 30, levels 20 and 30 pass and 31 fails.
bool TaskManager::IsCanGet(const std::shared_ptr<Task>& task) const {
    if (!task || IsUseItem(*task))
        return false;
    const std::int32_t level = GameHelpers::level();
    if (level >= task->minLevelLimit() && (task->maxLevelLimit() == 0 || task->maxLevelLimit() >= level)) {
        if (!FrontTaskIsComplete(task))
            return false;
        task->SetTaskState(TaskState::TaskCanGet);
        return true;
    }
    // Reached only when the level is out of range, since an unfinished front task has already
    // returned above.
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog, Format("任务id={0},当前等级:{1}", task->taskId(), level));
    return false;
}

// m_completeDic must be up to date before this runs, because IsCanGet looks up the front tasks
// there. A repeated id keeps the first task placed for it. Only Init asks to skip the resident
// daily tasks.
void TaskManager::FillCanGet(const std::vector<std::int32_t>& ids, bool skipResident) {
    m_canGetDic.Clear();
    m_cannotGetDic.Clear();
    for (std::int32_t id : ids) {
        if (skipResident)
            if (const TaskDef* row = TaskDefManagerInstance::instance().GetDataByID(id);
                row && row->m_type == static_cast<int>(Task_Type::ResidentDaily))
                continue;
        std::shared_ptr<Task> task = Task::Build(id);
        if (IsCanGet(task)) {
            if (!m_canGetDic.ContainsKey(id))
                m_canGetDic.Set(id, task);
        } else if (!IsUseItem(*task) && !m_cannotGetDic.ContainsKey(id)) {
            m_cannotGetDic.Set(id, task);
        }
    }
    Sort(m_canGetDic);
}

// Takes daily tasks of higher level bands out of m_cannotGetDic. At level 22 the band is 2, so a
// task for levels 35 to 44 gets key 3 and is parked. A maximum of 0 gives key 0, so such a task is
// never parked. FillCanGet must have run first, as it fills the map read here.
void TaskManager::ParkDailyTasks() {
    m_phasedDic.clear();
    const std::int32_t band = GameHelpers::level() / 10;
    // Ids are collected first and removed after the walk, so the map is not changed while it is
    // being iterated.
    std::vector<std::int32_t> parked;
    for (const auto& [id, task] : m_cannotGetDic) {
        if (task->m_taskMainType != Task_Type::Daily)
            continue;
        const std::int32_t key = std::min(task->minLevelLimit(), task->maxLevelLimit()) / 10;
        if (key > band) {
            m_phasedDic[key].push_back(task);
            parked.push_back(id);
        }
    }
    for (std::int32_t id : parked)
        m_cannotGetDic.Remove(id);
}

// Rebuilds the whole book from the server's message without raising a broadcast. The finished ids
// go in first because FillCanGet depends on them.
void TaskManager::Init(const ProtoNetWorkMessage::gs2c_init_task_list& msg) {
    m_completeDic = std::set<std::int32_t>(msg.completed_list().begin(), msg.completed_list().end());
    FillCanGet(Ids(msg.can_accepted_list()), true);
    m_getDic.Clear();
    // Placed before the server's records, so a record with the same id is skipped and this
    // instance is kept.
    if (std::shared_ptr<Task> wuHun = CurrentWuHunTask(*this))
        m_getDic.Set(wuHun->taskId(), wuHun);
    for (const ProtoNetWorkMessage::accept_task& record : msg.accepted_list()) {
        const std::int32_t id = record.task_data_id();
        if (m_getDic.ContainsKey(id))
            continue;
        const TaskDef* row = TaskDefManagerInstance::instance().GetDataByID(id);
        std::shared_ptr<Task> task;
        if (row && row->m_type == static_cast<int>(Task_Type::ResidentDaily))
            task = Task::BuildResidentTask(id, 0, 0);
        else if (row && row->m_type == static_cast<int>(Task_Type::Daily))
            task = Task::BuildDailyTask(id, 10, TaskState::TaskGoing);
        else
            task = Task::Build(id);
        // Starting progress comes from different sources. Camp and level tasks read the player's
        // present camp and level, a talk task can be handed in at once, and the rest take the
        // count in the server's record.
        switch (task->m_taskType) {
            case Task_Detai_Type::JoinCamp:
                task->set_taskState(TaskState::TaskGoing);
                task->ProgressUpdate(CampManager::instance().m_campID, false);
                break;
            case Task_Detai_Type::Upgrade:
                task->set_taskState(TaskState::TaskGoing);
                task->ProgressUpdate(GameHelpers::level(), false);
                break;
            case Task_Detai_Type::Talk:
                task->set_taskState(TaskState::TaskCanComplete);
                break;
            default:
                task->set_taskState(TaskState::TaskGoing);
                task->ProgressUpdate(record.progress_list().cur_count(), false);
                break;
        }
        m_getDic.Set(id, task);
        // With several feeder tasks in the message, the last one read stays in m_BranchTask.
        if (task->m_taskMainType == Task_Type::Feeder)
            m_BranchTask = task;
    }
    Sort(m_getDic);
    ParkDailyTasks();
}

// Tasks under way are left alone: m_getDic is neither cleared nor sorted here.
void TaskManager::ReInit(const ProtoNetWorkMessage::gs2c_reset_task_list& msg) {
    m_completeDic = std::set<std::int32_t>(msg.completed_list().begin(), msg.completed_list().end());
    FillCanGet(Ids(msg.can_accepted_list()), false);
    ParkDailyTasks();
    ListChange(0);
}

// Works in a fixed order: level tasks progress, parked dailies are released, closed tasks are
// tested again, and outgrown ones are dropped. IsCanGet reads GameHelpers::level() and not the
// argument, so the player's level must already be the new one.
void TaskManager::CheckByUpgrade(std::int32_t level) {
    const auto started = std::chrono::steady_clock::now();
    for (const auto& task : getList())
        if (task->m_taskType == Task_Detai_Type::Upgrade)
            ProgressUpdate(task->taskId(), level);
    // Every band up to the new level is released: a jump over several bands must not strand the
    // daily tasks parked under the bands passed.
    const std::int32_t band = level / 10;
    // Needs m_phasedDic in ascending key order, since the loop stops at the first band above the
    // new one. At level 30 band 3 is released, but a task with a minimum of 35 then waits in
    // m_cannotGetDic until level 35.
    for (auto it = m_phasedDic.begin(); it != m_phasedDic.end() && it->first <= band;) {
        for (const auto& task : it->second)
            if (!m_cannotGetDic.ContainsKey(task->taskId()))
                m_cannotGetDic.Set(task->taskId(), task);
        it = m_phasedDic.erase(it);
    }
    // Tasks that have opened are gathered first and moved afterwards, because removing them during
    // the walk would change the map being iterated.
    std::vector<std::shared_ptr<Task>> opened;
    for (const auto& [id, task] : m_cannotGetDic) {
        (void)id;
        if (IsCanGet(task))
            opened.push_back(task);
    }
    for (const auto& task : opened) {
        m_cannotGetDic.Remove(task->taskId());
        if (!m_canGetDic.ContainsKey(task->taskId()))
            m_canGetDic.Set(task->taskId(), task);
    }
    // A maximum of 40 keeps the task at level 40 and drops it at 41. Daily tasks are exempt, and a
    // maximum of 0 is no limit. A dropped task is not put into m_cannotGetDic.
    std::vector<std::shared_ptr<Task>> dropped;
    for (const auto& [id, task] : m_canGetDic) {
        (void)id;
        if (!IsUseItem(*task) && task->m_taskMainType != Task_Type::Daily && task->maxLevelLimit() != 0 &&
            task->maxLevelLimit() < level)
            dropped.push_back(task);
    }
    for (const auto& task : dropped) {
        task->SetTaskState(TaskState::TaskCannotGet);
        m_canGetDic.Remove(task->taskId());
    }
    ListChange(0);
    if (DebugHelper::m_debug) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        DebugHelper::Log(DebugTypeEnum::OtherLog, "任务升级: " + std::to_string(m_cannotGetDic.size()) +
                                                      "    " + std::to_string(took.count()));
    }
}

void TaskManager::CampProgressUpdate(std::int32_t campId) {
    for (const auto& task : getList())
        if (task->m_taskType == Task_Detai_Type::JoinCamp)
            ProgressUpdate(task->taskId(), campId);
}

// Both kinds go through ProgressUpdate, so the broadcast and the completion effects follow from a
// bag change as from any other progress.
void TaskManager::UpgradeProgressGather(std::int32_t itemId) {
    if (itemId != m_GatherItemId)
        return;
    for (const auto& task : getList()) {
        if (task->m_taskType == Task_Detai_Type::GatherTask) {
            // A gather target recounts the bag for the item it is given.
            ProgressUpdate(task->taskId(), itemId);
        } else if (task->m_taskType == Task_Detai_Type::Mining) {
            // A mining target takes a count: the ore in the bag, not the ore's id.
            const auto* mining = dynamic_cast<const MiningTask*>(task->m_taskTarget.get());
            if (mining && mining->itemLanguageId == itemId) {
                const std::int64_t held =
                    GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(itemId);
                // The bag count is 64-bit and progress is 32-bit, so it is clamped before the
                // cast: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative
                // number.
                ProgressUpdate(task->taskId(), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                   held, 0, std::numeric_limits<std::int32_t>::max())));
            }
        }
    }
}

void TaskManager::SendAccept(const std::shared_ptr<Task>& task, std::int64_t npcUid, std::int32_t npcId,
                             std::int32_t isBind) {
    TaskMsg::instance().SendAcceptTaskMsg(task.get(), npcUid, npcId, isBind);
}

// Moves a task into m_getDic. The instance from m_canGetDic is used again when there is one, and
// the local shared pointer keeps it alive once it is removed from that map. Otherwise a new one is
// built from the id.
void TaskManager::AcceptTask(std::int32_t taskId) {
    std::shared_ptr<Task> task;
    if (const std::shared_ptr<Task>* held = m_canGetDic.Find(taskId))
        task = *held;
    else
        task = Task::Build(taskId);
    if (!IsUseItem(*task))
        m_canGetDic.Remove(taskId);
    m_guildAcceptSent.erase(taskId);
    task->Accept();
    // If the id is already under way, the instance in m_getDic stays and only an error is logged;
    // the broadcasts below are still sent.
    if (!m_getDic.ContainsKey(taskId)) {
        m_getDic.Set(taskId, task);
        Sort(m_getDic);
    } else if (DebugHelper::m_debugError) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              Format("任务id={0}({1})已经在进行中，不能重复领取", taskId, task->m_taskName));
    }
    // A talk task has nothing to count, so it can be handed in as soon as it is accepted, just as
    // Init sets it.
    if (task->m_taskType == Task_Detai_Type::Talk)
        task->SetTaskState(TaskState::TaskCanComplete);
    switch (task->m_taskMainType) {
        case Task_Type::Main:
            ListChange(taskId);
            break;
        case Task_Type::Guild:
            UITBE::instance().OnEvent(TaskBroadcast::GuildTaskOnAccept, task);
            break;
        default:
            ListChange(taskId);
            Raise(TaskBroadcast::AllowGetOrComplete);
            if (task->m_taskMainType == Task_Type::Feeder)
                m_BranchTask = task;
            break;
    }
}

// Does nothing for a task that is not under way. Progress tells listeners of the new number first,
// and the effect, sound and follow-up come only if the task is then complete.
void TaskManager::ProgressUpdate(std::int32_t taskId, std::int32_t progress) {
    const std::shared_ptr<Task>* held = m_getDic.Find(taskId);
    if (!held)
        return;
    // A copy of the shared pointer is taken because held points into the map, and a listener
    // called below may change that map.
    const std::shared_ptr<Task> task = *held;
    task->ProgressUpdate(progress, false);
    UITBE::instance().OnEvent(TaskBroadcast::TargetNumberChange, task);
    if (!task->m_isComplete)
        return;
    if (EffectManager::HasInstance())
        if (ParticleSystemBase* effect =
                EffectManager::instance().Play<ParticleSystemBase>(Define::EFFECT_FINISH_TASK, 1))
            effect->AutoRemoveActive();
    AudioPlayHelper::PlaySFX(4006);
    // This event makes TaskEquipButtonList close, since its shortcuts are no longer needed.
    if (task->m_taskMainType == Task_Type::Main && task->m_taskType == Task_Detai_Type::EquipCollection)
        Raise(TaskBroadcast::EquipTaskFinishClose);
    // Membership is tested now, but the guild window is reopened later by a timed task. That task
    // captures nothing and tests HasInstance, because the manager may be gone by the time it runs.
    if (task->m_taskMainType == Task_Type::Guild && TaskHooks::InGuild()()) {
        TimeTaskManager::instance().AddTask(
            [](const std::any&) {
                if (!TaskManager::HasInstance())
                    return;
                TaskManager::instance().IsFinishGuildTask = true;
                UIManager::instance().ClearState();
                UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false,
                                                                      [] { TaskHooks::ReopenGuild()(); });
            },
            1.0f);
    }
}

// Finishes a task in order: take it out of m_getDic, record it, open its follow-ups, then
// broadcast. The record must come before the follow-ups, since IsCanGet checks m_completeDic for
// their front tasks.
void TaskManager::CompleteTask(std::int32_t taskId) {
    const std::shared_ptr<Task>* held = m_getDic.Find(taskId);
    if (!held)
        return;
    const std::shared_ptr<Task> task = *held;
    const Task_Type kind = task->m_taskMainType;
    task->Completed();
    // A resident daily task stays in m_getDic after completion and opens no follow-up.
    if (kind == Task_Type::ResidentDaily) {
        Raise(TaskBroadcast::AllowGetOrComplete);
        return;
    }
    m_getDic.Remove(taskId);
    if (!IsUseItem(*task) && !m_completeDic.contains(taskId)) {
        // A daily task is recorded as finished only when m_dailyIdx is 10. At 4, for instance, its
        // id stays out of m_completeDic.
        if (kind != Task_Type::Daily) {
            m_completeDic.insert(taskId);
            if (kind == Task_Type::Feeder)
                m_BranchTask = nullptr;
        } else if (m_dailyIdx == 10) {
            m_completeDic.insert(taskId);
        }
    }
    // Ends as the last non-zero next task, whether or not it can be taken yet. It stays null when
    // there is none, which the broadcasts below use.
    std::shared_ptr<Task> followUp;
    for (std::int32_t next : task->m_nextTaskId) {
        if (next == 0)
            continue;
        std::shared_ptr<Task> nextTask;
        if (const std::shared_ptr<Task>* closed = m_cannotGetDic.Find(next))
            nextTask = *closed;
        else
            nextTask = Task::Build(next);
        if (IsCanGet(nextTask)) {
            m_cannotGetDic.Remove(next);
            if (!m_canGetDic.ContainsKey(next)) {
                m_canGetDic.Set(next, nextTask);
                Sort(m_canGetDic);
            }
            // Only a main task that follows a main task is accepted automatically. Without a
            // current NPC the request goes out with 0 for both ids.
            if (kind == Task_Type::Main && nextTask->m_taskMainType == Task_Type::Main) {
                // The next main task is taken at once, at the NPC being talked to.
                std::int64_t uid = 0;
                std::int32_t npc = 0;
                if (NpcManager::HasInstance())
                    if (NPCBase* current = NpcManager::instance().CurrentNpc.Get()) {
                        uid = current->Info().m_ID;
                        npc = current->Info().m_configID;
                    }
                SendAccept(nextTask, uid, npc, 0);
                UITBE::instance().OnEvent(TaskBroadcast::MainReceivePhoney, nextTask);
            }
        } else if (!m_cannotGetDic.ContainsKey(next)) {
            m_cannotGetDic.Set(next, nextTask);
        }
        followUp = nextTask;
    }
    // Guild tasks follow the order of m_GuildTaskList. With {501, 502, 503}, finishing 502 picks
    // 503, while finishing 503 keeps what the next ids gave. The first end test must come before
    // at + 1 is formed, as stepping past the end is undefined.
    if (kind == Task_Type::Guild) {
        const auto at = std::find(m_GuildTaskList.begin(), m_GuildTaskList.end(), taskId);
        if (at != m_GuildTaskList.end() && at + 1 != m_GuildTaskList.end())
            followUp = GetGuildTaskState(*(at + 1));
        if (followUp && IsCanGet(followUp)) {
            m_cannotGetDic.Remove(followUp->taskId());
            if (!m_canGetDic.ContainsKey(followUp->taskId())) {
                m_canGetDic.Set(followUp->taskId(), followUp);
                Sort(m_canGetDic);
            }
            if (followUp->m_taskMainType == Task_Type::Guild)
                IsAcceptGuildTask(followUp);
        }
    }
    // Taken after the guild step, because that step can still supply a follow-up when the next ids
    // gave none.
    const bool none = followUp == nullptr;
    switch (kind) {
        case Task_Type::Main:
            if (none)
                ListChange(0);
            Raise(TaskBroadcast::AllowGetOrComplete);
            break;
        case Task_Type::Order:
            ListChange(taskId);
            Raise(TaskBroadcast::AllowGetOrComplete);
            break;
        case Task_Type::Guild:
            ListChange(taskId);
            Raise(TaskBroadcast::GuildTaskOnFinish);
            break;
        case Task_Type::Daily:
            if (m_dailyIdx == 10) {
                ListChange(0);
                if (none)
                    ListChange(0);
                Raise(TaskBroadcast::AllowGetOrComplete);
                break;
            }
            // A daily task at any other m_dailyIdx is announced like the default kinds, with its
            // own id.
            [[fallthrough]];
        default:
            ListChange(taskId);
            if (none)
                ListChange(0);
            Raise(TaskBroadcast::AllowGetOrComplete);
            break;
    }
    GuildRed();
}

// The task returns to m_canGetDic only if its level range and front tasks still allow it, and
// IsCanGet then resets its state. The failure is tracked in either case.
void TaskManager::GiveUpTask(std::int32_t taskId) {
    const std::shared_ptr<Task>* held = m_getDic.Find(taskId);
    if (!held)
        return;
    const std::shared_ptr<Task> task = *held;
    task->GiveUp();
    m_getDic.Remove(taskId);
    if (!IsUseItem(*task) && !m_canGetDic.ContainsKey(taskId) && IsCanGet(task)) {
        m_canGetDic.Set(taskId, task);
        Sort(m_canGetDic);
    }
    TrackEM::instance().OnEvent(
        TrackEventEnum::TaskFailed, std::to_string(taskId), TrackGame::QuestStatus::track_fail,
        TrackGameSDKManager::GetTaskTypeString(static_cast<int>(task->m_taskMainType)));
}

// Tasks that can already be handed in are left out, since only the TaskGoing state passes.
std::vector<std::shared_ptr<Task>> TaskManager::GetListByType(Task_Detai_Type type) const {
    std::vector<std::shared_ptr<Task>> list;
    for (const auto& [id, task] : m_getDic) {
        (void)id;
        if (task->m_taskType == type && task->m_taskState == TaskState::TaskGoing)
            list.push_back(task);
    }
    return list;
}

// Appends to the caller's list without clearing it. Only TaskGoing and TaskCanGet select a map,
// and any other state adds nothing. Guild and daily tasks are among the types passed over.
void TaskManager::ParseTaskList(TaskState state, std::vector<std::shared_ptr<Task>>* tasklist) const {
    if (!tasklist)
        return;
    const TaskMap* map = state == TaskState::TaskGoing    ? &m_getDic
                         : state == TaskState::TaskCanGet ? &m_canGetDic
                                                          : nullptr;
    if (!map)
        return;
    for (const auto& [id, task] : *map) {
        (void)id;
        switch (task->m_taskMainType) {
            case Task_Type::Main:
            case Task_Type::Feeder:
            case Task_Type::Order:
            case Task_Type::Transmigration:
            case Task_Type::ResidentDaily:
                tasklist->push_back(task);
                break;
            default:
                break;
        }
    }
}

// All three lists are required: if one is null, nothing is added to the others either. Types other
// than these three are skipped.
void TaskManager::ParseTaskList(TaskState state, std::vector<std::shared_ptr<Task>>* main,
                                std::vector<std::shared_ptr<Task>>* feeder,
                                std::vector<std::shared_ptr<Task>>* daily) const {
    if (!main || !feeder || !daily)
        return;
    const TaskMap* map = state == TaskState::TaskGoing    ? &m_getDic
                         : state == TaskState::TaskCanGet ? &m_canGetDic
                                                          : nullptr;
    if (!map)
        return;
    for (const auto& [id, task] : *map) {
        (void)id;
        if (task->m_taskMainType == Task_Type::Main)
            main->push_back(task);
        else if (task->m_taskMainType == Task_Type::Feeder)
            feeder->push_back(task);
        else if (task->m_taskMainType == Task_Type::Daily)
            daily->push_back(task);
    }
}

// Each monster id is returned once, in the order first met, even when several tasks want the same
// monster.
std::vector<std::int32_t> TaskManager::GetTaskTargetMonster() const {
    std::vector<std::int32_t> ids;
    for (const auto& [key, task] : m_getDic) {
        (void)key;
        if (task->m_taskState != TaskState::TaskGoing)
            continue;
        for (std::int32_t id : task->KillMonsterIds())
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    }
    return ids;
}

// A task ready to hand in wins over one on offer, because m_getDic is searched first. Within a map
// the first match in its order decides, and 0 means neither was found. The HasInstance test keeps
// a mere query from creating the manager.
std::int32_t TaskManager::GetNpcState(std::int32_t npcId) {
    if (!HasInstance())
        return 0;
    const TaskManager& book = instance();
    for (const auto& [id, task] : book.m_getDic) {
        (void)id;
        if (task->endNpc() == npcId && task->m_taskState == TaskState::TaskCanComplete)
            return static_cast<int>(task->m_taskMainType == Task_Type::Daily ||
                                            task->m_taskMainType == Task_Type::Order
                                        ? NPC_State_Type::Daily_Completed
                                        : NPC_State_Type::MainFeeder_Completed);
    }
    for (const auto& [id, task] : book.m_canGetDic) {
        (void)id;
        if (task->startNpc() == npcId && task->m_taskState == TaskState::TaskCanGet)
            return static_cast<int>(task->m_taskMainType == Task_Type::Daily
                                        ? NPC_State_Type::Daily_CanReceived
                                        : NPC_State_Type::MainFeeder_CanReceived);
    }
    return 0;
}

// A lookup that can also write: it puts the current weapon-soul task into m_getDic if it is not
// there yet. A MultiKillTask is listed at its start NPC in any state, whereas other tasks under
// way appear only at their end NPC once they can be handed in.
std::vector<std::shared_ptr<Task>> TaskManager::GetTaskListByNpc(std::int32_t npcId) {
    std::vector<std::shared_ptr<Task>> list;
    for (const auto& [id, task] : m_getDic) {
        (void)id;
        if ((task->endNpc() == npcId && task->m_taskState == TaskState::TaskCanComplete) ||
            (task->m_taskType == Task_Detai_Type::MultiKillTask && task->startNpc() == npcId))
            list.push_back(task);
    }
    if (std::shared_ptr<Task> wuHun = CurrentWuHunTask(*this);
        wuHun && !m_getDic.ContainsKey(wuHun->taskId()))
        m_getDic.Set(wuHun->taskId(), wuHun);
    for (const auto& [id, task] : m_canGetDic) {
        (void)id;
        if (task->startNpc() == npcId)
            list.push_back(task);
    }
    return list;
}

// Returns the first unfinished Pick task whose target lists the id, or null. Tasks without a
// target are passed over before the cast.
std::shared_ptr<Task> TaskManager::IsExistYetTaskWithPick(std::int32_t id) const {
    for (const auto& [key, task] : m_getDic) {
        (void)key;
        if (task->m_taskType != Task_Detai_Type::Pick || !task->m_taskTarget ||
            task->m_taskTarget->isComplete())
            continue;
        const auto* pick = dynamic_cast<const Pick*>(task->m_taskTarget.get());
        if (pick && std::find(pick->ojectId().begin(), pick->ojectId().end(), id) != pick->ojectId().end())
            return task;
    }
    return nullptr;
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("TaskManager", [] { EnterGameSteps::Forget<TaskManager>(); });
}

ORRIN_REGISTER {
    ItemHooks::GatheredCountChanged().Set([](std::int32_t itemId) {
        TaskManager& tasks = TaskManager::instance();
        if (tasks.m_GatherItemId == itemId)
            tasks.UpgradeProgressGather(itemId);
    });
}

// A new level leads to AcceptBranchTask here; CheckByUpgrade is not called by this hook.
ORRIN_REGISTER {
    UnitHooks::LevelApplied().Set([] { TaskManager::instance().AcceptBranchTask(); });
    UnitHooks::OwnCampChanged().Set(
        [](std::int32_t camp) { TaskManager::instance().CampProgressUpdate(camp); });
}

// NpcHasTasks builds the full list through GetTaskListByNpc, so asking it can also add the
// weapon-soul task to m_getDic. NpcTaskState goes through the static GetNpcState and changes
// nothing.
ORRIN_REGISTER {
    UnitHooks::NpcTaskState().Set([](std::int32_t npcId) { return TaskManager::GetNpcState(npcId); });
    UnitHooks::NpcHasTasks().Set(
        [](std::int32_t npcId) { return !TaskManager::instance().GetTaskListByNpc(npcId).empty(); });
    UnitHooks::NpcGatherTask().Set([](std::int32_t npcId) -> std::optional<std::int32_t> {
        std::shared_ptr<Task> task = TaskManager::instance().IsExistYetTaskWithPick(npcId);
        if (!task)
            return std::nullopt;
        return task->taskId();
    });
}
