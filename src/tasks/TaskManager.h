#pragma once

#include <map>

#include <cstdint>
#include <set>

#include "core/SingleInstance.h"

// The tasks of the role in play; dropped at each role change. Only the finished tasks that
// unlock functions are here so far; the tasks subsystem completes it.
class TaskManager : public SingleInstance::SingleInstance<TaskManager> {
public:
    std::set<std::int32_t> m_finishedTasks;

    bool IsTaskFinished(std::int32_t taskId) const { return m_finishedTasks.contains(taskId); }

    // The state of each guild task of the chain, by task id (3: under way).
    std::map<std::int32_t, std::int32_t> m_guildTaskStates;
    // The player has a guild and one of its tasks is under way.
    bool GuildTaskCanShowRed() const;

    // The task mark of an NPC (its config id): 1 or 3 a task to take there, 2 or 4 one to hand
    // in there, 0 none. The player's task list is not held here yet, so no NPC has a mark.
    static std::int32_t GetNpcState(std::int32_t npcId) {
        (void)npcId;
        return 0;
    }
};
