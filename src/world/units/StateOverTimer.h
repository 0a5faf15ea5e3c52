#pragma once

#include "core/TimeTaskManager.h"

// A frame timer that sets one flag of a unit state when it runs out. Its task is set up again in
// place for the next start and its callback holds only the flag's address, so that a state started
// over and over allocates nothing once it has run once. Cancelled at once by Cancel and by its
// destruction, even when the task is due later in the same step, so it never writes into a state
// that left or is gone.
class StateOverTimer {
public:
    StateOverTimer() = default;
    StateOverTimer(const StateOverTimer&) = delete;
    StateOverTimer& operator=(const StateOverTimer&) = delete;
    ~StateOverTimer() { Cancel(); }

    // Replaces a running start; `seconds` must be above 0 (the manager refuses others).
    void Start(bool* flag, float seconds);
    void Cancel();
    // The task of the last start while it runs, else null.
    TimeTaskManager::TaskPtr Running() const;

private:
    TimeTaskManager::TaskPtr m_task;
    bool m_running = false;
};
