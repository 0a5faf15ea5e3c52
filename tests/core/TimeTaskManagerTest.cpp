#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestWorld.h"
#include "core/TimeComponents.h"
#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "platform/Singletons.h"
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

// Tasks due in one step are called in the order they joined the list, each with all its periods,
// whatever their due times; a task queued again joins at the end.
TEST_F(TimeTaskManagerTest, DueTasksInOneStep_CalledInListOrder) {
    std::string seen;
    auto a = mgr.AddTask([&](const std::any&) { seen += 'a'; }, 0, 0.25f, {});
    mgr.AddTask([&](const std::any&) { seen += 'b'; }, 0, 0.125f, {});
    mgr.AddTask([&](const std::any&) { seen += 'c'; }, 0, 0.375f, {});
    auto d = mgr.AddTask([&](const std::any&) { seen += 'd'; }, 0.25f);
    Frame(0.5f);
    EXPECT_EQ(seen, "aabbbbcdd");  // a one-shot too is called for each whole period
    seen.clear();
    mgr.RemoveTask(a);
    Frame(0.0625f);
    d->Restart([&](const std::any&) { seen += 'D'; }, 0.25f, 0.25f);
    EXPECT_TRUE(mgr.AddTask(a));
    EXPECT_TRUE(mgr.AddTask(d));
    Frame(0.25f);
    EXPECT_EQ(seen, "bbcaD");
}

TEST_F(TimeTaskManagerTest, TaskNamingWhatItWorksOn_IsLookedAheadInSteps_BeforeItsCall_UntilRestarted) {
    // Many waiting, a dozen due: the step visits the due ones from its list of them.
    for (int i = 0; i < 400; ++i)
        mgr.AddTask([](const std::any&) {}, 100);
    static std::vector<std::pair<int, int>> seen;  // (task, look-ahead step), or (task, -1) for its call
    seen.clear();
    constexpr int kDue = 12;
    std::vector<TimeTaskManager::TaskPtr> due;
    for (int k = 0; k < kDue; ++k) {
        due.push_back(mgr.AddTask([k](const std::any&) { seen.emplace_back(k, -1); }, 0.5f));
        due.back()->m_lookAhead = [](std::uint64_t key, int step) {
            seen.emplace_back(static_cast<int>(key), step);
        };
        due.back()->m_lookAheadKey = static_cast<std::uint64_t>(k);
    }
    Frame(0.5f);
    for (int k = 0; k < kDue; ++k) {
        const auto call = std::find(seen.begin(), seen.end(), std::pair{k, -1});
        ASSERT_NE(call, seen.end());
        std::vector<int> before, after;
        for (auto it = seen.begin(); it != seen.end(); ++it)
            if (it->first == k && it->second >= 0)
                (it < call ? before : after).push_back(it->second);
        // Each step a couple of tasks nearer; the first few of the pass come too soon for the
        // early steps.
        std::vector<int> expected;
        for (int step = 0; step < 5; ++step)
            if (k >= 2 * (5 - step))
                expected.push_back(step);
        EXPECT_EQ(before, expected) << "task " << k;
        EXPECT_TRUE(after.empty()) << "task " << k;
    }
    due.back()->Restart([](const std::any&) {}, 1, 1);
    EXPECT_EQ(due.back()->m_lookAhead, nullptr);
}

