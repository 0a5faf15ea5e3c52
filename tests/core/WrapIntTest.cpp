/*
 * Checks integer helpers that stop at the end of a type's range instead of wrapping round. One
 * test feeds them ordinary values as well as the outermost 32-bit and 64-bit ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/WrapInt.h"

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(WrapIntTest, StepsSumsAndNarrowingStopAtTheEndsOfTheRange) {
    EXPECT_EQ(StepUp(41), 42);
    EXPECT_EQ(StepDown(-41), -42);
    EXPECT_EQ(StepUp(kMax32), kMax32);
    EXPECT_EQ(StepDown(kMin32), kMin32);
    EXPECT_EQ(StepUp(kMin32), kMin32 + 1);
    EXPECT_EQ(StepDown(kMax32), kMax32 - 1);

    struct Case {
        std::int64_t a, b, sum, difference;
    };
    // From 0, subtracting kMin64 would need 2^63, one past kMax64, so the result is held there;
    // from -1 the same subtraction gives kMax64 exactly. These two neighbours catch a limit that
    // is off by one.
    for (const Case& c :
         {Case{5, -7, -2, 12}, Case{kMax64, 1, kMax64, kMax64 - 1}, Case{kMin64, -1, kMin64, kMin64 + 1},
          Case{0, kMin64, kMin64, kMax64}, Case{-1, kMin64, kMin64, kMax64}, Case{kMax64, kMax64, kMax64, 0},
          Case{kMin64, kMax64, -1, kMin64}}) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }

    EXPECT_EQ(SaturatingMul(-6, 7), -42);
    EXPECT_EQ(SaturatingMul(kMax64, 2), kMax64);
    EXPECT_EQ(SaturatingMul(kMax64, -2), kMin64);
    // The true product is 2^63, which no int64 can hold.
    EXPECT_EQ(SaturatingMul(kMin64, -1), kMax64);
    EXPECT_TRUE(FitsInt32(kMin32));
    // Widened before the addition, since kMax32 + 1 would overflow a 32-bit int.
    EXPECT_FALSE(FitsInt32(std::int64_t{kMax32} + 1));

    EXPECT_EQ(ClampInt32(std::int64_t{kMax32} + 1), kMax32);
    EXPECT_EQ(ClampInt32(std::int64_t{kMin32} - 1), kMin32);
    EXPECT_EQ(ClampInt32(-12345), -12345);
}

}  // namespace
