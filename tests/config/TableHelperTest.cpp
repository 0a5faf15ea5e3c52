/*
 * Checks how TableHelper turns cell texts into integers and lists, and numbers into short display
 * texts. Each test walks its own array of cases and names the current one through SCOPED_TRACE,
 * and since the checks are EXPECTs, a failing case does not stop those after it. The tests share
 * no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableHelper.h"

namespace {

TEST(TableHelper, GetIntArraySplitsAndSkipsWhatIsNoNumber) {
    struct Case {
        const char* item;
        const char* splt;
        std::vector<std::int32_t> expected;
    };
    // Each character of splt separates on its own: ",;" cuts "5,6;7" into three numbers, while ","
    // alone leaves "6;7", which is dropped whole rather than read as 6. Numbers outside int32 are
    // dropped too, not clamped, so the four around the limits give two.
    const Case cases[] = {
        {"1;2;;x;3", "", {1, 2, 3}},
        {" 8 ; -9 ", "", {8, -9}},
        {"\t+4\n", "", {4}},
        {"5,6;7", ",;", {5, 6, 7}},
        {"5,6;7", ",", {5}},  // "6;7" is not a number
        {"2147483647;2147483648;-2147483648;-2147483649", "", {2147483647, -2147483648}},
        {"1 2;--3;+;-", "", {}},
        {"", "", {}},
        {";;;", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(TableHelper::GetIntArray(c.item, c.splt), c.expected);
    }
}

// The short plain numbers a load reads most take a quicker road than signs, white space and long
// numbers: every answer the same, and a part that is no number leaves the value as it was.
TEST(TableHelper, TryParseInt32TakesWholeDecimalNumbersOnly) {
    struct Case {
        const char* piece;
        bool ok;
        std::int32_t value;
    };
    // Nine digits always fit an int32 and ten may not, hence the pair 2147483647 and 2147483648.
    // Length alone decides nothing: "000000000012" has twelve digits and is 12. In the failing
    // rows the value column is not compared.
    const Case cases[] = {
        {"0", true, 0},
        {"7", true, 7},
        {"123456789", true, 123456789},
        {"1234567890", true, 1234567890},
        {"000000000012", true, 12},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"-2147483648", true, -2147483648},
        {"-2147483649", false, 0},
        {"+5", true, 5},
        {"-0", true, 0},
        {" 42", true, 42},
        {"42 ", true, 42},
        {"\t12\r\n", true, 12},
        {"12345678 ", true, 12345678},
        {"", false, 0},
        {" ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"1-", false, 0},
        {"1+2", false, 0},
        {"--3", false, 0},
        {"1 2", false, 0},
        {"12a", false, 0},
        {"a12", false, 0},
        {"12345678,12", false, 0},
        {"123456789x", false, 0},
        {"1.5", false, 0},
        {"装备", false, 0},
        {"5装", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        // 77 is the value of no case, so a write made by a failed parse would show.
        std::int32_t value = 77;
        EXPECT_EQ(TableHelper::TryParseInt32(c.piece, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 77);
    }
    // A piece is its view's bytes only: the digits after it are not read.
    const std::string_view cut = std::string_view("123456").substr(0, 3);
    std::int32_t value = 0;
    EXPECT_TRUE(TableHelper::TryParseInt32(cut, value));
    EXPECT_EQ(value, 123);
}

TEST(TableHelper, GetListIntArrayKeepsOneListPerEntry) {
    using Lists = std::vector<std::vector<std::int32_t>>;
    // An empty entry gives no list, but an entry without any number still gives an empty one: ","
    // in the next check yields {}, while the nothing after its ";" yields none.
    EXPECT_EQ(TableHelper::GetListIntArray("101,2;102,x;;"), (Lists{{101, 2}, {102}}));
    EXPECT_EQ(TableHelper::GetListIntArray(",;"), (Lists{{}}));
    EXPECT_EQ(TableHelper::GetListIntArray("1,2,3;4"), (Lists{{1, 2, 3}, {4}}));
    EXPECT_EQ(TableHelper::GetListIntArray(""), Lists{});
}

TEST(TableHelper, NumberTextsCutToTwoDecimalsOfTenThousands) {
    struct Case {
        std::int32_t number;
        const char* text;
    };
    // From 10000 up the quotient is cut, not rounded: 19999 is 1.9999 and shows 1.99. Negative
    // numbers stay plain whatever their size. 99999999 shows 10000 because the nearest float to it
    // is 100000000.
    const Case cases[] = {
        {9999, "9999"},
        {10000, "1万"},
        {19999, "1.99万"},
        {54321, "5.43万"},
        {123456, "12.34万"},
        {100000, "10万"},
        {-5, "-5"},
        {-100000, "-100000"},
        {99999999, "10000万"},
        {2147483647, "214748.4万"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(TableHelper::GetNumberString(c.number), c.text);
        EXPECT_EQ(TableHelper::GetNumberStringNoF(c.number), c.text);
    }
    // One past the int32 range; the explicit type picks the 64-bit overload.
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{2147483648}), "214748.4万");
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{9999}), "9999");
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{-3000000000}), "-3000000000");
    EXPECT_EQ(TableHelper::GetNumberString(99.5f), "99.5");
    EXPECT_EQ(TableHelper::GetNumberString(12345.0f), "1.23万");
    EXPECT_EQ(TableHelper::GetNumberStringF0(99.5f), "100");
    // Halves round away from zero; rounding to even would give -2.
    EXPECT_EQ(TableHelper::GetNumberStringF0(-2.5f), "-3");
    EXPECT_EQ(TableHelper::GetNumberStringF0(0.4f), "0");
    EXPECT_EQ(TableHelper::GetNumberStringF0(54321.0f), "5.43万");
    // Far beyond the int32 range the hundredths saturate rather than wrap.
    EXPECT_EQ(TableHelper::GetNumberString(1e20f), "2.147484E+07万");
}

TEST(TableHelper, FloatTextHasAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The exponent form starts at eight digits before the point (1234567 is still plain) and below
    // 0.0001.
    const Case cases[] = {
        {12.34f, "12.34"},
        {10.0f, "10"},
        {99.5f, "99.5"},
        {-0.5f, "-0.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
        {214748.36f, "214748.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TableHelper::FloatText(c.value), c.text);
    }
}

}  // namespace
