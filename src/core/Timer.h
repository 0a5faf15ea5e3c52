#pragma once

#include <functional>
#include <memory>

#include "core/TimeTask.h"
#include "core/WrapInt.h"

// An owner of one frame timer whose cancel cannot fire late: once disabled (its end step ran, or
// Destroy), it never calls its actions again, even if its task is still stepped in the same frame.
// Destroying the Timer object destroys the timer.
class Timer {
public:
    using Action = std::function<void()>;
    static constexpr float kForever = 3.4028235e38f;

    // A one-shot of maxTime seconds; nothing at all unless maxTime > 0.
    Timer(float maxTime, Action endAction);
    // updateAction every updateTime seconds until maxTime; nothing unless both are above 0.
    Timer(float updateTime, float maxTime, Action updateAction, Action endAction);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void UpdateDevice();
    void EndDevice();
    void EndDevice(const std::any& o);
    void Destroy();

    bool m_enbled = false;
    std::shared_ptr<TimeTask> m_timer;
    float m_updateTime = 0;
    float m_maxTime = 0;
    Action m_updateAction;
    Action m_endAction;
};

// A stopwatch and countdown on game time.
class TimeCounter {
public:
    TimeCounter();
    explicit TimeCounter(float endtime);

    float GetPassTime() const;
    // Time left of the countdown; negative once overrun.
    float GetEndTime() const;
    void AddStartTime(float time) { m_startTime += time; }
    void ResetCounter();

    float m_startTime = 0;
    float m_endTime = 0;
};

class Counter {
public:
    Counter() = default;
    explicit Counter(int number) : m_number(number) {}

    int number() const { return m_number; }
    int Add(int n) { return m_number = WrapAdd(m_number, n); }
    int sub(int n) { return m_number = WrapSub(m_number, n); }
    // The sum of the two values, not a counter.
    friend int operator+(const Counter& a, const Counter& b) { return a.m_number + b.m_number; }

    int m_number = 0;
};
