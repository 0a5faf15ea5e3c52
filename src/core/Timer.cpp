/*
 * Ties tasks of the shared TimeTaskManager to stored actions. Each constructor queues a task whose
 * callbacks capture this, and the manager's steps come back through UpdateDevice and EndDevice,
 * which pass the call on only while m_enbled holds. Destroy asks for the task's removal and clears
 * that flag. TimeCounter uses no task: it subtracts a stored start from the engine's clock
 * whenever asked.
 */
#include "core/Timer.h"

#include "core/TimeTaskManager.h"
#include "platform/Time.h"

Timer::Timer(float maxTime, Action endAction) {
    // The negated comparison turns NaN away as well as 0 and below; m_timer then stays null and
    // the object disabled.
    if (!(maxTime > 0))
        return;
    m_maxTime = maxTime;
    m_timer = TimeTaskManager::instance().AddTask([this](const std::any& o) { EndDevice(o); }, maxTime);
    m_endAction = std::move(endAction);
    m_enbled = m_timer != nullptr;
}

Timer::Timer(float updateTime, float maxTime, Action updateAction, Action endAction) {
    if (!(updateTime > 0) || !(maxTime > 0))
        return;
    m_updateTime = updateTime;
    m_maxTime = maxTime;
    m_timer = TimeTaskManager::instance().AddTask([this](const std::any&) { UpdateDevice(); }, maxTime,
                                                  updateTime, [this] { EndDevice(); }, {});
    m_updateAction = std::move(updateAction);
    m_endAction = std::move(endAction);
    m_enbled = m_timer != nullptr;
}

Timer::~Timer() {
    Destroy();
    // The task may wait in the list until the next step: it must not call into this object.
    if (m_timer) {
        m_timer->NoUse();
        m_timer->m_over = nullptr;
    }
}

void Timer::UpdateDevice() {
    if (m_enbled && m_updateAction)
        m_updateAction();
}

void Timer::EndDevice() {
    if (m_enbled && m_endAction)
        m_endAction();
    m_enbled = false;
}

void Timer::EndDevice(const std::any&) {
    EndDevice();
}

void Timer::Destroy() {
    if (!m_enbled)
        return;
    TimeTaskManager::instance().RemoveTask(m_timer);
    m_enbled = false;
}

TimeCounter::TimeCounter() : m_startTime(Engine::Time::time()) {}

TimeCounter::TimeCounter(float endtime) : m_startTime(Engine::Time::time()), m_endTime(endtime) {}

float TimeCounter::GetPassTime() const {
    return Engine::Time::time() - m_startTime;
}

float TimeCounter::GetEndTime() const {
    // With an end time of 10 started at 5, a clock of 12 gives 10 - 7 = 3 left.
    return m_endTime - (Engine::Time::time() - m_startTime);
}

void TimeCounter::ResetCounter() {
    m_startTime = Engine::Time::time();
}
