#include <limits>

#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounting.h"

using namespace Engine;
using namespace Engine::UI;
using Overflow = Label::Overflow;

namespace {

bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !a[i].SameStyle(b[i]) || a[i].color != b[i].color)
            return false;
    return true;
}

// Runs parsed into a list that held another text's are the runs of a fresh parse.
TEST(Markup, ParsedIntoAUsedListGivesTheSameRunsAsAFreshParse) {
    const char* texts[] = {"[ff0000]red[-][b]bold[/b][url=a]link[/url] and more text than fits in place",
                           "plain",
                           "",
                           "[i]x[/i]y[00ff00]z[-]",
                           "[url=item,7]Sword[/url][url=item,8]Shield[/url]",
                           "[b]a[/b][b]b[/b]"};
    for (const char* before : texts)
        for (const char* after : texts) {
            std::vector<TextRun> runs;
            ParseMarkup(before, runs);
            ParseMarkup(after, runs);
            EXPECT_TRUE(SameRuns(runs, ParseMarkup(after))) << before << " then " << after;
        }
}

TEST(Markup, ColoursStylesAndLinksBecomeRuns) {
    auto runs = ParseMarkup("a[ff0000]red[00ff00]green[-]back[-][b]bold[/b][[url=item,7]Sword[/url]][zz]");
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "red");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "green");
    EXPECT_EQ(runs[3].text, "back");  // [-] goes back to red
    EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[4].bold);
    EXPECT_FALSE(runs[4].hasColor);
    // The chat's item link: the name in brackets, the brackets outside the link.
    EXPECT_EQ(runs[5].text, "[");
    EXPECT_EQ(runs[6].text, "Sword");
    EXPECT_EQ(runs[6].url, "item,7");
    EXPECT_EQ(runs[7].text, "][zz]");  // not a tag: plain text
    EXPECT_EQ(StripMarkup("[sub]x[/sub][sup]2[/sup][u][s]t[/s][/u]"), "x2t");
}

TEST(Markup, EscapedTextShowsLiterallyWhateverItHolds) {
    for (std::string_view s : {"[ff0000]fake", "[url=http://x]click[/url]", "[[]", "a[b]c[-]", "plain"}) {
        auto runs = ParseMarkup(EscapeMarkup(s));
        ASSERT_EQ(runs.size(), 1u) << s;
        EXPECT_EQ(runs[0].text, s);
        EXPECT_TRUE(runs[0].url.empty());
        EXPECT_FALSE(runs[0].hasColor || runs[0].bold);
    }
}

TEST(FixedFontModel, LatinIsHalfAsWideAsCjk) {
    EXPECT_FLOAT_EQ(FixedFont::Measure(U"ab", 20), 20);
    EXPECT_FLOAT_EQ(FixedFont::Measure(U"中文", 20), 40);
    EXPECT_FLOAT_EQ(FixedFont::Measure(U"ａ。", 20), 40);  // full-width forms and CJK punctuation
    // The marks between figures are as narrow as the font draws them: a digit's half-em box beside
    // a point's half-em box left the point standing apart ("+1 .5%").
    for (char32_t mark : {U'.', U',', U':', U';', U'!', U'\'', U'|'})
        EXPECT_LT(FixedFont::Advance(mark, 20), FixedFont::Advance(U'1', 20) * 0.7f)
            << static_cast<int>(mark);
    // ...and the broad Latin glyphs as broad as it draws them: a "%" in a half-em slot ran into
    // the 5 before it.
    EXPECT_FLOAT_EQ(FixedFont::Measure(U"+1.5%", 20), 3 * 10 + FixedFont::Advance(U'.', 20) + 17);
    for (char32_t broad : {U'%', U'@', U'M', U'W', U'm', U'w'})
        EXPECT_GE(FixedFont::Advance(broad, 20), 16) << static_cast<int>(broad);
    EXPECT_EQ(Utf16Length("a中😀"), 4);
    EXPECT_EQ(DecodeUtf8("a\xff"), (std::u32string{U'a', 0xFFFD}));
}

class LabelTest : public UiFixture {
protected:
    Label* Make(std::string text, Overflow overflow, int w, int h) {
        auto* l = Add<Label>("label");
        l->set_fontSize(20);
        l->set_overflow(overflow);
        l->SetDimensions(w, h);
        l->set_text(std::move(text));
        return l;
    }
};

