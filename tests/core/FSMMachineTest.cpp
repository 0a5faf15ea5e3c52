/*
 * Exercises a state machine in which NextState files a request and Update carries it out: the
 * current state is updated, then released, and the requested one entered. States write to the log
 * handed to Update, and their hooks let a test ask for changes, or throw, in the middle of a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/FSMMachine.h"

namespace {

struct Log {
    std::vector<std::string> lines;
};

class State : public OrrinCommon::IState<Log*> {
public:
    explicit State(std::string name) : m_name(std::move(name)) {}
    void Enter(Log* log) override {
        log->lines.push_back("enter " + m_name);
        if (onEnter)
            onEnter();
    }
    void Update(Log* log) override {
        log->lines.push_back("update " + m_name);
        if (onUpdate)
            onUpdate();
    }
    void Release(Log* log) override {
        log->lines.push_back("release " + m_name);
        if (onRelease)
            onRelease();
    }
    // Each runs after its line is logged, so a hook that throws still leaves a trace; empty ones
    // are skipped.
    std::function<void()> onEnter, onUpdate, onRelease;

private:
    std::string m_name;
};

// Gives the tests a view of the inherited previous state.
class Machine : public OrrinCommon::FSMMachine<Log*, State> {
public:
    StatePtr previous() const { return m_preState; }
};

using Lines = std::vector<std::string>;

TEST(FSMMachineTest, FirstStateEnteredByFirstStep_LaterRequestWins) {
    Machine m;
    Log log;
    auto a = std::make_shared<State>("a"), b = std::make_shared<State>("b");
    m.NextState(a);
    m.NextState(b);
    // Before the first step there is no current state, so the pending one is reported.
    EXPECT_EQ(m.GetState(), b);
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"enter b"}));
    EXPECT_EQ(m.GetState(), b);
    EXPECT_EQ(m.previous(), nullptr);
}

TEST(FSMMachineTest, ChangeInsideUpdate_SameStep_ChangeFromOutside_NextStep) {
    Machine m;
    Log log;
    auto a = std::make_shared<State>("a"), b = std::make_shared<State>("b"), c = std::make_shared<State>("c");
    m.NextState(a);
    m.Update(&log);
    // The request is made during the update and picked up later in the same step.
    a->onUpdate = [&] { m.NextState(b); };
    m.Update(&log);
    EXPECT_EQ(m.GetState(), b);
    log.lines.clear();
    m.NextState(c);
    EXPECT_EQ(m.GetState(), b);  // current even while another is pending
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update b", "release b", "enter c"}));
    EXPECT_EQ(m.previous(), b);
}

TEST(FSMMachineTest, RequestsDuringReleaseAndEnter) {
    Machine m;
    Log log;
    auto a = std::make_shared<State>("a"), b = std::make_shared<State>("b"), c = std::make_shared<State>("c"),
         d = std::make_shared<State>("d");
    m.NextState(a);
    m.Update(&log);
    // The request is read after the release, so c takes the place of b, which is never entered.
    a->onRelease = [&] { m.NextState(c); };
    m.NextState(b);
    log.lines.clear();
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update a", "release a", "enter c"}));
    // A request during Enter: current without having been entered.
    c->onRelease = nullptr;
    b->onEnter = [&] { m.NextState(d); };
    m.NextState(b);
    log.lines.clear();
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update c", "release c", "enter b"}));
    EXPECT_EQ(m.GetState(), d);
    // The request is used up, so no Enter for d is pending.
    EXPECT_EQ(m.GetNextState(), nullptr);
}

TEST(FSMMachineTest, SameStateAgain_ReleasedAndEnteredAndAlsoPrevious_NoneWithdraws) {
    Machine m;
    Log log;
    auto a = std::make_shared<State>("a");
    m.NextState(a);
    m.Update(&log);
    // Asking for the current state is not ignored; it goes through a full release and enter.
    m.NextState(a);
    log.lines.clear();
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update a", "release a", "enter a"}));
    EXPECT_EQ(m.previous(), a);
    m.NextState(std::make_shared<State>("x"));
    // Null withdraws the pending request for x, and a just goes on updating.
    m.NextState(nullptr);
    log.lines.clear();
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update a"}));
}

TEST(FSMMachineTest, ErrorInEnter_ReachesCaller_NextStepRetries) {
    Machine m;
    Log log;
    auto a = std::make_shared<State>("a"), b = std::make_shared<State>("b");
    m.NextState(a);
    m.Update(&log);
    bool fail = true;
    b->onEnter = [&] {
        if (fail)
            throw std::runtime_error("no");
    };
    m.NextState(b);
    EXPECT_THROW(m.Update(&log), std::runtime_error);
    // The change is recorded after Enter returns, so a stays current though already released. The
    // retry updates and releases it a second time before entering b.
    EXPECT_EQ(m.GetState(), a);
    EXPECT_EQ(m.GetNextState(), b);
    fail = false;
    log.lines.clear();
    m.Update(&log);
    EXPECT_EQ(log.lines, (Lines{"update a", "release a", "enter b"}));
}

}  // namespace
