#pragma once

#include "core/SingleInstance.h"
#include "world/auto/AutoPick.h"

// The task automation. Only its stop is here so far; the auto-play subsystem completes it.
class TaskAutoProcess : public SingleInstance::SingleInstance<TaskAutoProcess> {
public:
    bool m_isRunning = false;

    void Stop() {
        m_isRunning = false;
        AutoPick::instance().Stop();
    }
};