TEST_F(LabelTest, WrapsWordsAndCutsWhatDoesNotFit) {
    // Ten pixels per Latin character: "hello world" is 110 wide.
    auto* l = Make("hello world again", Overflow::ClampContent, 120, 40);
    EXPECT_EQ(l->processedText(), "hello world\nagain");
    l->set_height(20);
    EXPECT_EQ(l->processedText(), "hello world");
    l->set_height(200);
    l->set_maxLineCount(1);
    EXPECT_EQ(l->processedText(), "hello world");

    // Wide characters break anywhere; a word too long for the line is cut.
    auto* c = Make("中文字符", Overflow::ClampContent, 50, 100);
    EXPECT_EQ(c->processedText(), "中文\n字符");
    auto* w = Make("abcdefgh", Overflow::ClampContent, 40, 100);
    EXPECT_EQ(w->processedText(), "abcd\nefgh");

    // Closing punctuation does not begin a line: what it closes goes down with it.
    EXPECT_EQ(Make("中文。", Overflow::ClampContent, 50, 100)->processedText(), "中\n文。");
    EXPECT_EQ(Make("ab BOSS。", Overflow::ClampContent, 70, 100)->processedText(), "ab\nBOSS。");
    EXPECT_EQ(Make("中文字", Overflow::ClampContent, 50, 100)->processedText(), "中文\n字");
}

TEST_F(LabelTest, OverflowModesSizeTheTextOrTheWidget) {
    auto* shrink = Make("hello world", Overflow::ShrinkContent, 60, 20);
    EXPECT_EQ(shrink->finalFontSize(), 10);  // 110 wide at 20, fits on one 60 line at 10
    EXPECT_EQ(shrink->lineCount(), 1);

    auto* free = Make("[ff0000]abc[-]中", Overflow::ResizeFreely, 10, 10);
    EXPECT_EQ(free->width(), 50);
    EXPECT_EQ(free->height(), 20);
    free->set_text("ab\nabcd");
    EXPECT_EQ(free->width(), 40);
    EXPECT_EQ(free->height(), 40);

    auto* tall = Make("aaaa bbbb cccc", Overflow::ResizeHeight, 50, 10);
    EXPECT_EQ(tall->width(), 50);
    EXPECT_EQ(tall->height(), 60);
}

TEST_F(LabelTest, FirstLineIndentShortensOnlyTheFirstLine) {
    // "abc defg" is 80 wide: one line of 100, two once the first line starts at 40.
    auto* l = Make("abc defg", Overflow::ClampContent, 100, 100);
    EXPECT_EQ(l->processedText(), "abc defg");
    l->set_firstLineIndent(40);
    EXPECT_EQ(l->processedText(), "abc\ndefg");
    // A self-sizing label counts the indent in its width.
    auto* free = Make("ab", Overflow::ResizeFreely, 10, 10);
    free->set_firstLineIndent(30);
    EXPECT_EQ(free->width(), 50);
    // An indent wider than the line puts all the text below it.
    auto* wide = Make("ab", Overflow::ClampContent, 40, 100);
    wide->set_firstLineIndent(60);
    EXPECT_EQ(wide->processedText(), "\nab");
}

TEST_F(LabelTest, GlyphsCarryTheirRunColourAndLinksAreFoundByPosition) {
    auto* l = Make("see [url=item,42][ff0000]sword[-][/url] now", Overflow::ResizeFreely, 10, 10);
    l->set_pivot(Pivot::TopLeft);
    l->transform()->set_localPosition({0, 0, 0});
    const Geometry& g = l->geometry();
    EXPECT_EQ(g.quadCount(), 11u);                        // the spaces draw nothing
    EXPECT_EQ(g.cols[4 * 3], (Color32{255, 0, 0, 255}));  // "s" of sword
    EXPECT_EQ(g.cols[0], (Color32{255, 255, 255, 255}));

    auto at = [&](float x, float y) { return panel->transform()->TransformPoint({x, y, 0}); };
    EXPECT_EQ(l->GetUrlAtPosition(at(45, -10)), "item,42");  // "s" spans 40..50
    EXPECT_EQ(l->GetUrlAtPosition(at(5, -10)), "");
    EXPECT_EQ(l->GetUrlAtPosition(at(45, -30)), "");             // below the line
    EXPECT_EQ(l->GetCharacterIndexAtPosition(at(100, -10)), 9);  // the broad "w" spans 50..66
}

