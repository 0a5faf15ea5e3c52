#include <gtest/gtest.h>

#include <stdexcept>

#include <time.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Recorder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/LoopPace.h"
#include "platform/MovingClock.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using Engine::Ref;
using Engine::SceneObject;

namespace {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::Events().clear();
        Engine::Time::set_fixedStep(100);  // no fixed steps unless a test asks for them
    }
    Engine::TestWorld world;
};

Recorder* MakeRecorder(const std::string& tag) {
    return SceneObject::Create(tag)->AddComponent<Recorder>(tag);
}

TEST_F(LoopTest, StartRunsOnTheFrameAfterCreationBeforeTheFirstUpdate) {
    MakeRecorder("a");
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"a:Create", "a:Enable"}));
    Recorder::Events().clear();
    world.Step();
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"a:Start", "a:Update", "a:Late"}));
}

// Created during a frame's update: no start, update or late update in that frame.
class Spawner : public Engine::Behaviour {
protected:
    void OnUpdate() override {
        if (!spawned)
            spawned = MakeRecorder("child");
    }

public:
    Recorder* spawned = nullptr;
};

TEST_F(LoopTest, ComponentMadeDuringUpdateStartsNextFrame) {
    SceneObject::Create("spawner")->AddComponent<Spawner>();
    world.Step();  // spawner starts, updates and makes the child
    ASSERT_EQ(Recorder::Events(), (std::vector<std::string>{"child:Create", "child:Enable"}));
    Recorder::Events().clear();
    world.Step();
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"child:Start", "child:Update", "child:Late"}));
}

TEST_F(LoopTest, EachKindOfCallbackRunsInCreationOrder) {
    for (const char* tag : {"c", "a", "b"})
        MakeRecorder(tag);
    // A later component on the first object still comes after the others.
    SceneObject::Find("c")->AddComponent<Recorder>("c2");
    Engine::Time::set_fixedStep(1.0f / 30.0f);
    world.Step();
    const std::vector<std::string> order{"c", "a", "b", "c2"};
    for (const char* kind : {"Start", "Fixed", "Update", "Late"})
        EXPECT_EQ(Recorder::Tags(kind), order) << kind;
}

