#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/TableHelper.h"

namespace {

TEST(TableHelper, GetIntArraySplitsAndSkipsWhatIsNoNumber) {
    struct Case {
        const char* item;
        const char* splt;
        std::vector<std::int32_t> expected;
    };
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

TEST(TableHelper, GetListIntArrayKeepsOneListPerEntry) {
    using Lists = std::vector<std::vector<std::int32_t>>;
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
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{2147483648}), "214748.4万");
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{9999}), "9999");
    EXPECT_EQ(TableHelper::GetNumberString(std::int64_t{-3000000000}), "-3000000000");
    EXPECT_EQ(TableHelper::GetNumberString(99.5f), "99.5");
    EXPECT_EQ(TableHelper::GetNumberString(12345.0f), "1.23万");
    EXPECT_EQ(TableHelper::GetNumberStringF0(99.5f), "100");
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
