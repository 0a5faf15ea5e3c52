/*
 * Runs delayed and repeating callbacks from pooled events. Schedule turns a delay or a timestamp
 * into start, end and next-trigger times on the event's own clock, and the caller then chains
 * callbacks on the returned event. Each OnUpdate of the timer executes the events in use, and
 * those that report themselves finished are reset and go back to the pool.
 */
#include "core/SmartTimer.h"

#include <algorithm>
#include <cmath>

#include "core/GameServices.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"

ORRIN_CLASS(SmartTimer, "SmartTimer");

namespace {

// Halves to the even neighbour.
int RoundEven(float v) {
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

float TimeEvent::currentTime() const {
    // Both other types read real time; RealServerTime differs only by the offset Schedule adds to
    // the delay.
    return mTimeEventType == TimeEventType::Time ? Engine::Time::time() : Engine::Time::realTime();
}

TimeEvent* TimeEvent::Init(float callTime, int eventGlobalID, TimeEventType timeType) {
    // Set before currentTime(), which picks its clock by this field.
    mTimeEventType = timeType;
    const float now = currentTime();
    mStartTime = now;
    // With no interval the first trigger is the end itself: at 100 with a delay of 5, both become
    // 105.
    mEndTime = mNextTriggerTime = now + callTime;
    id = eventGlobalID;
    return this;
}

TimeEvent* TimeEvent::SetIntervalTime(float intervalCallTime, EventCallback onUpdate) {
    mUpdateIntervalTime = intervalCallTime;
    // An interval longer than the whole delay is cut to the end, so the event still completes on
    // time.
    mNextTriggerTime = std::min(mStartTime + intervalCallTime, mEndTime);
    mOnUpdateCallback = std::move(onUpdate);
    mHasEventCallback = true;
    return this;
}

TimeEvent* TimeEvent::OnUpdate(EventCallback callback) {
    mOnUpdateCallback = std::move(callback);
    mHasEventCallback = true;
    return this;
}

TimeEvent* TimeEvent::OnUpdate(EmptyCallback callback) {
    mOnEmptyUpdateCallback = std::move(callback);
    mHasEventCallback = true;
    return this;
}

TimeEvent* TimeEvent::OnComplete(EventCallback callback) {
    mOnCompleteCallback = std::move(callback);
    mHasEventCallback = true;
    return this;
}

TimeEvent* TimeEvent::OnComplete(EmptyCallback callback) {
    mOnEmptyCompleteCallback = std::move(callback);
    mHasEventCallback = true;
    return this;
}

TimeEvent* TimeEvent::Start() {
    mNextTriggerTime = std::min(mStartTime, mEndTime);
    Execute();
    return this;
}

bool TimeEvent::Execute() {
    // Also how events cleared by SingleSet leave the list: without callbacks they count as
    // finished on the timer's next pass.
    if (!mHasEventCallback)
        return true;
    if (mNextTriggerTime > currentTime())
        return false;
    // Refreshed before the callbacks, which may read both from the event they are given.
    elapsedTime = currentTime() - mStartTime;
    surplusTime = mEndTime - currentTime();
    if (mOnUpdateCallback)
        mOnUpdateCallback(this);
    if (mOnEmptyUpdateCallback)
        mOnEmptyUpdateCallback();
    // Tested after the update callbacks, so the last trigger runs update first and then complete.
    if (mNextTriggerTime >= mEndTime) {
        if (mOnCompleteCallback)
            mOnCompleteCallback(this);
        if (mOnEmptyCompleteCallback)
            mOnEmptyCompleteCallback();
        return true;
    }
    // Start plus elapsed is the moment of this trigger, so a late step shifts the following ones
    // and missed ones are not made up. With start 100, end 110 and interval 3, a trigger at 103.2
    // sets 106.2; one at 109.5 would give 112.5 and is cut to 110.
    mNextTriggerTime = std::min(mStartTime + elapsedTime + mUpdateIntervalTime, mEndTime);
    return false;
}

TimeEvent* TimeEvent::Single() {
    if (!mHasEventCallback)
        Engine::Log::Error("请在设置完回调函数再使用Single功能");
    SmartTimer::instance()->SingleSet(this);
    return this;
}

bool TimeEvent::CallbackEqual(const TimeEvent& t) const {
    return mOnCompleteCallback.SameAs(t.mOnCompleteCallback) ||
           mOnEmptyCompleteCallback.SameAs(t.mOnEmptyCompleteCallback) ||
           mOnUpdateCallback.SameAs(t.mOnUpdateCallback) ||
           mOnEmptyUpdateCallback.SameAs(t.mOnEmptyUpdateCallback);
}

void TimeEvent::Reset() {
    // msgObj and the next trigger time are left alone here; Schedule and Init overwrite them on
    // reuse.
    mUpdateIntervalTime = 0;
    id = 0;
    mStartTime = 0;
    mEndTime = 0;
    mHasEventCallback = false;
    mOnCompleteCallback = nullptr;
    mOnUpdateCallback = nullptr;
    mOnEmptyCompleteCallback = nullptr;
    mOnEmptyUpdateCallback = nullptr;
}

int TimeEvent::surplusTimeRound() const {
    return RoundEven(surplusTime);
}

int TimeEvent::elapsedTimeRound() const {
    return RoundEven(elapsedTime);
}

TimeEvent* SmartTimer::Schedule(double callTime, bool useTimestamp, std::any msg,
                                TimeEventType timeEventType) {
    const double diff = timeEventType == TimeEventType::RealServerTime ? m_serverTimeDiff : 0.0;
    if (useTimestamp) {
        const auto& now = GameServices::Get().nowToTimestamp;
        // Subtracted as double before the cast to float below: near 1.7 billion, neighbouring
        // floats lie 128 seconds apart.
        callTime -= static_cast<double>(now ? now() : 0);
    }
    auto event = mTimeMonitors.Spawn();
    event->msgObj = std::move(msg);
    event->Init(static_cast<float>(diff + callTime), mEventId, timeEventType);
    return event.get();
}

TimeEvent* SmartTimer::Subscribe(double callTimeFromNow, bool useTimestamp, TimeEventType eventType) {
    return Schedule(callTimeFromNow, useTimestamp, {}, eventType);
}

// Resets the matches instead of recycling them, so the list is not altered here, even when a
// callback calls this during OnUpdate.
void SmartTimer::SingleSet(const TimeEvent* timeEvent) {
    for (auto& e : mTimeMonitors.usingObjects())
        if (e.get() != timeEvent && e->CallbackEqual(*timeEvent))
            e->Reset();
}

void SmartTimer::OnUpdate() {
    auto& used = mTimeMonitors.usingObjects();
    for (std::size_t i = 0; i < used.size(); ++i) {
        // An own reference keeps the event alive through its callbacks, Reset and Recycle,
        // whatever happens to the list meanwhile.
        std::shared_ptr<TimeEvent> event = used[i];
        if (event->Execute()) {
            event->Reset();
            mTimeMonitors.Recycle(event);
            // Recycle takes the event out of the list and the next one moves into its place, so
            // the index must stay. At 0 the unsigned index wraps and the loop's ++i brings it back
            // to 0.
            --i;
        }
    }
}
