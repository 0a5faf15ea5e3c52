#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "login/EnterGameSteps.h"
#include "world/WorldExitSteps.h"

namespace {

// Every step the entry and the exit state is filled by the part that owns it: a step left empty
// would silently skip a reset or a first request.
TEST(EnterGameSteps, EveryStatedStepIsFilled) {
    struct Case {
        const char* name;
        Hooks::OrderedSteps& steps;
    };
    for (const Case& c : {Case{"entry resets", EnterGameSteps::RoleReset()},
                          Case{"first requests", EnterGameSteps::FirstRequests()},
                          Case{"exit resets", WorldExitSteps::RoleReset()},
                          Case{"reconnect", WorldExitSteps::Reconnected()}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.steps.Order().empty());
        EXPECT_EQ(c.steps.Missing(), std::vector<std::string>{});
    }
}

// The owner's order holds whatever order the fillers registered in; a step that throws is reported
// by name and the next still runs; a name the owner did not state is refused.
TEST(EnterGameSteps, RunInTheStatedOrder_AThrowingStepDoesNotStopTheNext) {
    Hooks::OrderedSteps steps({"a", "b", "c", "d"});
    std::vector<std::string> ran;
    steps.Register("d", [&] { ran.push_back("d"); });
    steps.Register("b", [&] {
        ran.push_back("b");
        throw std::runtime_error("broken");
    });
    steps.Register("a", [&] { ran.push_back("a"); });
    EXPECT_EQ(steps.Missing(), std::vector<std::string>{"c"});
    std::vector<std::string> failed;
    steps.Run([&](const std::string& name, const char* what) { failed.push_back(name + ": " + what); });
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(failed, std::vector<std::string>{"b: broken"});
    EXPECT_THROW(steps.Register("e", [] {}), std::logic_error);
}

}  // namespace