TEST_F(LoopTest, InactiveComponentStartsOnceActivated) {
    Recorder* r = MakeRecorder("a");
    r->sceneObject()->set_active(false);
    world.Step(3);
    EXPECT_TRUE(Recorder::Tags("Start").empty());
    r->sceneObject()->set_active(true);
    world.Step();
    EXPECT_EQ(Recorder::Tags("Start"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Recorder::Tags("Update"), (std::vector<std::string>{"a"}));
}

TEST_F(LoopTest, ComponentsWaitingDisabled_StartInCreationOrderWhateverOrderTheyAreEnabledIn) {
    std::vector<Recorder*> r;
    for (const char* tag : {"a", "b", "c", "d"}) {
        r.push_back(MakeRecorder(tag));
        r.back()->sceneObject()->set_active(false);
    }
    world.Step(3);
    // Enabled and disabled again while waiting: still no start, and no second one later.
    r[0]->sceneObject()->set_active(true);
    r[0]->sceneObject()->set_active(false);
    world.Step();
    EXPECT_TRUE(Recorder::Tags("Start").empty());
    for (int i : {3, 0, 2})
        r[static_cast<std::size_t>(i)]->sceneObject()->set_active(true);
    r[0]->set_enabled(false);
    r[0]->set_enabled(true);
    world.Step();
    EXPECT_EQ(Recorder::Tags("Start"), (std::vector<std::string>{"a", "c", "d"}));
    r[1]->sceneObject()->set_active(true);
    world.Step(2);
    EXPECT_EQ(Recorder::Tags("Start"), (std::vector<std::string>{"a", "c", "d", "b"}));
}

// Makes a hidden recorder when the device's pause reaches it (at the start of a frame, before the
// starts) and shows it in its own update of that frame.
class PauseSpawner : public Engine::Behaviour {
public:
    Recorder* made = nullptr;

protected:
    void OnPause(bool) override {
        made = MakeRecorder("late");
        made->sceneObject()->set_active(false);
    }
    void OnUpdate() override {
        if (made)
            made->sceneObject()->set_active(true);
    }
};

TEST_F(LoopTest, ComponentMadeHiddenBeforeTheStartsAndShownInTheSameFrame_StartsNextFrame) {
    auto* spawner = SceneObject::Create("spawner")->AddComponent<PauseSpawner>();
    world.Step();
    Engine::Device::Instance().SetPaused(true);
    world.Step();
    ASSERT_NE(spawner->made, nullptr);
    EXPECT_TRUE(Recorder::Tags("Start").empty());
    world.Step();
    EXPECT_EQ(Recorder::Tags("Start"), (std::vector<std::string>{"late"}));
}

// Destroys its target with deferral in its own update.
class Killer : public Engine::Behaviour {
public:
    Engine::Ref<Recorder> target;

protected:
    void OnUpdate() override {
        if (target)
            Engine::Destroy(target.Get());
    }
};

TEST_F(LoopTest, DeferredDestroyKeepsTheFramesRemainingCallbacksThenNullsEveryRef) {
    auto* killer = SceneObject::Create("killer")->AddComponent<Killer>();
    Recorder* victim = MakeRecorder("victim");
    killer->target = victim;
    Ref<Recorder> weak = victim;
    Ref<Engine::Component> weakBase = weak;
    world.Step();
    // Killed before its own update: it still updates and late-updates in that frame.
    EXPECT_EQ(Recorder::Events(),
              (std::vector<std::string>{"victim:Create", "victim:Enable", "victim:Start", "victim:Update",
                                        "victim:Late", "victim:Disable", "victim:Destroy"}));
    EXPECT_FALSE(weak);
    EXPECT_EQ(weakBase.Get(), nullptr);
    EXPECT_EQ(SceneObject::Find("victim")->GetComponent<Recorder>(), nullptr);
    Recorder::Events().clear();
    world.Step();
    EXPECT_TRUE(Recorder::Events().empty());
}

TEST_F(LoopTest, DestroyingAnObjectTakesItsChildrenAndComponents) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<Recorder> r = child->AddComponent<Recorder>("child");
    Ref<SceneObject> weakChild = child;
    Ref<Engine::Transform> weakTransform = child->transform();
    Engine::Destroy(parent);
    EXPECT_TRUE(parent->destroyPending());
    EXPECT_TRUE(weakChild);  // until the end of the frame
    world.Step();
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakTransform);
    EXPECT_FALSE(r);
    EXPECT_EQ(Recorder::Tags("Destroy"), (std::vector<std::string>{"child"}));
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(LoopTest, ImmediateDestroyInsideAnotherUpdateSkipsTheRestOfTheFrame) {
    class NowKiller : public Engine::Behaviour {
    public:
        Ref<SceneObject> target;

    protected:
        void OnUpdate() override { Engine::DestroyNow(target.Get()); }
    };
    auto* killer = SceneObject::Create("killer")->AddComponent<NowKiller>();
    Recorder* victim = MakeRecorder("victim");
    killer->target = victim->sceneObject();
    world.Step();
    EXPECT_EQ(Recorder::Tags("Update"), std::vector<std::string>{});
    EXPECT_EQ(Recorder::Tags("Destroy"), (std::vector<std::string>{"victim"}));
    EXPECT_EQ(SceneObject::Find("victim"), nullptr);
}

TEST_F(LoopTest, DelayedDestroyWaitsForScaledTime) {
    Ref<Recorder> r = MakeRecorder("a");
    Engine::Destroy(r.Get(), 0.5f);
    world.Step(14, 1.0f / 30);  // 0.467 s
    EXPECT_TRUE(r);
    world.Step(2, 1.0f / 30);
    EXPECT_FALSE(r);
}

TEST_F(LoopTest, DisablingCallsOnDisableAndStopsUpdates) {
    Recorder* r = MakeRecorder("a");
    world.Step();
    Recorder::Events().clear();
    r->set_enabled(false);
    world.Step();
    r->set_enabled(true);
    world.Step();
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{"a:Disable", "a:Enable", "a:Update", "a:Late"}));
}

