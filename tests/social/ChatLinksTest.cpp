/*
 * Checks how item and position links travel through chat text. A DisplayGoods or PositionInfo
 * remembers where its readable token stands in the input, and Machining swaps that token for link
 * markup when the message is sent. Text holds the helpers for editing, splitting and reading such
 * links, and SafeChatText escapes received markup that is not one of the exact link forms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestWorld.h"
#include "platform/ui/Markup.h"
#include "social/DisplayGoods.h"
#include "social/PositionInfo.h"
#include "social/Text.h"

namespace {

class ChatLinksTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
};

TEST_F(ChatLinksTest, Machining_TheThreeFormsExactly) {
    // The arguments are the token's index, name, item id and quality. Quality 4 gives the colour
    // B845E3, and the number passed to Machining leads the url, before the id.
    const DisplayGoods sword(0, "Sword", 123, 4);
    EXPECT_EQ(sword.value(), "<Sword>");
    EXPECT_EQ(sword.Machining("<Sword>", 2), "[[url=2,123][B845E3]Sword[-][/url]]");

    // Index 3 is the length of "go ", where the token begins in the typed text below.
    const PositionInfo town(3, "Town", 5, 10, 20);
    EXPECT_EQ(town.value(), "<Town(10,20)>");
    const std::string typed = "go " + town.value() + " now";
    EXPECT_EQ(town.Machining(typed, 16), "go [[url=16,5,10,20][FFFFFF]Town(10,20)[-][/url]] now");
    // With 2 instead of 16 the plain text on both sides gets its own colour, spaces included,
    // while the link keeps its white.
    EXPECT_EQ(town.Machining(typed, 2),
              "[b845e3]go [-][[url=2,5,10,20][FFFFFF]Town(10,20)[-][/url]][b845e3] now[-]");
}

TEST_F(ChatLinksTest, Machining_AnEditedOrMovedTokenLeavesTheTextAsTyped) {
    const DisplayGoods sword(2, "Sword", 7, 1);
    // The token must stand at exactly index 2. One character less or more in front of it, a
    // missing letter or a text too short to hold it makes it invalid, and Machining then returns
    // the text unchanged.
    const struct {
        const char* text;
        bool invalid;
    } cases[] = {
        {"ab<Sword>", false}, {"ab<Swor>", true}, {"a<Sword>", true},
        {"abc<Sword>", true}, {"ab", true},       {"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sword.isInvalid(c.text), c.invalid) << c.text;
        if (c.invalid) {
            EXPECT_EQ(sword.Machining(c.text, 2), c.text) << c.text;
        }
    }
    // Indices count UTF-16 units: a character outside the basic plane counts two.
    const DisplayGoods afterEmoji(2, "剑", 9, 1);
    EXPECT_FALSE(afterEmoji.isInvalid("\U0001F600<剑>"));
    EXPECT_NE(afterEmoji.Machining("\U0001F600<剑>", 8).find("[[url=8,9]"), std::string::npos);
}

TEST_F(ChatLinksTest, TextOperations) {
    EXPECT_EQ(Text::Split("/abc def", ' '), (std::array<std::string, 2>{"abc", "def"}));
    // Without a leading slash, or without the separator, the first half is empty and the whole
    // text comes back as the second.
    EXPECT_EQ(Text::Split("abc def", ' '), (std::array<std::string, 2>{"", "abc def"}));
    EXPECT_EQ(Text::Split("/abc", ' '), (std::array<std::string, 2>{"", "/abc"}));
    const std::string link = "[[url=2,7][E2E2E2]Cap[-][/url]]";
    EXPECT_EQ(Text::SplitUrl("see " + link + " here"), link);
    EXPECT_EQ(Text::SplitUrl("see [[url=2,7]Cap[/url] here"), "");
    // The id is the second number of the url. Empty text or a url with a single number gives 0.
    EXPECT_EQ(Text::SplitID(link), 7);
    EXPECT_EQ(Text::SplitID(""), 0);
    EXPECT_EQ(Text::SplitID("[[url=2]x"), 0);
    // Deleting one character of a token removes the whole token: "ab<Sword>" edited to "ab<Swor"
    // becomes "ab". An edit that touches no token is returned as typed.
    EXPECT_EQ(Text::TextRegex("ab<Sword>", "ab<Swor", {"<Sword>"}), "ab");
    EXPECT_EQ(Text::TextRegex("ab", "abc", {"<Sword>"}), "abc");
    EXPECT_EQ(Text::Merge({"1", "2", "3"}), "1,2,3");
    EXPECT_EQ(Text::Merge("_", {}), "");
}

TEST_F(ChatLinksTest, ReceivedText_OnlyTheClientsOwnLinkFormsStayMarkup) {
    const std::string item = "[[url=2,123][B845E3]Sword[-][/url]]";
    const std::string pos = "[[url=16,5,10,20][FFFFFF]Town(10,20)[-][/url]]";
    // An opening bracket is escaped as "[[]", so it shows as a plain character. One bad part is
    // enough to escape a link as a whole, as with the coordinate "abc".
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"hi " + item, "hi " + item},
        {"go " + pos + " now", "go " + pos + " now"},
        {"[b845e3]go [-][[url=2,5,10,20][FFFFFF]Town(10,20)[-][/url]][b845e3] now[-]",
         "[b845e3]go [-][[url=2,5,10,20][FFFFFF]Town(10,20)[-][/url]][b845e3] now[-]"},
        // Forged colours and links show as text.
        {"[ff0000]System[-]: free gold", "[[]ff0000]System[[]-]: free gold"},
        {"[url=-1,5]click[/url]", "[[]url=-1,5]click[[]/url]"},
        {"[[url=2,5,abc,1][FFFFFF]T(1,1)[-][/url]]", "[[][[]url=2,5,abc,1][[]FFFFFF]T(1,1)[[]-][[]/url]]"},
        {"[[url=2,1][ff0000]a[b][-][/url]]", "[[][[]url=2,1][[]ff0000]a[[]b][[]-][[]/url]]"},
        // What the sending client escaped stays escaped once.
        {"[[]b]", "[[]b]"},
    };
    for (const auto& c : cases) {
        const std::string safe = Text::SafeChatText(c.in, false);
        EXPECT_EQ(safe, c.out) << c.in;
        // Every link left is one of the exact forms.
        for (const Engine::UI::TextRun& run : Engine::UI::ParseMarkup(safe))
            if (!run.url.empty()) {
                EXPECT_TRUE(run.url == "2,123" || run.url == "16,5,10,20" || run.url == "2,5,10,20")
                    << run.url;
            }
    }
    // With the second argument true the text keeps its markup, even a colour that would be escaped
    // above.
    EXPECT_EQ(Text::SafeChatText("[ff0000]notice[-]", true), "[ff0000]notice[-]");
}

TEST_F(ChatLinksTest, ParseUrl_PlainDecimalsOnly) {
    std::vector<std::int64_t> parts;
    EXPECT_TRUE(Text::ParseUrl("2,5,-10,20", parts));
    EXPECT_EQ(parts, (std::vector<std::int64_t>{2, 5, -10, 20}));
    // Rejected are empty text, a missing last number, letters, a leading space and a value of
    // twenty nines, which does not fit into 64 bits.
    for (const char* bad : {"", "2,", "2,x", " 2,3", "2,99999999999999999999"})
        EXPECT_FALSE(Text::ParseUrl(bad, parts)) << bad;
}

}  // namespace
