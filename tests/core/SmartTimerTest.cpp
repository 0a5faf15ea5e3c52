/*
 * Checks timed events handed out by a shared timer: countdown reports, immediate and overdue
 * events, the choice of clock, and removal of duplicates. A test subscribes or schedules an event,
 * attaches callbacks, and then steps the test world by a known amount of time. Callbacks record
 * what they saw in a Watcher or a local counter, and LiveCount shows whether finished events have
 * left the timer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreTestWorld.h"
#include "core/SmartTimer.h"
#include "platform/Time.h"

namespace {

using SmartTimerTest = CoreTest;

struct Watcher {
    std::vector<int> surplus;
    int completes = 0;
    void Tick(TimeEvent* e) { surplus.push_back(e->surplusTimeRound()); }
    void Done() { ++completes; }
};

TEST_F(SmartTimerTest, IntervalCountdown_ReportsEverySecond_EndsAtZeroAndIsRecycled) {
    SmartTimer* timer = SmartTimer::instance();
    world.Step();
    Watcher w;
    TimeEvent* e = timer->Subscribe(10, false, TimeEventType::IngoreTimeScale);
    e->SetIntervalTime(1, nullptr)->OnUpdate(TimeEvent::EventCallback::Bind(&w, &Watcher::Tick))->Start();
    // Start reports once by itself, before any time has passed, hence the full 10.
    ASSERT_EQ(w.surplus.size(), 1u);
    EXPECT_EQ(w.surplus[0], 10);
    EXPECT_EQ(e->elapsedTimeRound(), 0);
    // 330 steps of 1/30 s make 11 s, one more than the countdown needs, so rounding in the frame
    // sum cannot hide the final 0.
    world.Step(11 * 30, 1.0f / 30);
    ASSERT_GE(w.surplus.size(), 10u);
    EXPECT_EQ(w.surplus.back(), 0);
    EXPECT_EQ(timer->LiveCount(), 0u);
}

TEST_F(SmartTimerTest, NoCallbacks_CompletesAtNextStep_ZeroDelayRunsNowAndAgain) {
    SmartTimer* timer = SmartTimer::instance();
    world.Step();
    // With no callback there is nothing to wait for, so this event is gone after one step despite
    // its 5 s.
    timer->Subscribe(5, false, TimeEventType::Time);
    Watcher w;
    TimeEvent* now = timer->Subscribe(0, false, TimeEventType::Time);
    // Done is bound to the update here, so completes counts updates: one inside Start and one at
    // the next step.
    now->OnUpdate(TimeEvent::EmptyCallback::Bind(&w, &Watcher::Done))->Start();
    EXPECT_EQ(w.completes, 1);
    world.Step();
    EXPECT_EQ(w.completes, 2);
    EXPECT_EQ(timer->LiveCount(), 0u);
}

TEST_F(SmartTimerTest, PastTimestamp_TriggersAtNextStep_ServerDiffMovesDueTime) {
    SmartTimer* timer = SmartTimer::instance();
    world.Step();
    int past = 0, late = 0;
    timer->Schedule(0, true, {}, TimeEventType::Time)->OnComplete(TimeEvent::EmptyCallback([&] { ++past; }));
    timer->set_serverTimeDiff(5);
    // The difference of 5 moves the due time of 10 to about 15: 14 s of steps bring no call, and
    // 1.2 s more bring it.
    timer->Schedule(10, false, {}, TimeEventType::RealServerTime)->OnComplete(TimeEvent::EmptyCallback([&] {
        ++late;
    }));
    world.Step();
    EXPECT_EQ(past, 1);
    world.Step(14 * 10, 0.1f);
    EXPECT_EQ(late, 0);
    world.Step(12, 0.1f);
    EXPECT_EQ(late, 1);
}

TEST_F(SmartTimerTest, ZeroTimeScale_GameTimeEventsStand_RealTimeOnesGoOn) {
    SmartTimer* timer = SmartTimer::instance();
    world.Step();
    int game = 0, real = 0;
    timer->Subscribe(1, false, TimeEventType::Time)->OnComplete(TimeEvent::EmptyCallback([&] { ++game; }));
    timer->Subscribe(1, false, TimeEventType::IngoreTimeScale)->OnComplete(TimeEvent::EmptyCallback([&] {
        ++real;
    }));
    Engine::Time::set_scale(0);
    // These 2 s are twice the delay, yet at scale 0 they count only for the event that ignores the
    // scale.
    world.Step(20, 0.1f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

// Two events without a callback are not alike: comparing unset callbacks would reset unrelated ones.
TEST_F(SmartTimerTest, Single_ResetsOnlyEventsSharingASetCallback) {
    SmartTimer* timer = SmartTimer::instance();
    world.Step();
    Watcher w, other;
    TimeEvent* keep = timer->Subscribe(1, false, TimeEventType::Time);
    keep->OnComplete(TimeEvent::EmptyCallback::Bind(&w, &Watcher::Done));
    TimeEvent* same = timer->Subscribe(1, false, TimeEventType::Time);
    same->OnComplete(TimeEvent::EmptyCallback::Bind(&w, &Watcher::Done));
    TimeEvent* unrelated = timer->Subscribe(1, false, TimeEventType::Time);
    // The same method bound to another object is a different callback, so Single must leave this
    // event alone.
    unrelated->OnComplete(TimeEvent::EmptyCallback::Bind(&other, &Watcher::Done));
    keep->Single();
    world.Step(40, 0.05f);
    EXPECT_EQ(w.completes, 1);      // the duplicate was reset and dropped
    EXPECT_EQ(other.completes, 1);  // empty fields no longer make events "the same"
}

}  // namespace
