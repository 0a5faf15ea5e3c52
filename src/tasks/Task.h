#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tasks/TaskAutoRoute.h"

class TaskDef;
class WeaponSoulTaskDef;

enum class Task_Type : int {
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

// What a task's target asks; it selects how the row's target text is read.
enum class Task_Detai_Type : int {
    None = 0,
    Talk = 1,
    Kill = 2,
    Collection = 3,
    Pick = 4,
    JoinCamp = 5,
    Upgrade = 6,
    LearnVoluntarySkill = 8,
    StrengthenEquipment = 9,
    ScenarioCopy = 10,
    RefineEquipment = 11,
    Arena = 12,
    SyntheticGem = 13,
    MosaicGem = 14,
    LearnPassiveSkill = 15,
    TrainingWing = 17,
    ExpCopy = 18,
    Dreamland = 20,
    ClimbTheTower = 23,
    GatherTask = 24,
    OrdealTask = 25,
    Mining = 26,
    CarriageTask = 27,
    EquipCollection = 28,
    MultiKillTask = 29,
    NewZhiXian = 30,
};

enum class TaskState : int {
    TaskYetComplete = 0,
    TaskCannotGet = 1,
    TaskCanGet = 2,
    TaskGoing = 3,
    TaskCanComplete = 4
};

// A task's target: the count reached and the count needed. The row's target text is
// "<target id>,<count needed>" for counted kinds.
class TaskTarget {
public:
    std::int32_t m_targetId = 0;
    std::int32_t m_need = 0;
    std::int32_t m_cur = 0;

    // The monsters of a kill or multi-kill target.
    std::vector<std::int32_t> MonsterIdlist;

    std::int32_t Count() const { return m_need; }
    bool IsDone() const { return m_cur >= m_need; }
    // The target description of a kind-30 task: the target parts joined as they stand.
    std::string TaskDes(const std::vector<std::string>& parts) const;
};

// One task of the role in play; its state comes from the list its id arrived in.
class Task {
public:
    // A task of a row, or none when the id has no row.
    static std::shared_ptr<Task> Create(std::int32_t id);

    // The language text naming the target kind.
    std::string GetDetalTypeDes() const;
    // "[09e127]({0}/{1})" when done, else "[09e127]([d71212]{0}[-]/{1})".
    std::string GetProgress() const;
    // The target monsters of a kill or multi-kill task; null for any other kind.
    const std::vector<std::int32_t>* KillMonsterIds() const {
        if (m_taskTarget && (taskType == Task_Detai_Type::Kill || taskType == Task_Detai_Type::MultiKillTask))
            return &m_taskTarget->MonsterIdlist;
        return nullptr;
    }
    // Starts the task's automatic routing by its state.
    void Process();
    // The weapon-soul target's progress; the task can be completed once it is done.
    void ProgressWuHunUpdate(std::int32_t progress);
    // The count reached on the target; the task can be completed when it is met.
    void SetProgress(std::int32_t count);

    std::int32_t taskId = 0;
    std::string taskName;
    std::string taskDescription;
    Task_Type taskMainType = Task_Type::None;
    Task_Detai_Type taskType = Task_Detai_Type::None;
    TaskState taskState = TaskState::TaskCannotGet;
    std::int32_t SimpleDes = 0;
    const TaskDef* def = nullptr;
    std::optional<TaskTarget> m_taskTarget;
    bool isWeaponSoul = false;
    // The weapon-soul row of a weapon-soul task.
    const WeaponSoulTaskDef* m_weapon_td = nullptr;
    // Where the task is handed in, and to whom.
    TaskPath complete;
    std::int32_t endNpc = 0;
    bool isComplete = false;
    bool canTrans = false;
    bool isCanProcressZhiXian = false;
    bool m_canPop = false;
    std::int32_t FinishCount = 0;
    std::int32_t MaxCount = 0;

    // The id of the task last run through Process.
    inline static std::int32_t s_processed = 0;
    // The task remembered for the routing that resumes after a map change.
    inline static std::shared_ptr<Task> g_data;
};
