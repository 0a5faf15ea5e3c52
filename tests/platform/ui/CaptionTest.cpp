#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Caption.h"
#include "platform/ui/Text.h"

using namespace Engine::UI;

namespace {

// Each case: a caption, its sprite's size, and how it is fitted there.
TEST(CaptionFit, StandsWholeAtTheLargestSizeThatFits_OnOneLineOrTwo_ElseShortened) {
    struct Case {
        const char* text;
        float w, h;
        int px, lines;
        bool shortened;
    };
    const Case cases[] = {
        {"金创药", 80, 80, 22, 1, false},               // a bag cell: one line at the largest size
        {"金创药", 64, 64, 18, 1, false},               // one line a little smaller rather than two
        {"神圣战甲术", 32, 32, 12, 2, true},            // a small buff: two lines at the smallest size, cut
        {"×", 32, 32, 23, 1, false},                    // a close glyph fills its box
        {"▲", 20, 20, 15, 1, false},                    // a corner mark's arrow is read, not a speck
        {"+", 80, 80, 40, 1, false},                    // a big box's mark stops at its own cap
        {"木", 20, 20, 12, 1, false},                   // one character of a word stays word-sized
        {"1级生命宝石", 60, 60, 17, 2, false},          // half-width digits take half a character
        {"一二三四五六七八九十", 24, 24, 12, 1, true},  // too long even at the smallest size
        {"系统", 32, 19, 12, 1, false},                 // a channel's badge reads at a text's size
        {"金创药", 6, 6, 4, 1, true},                   // a box lower than the smallest size
        {"金创药", 1, 1, 0, 0, false},                  // no room at all
        {"", 80, 80, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(static_cast<int>(c.w)));
        const std::u32string text = DecodeUtf8(c.text);
        const CaptionFit fit = FitCaption(text, c.w, c.h);
        EXPECT_EQ(fit.px, c.px);
        EXPECT_EQ(fit.lines, c.lines);
        EXPECT_EQ(fit.shortened, c.shortened);
        // Never past the sprite's inner box, and whole unless shortened.
        const float inset = CaptionFit::Inset(c.w, c.h);
        std::size_t shown = 0;
        for (int l = 0; l < fit.lines; ++l) {
            float width =
                FixedFont::Measure(std::u32string_view(text).substr(fit.begin[l], fit.end[l] - fit.begin[l]),
                                   static_cast<float>(fit.px));
            if (fit.shortened && l == fit.lines - 1)
                width += FixedFont::Advance(U'\u2026', static_cast<float>(fit.px));
            EXPECT_LE(width, c.w - 2 * inset) << "line " << l;
            EXPECT_EQ(fit.begin[l], shown) << "line " << l;
            shown = fit.end[l];
        }
        EXPECT_LE(fit.lines * fit.px + (fit.lines - 1) * CaptionFit::kLineGap, c.h - 2 * inset + 0.01f);
        if (fit.lines > 0 && !fit.shortened)
            EXPECT_EQ(shown, text.size());
    }
}

}  // namespace
