#pragma once

#include <string>
#include <string_view>

namespace Engine::UI {

// UTF-8 text as code points; a byte that does not begin a valid sequence becomes U+FFFD, so text
// from the server or a player never stops the text code.
std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, which is emptied first and keeps its room: no allocation once it is big
// enough.
void DecodeUtf8(std::string_view text, std::u32string& out);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);
// Length in UTF-16 code units, the measure character limits count in.
int Utf16Length(std::string_view text);
int Utf16Length(char32_t c);

// The fixed-advance font: every character is as wide as its kind says, whatever the glyph.
// Wide characters (CJK ideographs, kana, hangul, full-width forms and CJK punctuation) advance by
// the font size; the narrow marks between figures and words (. , : ; ! ' |) by under a third of it,
// as the font draws them, so that "+1.5%" has no gap at its point; every other character by half of
// it. A line is the font size tall.
class FixedFont {
public:
    static bool IsWide(char32_t c);
    static bool IsNarrow(char32_t c) {
        return c == U'.' || c == U',' || c == U':' || c == U';' || c == U'!' || c == U'\'' || c == U'|';
    }
    static float Advance(char32_t c, float fontSize) {
        return IsWide(c) ? fontSize : IsNarrow(c) ? fontSize * 0.3f : fontSize * 0.5f;
    }
    // The width of a line of plain text, with `spacingX` after each character.
    static float Measure(std::u32string_view text, float fontSize, float spacingX = 0);
};

}  // namespace Engine::UI
