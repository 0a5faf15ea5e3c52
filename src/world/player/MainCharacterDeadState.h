#pragma once

#include "core/TimeTaskManager.h"

// The player's dead state. Only the pending revive-window timer is here so far; the player
// subsystem completes it.
class MainCharacterDeadState {
public:
    // Drops the revive-window timer, if one is pending.
    static void Clear() {
        if (s_reviveTask && TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(s_reviveTask);
        s_reviveTask.reset();
    }

    static inline TimeTaskManager::TaskPtr s_reviveTask;
};