// A task not due in a step still gathers its time: its queries count it.
TEST_F(TimeTaskManagerTest, QueriesBetweenCalls_CountTheTimeGathered) {
    auto t = mgr.AddTask([](const std::any&) {}, 10, 5, {});
    EXPECT_FLOAT_EQ(t->GetPassTime(), 0);
    Frame(1);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(t->GetPassTime(), 2.5f);
    EXPECT_FLOAT_EQ(t->GetRemainingTime(), 7.5f);
    EXPECT_FLOAT_EQ(t->GetToGetherPer(), 0.25f);
    t->Stop();
    Frame(3);
    EXPECT_FLOAT_EQ(t->GetPassTime(), 2.5f);
    t->Work();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(t->GetPassTime(), 3);
    bool over = false;
    auto shortened = mgr.AddTask([](const std::any&) {}, 10, 100, [&] { over = true; }, {});
    Frame(1);
    shortened->ChangeTargetTime(1.5f);
    Frame(0.25f);
    EXPECT_FALSE(over);
    Frame(0.25f);
    EXPECT_TRUE(over);
    // Forgotten by a release or with the manager, a task keeps what it gathered.
    mgr.Release();
    EXPECT_FLOAT_EQ(t->GetPassTime(), 4.5f);
    Frame(1);
    EXPECT_FLOAT_EQ(t->GetPassTime(), 4.5f);
    auto kept = mgr.AddTask([](const std::any&) {}, 0, 5, {});
    Frame(1);
    Frame(1);
    Engine::ResetSingletons();
    EXPECT_FLOAT_EQ(kept->GetPassTime(), 2);
    kept->Stop();
    kept->Work();
}

// A callback that pauses, resumes or retimes another task in the same step: one later in the list
// has not had the step's time yet, one earlier has, as in a walk over the list.
TEST_F(TimeTaskManagerTest, CallbackChangesOtherTaskInSameStep_AsListWalkWould) {
    std::string seen;
    TimeTaskManager::TaskPtr early, late, resumed;
    early = mgr.AddTask([&](const std::any&) { seen += 'e'; }, 0, 0.75f, {});
    mgr.AddTask(
        [&](const std::any&) {
            seen += 'x';
            late->Stop();     // later: paused before this step reaches it
            resumed->Work();  // later: resumed, so it has this step's time and is due
            early->Stop();    // earlier: already had this step's time
        },
        1);
    late = mgr.AddTask([&](const std::any&) { seen += 'l'; }, 0, 1, {});
    resumed = mgr.AddTask([&](const std::any&) { seen += 'r'; }, 0, 0.5f, {});
    Frame(0.25f);
    resumed->Stop();
    Frame(0.75f);
    EXPECT_EQ(seen, "exrr");
    EXPECT_FLOAT_EQ(early->GetPassTime(), 1);
    EXPECT_FLOAT_EQ(late->GetPassTime(), 0.25f);
    EXPECT_FLOAT_EQ(resumed->GetPassTime(), 1);
    Frame(2);
    EXPECT_EQ(seen, "exrrrrrr");
}

