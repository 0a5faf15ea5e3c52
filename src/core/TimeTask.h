#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>

class TimeTaskManager;

// One frame timer: calls m_fun(m_o) once per period until the total time is reached (a total of 0
// or less never ends), then calls the end action. Every whole period gathered in one step is called
// in that step. A callback's exception is logged to the engine's error log and the task goes on.
//
// While the manager runs a task it steps it only in the steps where a period or the end falls due
// (or, one due within a few steps, in a step where many are due), and adds the time gathered since
// in one go: read the elapsed time through GetPassTime (or the other queries), which count that
// time, not through m_time.
class TimeTask {
public:
    using TimeTaskFun = std::function<void(const std::any&)>;
    using Action = std::function<void()>;

    // A one-shot: the period is the total time.
    TimeTask(TimeTaskFun fun, float time, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, Action over, std::any o);
    // The manager keeps its own record of where each running task stands.
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    // Advances by `time` seconds; true when the task has finished. The period must be above 0.
    bool Update(float time);

    float GetPassTime() const;
    float GetRemainingTime() const { return m_tagTime - GetPassTime(); }
    float GetToGetherPer() const { return GetPassTime() / m_tagTime; }
    void ChangeTargetTime(float time);
    // Drops the period callback; time still runs and the end action still comes.
    void NoUse() { m_fun = nullptr; }
    void Stop();
    void Work();
    // Sets a finished task up as a new one (a one-shot when the period equals the time), so that
    // it can be queued again without allocating.
    void Restart(TimeTaskFun fun, float time, float updateTime);

    float m_time = 0;
    float m_tagTime = 0;
    float m_updateCount = 0;
    float m_updateTime = 0;
    bool m_bIsStop = false;
    // Bookkeeping of the manager: set while the task is in its lists (queued, running or waiting
    // to leave).
    bool m_queued = false;
    TimeTaskFun m_fun;
    std::any m_o;
    Action m_over;

private:
    friend class TimeTaskManager;
    // Update for the manager: the time to the next period or the end, counted from the values the
    // step leaves (so not read back from memory just written), or below 0 when finished. Inline, as
    // a step of many due tasks is mostly this.
    double Advance(float time);
    // Logs the exception being handled after `what`.
    [[gnu::cold]] static void LogFailure(const char* what);
    // The manager whose running list holds the task, and the task's place there (+ 1).
    TimeTaskManager* m_owner = nullptr;
    std::uint32_t m_slot = 0;
};

[[gnu::always_inline]] inline double TimeTask::Advance(float time) {
    if (m_bIsStop)
        return 0;
    m_time += time;
    m_updateCount += time;
    // A period that is not positive would never leave this loop; the manager refuses such tasks.
    if (m_updateTime > 0 && m_updateCount >= m_updateTime) {
        do {
            if (m_fun) {
                try {
                    m_fun(m_o);
                } catch (...) {
                    LogFailure("Time Run Error : ");
                }
            }
            m_updateCount -= m_updateTime;
        } while (m_updateCount >= m_updateTime);
    }
    if (m_time >= m_tagTime && m_tagTime > 0) {
        if (m_over) {
            try {
                m_over();
            } catch (...) {
                LogFailure("Time RunOver Error : ");
            }
        }
        return -1;
    }
    double rest = static_cast<double>(m_updateTime) - static_cast<double>(m_updateCount);
    if (m_tagTime > 0)
        rest = std::min(rest, static_cast<double>(m_tagTime) - static_cast<double>(m_time));
    return rest;
}