TEST_F(LoopTest, DeactivatingAParentDisablesEverythingBelow) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>("c");
    parent->set_active(false);
    EXPECT_TRUE(child->active());
    EXPECT_FALSE(child->activeInHierarchy());
    // Moving it out from under the inactive parent activates it again.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(Recorder::Tags("Enable"), (std::vector<std::string>{"c", "c"}));
    EXPECT_EQ(Recorder::Tags("Disable"), (std::vector<std::string>{"c"}));
}

TEST_F(LoopTest, HidingAndShowingATreeAgain_FollowsEveryChangeToItsShape) {
    using Tags = std::vector<std::string>;
    SceneObject* p = SceneObject::Create("p");
    const auto child = [](SceneObject* parent, const std::string& tag) {
        SceneObject* o = SceneObject::Create(tag);
        o->transform()->SetParent(parent->transform(), false);
        o->AddComponent<Recorder>(tag);
        return o;
    };
    SceneObject* a = child(p, "a");
    SceneObject* a1 = child(a, "a1");
    SceneObject* b = child(p, "b");
    SceneObject* c = child(p, "c");
    SceneObject* c1 = child(c, "c1");
    c->set_active(false);
    // Hidden and shown again: both in the tree's order, depth first, past what is hidden below.
    const auto toggle = [p] {
        Recorder::Events().clear();
        p->set_active(false);
        const Tags off = Recorder::Tags("Disable");
        p->set_active(true);
        EXPECT_EQ(Recorder::Tags("Enable"), off);
        EXPECT_TRUE(p->activeInHierarchy());
        return off;
    };
    EXPECT_EQ(toggle(), (Tags{"a", "a1", "b"}));
    EXPECT_EQ(toggle(), (Tags{"a", "a1", "b"}));
    b->AddComponent<Recorder>("b2");
    EXPECT_EQ(toggle(), (Tags{"a", "a1", "b", "b2"}));
    Engine::DestroyNow(a1->GetComponent<Recorder>());
    EXPECT_EQ(toggle(), (Tags{"a", "b", "b2"}));
    c1->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(toggle(), (Tags{"a", "c1", "b", "b2"}));
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(toggle(), (Tags{"b", "b2", "a", "c1"}));
    c->set_active(true);
    SceneObject* c2 = child(c, "c2");
    EXPECT_EQ(toggle(), (Tags{"b", "b2", "a", "c1", "c", "c2"}));
    Engine::DestroyNow(a);
    EXPECT_EQ(toggle(), (Tags{"b", "b2", "c", "c2"}));
    child(c2, "c3");
    EXPECT_EQ(toggle(), (Tags{"b", "b2", "c", "c2", "c3"}));
    c2->set_active(false);
    EXPECT_EQ(toggle(), (Tags{"b", "b2", "c"}));
    EXPECT_FALSE(c2->activeInHierarchy());
}

TEST_F(LoopTest, CallbackExceptionIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Engine::Behaviour {
    protected:
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    SceneObject::Create("bad")->AddComponent<Thrower>();
    MakeRecorder("good");
    world.Step();
    EXPECT_TRUE(Engine::Log::Contains("bad (Thrower).OnUpdate: boom", Engine::LogSeverity::Error));
    EXPECT_EQ(Recorder::Tags("Update"), (std::vector<std::string>{"good"}));
}

TEST_F(LoopTest, TimeAdvancesScaledUnscaledAndFixed) {
    Engine::Time::set_scale(0.5f);
    Engine::Time::set_fixedStep(0.1f);
    MakeRecorder("a");
    world.Step(4, 0.1f);
    EXPECT_EQ(Engine::Time::frameCount(), 4);
    EXPECT_NEAR(Engine::Time::time(), 0.2f, 1e-5);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 0.4f, 1e-5);
    EXPECT_NEAR(Engine::Time::realTime(), 0.4f, 1e-5);
    EXPECT_NEAR(Engine::Time::delta(), 0.05f, 1e-6);
    EXPECT_EQ(Recorder::Tags("Fixed").size(), 2u);  // 0.2 s of scaled time in 0.1 s steps
    // A long stall makes up at most a third of a second of fixed steps.
    Engine::Time::set_scale(1);
    Recorder::Events().clear();
    world.Step(1, 10.0f);
    EXPECT_LE(Recorder::Tags("Fixed").size(), 5u);
}

