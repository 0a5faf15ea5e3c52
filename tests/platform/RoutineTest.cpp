/*
 * Checks in which frame coroutine routines resume, what stops them, and how delayed and repeating
 * calls behave. The tests start a routine or a delayed call on a behaviour, move the world on by
 * hand with Step(frames, seconds per frame), and then compare the log or counters the behaviour
 * filled. Frame numbers in the expected strings are exact because the first Step of a test is
 * frame 1. Most tests share the Host fixture, while those that need a special routine declare a
 * small behaviour of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"

using Engine::Routine;
using Engine::SceneObject;

namespace {

// Writes what happens to it into one log, so that order can be checked by comparing strings. Its
// late update adds "late" between the lines of the routines, so tests filter those entries out or
// clear the log first.
class Host : public Engine::Behaviour {
public:
    std::vector<std::string> log;
    // Gate polled by the Until waits below. A test sets it between two Step calls, and a waiting
    // routine notices it in the next frame.
    bool flag = false;
    int beats = 0;

    void Heartbeat() { ++beats; }

    // Chains the kinds of wait one after another and stamps the frame number after each, so the
    // log shows the frame in which each wait ended.
    Routine Steps() {
        log.push_back("begin");
        co_await Engine::NextFrame{};
        log.push_back("frame " + std::to_string(Engine::Time::frameCount()));
        co_await Engine::Seconds{0.5f};
        log.push_back("seconds " + std::to_string(Engine::Time::frameCount()));
        co_await Engine::Until{[this] { return flag; }};
        log.push_back("until " + std::to_string(Engine::Time::frameCount()));
        // Inner begins in this same frame, and Steps goes on in the frame in which Inner ends.
        co_await Inner();
        log.push_back("after inner " + std::to_string(Engine::Time::frameCount()));
    }
    // Waits whose predicates are too big for the function's own storage: a capture list wider than
    // two pointers, and a named predicate with a capture that has a destructor.
    Routine WaitsOnCapture() {
        // Both pointers lead back to this object's own members, so the comparison with beats holds
        // while the captures are intact, and the wait really depends on flag.
        const int* a = &beats;
        const bool* b = &flag;
        co_await Engine::Until{[this, a, b] { return *b && *a == beats; }};
        auto named = [this, text = std::string(64, 'x')] { return flag && text.size() == 64; };
        co_await Engine::Until{named};
        log.push_back("captured");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await Engine::NextFrame{};
        log.push_back("inner done");
    }
    Routine Forever() {
        while (true) {
            co_await Engine::NextFrame{};
            log.push_back("tick");
        }
    }
    Routine EndOfFrameThenLate() {
        co_await Engine::EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Engine::Time::frameCount()));
    }
    // Throws after a wait, so the exception comes out of a resume inside the frame loop and not
    // out of StartRoutine.
    Routine Throws() {
        co_await Engine::NextFrame{};
        throw std::runtime_error("bad routine");
    }

protected:
    void OnLateUpdate() override { log.push_back("late"); }
};

// Registration is what lets InvokeRepeating find Heartbeat by its name. "RoutineHost" is also the
// class name expected in the log line about a routine that threw.
ORRIN_CLASS(Host, "RoutineHost").Method("Heartbeat", &Host::Heartbeat);

class RoutineTest : public ::testing::Test {
protected:
    // Declared before host because members are initialised in order, and the object has to be
    // created in an existing world.
    Engine::TestWorld world;
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsResumeInTheFramesTheyName) {
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->log, std::vector<std::string>{"begin"});  // ran at once up to its first wait
    world.Step(1, 0.1f);
    world.Step(6, 0.1f);  // 0.5 s after frame 1 is frame 6
    // The clock stands at frame 7 and Steps is polling flag. Frame 8 sees it set and starts Inner
    // at once; Inner's single NextFrame ends in frame 9, where Steps finishes too.
    host->flag = true;
    world.Step(3, 0.1f);
    std::vector<std::string> routine;
    for (const auto& l : host->log)
        if (l != "late")
            routine.push_back(l);
    EXPECT_EQ(routine, (std::vector<std::string>{"begin", "frame 1", "seconds 6", "until 8", "inner",
                                                 "inner done", "after inner 9"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdate) {
    // Uses up frame 1, so that after the clear the log holds only lines from frame 2.
    world.Step();
    host->log.clear();
    host->StartRoutine(host->EndOfFrameThenLate());
    world.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"late", "end of frame 2"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* what;
        void (*stop)(Host*);
    };
    const Case cases[] = {
        {"deactivated", [](Host* h) { h->sceneObject()->set_active(false); }},
        {"disabled", [](Host* h) { h->set_enabled(false); }},
        {"parent deactivated",
         [](Host* h) {
             SceneObject* p = SceneObject::Create("parent");
             h->transform()->SetParent(p->transform());
             // Host's own active and enabled settings are untouched here; it becomes inactive only
             // through its parent, and that must stop routines as well.
             p->set_active(false);
         }},
        {"stopped", [](Host* h) { h->StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        Host* h = SceneObject::Create(c.what)->AddComponent<Host>();
        auto handle = h->StartRoutine(h->Forever());
        world.Step(2);
        EXPECT_TRUE(handle.running()) << c.what;
        c.stop(h);
        EXPECT_FALSE(handle.running()) << c.what;
        EXPECT_EQ(h->routineCount(), 0u) << c.what;
        // Bringing the owner back must not revive the routine. In the parent case the parent stays
        // inactive, so no late update runs and the log stays empty; that is why the check below
        // accepts an empty log, and tests for it before calling front().
        h->sceneObject()->set_active(true);
        h->set_enabled(true);
        h->log.clear();
        world.Step(2);
        EXPECT_TRUE(h->log.empty() || h->log.front() == "late") << c.what;
        for (const auto& l : h->log)
            EXPECT_NE(l, "tick") << c.what;
    }
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutinesAndFreesTheirFrames) {
    auto handle = host->StartRoutine(host->Steps());
    world.Step();
    // The handle outlives the object and must still answer. From here on host points to a
    // destroyed object, so nothing below may use it.
    Engine::DestroyNow(host->sceneObject());
    EXPECT_FALSE(handle.running());
    world.Step(3);  // nothing resumes into freed memory (ASan watches)
}

TEST_F(RoutineTest, StartIsRefusedWhileInactive) {
    host->set_enabled(false);
    auto handle = host->StartRoutine(host->Forever());
    // A refused start gives back an invalid handle, so a caller can tell it from a routine that
    // has merely ended.
    EXPECT_FALSE(handle.valid());
    EXPECT_TRUE(
        Engine::Log::Contains("cannot start while the behaviour is inactive", Engine::LogSeverity::Warning));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    struct Waiter : Engine::Behaviour {
        Engine::RoutineHandle other;
        int doneAt = 0;
        Routine Wait() {
            co_await other;
            doneAt = static_cast<int>(Engine::Time::frameCount());
        }
    };
    host->flag = false;
    auto* waiter = SceneObject::Create("w")->AddComponent<Waiter>();
    waiter->other = host->StartRoutine(host->Steps());
    waiter->StartRoutine(waiter->Wait());
    // Frames 1 to 10: Steps gets through its timed wait in frame 6 and then hangs on flag, so the
    // waiter is not resumed and doneAt keeps its initial 0.
    world.Step(10, 0.1f);
    EXPECT_EQ(waiter->doneAt, 0);
    host->flag = true;
    world.Step(5, 0.1f);
    EXPECT_FALSE(waiter->other.running());
    // Steps needs frame 11 to see flag and frame 12 to finish Inner. The check asks only for a
    // frame after 10 and leaves the exact one open.
    EXPECT_GT(waiter->doneAt, 10);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    host->StartRoutine(host->Throws());
    // Runs on the same host as the throwing routine, to show that neither the owner nor its other
    // routines are stopped.
    auto ok = host->StartRoutine(host->Forever());
    world.Step(2);
    EXPECT_TRUE(Engine::Log::Contains("routine of host (RoutineHost) ended by an exception: bad routine"));
    EXPECT_TRUE(ok.running());
}

TEST_F(RoutineTest, StoppingItselfFromInsideIsSafe) {
    struct SelfStopper : Engine::Behaviour {
        int resumed = 0;
        Routine Run() {
            co_await Engine::NextFrame{};
            ++resumed;
            sceneObject()->set_active(false);  // stops this very routine
            co_await Engine::NextFrame{};
            ++resumed;
        }
    };
    auto* s = SceneObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    // Frame 1 resumes Run, which deactivates its object but still runs on to its second wait. It
    // is not resumed from there, so the remaining three frames leave the counter at 1.
    world.Step(4);
    EXPECT_EQ(s->resumed, 1);
    EXPECT_EQ(s->routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatRestartsItsOwnersRoutinesLeavesTheNewOneStoppable) {
    struct Restarter : Engine::Behaviour {
        Engine::RoutineHandle next;
        Routine Forever() {
            while (true)
                co_await Engine::NextFrame{};
        }
        Routine Run() {
            co_await Engine::NextFrame{};
            StopAllRoutines();  // this one too, once it suspends
            // Started while the stopped routine is still executing, so the clean-up of the old one
            // must not take this one along.
            next = StartRoutine(Forever());
            co_await Engine::NextFrame{};
        }
    };
    auto* r = SceneObject::Create("r")->AddComponent<Restarter>();
    r->StartRoutine(r->Run());
    world.Step(2);
    EXPECT_TRUE(r->next.running());
    EXPECT_EQ(r->routineCount(), 1u);
    // Disabling must reach the new routine, which shows that the owner still keeps track of it.
    r->set_enabled(false);
    EXPECT_FALSE(r->next.running());
    EXPECT_EQ(r->routineCount(), 0u);
}

TEST_F(RoutineTest, RepeatingCallByMethodNameAndItsCancel) {
    // The heartbeat pattern: first after 0.1 s, then every 10 s.
    host->InvokeRepeating("Heartbeat", 0.1f, 10.0f);
    EXPECT_TRUE(host->IsInvoking("Heartbeat"));
    world.Step(2, 0.05f);
    EXPECT_EQ(host->beats, 1);
    // The first call came at 0.1 s, so the second is due at 10.1 s: none yet at 10.0 s, and one
    // once the next two frames reach 10.2 s.
    world.Step(99, 0.1f);  // 10.0 s in all
    EXPECT_EQ(host->beats, 1);
    world.Step(2, 0.1f);
    EXPECT_EQ(host->beats, 2);
    // Time jumps from 10.2 s to 35.2 s, past the calls due at 20.1 s and 30.1 s, yet beats rises
    // by one only.
    world.Step(1, 25.0f);  // a long frame calls once, keeping the rhythm
    EXPECT_EQ(host->beats, 3);
    host->CancelInvoke("Heartbeat");
    EXPECT_FALSE(host->IsInvoking());
    world.Step(1, 30.0f);
    EXPECT_EQ(host->beats, 3);
}

TEST_F(RoutineTest, DelayedCallsRunOnceWhileDisabledAndDieWithTheirOwner) {
    int calls = 0;
    // The name needs no registered method when a function is passed along. Unlike routines, the
    // pending call survives the disabling below.
    host->Invoke("once", 0.2f, [&] { ++calls; });
    host->set_enabled(false);
    world.Step(10, 0.1f);
    EXPECT_EQ(calls, 1);
    // A zero delay does not mean a call on the spot: calls would then be 2 at the end.
    host->InvokeRepeating("again", 0, 0.1f, [&] { ++calls; });
    Engine::DestroyNow(host);
    world.Step(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodIsAnError) {
    host->Invoke("NoSuchMethod", 0);
    // No Step has run, so the unknown name is rejected by Invoke itself and nothing is left
    // pending.
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_TRUE(Engine::Log::Contains("no registered method \"NoSuchMethod\"", Engine::LogSeverity::Error));
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterTheNextFixedStep) {
    struct Fixed : Engine::Behaviour {
        std::vector<std::string> log;
        Routine Run() {
            co_await Engine::NextFixedStep{};
            log.push_back("after fixed");
        }

    protected:
        void OnFixedUpdate() override { log.push_back("fixed"); }
        void OnUpdate() override { log.push_back("update"); }
    };
    Engine::Time::set_fixedStep(1.0f / 30);
    auto* f = SceneObject::Create("f")->AddComponent<Fixed>();
    world.Step();
    // Drops the lines of the first frame, so the comparison covers one frame with one fixed step,
    // in which the routine resumes between OnFixedUpdate and OnUpdate.
    f->log.clear();
    f->StartRoutine(f->Run());
    world.Step();
    EXPECT_EQ(f->log, (std::vector<std::string>{"fixed", "after fixed", "update"}));
}

}  // namespace

TEST_F(RoutineTest, UntilKeepsItsPredicateAcrossFrames) {
    host->StartRoutine(host->WaitsOnCapture());
    world.Step(3, 0.1f);
    EXPECT_TRUE(host->log.empty() || host->log.back() != "captured");
    host->flag = true;
    world.Step(2, 0.1f);
    // Searches the whole log because "late" entries can follow "captured".
    EXPECT_NE(std::find(host->log.begin(), host->log.end(), "captured"), host->log.end());
}
