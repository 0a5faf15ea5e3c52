/*
 * Checks who may answer a guild call, for how long and how often. Add stores a call under its
 * caller, Take judges one answer against it and gives a code with a destination, and Drop removes
 * it. The clock is an argument of Take, so the edges of a call's life can be hit exactly.
 */
#include <gtest/gtest.h>

#include "ArrowCalls.h"

namespace {

using DevServer::ArrowCalls;

constexpr std::int64_t kCaller = 7, kGuild = 3, kOtherGuild = 4;

// A call is answered by its guild's members while it lasts and its caller is in the world, a
// limited number of times; each answer that goes leads a step beside where the call was made.
TEST(ArrowCallsTest, AnAnswerGoesWhileTheCallLasts_ForItsGuild_UpToItsMost) {
    struct Case {
        const char* name;
        bool callerHere;
        std::int64_t guild;
        std::int64_t afterMs;
        int code;
    };
    const Case cases[] = {
        {"a member, at once", true, kGuild, 0, ArrowCalls::kGo},
        {"a member, just before the call ends", true, kGuild, ArrowCalls::kLifeMs - 1, ArrowCalls::kGo},
        {"a member, once it has ended", true, kGuild, ArrowCalls::kLifeMs, ArrowCalls::kFailed},
        {"another guild's role", true, kOtherGuild, 0, ArrowCalls::kFailed},
        {"a role without a guild", true, 0, 0, ArrowCalls::kFailed},
        {"the caller has left", false, kGuild, 0, ArrowCalls::kCallerGone},
    };
    for (const Case& c : cases) {
        // A fresh set for each case, so answers taken in one don't count towards the limit in
        // another.
        ArrowCalls calls;
        // The call is made at 1000, so afterMs is its age when answered: kLifeMs - 1 still goes,
        // kLifeMs itself is too late.
        calls.Add(kCaller, ArrowCalls::Call{kGuild, 1002, {10, 20}, 1000, 0});
        const ArrowCalls::Answer answer = calls.Take(kCaller, c.callerHere, c.guild, 1000 + c.afterMs);
        EXPECT_EQ(answer.code, c.code) << c.name;
        if (c.code == ArrowCalls::kGo) {
            EXPECT_EQ(answer.map, 1002) << c.name;
            EXPECT_NEAR(answer.at.z, 20, 1e-9) << c.name;
            EXPECT_GT(answer.at.x, 10) << c.name << ": beside the caller";
        }
    }
    ArrowCalls calls;
    EXPECT_EQ(calls.Take(kCaller, true, kGuild, 0).code, ArrowCalls::kFailed) << "no call made";
    calls.Add(kCaller, ArrowCalls::Call{kGuild, 1002, {10, 20}, 0, 0});
    // These all come at age 1, so the refusal that follows is due to the count and not to the
    // time.
    for (int i = 0; i < ArrowCalls::kMostAnswers; ++i)
        ASSERT_EQ(calls.Take(kCaller, true, kGuild, 1).code, ArrowCalls::kGo) << i;
    EXPECT_EQ(calls.Take(kCaller, true, kGuild, 1).code, ArrowCalls::kFailed) << "the call has had its most";
    calls.Drop(kCaller);
    EXPECT_EQ(calls.Take(kCaller, true, kGuild, 1).code, ArrowCalls::kFailed) << "dropped with its caller";
}

}  // namespace