// A 30 Hz frame holds one or two 50 Hz fixed steps; only the frame's last one says it is.
TEST_F(LoopTest, EachFramesLastFixedStepIsKnownInIt) {
    class Probe : public Engine::Behaviour {
    public:
        std::string steps;  // per fixed step 'L' (the frame's last) or 's'; '|' at each update

    protected:
        void OnFixedUpdate() override { steps += Engine::Time::lastFixedStep() ? 'L' : 's'; }
        void OnUpdate() override { steps += Engine::Time::lastFixedStep() ? '!' : '|'; }
    };
    Engine::Time::set_fixedStep(0.02f);
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
    world.Step(6, 1.0f / 30.0f);  // 0.2 s: ten steps
    EXPECT_EQ(probe->steps, "L|sL|sL|L|sL|sL|");
    EXPECT_FALSE(Engine::Time::lastFixedStep());
}

TEST_F(LoopTest, PumpsRunInTheirPhaseAndCanBeRemoved) {
    std::vector<std::string> seen;
    class Probe : public Engine::Behaviour {
    public:
        std::vector<std::string>* seen = nullptr;

    protected:
        void OnUpdate() override { seen->push_back("update"); }
        void OnLateUpdate() override { seen->push_back("late"); }
    };
    SceneObject::Create("probe")->AddComponent<Probe>()->seen = &seen;
    int before = Engine::Loop::AddPump([&] { seen.push_back("before"); });
    Engine::Loop::AddPump([&] { seen.push_back("tweens"); }, Engine::PumpPhase::AfterLateUpdate);
    Engine::Loop::AddPump([&] { seen.push_back("end"); }, Engine::PumpPhase::EndOfFrame);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "update", "late", "tweens", "end"}));
    seen.clear();
    Engine::Loop::RemovePump(before);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"update", "late", "tweens", "end"}));
}

TEST_F(LoopTest, PauseAndQuitReachActiveComponents) {
    MakeRecorder("a");
    Recorder* off = MakeRecorder("off");
    off->set_enabled(false);
    Engine::Loop::SetPaused(true);
    Engine::Loop::SetPaused(false);
    Engine::Loop::Shutdown();
    EXPECT_EQ(Recorder::Tags("Pause"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Recorder::Tags("Resume"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Recorder::Tags("Quit"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Recorder::Tags("Destroy"), (std::vector<std::string>{"a", "off"}));
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(LoopTest, RunPacesFramesOnTheRealClockAndStopsWhenTheGameQuits) {
    class Quitter : public Engine::Behaviour {
    public:
        int frames = 0;
        bool viaDevice = false;

    protected:
        void OnUpdate() override {
            if (++frames == 3)
                viaDevice ? Engine::Device::Instance().Quit() : Engine::Loop::RequestQuit();
        }
    };
    Engine::Loop::set_targetFrameRate(50);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Loop::Run(4), 4);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(70));  // four 20 ms frames, give or take the first
    EXPECT_GT(Engine::Time::realTime(), 0.05f);

    for (bool viaDevice : {false, true}) {
        auto* q = SceneObject::Create("q")->AddComponent<Quitter>();
        q->viaDevice = viaDevice;
        Engine::Loop::Reset();
        Engine::Device::Reset();
        Engine::Loop::set_targetFrameRate(200);
        EXPECT_EQ(Engine::Loop::Run(0), 3) << viaDevice;  // the frame that asks is the last
        Engine::Destroy(q->sceneObject());
    }
}

// Unpaced frames follow one another at once; a frame that turns pacing off is followed by paced
// ones, and pacing comes back by itself after the limit.
TEST_F(LoopTest, RunUnpaced_FramesGoBackToBackUntilPacingIsBack) {
    class Switch : public Engine::Behaviour {
    public:
        int frames = 0;
        int pacedFrom = 0;

    protected:
        void OnUpdate() override {
            if (++frames == pacedFrom)
                Engine::Loop::SetUnpaced(false);
        }
    };
    Engine::Loop::set_targetFrameRate(10);
    auto* s = SceneObject::Create("switch")->AddComponent<Switch>();
    s->pacedFrom = 20;
    Engine::Loop::SetUnpaced(true);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Loop::Run(21), 21);
    // Twenty frames back to back, then one paced wait of 100 ms after the last.
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(90));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));  // paced, they would take 2.1 s
    EXPECT_FALSE(Engine::Loop::unpaced());

    // Left on, it goes off by itself once the limit is over.
    Engine::Loop::SetUnpaced(true);
    EXPECT_TRUE(Engine::Loop::unpaced());
    std::this_thread::sleep_for(std::chrono::duration<double>(Engine::Loop::kUnpacedLimitSeconds + 0.05));
    EXPECT_FALSE(Engine::Loop::unpaced());
    Engine::Loop::SetUnpaced(true);
    Engine::Loop::Reset();
    EXPECT_FALSE(Engine::Loop::unpaced());
}

