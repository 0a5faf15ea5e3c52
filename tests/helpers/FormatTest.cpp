/*
 * Checks the text Format produces for filled placeholders, and what remains of those it cannot
 * fill.
 */
#include <gtest/gtest.h>

#include "helpers/Format.h"
#include "platform/Log.h"

TEST(FormatTest, PlaceholdersBracesAndFormats) {
    struct Case {
        std::string got, want;
    };
    // Floats show at most seven significant digits here, so one third ends after seven threes and
    // 10000000 turns to exponent form. D3 pads the digits without counting the sign: -7 becomes
    // -007.
    const Case cases[] = {
        {Format("{0} of {1}", 3, "ten"), "3 of ten"},
        {Format("{1}{0}{1}", 'a', std::string("b")), "bab"},
        {Format("{{0}} {0}", 7), "{0} 7"},
        {Format("{0:F2}", 1.005), "1.00"},  // nearest binary value lies below
        {Format("{0:F2}", 2.5f), "2.50"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:00}", 5), "05"},
        {Format("{0}", 12.34f), "12.34"},
        {Format("{0}", 1.0f / 3.0f), "0.3333333"},
        {Format("{0}", 10000000.0f), "1E+07"},
        {Format("{0}", -0.0f), "0"},
        {Format("{0}", std::int64_t{-9000000000}), "-9000000000"},
        {Format("{0}", true), "True"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, MissingArgumentIsLeftAsWrittenAndLogged) {
    // There is no fixture here to quiet and empty the log, so the test does it before looking for
    // its message.
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    EXPECT_EQ(Format("{0} and {1}", 1), "1 and {1}");
    EXPECT_TRUE(Engine::Log::Contains("no argument for {1}"));
    EXPECT_EQ(Format("open {0", 1), "open {0");
    EXPECT_EQ(Format("{x}", 1), "{x}");
}
