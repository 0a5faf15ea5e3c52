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
// as the font draws them, so that "+1.5%" has no gap at its point; the broad Latin glyphs
// (% @ M W m w) by what the font draws them in, so that a "%" does not run into the figure before
// it; every other character by half of it. A line is the font size tall.
class FixedFont {
public:
    static bool IsWide(char32_t c);
    static bool IsNarrow(char32_t c) {
        return c == U'.' || c == U',' || c == U':' || c == U';' || c == U'!' || c == U'\'' || c == U'|';
    }
    // The share of the font size a broad Latin glyph needs; 0 for any other character.
    static float Broad(char32_t c) {
        switch (c) {
            case U'%':
                return 0.85f;
            case U'@':
            case U'M':
            case U'W':
            case U'm':
                return 0.9f;
            case U'w':
                return 0.8f;
            default:
                return 0.0f;
        }
    }
    static float Advance(char32_t c, float fontSize) {
        if (IsWide(c))
            return fontSize;
        if (IsNarrow(c))
            return fontSize * 0.3f;
        const float broad = Broad(c);
        return fontSize * (broad > 0 ? broad : 0.5f);
    }
    // The width of a line of plain text, with `spacingX` after each character.
    static float Measure(std::u32string_view text, float fontSize, float spacingX = 0);
};

}  // namespace Engine::UI
