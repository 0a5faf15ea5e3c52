#pragma once

#include "core/TimeTaskManager.h"
#include "platform/Object.h"

class MessageCharacterController;

// A frame timer that sets one flag of a unit state when it runs out, and wakes the unit's machine
// (a state waiting on its flag is not stepped until then). Its task is set up again in place for
// the next start and its callback holds only the timer's address, so that a state started over and
// over allocates nothing once it has run once. Cancelled at once by Cancel and by its destruction,
// even when the task is due later in the same step, so it never writes into a state that left or
// is gone; the unit is named by handle, so a unit gone by then is left alone.
class StateOverTimer {
public:
    StateOverTimer() = default;
    StateOverTimer(const StateOverTimer&) = delete;
    StateOverTimer& operator=(const StateOverTimer&) = delete;
    ~StateOverTimer() { Cancel(); }

    // Replaces a running start; `seconds` must be above 0 (the manager refuses others).
    void Start(bool* flag, float seconds);
    void Cancel();
    // The unit whose machine the end wakes; kept over starts.
    void WakeOnEnd(const MessageCharacterController* unit) noexcept;
    // The task of the last start while it runs, else null.
    TimeTaskManager::TaskPtr Running() const;

private:
    void End();

    TimeTaskManager::TaskPtr m_task;
    bool* m_flag = nullptr;
    Engine::detail::Handle m_wake;
    bool m_running = false;
};