TEST_F(LabelTest, SizesBeyondAnyScreenAreBounded) {
    constexpr int huge = std::numeric_limits<int>::max();
    // Shrinking from a huge font took one pass over the text per font size.
    const std::string text(400, 'a');
    auto* shrink = Make(text, Overflow::ShrinkContent, 100, 100);
    shrink->set_fontSize(huge);
    auto* top = Make(text, Overflow::ShrinkContent, 100, 100);
    top->set_fontSize(Label::kMaxFontSize);
    EXPECT_EQ(shrink->finalFontSize(), top->finalFontSize());
    EXPECT_EQ(shrink->processedText(), top->processedText());
    EXPECT_TRUE(Log::Contains("font size 2147483647 is beyond any screen", LogSeverity::Error));

    // Sizes and spacings that do not fit an int once added up.
    auto* free = Make("abcd", Overflow::ResizeFreely, 10, 10);
    free->set_fontSize(huge);
    free->set_spacingX(huge);
    free->set_spacingY(huge);
    EXPECT_EQ(free->width(), Label::kMaxSize);
    EXPECT_LE(free->height(), Label::kMaxSize);
    auto* clamp = Make("ab\ncd\nef", Overflow::ClampContent, huge, huge);
    clamp->set_spacingY(huge);
    EXPECT_GE(clamp->lineCount(), 1);  // the spacing alone fills about the height
    EXPECT_LE(clamp->lineCount(), 2);
    auto* tall = Make("ab\ncd", Overflow::ResizeHeight, 100, 10);
    tall->set_spacingY(huge);
    EXPECT_EQ(tall->height(), Label::kMaxSize);
}

// A server's record "[ff0000]月影[-]" in a label without encoding read with its brackets: such a
// label drops the mark-up and keeps what is not mark-up.
TEST_F(LabelTest, PlainLabelsDropMarkupKeepOtherBrackets) {
    for (auto [text, shown] : {std::pair{"[ff0000]月影[-]", "月影"}, std::pair{"[1] [zz]", "[1] [zz]"},
                               std::pair{"[[]b]", "[b]"}, std::pair{"plain", "plain"}}) {
        auto* l = Make(text, Overflow::ResizeFreely, 10, 10);
        l->set_supportEncoding(false);
        EXPECT_EQ(l->processedText(), shown) << text;
        ASSERT_EQ(l->runs().size(), 1u);
        EXPECT_FALSE(l->runs()[0].hasColor);
    }
}

// A countdown's label gets a new text every second: once warm, a text of the same shape lays out
// without allocating, and as a fresh label would.
TEST_F(LabelTest, TextChangingInPlace_LaysOutWithoutAllocating) {
    struct Case {
        bool markup;
        const char* a;
        const char* b;
    };
    for (const Case& c : {Case{false, "05:59", "05:58"},
                          Case{false, "剩余时间 05:59:59 of a long buff", "剩余时间 05:59:58 of a long buff"},
                          Case{true, "[ff0000]剩余[-] [b]05:59:59[/b] of a long buff",
                               "[ff0000]剩余[-] [b]05:59:58[/b] of a long buff"}}) {
        Label* l = Make(c.a, Overflow::ShrinkContent, 300, 60);
        l->set_supportEncoding(c.markup);
        (void)l->processedText();
        l->set_text(c.b);
        (void)l->processedText();
        std::string next = c.a;
        l->set_text(std::move(next));
        const long long allocations = AllocationCounting::Count([&] {
            (void)l->processedText();
            (void)l->printedSize();
        });
        if (AllocationCounting::kCounts)
            EXPECT_EQ(allocations, 0) << c.a;

        Label* fresh = Make(c.a, Overflow::ShrinkContent, 300, 60);
        fresh->set_supportEncoding(c.markup);
        EXPECT_EQ(l->processedText(), fresh->processedText()) << c.a;
        EXPECT_EQ(l->printedSize(), fresh->printedSize()) << c.a;
        EXPECT_TRUE(SameRuns(l->runs(), fresh->runs())) << c.a;
    }
}

}  // namespace
