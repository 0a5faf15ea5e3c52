#include <gtest/gtest.h>

#include <vector>

#include "CoreTestWorld.h"
#include "core/TimeComponents.h"
#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "platform/Time.h"

namespace {

class TimeTaskManagerTest : public CoreTest {
protected:
    TimeTaskManager& mgr = TimeTaskManager::instance();
    // One frame of `dt`, then the manager's step, as the game object does last in its frame.
    void Frame(float dt) {
        world.Step(1, dt);
        mgr.Update();
    }
};

TEST_F(TimeTaskManagerTest, AddedThenRemovedBeforeStep_NeverRuns) {
    int calls = 0;
    auto t = mgr.AddTask([&](const std::any&) { ++calls; }, 0.1f);
    mgr.RemoveTask(t);
    Frame(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(mgr.RunningCount(), 0u);
}

TEST_F(TimeTaskManagerTest, LongFrame_CallsEveryWholePeriod_RestCarriesOver) {
    int calls = 0;
    mgr.AddTask([&](const std::any&) { ++calls; }, 0, 1, {});
    Frame(2.5f);
    EXPECT_EQ(calls, 2);
    Frame(0.4f);
    EXPECT_EQ(calls, 2);
    Frame(0.1f);
    EXPECT_EQ(calls, 3);
    for (int i = 0; i < 10; ++i)
        Frame(1);
    EXPECT_EQ(calls, 13);  // a total of 0 never ends
}

TEST_F(TimeTaskManagerTest, OneShot_CalledOnceInTheStepItsTimeGathers_GoneAtNextStep) {
    std::vector<int> args;
    auto t = mgr.AddTask([&](const std::any& o) { args.push_back(std::any_cast<int>(o)); }, 3, std::any(7));
    Frame(2);
    EXPECT_TRUE(args.empty());
    Frame(1);
    EXPECT_EQ(args, (std::vector<int>{7}));
    EXPECT_EQ(mgr.RunningCount(), 1u);
    Frame(1);
    EXPECT_EQ(mgr.RunningCount(), 0u);
    mgr.RemoveTask(t);
    Frame(1);
    EXPECT_EQ(args.size(), 1u);
}

TEST_F(TimeTaskManagerTest, FinishedTask_QueuedAgainAfterItLeft_NeverTwiceAtOnce) {
    int calls = 0;
    auto t = mgr.AddTask([&](const std::any&) { ++calls; }, 1);
    EXPECT_FALSE(mgr.AddTask(t));  // still waiting to join
    Frame(1);
    EXPECT_EQ(calls, 1);
    t->Restart([&](const std::any&) { calls += 10; }, 0.5f, 0.5f);
    EXPECT_FALSE(mgr.AddTask(t));  // finished, but not yet out of the list
    Frame(0.1f);
    EXPECT_EQ(mgr.RunningCount(), 0u);
    // A stale removal of the finished task does not cancel it once it is queued again.
    mgr.RemoveTask(t);
    EXPECT_TRUE(mgr.AddTask(t));
    Frame(0.5f);
    EXPECT_EQ(calls, 11);
    // Removed while queued: it may come back only once the removal has been applied.
    t->Restart([&](const std::any&) { calls += 100; }, 0.5f, 0.5f);
    Frame(0.1f);
    EXPECT_TRUE(mgr.AddTask(t));
    mgr.RemoveTask(t);
    EXPECT_FALSE(mgr.AddTask(t));
    Frame(1);
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(mgr.AddTask(t));
    mgr.Release();
    EXPECT_TRUE(mgr.AddTask(t));  // forgotten by the release
    EXPECT_FALSE(mgr.AddTask(nullptr));
}

TEST_F(TimeTaskManagerTest, TotalShorterThanPeriod_EndsWithoutCall_EndActionAfterLastCall) {
    std::vector<std::string> seen;
    mgr.AddTask([&](const std::any&) { seen.push_back("fun"); }, 0.5f, 1, [&] { seen.push_back("over"); },
                {});
    mgr.AddTask([&](const std::any&) { seen.push_back("tick"); }, 2, 1, [&] { seen.push_back("end"); }, {});
    Frame(0.5f);
    Frame(0.5f);
    Frame(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"over", "tick", "tick", "end"}));
}

