#pragma once

#include <cstdint>
#include <memory>
#include <vector>

enum class Task_Detai_Type : int { Kill = 2, MultiKillTask = 29 };

enum class TaskState : int { TaskGoing = 3, TaskCanComplete = 4 };

// What a task asks for; the kill kinds name their monsters.
class TaskTarget {
public:
    virtual ~TaskTarget() = default;
};

class KillMonster : public TaskTarget {
public:
    std::vector<std::int32_t> MonsterIdlist;
};

class MultiKillTask : public TaskTarget {
public:
    std::vector<std::int32_t> MonsterIdlist;
};

// An accepted task, as far as the attack order reads it; the tasks subsystem completes it.
class Task {
public:
    std::int32_t taskId = 0;
    TaskState taskState = TaskState::TaskGoing;
    Task_Detai_Type taskType{};
    std::shared_ptr<TaskTarget> m_taskTarget;

    // The target monsters of a kill or multi-kill task; empty for any other kind.
    const std::vector<std::int32_t>* KillMonsterIds() const {
        if (taskType == Task_Detai_Type::Kill)
            if (const auto* kill = dynamic_cast<const KillMonster*>(m_taskTarget.get()))
                return &kill->MonsterIdlist;
        if (taskType == Task_Detai_Type::MultiKillTask)
            if (const auto* multi = dynamic_cast<const MultiKillTask*>(m_taskTarget.get()))
                return &multi->MonsterIdlist;
        return nullptr;
    }
};