// A release from a callback ends the step: the tasks after it are not called, and none is freed
// while the step still runs it.
TEST_F(TimeTaskManagerTest, ReleaseFromCallback_EndsTheStep) {
    int after = 0;
    mgr.AddTask([&](const std::any&) { mgr.Release(); }, 1);
    mgr.AddTask([&](const std::any&) { ++after; }, 1);
    Frame(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(mgr.RunningCount(), 0u);
    mgr.AddTask([&](const std::any&) { ++after; }, 1);
    Frame(1);
    EXPECT_EQ(after, 1);
}

// Many tasks of mixed periods, whose callbacks pause, resume and retime others, joining and leaving
// between steps under changing frame lengths and time scales, run by the manager and by a plain
// walk over a list of twin tasks: the calls come in the same order and each task has gathered the
// same time. Steps of mostly fast tasks and of mostly slow ones alternate, so that both ways of
// finding the due tasks are taken. Frame times and periods are binary fractions, then the frame
// rates of the devices (1/60, 0.02, 1/30 s) and jittered frames with periods that are not.
TEST_F(TimeTaskManagerTest, MixedTasksWithCallbacks_RunAsAWalkOverTheList) {
    struct Rates {
        const char* name;
        std::vector<float> frames;  // one picked each step, or jittered around the first
        bool jitter;
        std::vector<float> fast, slow;
    };
    const std::vector<float> fastRound = {1 / 60.f, 0.02f, 1 / 30.f, 0.05f, 0.1f, 1 / 6.f};
    const std::vector<float> slowRound = {0.25f, 0.3f, 0.7f, 1, 1.5f};
    const Rates rates[] = {
        {"binary",
         {1 / 64.f, 1 / 32.f, 1 / 16.f, 1 / 8.f},
         false,
         {1 / 64.f, 1 / 32.f, 3 / 64.f, 1 / 16.f, 1 / 8.f},
         {1 / 4.f, 3 / 4.f, 1, 4}},
        {"1/60", {1 / 60.f}, false, fastRound, slowRound},
        {"0.02", {0.02f}, false, fastRound, slowRound},
        {"1/30", {1 / 30.f}, false, fastRound, slowRound},
        {"jittered", {1 / 45.f}, true, fastRound, slowRound},
    };
    for (const Rates& rate : rates) {
        SCOPED_TRACE(rate.name);
        mgr.Release();
        mgr.m_timeScale = 1;
        struct Side {
            std::vector<TimeTaskManager::TaskPtr> tasks;  // by id
            std::vector<int> calls;                       // ids of period calls, ~id of end actions
        };
        Side managed, walked;
        std::vector<TimeTaskManager::TaskPtr> walkList, walkAdds, walkRemoves;
        const auto callbacks = [](Side& side, int id) {
            auto fun = [&side, id](const std::any&) {
                side.calls.push_back(id);
                const auto n = static_cast<int>(side.tasks.size());
                if (id % 7 == 0)
                    side.tasks[(id * 3 + 1) % n]->Stop();
                if (id % 5 == 0)
                    side.tasks[(id * 5 + 2) % n]->Work();
                if (id % 11 == 0) {
                    const auto& other = side.tasks[(id + 3) % n];
                    other->ChangeTargetTime(other->GetPassTime() + 0.5f);
                }
            };
            return std::pair{TimeTask::TimeTaskFun(fun),
                             TimeTask::Action([&side, id] { side.calls.push_back(~id); })};
        };
        std::mt19937 rng(20261230);
        const auto pick = [&rng](auto const& values) { return values[rng() % std::size(values)]; };
        const float totals[] = {0, 0, 0, 2, 5};
        const auto add = [&](bool quick) {
            const int id = static_cast<int>(managed.tasks.size());
            const float period = quick ? pick(rate.fast) : pick(rate.slow);
            const float total = pick(totals);
            auto [mf, mo] = callbacks(managed, id);
            managed.tasks.push_back(mgr.AddTask(mf, total, period, mo, {}));
            auto [wf, wo] = callbacks(walked, id);
            walked.tasks.push_back(std::make_shared<TimeTask>(wf, total, period, wo, std::any{}));
            walkAdds.push_back(walked.tasks.back());
        };
        const auto remove = [&](int id) {
            mgr.RemoveTask(managed.tasks[static_cast<std::size_t>(id)]);
            walkRemoves.push_back(walked.tasks[static_cast<std::size_t>(id)]);
        };
        for (int i = 0; i < 300; ++i)
            add(i % 2 == 0);
        const float scales[] = {1, 1, 0.5f, 2, 0};
        std::uniform_real_distribution<float> jitter(0.5f, 1.5f);
        for (int step = 0; step < 600; ++step) {
            const bool fastPhase = step / 150 % 2 == 0;
            if (step % 150 == 0 && !fastPhase)  // most fast tasks leave
                for (int id = 0; id < static_cast<int>(managed.tasks.size()); ++id)
                    if (managed.tasks[static_cast<std::size_t>(id)]->m_updateTime <= 1 / 6.f && id % 10 != 0)
                        remove(id);
            if (step % 40 == 0)
                mgr.m_timeScale = pick(scales);
            if (rng() % 4 == 0)
                remove(static_cast<int>(rng() % managed.tasks.size()));
            if (rng() % 3 == 0)
                add(fastPhase);
            const float dt = rate.jitter ? rate.frames.front() * jitter(rng) : pick(rate.frames);
            Frame(dt);
            // The walk: adds, then removes, take effect at the step; a finished task steps no more.
            walkList.insert(walkList.end(), walkAdds.begin(), walkAdds.end());
            walkAdds.clear();
            std::erase_if(walkList, [&](const auto& t) { return std::ranges::count(walkRemoves, t) > 0; });
            walkRemoves.clear();
            std::vector<TimeTaskManager::TaskPtr> finished;
            for (const auto& t : walkList)
                if (t->Update(dt * mgr.m_timeScale))
                    finished.push_back(t);
            std::erase_if(walkList, [&](const auto& t) { return std::ranges::count(finished, t) > 0; });

            ASSERT_EQ(managed.calls, walked.calls) << "at step " << step;
            for (std::size_t id = 0; id < managed.tasks.size(); ++id)
                ASSERT_EQ(managed.tasks[id]->GetPassTime(), walked.tasks[id]->GetPassTime())
                    << "task " << id << " at step " << step;
        }
        EXPECT_GT(managed.calls.size(), 5000u);
    }
}

// A timer of total k periods is called k times, its end action right after the k-th call, at any
// frame rate: not one call fewer or more where the frame time and the period are not binary
// fractions and their sums round apart. Run by the manager and by a walk over twin tasks.
TEST_F(TimeTaskManagerTest, TotalOfKPeriods_KCallsThenTheEnd_AtAnyFrameRate) {
    struct Rate {
        const char* name;
        float frame;
        bool jitter;
    };
    for (const Rate rate : {Rate{"1/60", 1 / 60.f, false}, Rate{"0.02", 0.02f, false},
                            Rate{"1/30", 1 / 30.f, false}, Rate{"jittered", 1 / 40.f, true}}) {
        SCOPED_TRACE(rate.name);
        mgr.Release();
        std::mt19937 rng(91);
        struct Count {
            int k = 0;
            int calls = 0;
            int callsAtEnd = -1;
            int ends = 0;
        };
        constexpr int kTimers = 2000;
        std::vector<Count> managed(kTimers), walked(kTimers);
        std::vector<TimeTaskManager::TaskPtr> walk;
        const float periods[] = {1 / 30.f, 0.05f, 0.1f, 0.2f, 0.3f, 0.7f, 1, 1.1f, 2.5f};
        for (int i = 0; i < kTimers; ++i) {
            // Periods from a list, and some of any length (but none shorter than a frame).
            const float period = i % 2 ? periods[rng() % std::size(periods)]
                                       : 0.04f + static_cast<float>(rng() % 100000) / 50000.f;
            const int k = 1 + static_cast<int>(rng() % 12);
            const float total = static_cast<float>(k) * period;
            for (auto* side : {&managed, &walked}) {
                Count& c = (*side)[static_cast<std::size_t>(i)];
                c.k = k;
                auto fun = [&c](const std::any&) { ++c.calls; };
                auto over = [&c] {
                    ++c.ends;
                    c.callsAtEnd = c.calls;
                };
                if (side == &managed)
                    mgr.AddTask(fun, total, period, over, {});
                else
                    walk.push_back(std::make_shared<TimeTask>(fun, total, period, over, std::any{}));
            }
        }
        std::uniform_real_distribution<float> jitter(0.6f, 1.4f);
        for (int step = 0; step < 3000 && (!walk.empty() || mgr.RunningCount() > 0); ++step) {
            const float dt = rate.jitter ? rate.frame * jitter(rng) : rate.frame;
            Frame(dt);
            std::erase_if(walk, [dt](const auto& t) { return t->Update(dt); });
        }
        for (auto* side : {&managed, &walked}) {
            SCOPED_TRACE(side == &managed ? "manager" : "walk");
            int wrong = 0;
            for (const Count& c : *side)
                wrong += c.calls != c.k || c.ends != 1 || c.callsAtEnd != c.k;
            EXPECT_EQ(wrong, 0) << "of " << kTimers << " timers";
        }
    }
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
