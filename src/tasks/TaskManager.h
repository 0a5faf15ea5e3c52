#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"
#include "tasks/Task.h"

namespace ProtoNetWorkMessage {
class gs2c_init_task_list;
class gs2c_wuhun_task_info;
}

// The tasks of the role in play; dropped at each role change. Only the finished tasks that
// unlock functions are here so far; the tasks subsystem completes it.
class TaskManager : public SingleInstance::SingleInstance<TaskManager> {
public:
    std::set<std::int32_t> m_finishedTasks;

    bool IsTaskFinished(std::int32_t taskId) const { return m_finishedTasks.contains(taskId); }
    // Accepts the task an item grants: the task id is the item's first parameter.
    void UseItemGetTask(const Item& item);

    // The state of each guild task of the chain, by task id (3: under way).
    std::map<std::int32_t, std::int32_t> m_guildTaskStates;
    // The player has a guild and one of its tasks is under way.
    bool GuildTaskCanShowRed() const;

    // The player's level as last reported by a level change.
    std::int32_t m_level = 0;
    // A level change: level-target tasks move on and the list is re-sorted by eligibility.
    void CheckByUpgrade(std::int32_t level);

    // The lists at world entry: completed ids, tasks to take (or not yet open) and tasks under way.
    void Init(const ProtoNetWorkMessage::gs2c_init_task_list& msg);
    bool IsCompleteTask(std::int32_t id) const { return m_finishedTasks.contains(id); }
    // The tasks shown in the tracker, under way first, then those to take, each in arrival order.
    std::vector<std::shared_ptr<Task>> TrackedTasks() const;

    std::vector<std::shared_ptr<Task>> m_acceptedTasks;
    std::vector<std::shared_ptr<Task>> m_canAcceptTasks;
    std::vector<std::shared_ptr<Task>> m_cannotAcceptTasks;
    // The daily task: done today, extra counts may be bought, the day's tasks are over.
    std::int32_t m_dailyIdx = 0;
    bool m_isCanBuyDailyTask = false;
    bool m_isEndDailyTask = false;

    // The accepted tasks.
    const std::vector<std::shared_ptr<Task>>& getList() const { return m_acceptedTasks; }
    // The tasks of an NPC: those under way it takes in, then those it gives, each in list order.
    std::vector<std::shared_ptr<Task>> GetTaskListByNpc(std::int32_t npcId) const;

    // Walks to and mines the nearest mine; false when there is none.
    bool GatherBlackIronOreTask() const;
    // The item the accepted gather tasks collect; 0 for none.
    std::int32_t m_GatherItemId = 0;
    // The gather and mining tasks under way move to the bag's count of the gather item.
    void UpgradeProgressGather(std::int32_t itemId);

    // The monster ids of the kill and multi-kill tasks under way, in task order.
    std::vector<std::int32_t> GetTaskTargetMonster() const;

    // An accepted gathering task not yet complete whose target is the object `id`, or null.
    std::shared_ptr<Task> IsExistYetTaskWithPick(std::int32_t id) const;
    // The current daily task, or null.
    std::shared_ptr<Task> m_currentDailyTask;

    // The task mark of an NPC (its config id): 1 or 3 a task to take there, 2 or 4 one to hand
    // in there, 0 none. The marks come with the task book's NPC tables; until then none.
    static std::int32_t GetNpcState(std::int32_t npcId) {
        (void)npcId;
        return 0;
    }

    // The weapon-soul tasks: the accepted ones by id, and the current one (null when none).
    std::map<std::int32_t, std::shared_ptr<Task>> m_getDic;
    std::shared_ptr<Task> m_currentWuHunTask;
    // Builds the current weapon-soul task of a task info; none for a finished one.
    std::shared_ptr<Task> GetWeaponSoulTask(const ProtoNetWorkMessage::gs2c_wuhun_task_info* info);
    void CompleteWuHunTask(std::int32_t taskId);
    // Starts the auto-run of an accepted weapon-soul task, unless it is a collection.
    void AutoProcressWuHunTask(std::int32_t taskId);
};
