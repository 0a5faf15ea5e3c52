/*
 * Checks the action queue that Update drains, the one-shot slots for the game and login servers,
 * and the owner of a worker thread. The queue and the slots belong to a single instance, so an
 * action can queue or store another while it runs, and several tests depend on what happens then.
 * Actions with an argument are held once per target until drained, plain ones as often as they
 * were added. The thread tests follow a worker through its start and the two ways of letting go of
 * it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "CoreTestWorld.h"
#include "core/ActionList.h"
#include "core/ThreadBase.h"

namespace {

using ActionListTest = CoreTest;

// Notes each argument it is called with, in order, which shows which of the queued calls got
// through.
struct Connection {
    std::vector<std::string> errors;
    void OnError(std::string text) { errors.push_back(text); }
};

TEST_F(ActionListTest, OneArgumentAction_OnePendingEntry_FirstArgumentWins) {
    ActionList& list = ActionList::instance();
    Connection c;
    list.Add(&c, &Connection::OnError, "first");
    // The same object and method are still pending, so this call is dropped along with its
    // argument. After Update the entry is gone and "third" is accepted.
    list.Add(&c, &Connection::OnError, "second");
    list.Update();
    list.Add(&c, &Connection::OnError, "third");
    list.Update();
    EXPECT_EQ(c.errors, (std::vector<std::string>{"first", "third"}));
}

TEST_F(ActionListTest, PlainActions_RunInQueueOrder_AsOftenAsQueued_BeforeArgumentActions) {
    ActionList& list = ActionList::instance();
    std::vector<std::string> order;
    auto a = [&] { order.push_back("a"); };
    // Its address takes the place that a method has in the other form of Add. The argument arrives
    // as std::any and is cast to std::string, so a std::string has to be passed, not a bare
    // literal.
    static const char tag = 0;
    list.Add(
        this, &tag, [&](const std::any& o) { order.push_back(std::any_cast<std::string>(o)); },
        std::string("arg"));
    list.Add(a);
    // What b queues while the drain is running waits for the next Update, so an action that queues
    // itself again cannot keep one drain going forever.
    list.Add([&] {
        order.push_back("b");
        ActionList::instance().Add([&] { order.push_back("queued by b"); });
    });
    list.Add(a);
    // An empty action must neither stop the drain nor leave a trace in the order.
    list.Add(ActionList::Action{});
    list.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "arg"}));
    list.Update();
    EXPECT_EQ(order.back(), "queued by b");
    list.Update();  // nothing queued: nothing happens
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(ActionListTest, FailingAction_EndsDrainForCaller_RestRunNextDrain) {
    ActionList& list = ActionList::instance();
    std::vector<int> ran;
    list.Add([&] { ran.push_back(1); });
    list.Add([] { throw std::runtime_error("x"); });
    list.Add([&] { ran.push_back(3); });
    // The exception leaves Update with the third action still queued. The failing one is already
    // out of the queue, otherwise the next Update would throw again.
    EXPECT_THROW(list.Update(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    list.Update();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(ActionListTest, OneShotSlots_RunOnce_ClearedAfterRun_FailureKeepsThem) {
    ActionList& list = ActionList::instance();
    int runs = 0;
    list.ExeGameServer();  // nothing stored: nothing
    list.SetGameServer([&] { ++runs; });
    list.ExeGameServer();
    list.ExeGameServer();
    EXPECT_EQ(runs, 1);

    // An action that stores the next one in its own slot goes on running with its own state (the
    // text lives on the heap, where the sanitizer sees a freed callable); the slot is cleared once
    // it returns, so the one it stored is lost.
    int later = 0;
    std::string seen;
    const std::string state(64, 'x');
    list.SetLoginServer([&, state] {
        ActionList::instance().SetLoginServer([&] { ++later; });
        seen = state;
    });
    list.ExeLoginServer();
    EXPECT_EQ(seen, state);
    list.ExeLoginServer();
    EXPECT_EQ(later, 0);

    // A throw skips the clearing of the slot, so the next call runs the same action again. This
    // time it returns, runs goes from 1 to 2, and the third call finds the slot empty.
    bool fail = true;
    list.SetLoginServer([&] {
        if (fail)
            throw std::runtime_error("x");
        ++runs;
    });
    EXPECT_THROW(list.ExeLoginServer(), std::runtime_error);
    fail = false;
    list.ExeLoginServer();
    EXPECT_EQ(runs, 2);
    list.ExeLoginServer();
    EXPECT_EQ(runs, 2);

    // One that stores another and then fails leaves the other stored.
    list.SetGameServer([&] {
        ActionList::instance().SetGameServer([&] { ++later; });
        throw std::runtime_error("x");
    });
    EXPECT_THROW(list.ExeGameServer(), std::runtime_error);
    list.ExeGameServer();
    // The failure is what saves the stored action here: after a normal return the slot would have
    // been cleared, as with the login slot above.
    EXPECT_EQ(later, 1);
}

TEST_F(ActionListTest, ActionsQueuedFromWorkerThreads_AllArrive) {
    ActionList& list = ActionList::instance();
    std::atomic<int> sum{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                ActionList::instance().Add([&] { sum.fetch_add(1); });
        });
    // These drains overlap with the workers' calls to Add. How much each one catches does not
    // matter.
    for (int i = 0; i < 20; ++i)
        list.Update();
    for (auto& w : workers)
        w.join();
    // Has to come after the joins: only then is nothing more being added, and this drain takes the
    // rest of the 4 * 500 actions.
    list.Update();
    EXPECT_EQ(sum.load(), 2000);
}

// The counters are atomic because the worker's thread may raise them while the test reads.
struct Worker : IThreadWorkerBase {
    std::atomic<int> inits{0}, works{0}, uninits{0};
    void Init() override { ++inits; }
    void Work() override { ++works; }
    void UnInit() override { ++uninits; }
};

TEST(ThreadBaseTest, StoppedBeforeLoop_StillMakesOneStep_OverReleasesTwice) {
    ThreadBase<Worker> owner;
    // Set before the thread exists, so a loop that tested the flag first would make no step at
    // all.
    owner.m_worker->m_shouldStop = true;
    // Taken before Start so that it covers the whole life of the thread. The bound below is 29 ms,
    // which leaves a little room under the 30 ms pause.
    const auto start = std::chrono::steady_clock::now();
    owner.Start();
    owner.Over();
    // One step and one 30 ms pause before the thread ended.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(29));
    EXPECT_EQ(owner.m_worker->inits.load(), 1);
    EXPECT_EQ(owner.m_worker->works.load(), 1);
    // One Init is met by two calls of UnInit, so a worker's UnInit has to bear being called again.
    EXPECT_EQ(owner.m_worker->uninits.load(), 2);
}

TEST(ThreadBaseTest, Drop_ForgetsWorkerAndThread_LoopEndsOnItsOwn) {
    ThreadBase<Worker> owner;
    owner.Start();
    // Taken before Drop clears m_worker. Being weak, it watches the worker without keeping it
    // alive.
    std::weak_ptr<Worker> worker = owner.m_worker;
    owner.Drop();
    EXPECT_EQ(owner.m_worker, nullptr);
    EXPECT_FALSE(owner.m_thread.joinable());
    // Waits at most 200 * 5 ms, about a second, and stops as soon as the last owner has let the
    // worker go.
    for (int i = 0; i < 200 && !worker.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(worker.expired());
}

}  // namespace