TEST_F(TimeTaskManagerTest, CallbackErrors_LoggedAndTaskGoesOn) {
    int calls = 0;
    mgr.AddTask(
        [&](const std::any&) {
            ++calls;
            throw std::runtime_error("tick failed");
        },
        2, 1, [] { throw std::runtime_error("end failed"); }, {});
    Frame(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Engine::Log::Count("Time Run Error : tick failed", Engine::LogSeverity::Error), 2u);
    EXPECT_TRUE(Engine::Log::Contains("Time RunOver Error : end failed"));
    Frame(1);
    EXPECT_EQ(mgr.RunningCount(), 0u);
}

// Refused: a period of 0 or less could never finish its loop.
TEST_F(TimeTaskManagerTest, NonPositivePeriod_RefusedWithError) {
    struct Case {
        float time, period;
    };
    for (Case c : {Case{0, 0}, Case{0, -1}, Case{-2, -2}}) {
        auto t = c.time == c.period ? mgr.AddTask([](const std::any&) {}, c.time)
                                    : mgr.AddTask([](const std::any&) {}, c.time, c.period, {});
        EXPECT_EQ(t, nullptr);
    }
    EXPECT_EQ(Engine::Log::Count("AddTask refused", Engine::LogSeverity::Error), 3u);
    Frame(1);  // and nothing hangs
}

TEST_F(TimeTaskManagerTest, StoppedManagerOrZeroTimeScale_NothingGathers) {
    int calls = 0;
    auto t = mgr.AddTask([&](const std::any&) { ++calls; }, 0, 1, {});
    Frame(0.5f);
    mgr.Stop();
    Frame(5);
    mgr.Start();
    Engine::Time::set_scale(0);
    Frame(5);
    Engine::Time::set_scale(1);
    EXPECT_EQ(calls, 0);
    Frame(0.5f);
    EXPECT_EQ(calls, 1);
    t->Stop();
    Frame(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTaskManagerTest, DestroyedTimerInSamePass_DoesNotFire) {
    int fired = 0;
    std::unique_ptr<Timer> victim;
    mgr.AddTask([&](const std::any&) { victim->Destroy(); }, 1);
    victim = std::make_unique<Timer>(1.0f, [&] { ++fired; });
    Frame(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimeTaskManagerTest, RepeatingTimer_UntilDestroy_AndNonPositiveDoesNothing) {
    int ticks = 0;
    Timer t(
        0.3f, Timer::kForever, [&] { ++ticks; }, nullptr);
    Timer none(
        0, Timer::kForever, [&] { ++ticks; }, nullptr);
    EXPECT_FALSE(none.m_enbled);
    for (int i = 0; i < 10; ++i)
        Frame(0.3f);
    EXPECT_GE(ticks, 9);
    t.Destroy();
    const int at = ticks;
    Frame(1);
    EXPECT_EQ(ticks, at);
}

TEST_F(TimeTaskManagerTest, CounterAndTimeCounter) {
    Counter c(5);
    EXPECT_EQ(c.Add(3), 8);
    EXPECT_EQ(c.sub(10), -2);
    EXPECT_EQ(c + Counter(4), 2);
    world.Step(1, 0.5f);
    TimeCounter tc(2);
    world.Step(3, 0.5f);
    EXPECT_FLOAT_EQ(tc.GetPassTime(), 1.5f);
    EXPECT_FLOAT_EQ(tc.GetEndTime(), 0.5f);
}

TEST_F(TimeTaskManagerTest, Delay_HidesItsObject_ShowsItAfterDelayTime) {
    auto* obj = Engine::SceneObject::Create("Tip");
    obj->AddComponent<Delay>()->delayTime = 1;
    world.Step(1, 0.1f);
    EXPECT_FALSE(obj->active());
    world.Step(12, 0.1f);
    EXPECT_TRUE(obj->active());
}

}  // namespace
