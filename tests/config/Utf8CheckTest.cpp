/*
 * Holds several UTF-8 checks to one answer: the offset where a text stops being valid, or its size
 * if it is valid throughout. ExpectFirstInvalid sends a text through the scalar check, the fast
 * check, the checking copy and both checking moves, and compares each with the offset the caller
 * expects. Most tests build texts whose answer is known from their construction, placed around the
 * sizes where a check by words or blocks changes over. The random test takes the scalar result as
 * its reference instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "config/Utf8Check.h"

namespace {

// Both paths, and the fast one also with more readable bytes behind the text than it holds.
void ExpectFirstInvalid(const std::string& text, std::size_t want) {
    EXPECT_EQ(Utf8Check::FirstInvalidScalar(text), want);
    EXPECT_EQ(Utf8Check::FirstInvalid(text), want);
    const std::string padded = text + std::string(40, '\xE4');  // leads that would be cut short
    // The arguments are the start, the text's size and the count of readable bytes. The padding
    // may be read but must not count: a valid text still gives text.size(), although the next byte
    // opens a sequence.
    EXPECT_EQ(Utf8Check::FirstInvalid(padded.data(), text.size(), padded.size()), want);
    EXPECT_EQ(Utf8Check::IsValid(padded.data(), text.size(), padded.size()), want == text.size());
    EXPECT_EQ(Utf8Check::IsValid(text.data(), text.size(), text.size()), want == text.size());
    // The copy that checks as it goes: whole, NUL-ended, or refused.
    std::string out(text.size() + Utf8Check::kCopySlack + 1, 'x');
    // The target has kCopySlack bytes beyond the text and its NUL, so a copy in whole blocks may
    // overshoot. It is filled with 'x', so a NUL found at text.size() was put there by the copy.
    const bool copied = Utf8Check::CopyIfValid(padded.data(), text.size(), padded.size(), out.data());
    EXPECT_EQ(copied, want == text.size());
    if (copied) {
        EXPECT_EQ(out.substr(0, text.size()), text);
        EXPECT_EQ(out[text.size()], '\0');
    }
    // Moved back over a length prefix of one to five bytes: the text lands whole (valid or not,
    // so that it can be mended there), and the bytes after it are never written.
    for (auto move : {&Utf8Check::MoveBackIfValid, &Utf8Check::MoveBackIfValidBlocks}) {
        for (std::size_t back = 1; back <= 5; ++back) {
            // Source and target overlap. With back 2 and text "abc" the buffer is "ppabc" plus
            // padding; afterwards offsets 0 to 2 hold "abc", offset 3 the NUL if valid, offset 4
            // is left open, and everything from offset 5 must be unchanged.
            std::string buffer = std::string(back, 'p') + padded;
            const std::string after = buffer.substr(back + text.size());
            const bool moved = move(buffer.data() + back, text.size(), padded.size(), buffer.data());
            EXPECT_EQ(moved, want == text.size()) << back;
            EXPECT_EQ(buffer.substr(0, text.size()), text) << back;
            if (moved) {
                // Since back is at least 1, the NUL falls before the bytes that followed the text.
                EXPECT_EQ(buffer[text.size()], '\0') << back;
            }
            EXPECT_EQ(buffer.substr(back + text.size()), after) << back;
        }
    }
}

TEST(Utf8Check, SequencesAcrossWordAndBlockBoundariesAreValid) {
    const char* chars[] = {"\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"};
    for (const char* c : chars) {
        // Up to 139 letters in front push the character over each multiple of 8, 16, 32 and 64 up
        // to 128, so it is split at every possible place.
        for (std::size_t before = 0; before < 140; ++before) {
            SCOPED_TRACE(testing::Message() << "char of " << std::strlen(c) << " bytes after " << before);
            const std::string text = std::string(before, 'a') + c + "z";
            ExpectFirstInvalid(text, text.size());
            // The same character cut by the end of the text.
            const std::string cut = std::string(before, 'a') + std::string(c, std::strlen(c) - 1);
            // A cut character is reported at its lead byte: ten letters and then E4 B8 give 10,
            // not the text's end at 12.
            ExpectFirstInvalid(cut, before);
        }
    }
}

TEST(Utf8Check, AnInvalidByteIsFoundAtEveryPosition) {
    // None of these can start a sequence: 80 and BF are continuation bytes, C0 and C1 could only
    // open overlong forms, and F5 and above would pass U+10FFFF. After plain letters each is
    // therefore wrong at its own offset.
    const unsigned char bad[] = {0x80, 0xBF, 0xC0, 0xC1, 0xF5, 0xF8, 0xFF};
    // Lengths just below, at and just above the word and block sizes, where a check hands over to
    // its tail handling.
    for (std::size_t length :
         {1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 48u, 63u, 64u, 65u, 127u, 128u, 129u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (unsigned char b : bad) {
                SCOPED_TRACE(testing::Message()
                             << "length " << length << ", byte " << int(b) << " at " << at);
                std::string ascii(length, 'a');
                ascii[at] = static_cast<char>(b);
                ExpectFirstInvalid(ascii, at);
            }
            // A continuation byte of a CJK text replaced by ASCII: the sequence's lead is where it fails.
            std::string cjk;
            while (cjk.size() < length)
                cjk += "\xE4\xB8\xAD";
            // Rounds down to the start of the three-byte character: at 7 gives lead 6. When at is
            // itself a lead the case is skipped, since the 'x' would be valid there and the fault
            // would move to the next byte.
            const std::size_t lead = at - at % 3;
            if (at % 3 != 0) {
                SCOPED_TRACE(testing::Message()
                             << "cjk, length " << cjk.size() << ", continuation at " << at);
                cjk[at] = 'x';
                ExpectFirstInvalid(cjk, lead);
            }
        }
    }
}

TEST(Utf8Check, OverlongFormsSurrogatesAndTheLargestCodePoint) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // Limits are taken from both sides: E0 9F BF would be an overlong U+07FF while E0 A0 80 is
    // U+0800, and ED 9F BF is U+D7FF while ED A0 80 would be the surrogate U+D800.
    const Case cases[] = {
        {"overlong NUL in two", "\xC0\x80", false},
        {"overlong in two", "\xC1\xBF", false},
        {"overlong in three", "\xE0\x80\x80", false},
        {"largest overlong in three", "\xE0\x9F\xBF", false},
        {"smallest three", "\xE0\xA0\x80", true},
        {"overlong in four", "\xF0\x80\x80\x80", false},
        {"largest overlong in four", "\xF0\x8F\xBF\xBF", false},
        {"smallest four", "\xF0\x90\x80\x80", true},
        {"first surrogate", "\xED\xA0\x80", false},
        {"last surrogate", "\xED\xBF\xBF", false},
        {"before the surrogates", "\xED\x9F\xBF", true},
        {"after the surrogates", "\xEE\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
        {"continuation after four", "\xF0\x9F\x98\x80\x80", false},
    };
    for (const Case& c : cases) {
        // Chosen so that the bytes under test lie across or right beside the edges at 16, 48, 64
        // and 128.
        for (std::size_t before :
             {0u, 5u, 13u, 14u, 15u, 16u, 47u, 60u, 61u, 62u, 63u, 64u, 125u, 126u, 127u}) {
            SCOPED_TRACE(testing::Message() << c.name << " after " << before);
            const std::string text = std::string(before, 'a') + c.bytes;
            std::size_t want = text.size();
            // An invalid case fails at its first byte, except the one with a complete four-byte
            // character before a stray continuation byte, which fails four bytes later. The F0
            // test keeps the five-byte lead F8, also five bytes long, out of that exception.
            if (!c.valid)
                want = c.bytes.size() == 5 && c.bytes[0] == '\xF0' ? before + 4 : before;
            ExpectFirstInvalid(text, want);
        }
    }
}

TEST(Utf8Check, EmptyAndLongTexts) {
    ExpectFirstInvalid("", 0);
    std::string longText;
    while (longText.size() < (1u << 20))
        longText += "Item \xE8\xA3\x85\xE5\xA4\x87 \xF0\x9F\x98\x80, ";
    ExpectFirstInvalid(longText, longText.size());
    // Replaces the final space, so the check has to reach the very last byte of more than a
    // mebibyte.
    longText.back() = '\xFF';
    ExpectFirstInvalid(longText, longText.size() - 1);
}

TEST(Utf8Check, FastPathAgreesWithTheScalarOneOnRandomTexts) {
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(11);
    // Leads and the ends of the continuation ranges, so that valid sequences and near misses both
    // turn up often.
    const unsigned char pool[] = {'a',  ' ',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                  0xC2, 0xDF, 0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 200, '\0');
        for (char& c : text)
            c = static_cast<char>(pool[rng() % std::size(pool)]);
        const std::size_t want = Utf8Check::FirstInvalidScalar(text);
        ASSERT_EQ(Utf8Check::FirstInvalid(text), want) << testing::PrintToString(text);
        // Followed by the start of a four-byte character, which must neither change the answer nor
        // be altered by the moves below.
        const std::string padded = text + "\xF0\x9F";
        ASSERT_EQ(Utf8Check::FirstInvalid(padded.data(), text.size(), padded.size()), want);
        ASSERT_EQ(Utf8Check::IsValid(padded.data(), text.size(), padded.size()), want == text.size());
        for (auto move : {&Utf8Check::MoveBackIfValid, &Utf8Check::MoveBackIfValidBlocks}) {
            std::string buffer = "pp" + padded;
            ASSERT_EQ(move(buffer.data() + 2, text.size(), padded.size(), buffer.data()),
                      want == text.size());
            ASSERT_EQ(buffer.substr(0, text.size()), text);
            ASSERT_EQ(buffer.substr(2 + text.size()), "\xF0\x9F");
        }
    }
}

}  // namespace
