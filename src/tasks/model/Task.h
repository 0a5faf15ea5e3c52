#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "tasks/model/TaskAward.h"
#include "tasks/model/TaskPath.h"
#include "tasks/model/TaskTarget.h"

class TaskDef;
class WeaponSoulTaskDef;
class Daily_taskDef;
enum class eCarriageState : int;

enum class Task_Type : int {
    Task_Type_Zero = 0,
    None = 0,
    Main = 1,
    Feeder = 2,
    Daily = 3,
    Guild = 4,
    Order = 5,
    Transmigration = 6,
    Carriage = 7,
    ResidentDaily = 8,
    WeaponSoul = 9,
};

enum class TaskState : int {
    TaskYetComplete = 0,
    TaskCannotGet = 1,
    TaskCanGet = 2,
    TaskGoing = 3,
    TaskCanComplete = 4
};

// One quest as the client sees it: built from the task tables when the task book learns of it,
// moved between states by the server's task messages. Windows read it; only the book changes it.
class Task : public std::enable_shared_from_this<Task> {
public:
    // The fixed id of the escort line.
    static constexpr std::int32_t kCarriageTaskId = 789846513;

    Task();
    // The escort line of the tracker, by the escort state.
    explicit Task(eCarriageState state);
    ~Task();

    static std::shared_ptr<Task> Build(std::int32_t taskId);
    static std::shared_ptr<Task> BuildResidentTask(std::int32_t taskId, std::int32_t finishCount,
                                                   std::int32_t maxCount);
    static std::shared_ptr<Task> BulidWeaponSoulTask(std::int32_t taskId, std::int32_t finishCount,
                                                     std::int32_t maxCount);
    // The daily target and reward are read for `star`; the per-star texts go to the task book.
    static std::shared_ptr<Task> BuildDailyTask(std::int32_t taskId, std::int32_t star, TaskState state);

    std::int32_t taskId() const;
    std::int32_t SimpleDes() const;
    const std::string& taskName() const { return m_taskName; }
    Task_Type taskMainType() const { return m_taskMainType; }
    Task_Detai_Type taskType() const { return m_taskType; }
    const std::string& taskDescription() const { return m_taskDescription; }
    TaskState taskState() const { return m_taskState; }
    // Stores the state only; SetTaskState also refreshes the NPC marks.
    void set_taskState(TaskState state) { m_taskState = state; }
    const std::vector<std::int32_t>& lastTaskId() const { return m_lastTaskId; }
    const std::vector<std::int32_t>& nextTaskId() const { return m_nextTaskId; }
    std::int32_t useItemId() const;
    std::int32_t minLevelLimit() const;
    std::int32_t maxLevelLimit() const;
    std::int32_t completeLevelLimit() const;
    std::int32_t startNpc() const;
    std::int32_t endNpc() const;
    const std::vector<std::string>& startNpcTalk() const { return m_startNpcTalk; }
    const std::vector<std::string>& endNpcTalk() const { return m_endNpcTalk; }
    std::int32_t rewardExp() const;
    std::int32_t rewardGold() const;
    const std::optional<TaskPath>& receive() const { return m_receive; }
    const std::optional<TaskPath>& complete() const { return m_complete; }
    const std::optional<TaskPath>& target() const { return m_target; }
    bool isComplete() const { return m_isComplete; }
    const TaskDef* def() const { return m_td; }
    bool guide() const;
    bool IsOnKeyFinish() const { return isOnKeyFinish; }
    void set_IsOnKeyFinish(bool on) { isOnKeyFinish = on; }
    // The daily task's target text: kept here, the shared row stays as the table has it.
    std::string targetText() const;

    void SetTaskState(TaskState state);
    void UpdateResident(std::int32_t finishCount, std::int32_t maxCount);
    void Accept();
    void ProgressUpdate(std::int32_t progress, bool remind);
    void ProgressWuHunUpdate(std::int32_t progress);
    void GiveUp();
    void Completed();
    void Reset();
    static bool CheckIsInWorldBossList(std::int32_t bossId);

    // The auto-go by state; Keep resumes it after a teleport or a map change made for it.
    void Process();
    static void Keep();

    std::string GetProgress() const;
    // Colours as 8-bit RGB.
    std::uint32_t GetProgressColor() const;
    std::string GetSignin() const;
    std::uint32_t GetSigninColor() const;
    bool GetFinishSpShowOff() const { return m_taskState == TaskState::TaskYetComplete; }
    std::string GetTaskTitleBg() const;
    std::int32_t GetGuildDevote() const;
    std::int32_t GetGuildFund() const;
    std::string GetDetalTypeDes() const;

    // The monsters of a kill or multi-kill target; empty for any other kind.
    std::vector<std::int32_t> KillMonsterIds() const;

    const TaskDef* m_td = nullptr;
    const WeaponSoulTaskDef* m_weapon_td = nullptr;
    bool canTrans = false;
    std::string m_taskName;
    bool isWeaponSoul = false;
    bool isCanProcressZhiXian = false;
    Task_Type m_taskMainType = Task_Type::None;
    Task_Detai_Type m_taskType = Task_Detai_Type::None;
    std::string m_taskDescription;
    TaskState m_taskState = TaskState::TaskCannotGet;
    std::vector<std::int32_t> m_lastTaskId;
    std::vector<std::int32_t> m_nextTaskId;
    std::vector<std::string> m_startNpcTalk{std::string()};
    std::vector<std::string> m_endNpcTalk{std::string()};
    std::unique_ptr<TaskTarget> m_taskTarget;
    std::vector<TaskAward> m_taskReward;
    std::optional<TaskPath> m_receive;
    std::optional<TaskPath> m_complete;
    std::optional<TaskPath> m_target;
    std::optional<TaskPath> m_continuePath;
    bool m_isComplete = false;
    bool m_canPop = false;
    const Daily_taskDef* m_DailyTaskDef = nullptr;
    std::int32_t FinishCount = 0;
    std::int32_t MaxCount = 0;
    bool isOnKeyFinish = false;
    std::int32_t npcId = 0;

    // A row kept by the task itself, for a task the table lacks.
    void OwnRow(const TaskDef& row);

    // The task last given to Process, and its id (kept after Keep forgets the task).
    inline static std::shared_ptr<Task> g_data;
    inline static std::int32_t s_processed = 0;
    // The pending resume after a teleport made for a task.
    inline static std::unique_ptr<Timer> m_taskKeepTime;

private:
    // Name, kinds, description, ids and talk of a table row.
    void ReadRow(bool withIds);
    void BuildWays();
    void StateChangeFromTarget(bool fallBackOnly);
    std::shared_ptr<Task> Self() { return weak_from_this().lock(); }

    // The row of a task whose id has none (and of the escort line); rows are the table's otherwise.
    std::unique_ptr<TaskDef> m_ownRow;
    std::unique_ptr<WeaponSoulTaskDef> m_ownWeaponRow;
    std::string m_dailyTarget;
    bool m_isDaily = false;
};
