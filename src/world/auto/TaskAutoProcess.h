#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "tasks/Task.h"
#include "world/auto/AutoPick.h"

// The task automation. Only its stop is here so far; the auto-play subsystem completes it.
class TaskAutoProcess : public SingleInstance::SingleInstance<TaskAutoProcess> {
public:
    bool m_isRunning = false;
    // The task being run; the attack order puts its target monsters first.
    std::shared_ptr<Task> m_task;
    const Task* AutoTask() const { return m_task.get(); }
    void set_AutoTask(std::shared_ptr<Task> task) { m_task = std::move(task); }

    void Stop() {
        m_isRunning = false;
        AutoPick::instance().Stop();
    }
};
