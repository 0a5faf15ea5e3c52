#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "items/model/Item.h"
#include "tasks/model/Task.h"

class TaskDef;
namespace ProtoNetWorkMessage {
class gs2c_init_task_list;
class gs2c_reset_task_list;
class gs2c_daily_task_info;
class gs2c_all_resident_task_info;
class gs2c_update_resident_task_info;
class gs2c_guild_task;
class gs2c_wuhun_task_info;
}  // namespace ProtoNetWorkMessage

// The task head mark over an NPC.
enum class NPC_State_Type : int {
    NPC_State_Type_Zero = 0,
    MainFeeder_CanReceived = 1,
    MainFeeder_Completed = 2,
    Daily_CanReceived = 3,
    Daily_Completed = 4,
};

// The player's task book: every task the client knows, by state, kept in step with the server's
// task messages and with the player's level, camp and bag. Dropped before every entry.
class TaskManager : public SingleInstance::SingleInstance<TaskManager> {
public:
    using TaskMap = OrderedMap<std::int32_t, std::shared_ptr<Task>>;

    TaskManager();

    // --- server lists and replies ---
    void Init(const ProtoNetWorkMessage::gs2c_init_task_list& msg);
    void ReInit(const ProtoNetWorkMessage::gs2c_reset_task_list& msg);
    void AcceptTask(std::int32_t taskId);
    void ProgressUpdate(std::int32_t taskId, std::int32_t progress);
    void CompleteTask(std::int32_t taskId);
    void GiveUpTask(std::int32_t taskId);
    void CheckByUpgrade(std::int32_t level);
    void CampProgressUpdate(std::int32_t campId);
    void UpgradeProgressGather(std::int32_t itemId);

    // --- resident, guild, daily, weapon-soul, branch and item tasks ---
    void InitResidentTask(const ProtoNetWorkMessage::gs2c_all_resident_task_info& msg);
    void UpdateResidentTask(const ProtoNetWorkMessage::gs2c_update_resident_task_info& msg);
    void InitGuildTask(const ProtoNetWorkMessage::gs2c_guild_task& msg);
    const std::vector<std::int32_t>& GetGuildTaskList() const { return m_GuildTaskList; }
    // The guild task of a listed id, as it stands; asking never accepts.
    std::shared_ptr<Task> GetGuildTaskState(std::int32_t task_id);
    // Sends the accept of a takeable guild task once; true for a guild task.
    bool IsAcceptGuildTask(const std::shared_ptr<Task>& task);
    bool GuildTaskCanShowRed();
    // The server refused an accept: a guild task waiting on it can be taken again.
    void AcceptRefused(std::int32_t taskId);
    std::string GetAcceptGuildTaskIndex(std::int32_t taskid) const;
    std::string Getguildtaskdoubile() const;
    void InitDailyTask(const ProtoNetWorkMessage::gs2c_daily_task_info& msg);
    std::shared_ptr<Task> GetDailyTask();
    std::string GetDailyTaskDes() const;
    void OneKeyFinish(const std::shared_ptr<Task>& task);
    void RequestDailyTaskInfo() const;
    std::shared_ptr<Task> GetWeaponSoulTask(const ProtoNetWorkMessage::gs2c_wuhun_task_info* info);
    void CompleteWuHunTask(std::int32_t taskId);
    void AutoProcressWuHunTask(std::int32_t taskId);
    void AcceptBranchTask();
    void UseItemGetTask(const Item& item);

    // --- queries ---
    std::vector<std::shared_ptr<Task>> getList() const { return ListOf(m_getDic); }
    std::vector<std::shared_ptr<Task>> getCanList() const { return ListOf(m_canGetDic); }
    std::vector<std::shared_ptr<Task>> cannotGetList() const { return ListOf(m_cannotGetDic); }
    std::vector<std::shared_ptr<Task>> GetListByType(Task_Detai_Type type) const;
    void ParseTaskList(TaskState state, std::vector<std::shared_ptr<Task>>* tasklist) const;
    void ParseTaskList(TaskState state, std::vector<std::shared_ptr<Task>>* main,
                       std::vector<std::shared_ptr<Task>>* feeder,
                       std::vector<std::shared_ptr<Task>>* daily) const;
    std::vector<std::int32_t> GetTaskTargetMonster() const;
    bool IsCompleteTask(std::int32_t id) const { return m_completeDic.contains(id); }
    bool IsTaskFinished(std::int32_t id) const { return IsCompleteTask(id); }
    // The head mark of an NPC, as the book gives it.
    static std::int32_t GetNpcState(std::int32_t npcId);
    std::vector<std::shared_ptr<Task>> GetTaskListByNpc(std::int32_t npcId);
    std::shared_ptr<Task> IsExistYetTaskWithPick(std::int32_t id) const;
    bool GatherBlackIronOreTask() const;

    bool IsCanGet(const std::shared_ptr<Task>& task) const;
    bool FrontTaskIsComplete(const std::shared_ptr<Task>& task) const;
    static void Sort(TaskMap& map);
    // Same main kind by id, else by main kind.
    static int Comparison(const Task& t0, const Task& t1);

    TaskMap m_cannotGetDic;
    TaskMap m_canGetDic;
    TaskMap m_getDic;
    std::set<std::int32_t> m_completeDic;
    std::map<std::int32_t, std::vector<std::shared_ptr<Task>>> m_phasedDic;
    std::vector<std::int32_t> m_GuildTaskList;
    bool IsFinishGuildTask = false;
    std::shared_ptr<Task> m_currentDailyTask;
    std::shared_ptr<Task> m_currentWuHunTask;
    std::int32_t m_dailyId = 0;
    std::int32_t m_dailyStar = 0;
    bool m_isCanBuyDailyTask = false;
    bool m_isEndDailyTask = false;
    std::int32_t m_isBuyDailyTaskCount = 0;
    std::int32_t m_dailyIdx = 0;
    std::int32_t m_dailyPay = 0;
    std::int32_t m_dailyExp = 0;
    std::map<std::int32_t, std::string> m_dailyTaskTarget;
    std::map<std::int32_t, std::string> m_dailyTaskAward;
    std::int32_t m_GatherItemId = 0;
    std::vector<const TaskDef*> mBranchTaskDefList;
    std::shared_ptr<Task> m_BranchTask;
    bool hasResidentTask = false;

private:
    static std::vector<std::shared_ptr<Task>> ListOf(const TaskMap& map);
    // The server's takeable ids, judged again by level and previous tasks.
    void FillCanGet(const std::vector<std::int32_t>& ids, bool skipResident);
    void ParkDailyTasks();
    void SendAccept(const std::shared_ptr<Task>& task, std::int64_t npcUid, std::int32_t npcId,
                    std::int32_t isBind);
    // Guild tasks whose accept went out; each is sent once.
    std::set<std::int32_t> m_guildAcceptSent;
};
