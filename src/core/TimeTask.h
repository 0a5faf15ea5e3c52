#pragma once

#include <any>
#include <cstdint>
#include <functional>

class TimeTaskManager;

// One frame timer: calls m_fun(m_o) once per period until the total time is reached (a total of 0
// or less never ends), then calls the end action. Every whole period gathered in one step is called
// in that step. A callback's exception is logged to the engine's error log and the task goes on.
//
// While the manager runs a task it steps it only in the steps where a period or the end falls due,
// and adds the time gathered since in one go: read the elapsed time through GetPassTime (or the
// other queries), which count that time, not through m_time.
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
    // The manager whose running list holds the task, and the task's place there (+ 1).
    TimeTaskManager* m_owner = nullptr;
    std::uint32_t m_slot = 0;
};
