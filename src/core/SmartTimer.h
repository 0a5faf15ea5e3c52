#pragma once

#include <any>
#include <memory>

#include "core/Callback.h"
#include "core/ObjectPoolUtility.h"
#include "core/SingleInstance.h"

enum class TimeEventType : int {
    Time = 0,             // game time, which follows the engine's time scale
    IngoreTimeScale = 1,  // real time since start
    RealServerTime = 2,   // real time, the due time moved by the timer's server time difference
};

// A scheduled event: chain the callbacks on it before the timer's next step (an event without
// any completes at once). It goes back to the pool the moment it completes, so it must not be used
// after that.
class TimeEvent {
public:
    using EventCallback = OrrinCommon::Callback<TimeEvent*>;
    using EmptyCallback = OrrinCommon::Callback<>;

    TimeEvent* Init(float callTime, int eventGlobalID, TimeEventType timeType);
    TimeEvent* SetIntervalTime(float intervalCallTime, EventCallback onUpdate);
    TimeEvent* OnUpdate(EventCallback callback);
    TimeEvent* OnUpdate(EmptyCallback callback);
    TimeEvent* OnComplete(EventCallback callback);
    TimeEvent* OnComplete(EmptyCallback callback);
    // Triggers now, then as the interval says.
    TimeEvent* Start();
    // True when finished.
    bool Execute();
    // Resets every other live event that shares a callback with this one.
    TimeEvent* Single();
    TimeEvent* Delay() { return Single(); }
    // True when a callback set in both events is the same in both; fields left empty match nothing.
    bool CallbackEqual(const TimeEvent& targetTimeEvent) const;
    TimeEvent* SetPause(bool) { return this; }
    void Reset();

    int surplusTimeRound() const;
    int elapsedTimeRound() const;
    float currentTime() const;

    float elapsedTime = 0;
    float surplusTime = 0;
    std::any msgObj;
    int id = 0;

    float mStartTime = 0;
    float mEndTime = 0;
    float mNextTriggerTime = 0;
    float mUpdateIntervalTime = 0;
    bool mIngoreTimeScale = false;
    bool mHasEventCallback = false;
    TimeEventType mTimeEventType = TimeEventType::Time;
    EventCallback mOnCompleteCallback;
    EventCallback mOnUpdateCallback;
    EmptyCallback mOnEmptyCompleteCallback;
    EmptyCallback mOnEmptyUpdateCallback;
};

// Executes the due scheduled events each frame, in scheduling order; callbacks are not guarded.
class SmartTimer : public SingleInstance::ComponentSingleInstanceDontDestroy<SmartTimer> {
public:
    // callTime is a delay in seconds, or with useTimestamp an absolute time in Unix seconds.
    TimeEvent* Schedule(double callTime, bool useTimestamp, std::any msg, TimeEventType timeEventType);
    TimeEvent* Subscribe(double callTimeFromNow, bool useTimestamp, TimeEventType eventType);
    void SingleSet(const TimeEvent* timeEvent);

    float serverTimeDiff() const { return m_serverTimeDiff; }
    void set_serverTimeDiff(float diff) { m_serverTimeDiff = diff; }
    std::size_t LiveCount() { return mTimeMonitors.usingObjects().size(); }

    Utility::ObjectPoolUtility<TimeEvent> mTimeMonitors;
    int mEventId = 0;

protected:
    void OnUpdate() override;

private:
    float m_serverTimeDiff = 0;
};