// Frames back to back (a test run's setting) each take one period of game time and wait for no
// real one, but a frame that asks to be paced (a wait on a server) is followed a real period later.
TEST_F(LoopTest, RunBackToBack_GameTimeByFrames_PacedOnlyWhereAsked) {
    class Asker : public Engine::Behaviour {
    public:
        int frames = 0;
        int pacedFrom = 0;

    protected:
        void OnUpdate() override {
            if (++frames >= pacedFrom)
                Engine::PaceNextFrame();
        }
    };
    Engine::Settings::Override("framesBackToBack", "1");
    Engine::Loop::set_targetFrameRate(10);
    auto* a = SceneObject::Create("asker")->AddComponent<Asker>();
    a->pacedFrom = 21;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Loop::Run(20), 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));  // paced: 2 s
    EXPECT_NEAR(Engine::Time::unscaledTime(), 2.0f, 0.01f);  // twenty periods of game time
    a->pacedFrom = 0;
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Loop::Run(5), 5);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(390));
}

// A sped clock (a test run against a server sped alike): the frames come that many times as often,
// each of its share of game time, and real time runs as fast, so all the client's clocks keep
// together.
TEST_F(LoopTest, RunWithASpedClock_FramesComeSoonerAndRealTimeRunsAsFast) {
    Engine::Settings::Override("clockRate", "4");
    Engine::Loop::set_targetFrameRate(10);
    // Real time against the machine's clock: what a moving-clock run adds at each read is taken off.
    const auto moved = [] { return static_cast<double>(Engine::MovingClockMovedMs()) / 1000; };
    const double realFrom = Engine::Time::realTimeAsDouble() - moved();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Loop::Run(20), 20);
    const double machine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(machine, 0.45);  // twenty periods of a quarter of 100 ms, the first one too
    EXPECT_LT(machine, 1.5);   // at the plain rate: 2 s
    EXPECT_NEAR(Engine::Time::realTimeAsDouble() - moved() - realFrom, 4 * machine, 0.1);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 4 * machine, 0.5);
    EXPECT_NEAR(Engine::RealClockRate(), 4.0, 1e-9);
    // The plain rate again once the setting is gone.
    Engine::Settings::Override("clockRate", "1");
    EXPECT_EQ(Engine::Loop::Run(1), 1);
    EXPECT_NEAR(Engine::RealClockRate(), 1.0, 1e-9);
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A frame slower than the period, and one held off the processor for several periods: the loop
// costs the frames' own work and no more, and after the stall it paces again instead of running
// the missed frames back to back.
TEST_F(LoopTest, RunUnderSlowFrames_SpendsOnlyTheFramesWork_AndDoesNotCatchUpAfterAStall) {
    class Slow : public Engine::Behaviour {
    public:
        int frames = 0;
        std::chrono::steady_clock::time_point afterStall;

    protected:
        void OnUpdate() override {
            ++frames;
            if (frames <= 3) {  // busy for a period and a half
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
                while (std::chrono::steady_clock::now() < until) {
                }
            } else if (frames == 4) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                afterStall = std::chrono::steady_clock::now();
            }
        }
    };
    auto* slow = SceneObject::Create("slow")->AddComponent<Slow>();
    Engine::Loop::set_targetFrameRate(50);
    const double cpu = ProcessSeconds();
    EXPECT_EQ(Engine::Loop::Run(15), 15);
    const auto end = std::chrono::steady_clock::now();
    const double spent = ProcessSeconds() - cpu;
    // 90 ms of busy frames; the sanitizers' own cost and a loaded machine leave room above it.
    EXPECT_LT(spent, 0.09 + 0.06);
    // Eleven frames after the stall take about ten periods, not one burst.
    EXPECT_GE(end - slow->afterStall, std::chrono::milliseconds(10 * 20 - 20));
}

