#pragma once

#include <any>
#include <functional>

// One frame timer: calls m_fun(m_o) once per period until the total time is reached (a total of 0
// or less never ends), then calls the end action. Every whole period gathered in one step is called
// in that step. A callback's exception is logged to the engine's error log and the task goes on.
class TimeTask {
public:
    using TimeTaskFun = std::function<void(const std::any&)>;
    using Action = std::function<void()>;

    // A one-shot: the period is the total time.
    TimeTask(TimeTaskFun fun, float time, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, std::any o);
    TimeTask(TimeTaskFun fun, float time, float updateTime, Action over, std::any o);

    // Advances by `time` seconds; true when the task has finished. The period must be above 0.
    bool Update(float time);

    float GetPassTime() const { return m_time; }
    float GetRemainingTime() const { return m_tagTime - m_time; }
    float GetToGetherPer() const { return m_time / m_tagTime; }
    void ChangeTargetTime(float time) { m_tagTime = time; }
    // Drops the period callback; time still runs and the end action still comes.
    void NoUse() { m_fun = nullptr; }
    void Stop() { m_bIsStop = true; }
    void Work() { m_bIsStop = false; }
    // Sets a finished task up as a new one (a one-shot when the period equals the time), so that
    // it can be queued again without allocating.
    void Restart(TimeTaskFun fun, float time, float updateTime);

    // What every step reads comes first, in one cache line; the callbacks only when one fires.
    float m_time = 0;
    float m_tagTime = 0;
    float m_updateCount = 0;
    float m_updateTime = 0;
    bool m_bIsStop = false;
    // Bookkeeping of the manager: marked while a removal is being applied; set while the task is
    // in its lists (queued, running or waiting to leave).
    bool m_removing = false;
    bool m_queued = false;
    TimeTaskFun m_fun;
    std::any m_o;
    Action m_over;
};
