#pragma once

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"

// Auto gathering. Only its stop is here so far; the auto-play subsystem completes it.
class AutoPick : public SingleInstance::SingleInstance<AutoPick> {
public:
    bool IsRunning() const { return m_gatherTask != nullptr; }
    void Stop() {
        if (!m_gatherTask)
            return;
        if (TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(m_gatherTask);
        m_gatherTask.reset();
    }

    // The gathering's progress timer while it runs.
    TimeTaskManager::TaskPtr m_gatherTask;
};