// The steady frames' cost the client prints: the main thread's CPU per frame (mean and 95th
// percentile) and every thread's, over the frames after the set-up seconds.
TEST_F(LoopTest, RunTalliesTheCpuOfItsSteadyFrames) {
    class Busy : public Engine::Behaviour {
    public:
        int frames = 0;

    protected:
        void OnUpdate() override {
            // Thirty-nine frames of 2 ms and one of 15 ms: the mean moves, the 95th percentile not.
            // Forty frames, so that the first one's own set-up (slow on a loaded machine) is the
            // second frame the percentile leaves out.
            const auto ms = ++frames == 20 ? 15 : 2;
            const double until = ThreadMs() + ms;
            while (ThreadMs() < until) {
            }
        }
        static double ThreadMs() {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
        }
    };
    SceneObject::Create("busy")->AddComponent<Busy>();
    Engine::Loop::set_targetFrameRate(50);
    Engine::Settings::Override("frameCpuAfterSeconds", "0");
    EXPECT_EQ(Engine::Loop::Run(40), 40);
    const Engine::Loop::FrameCpu cpu = Engine::Loop::frameCpu();
    EXPECT_EQ(cpu.frames, 40);
    EXPECT_EQ(cpu.afterSeconds, 0.0);
    EXPECT_GE(cpu.meanMs, (39 * 2 + 15) / 40.0);
    EXPECT_LT(cpu.meanMs, (39 * 2 + 15) / 40.0 + 1.5);
    EXPECT_GE(cpu.p95Ms, 2.0);
    EXPECT_LT(cpu.p95Ms, 3.5);
    EXPECT_GE(cpu.processMs, cpu.meanMs * 0.95);

    // Nothing is tallied before the set-up seconds are over.
    Engine::Settings::Override("frameCpuAfterSeconds", "3600");
    EXPECT_EQ(Engine::Loop::Run(3), 3);
    EXPECT_EQ(Engine::Loop::frameCpu().frames, 0);
}

// A frame that draws a picture is tallied apart: the steady frames' figures leave it out.
TEST_F(LoopTest, Run_FramesThatDrawAPicture_AreTalliedApart) {
    class Drawing : public Engine::Behaviour {
    protected:
        void OnUpdate() override {
            const bool picture = ++frames % 10 == 0;
            if (picture)
                Engine::Loop::MarkPictureFrame();
            const double until = ThreadMs() + (picture ? 12 : 1);
            while (ThreadMs() < until) {
            }
        }
        static double ThreadMs() {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
        }
        int frames = 0;
    };
    SceneObject::Create("drawing")->AddComponent<Drawing>();
    Engine::Loop::set_targetFrameRate(50);
    Engine::Settings::Override("frameCpuAfterSeconds", "0");
    EXPECT_EQ(Engine::Loop::Run(30), 30);
    const Engine::Loop::FrameCpu cpu = Engine::Loop::frameCpu();
    EXPECT_EQ(cpu.frames, 27);
    EXPECT_EQ(cpu.pictureFrames, 3);
    EXPECT_LT(cpu.p95Ms, 12.0);
    EXPECT_LT(cpu.meanMs, 4.0);
    EXPECT_GE(cpu.pictureMeanMs, 12.0);
    EXPECT_GE(cpu.pictureProcessMs, cpu.pictureMeanMs * 0.95);
}

}  // namespace
