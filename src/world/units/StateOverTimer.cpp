#include "world/units/StateOverTimer.h"

#include "world/units/MessageCharacterController.h"

void StateOverTimer::WakeOnEnd(const MessageCharacterController* unit) noexcept {
    m_wake = unit ? unit->handle() : Engine::detail::Handle{};
}

void StateOverTimer::End() {
    *m_flag = true;
    // The handle was a unit's: a live object under it is that unit.
    if (Engine::Object* unit = Engine::detail::Handles::Resolve(m_wake))
        static_cast<MessageCharacterController*>(unit)->m_machine.Wake();
}

void StateOverTimer::Start(bool* flag, float seconds) {
    Cancel();
    m_flag = flag;
    TimeTask::TimeTaskFun fun = [this](const std::any&) { End(); };
    TimeTaskManager& timers = TimeTaskManager::instance();
    // A task still in the manager's lists (cancelled in this step) cannot be queued again yet.
    if (m_task && !m_task->m_queued) {
        m_task->Restart(std::move(fun), seconds, seconds);
        m_running = timers.AddTask(m_task);
        return;
    }
    m_task = timers.AddTask(std::move(fun), seconds);
    m_running = m_task != nullptr;
}

void StateOverTimer::Cancel() {
    if (!m_running)
        return;
    m_running = false;
    // Silenced first: the manager may still step the task in this frame.
    m_task->NoUse();
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_task);
}

TimeTaskManager::TaskPtr StateOverTimer::Running() const {
    return m_running && m_task->m_queued ? m_task : nullptr;
}
