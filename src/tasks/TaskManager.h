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

    // The player's level as last reported by a level change.
    std::int32_t m_level = 0;
    // A level change: level-target tasks move on and the list is re-sorted by eligibility.
    void CheckByUpgrade(std::int32_t level);
};
