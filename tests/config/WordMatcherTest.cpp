/*
 * Checks that a matcher built once from a word list finds the same words as a separate search for
 * each. WordsIn gives the indexes of the words found and AnyIn only whether there is one, and the
 * two must agree. ByFind is the plain reference; fixed cases also have written-out answers, while
 * random ones rely on the reference alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "config/WordMatcher.h"

namespace {

// What a search word by word finds: the words that are substrings of the text.
std::vector<std::uint32_t> ByFind(const std::vector<std::string_view>& words, std::string_view text) {
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < words.size(); ++i)
        if (!words[i].empty() && text.find(words[i]) != std::string_view::npos)
            found.push_back(i);
    return found;
}

TEST(WordMatcher, FindsWhatASearchWordByWordFinds) {
    // Words inside words, words that share a start or an end, a repeated word, an empty one,
    // bytes past ASCII (UTF-8 and not), case.
    const std::vector<std::string_view> words = {"he",   "she", "his",      "hers",  "",
                                                 "abc",  "bc",  "c",        "abcd",  "she",
                                                 "外挂", "挂",  "\xff\x80", "Cheat", "cheat"};
    struct Case {
        std::string_view text;
        std::vector<std::uint32_t> want;
    };
    // A repeated word is reported under both indexes: "ushers" holds he (0), she (1 and 9) and
    // hers (3).
    const std::vector<Case> cases = {
        {"", {}},
        {"ushers", {0, 1, 3, 9}},
        {"xabcdx", {5, 6, 7, 8}},
        {"ab", {}},
        {"a cheat!", {0, 7, 14}},
        {"a Cheat!", {0, 13}},
        {"用外挂的", {10, 11}},
        {"\xff\x80", {12}},
        {"\x80\xff", {}},
        {"hi his", {2}},
    };
    WordMatcher matcher;
    matcher.Build(words);
    // Shared by all cases, so WordsIn must drop old results: "ab" expects none right after a text
    // with four.
    std::vector<std::uint32_t> found;
    for (const Case& c : cases) {
        matcher.WordsIn(c.text, found);
        EXPECT_EQ(found, c.want) << c.text;
        EXPECT_EQ(found, ByFind(words, c.text)) << c.text;
        EXPECT_EQ(matcher.AnyIn(c.text), !c.want.empty()) << c.text;
    }
}

TEST(WordMatcher, AgreesWithTheSearchOnRandomWordsAndTexts) {
    std::mt19937 rng(11);
    // A small alphabet, so that words overlap and fall-back links are taken often.
    auto random = [&](std::size_t max) {
        // Length 0 to max, so empty words occur too. The index stays below 4 and cannot pick the
        // literal's closing NUL.
        std::string s(rng() % (max + 1), 'a');
        for (char& c : s)
            c = static_cast<char>("abc\xe4"[rng() % 4]);
        return s;
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> owned;
        for (int i = 0, n = 1 + static_cast<int>(rng() % 40); i < n; ++i)
            owned.push_back(random(6));
        // The views are taken once owned has stopped growing; a reallocation would move the
        // strings and could leave views dangling.
        const std::vector<std::string_view> words(owned.begin(), owned.end());
        WordMatcher matcher;
        matcher.Build(words);
        std::vector<std::uint32_t> found;
        for (int t = 0; t < 40; ++t) {
            const std::string text = random(30);
            matcher.WordsIn(text, found);
            ASSERT_EQ(found, ByFind(words, text)) << "round " << round << ", text " << text;
            ASSERT_EQ(matcher.AnyIn(text), !found.empty());
        }
    }
}

TEST(WordMatcher, EmptyAndClearedFindNothing) {
    WordMatcher matcher;
    EXPECT_FALSE(matcher.AnyIn("anything"));
    // Build has to change the generation, so a holder of the old number can tell that the words
    // are different.
    const std::uint64_t before = matcher.generation();
    matcher.Build({"any"});
    EXPECT_TRUE(matcher.AnyIn("anything"));
    EXPECT_NE(matcher.generation(), before);
    matcher.Clear();
    EXPECT_FALSE(matcher.AnyIn("anything"));
    // Building again after Clear works, but a list with just an empty word still matches nothing.
    matcher.Build({""});
    EXPECT_FALSE(matcher.AnyIn("anything")) << "an empty word is never found";
}

}  // namespace
