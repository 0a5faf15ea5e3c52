/*
 * Exercises a list that calls its handlers in turn, a slot for one handler, a table with one
 * handler per key, and named steps run in a fixed order. Two handlers join a shared list during
 * static initialization, and the first test sees their effect through a global counter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Hooks.h"

namespace {

// The list is a function-local static, built on first use, so registrations can reach it during
// static initialization whatever the order in which globals are built.
Hooks::HookList<void(int)>& LoadedPoint() {
    static Hooks::HookList<void(int)> point;
    return point;
}

int g_heard = 0;

}  // namespace

// Filled while the test program loads, as a feature fills a lower part's point.
ORRIN_REGISTER {
    LoadedPoint().Add([](int n) { g_heard += n; });
}
ORRIN_REGISTER {
    LoadedPoint().Add([](int n) { g_heard += 10 * n; });
}

namespace {

TEST(Hooks, RegistrationsRunAtLoad) {
    ASSERT_EQ(LoadedPoint().size(), 2u);
    // Cleared so that just this call counts: 2 from the first handler and 10 * 2 from the second
    // give 22.
    g_heard = 0;
    LoadedPoint()(2);
    EXPECT_EQ(g_heard, 22);
}

TEST(Hooks, AnEmptySlotDoesNothingAndAnswersTheDefault) {
    Hooks::Hook<int(int)> slot;
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot(5), 0);
    slot.Set([](int n) { return n + 1; });
    EXPECT_EQ(slot(5), 6);
    Hooks::Hook<void()> empty;
    empty();  // nothing to call: no throw
}

TEST(Hooks, ATableAnswersOneHandlerPerKey) {
    Hooks::HookTable<int, std::string()> table;
    table.Set(3, [] { return std::string("three"); });
    ASSERT_NE(table.Find(3), nullptr);
    EXPECT_EQ((*table.Find(3))(), "three");
    EXPECT_EQ(table.Find(4), nullptr);
}

TEST(Hooks, OrderedStepsRunInTheStatedOrderWhateverTheRegistrationOrder) {
    Hooks::OrderedSteps steps({"first", "second", "third", "unfilled"});
    std::vector<std::string> ran;
    steps.Register("third", [&] { ran.push_back("third"); });
    // Run hands the exception text to the error callback with the step's name, and "third" still
    // runs afterwards.
    steps.Register("second", [&] { throw std::runtime_error("broken"); });
    steps.Register("first", [&] { ran.push_back("first"); });
    std::vector<std::string> errors;
    steps.Run(
        [&](const std::string& name, const std::string& what) { errors.push_back(name + ": " + what); });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"second: broken"}));
    EXPECT_EQ(steps.Missing(), (std::vector<std::string>{"unfilled"}));
    EXPECT_THROW(steps.Register("not stated", [] {}), std::logic_error);
}

}  // namespace
