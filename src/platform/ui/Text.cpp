/*
 * Converts between UTF-8 and code points and measures text in UTF-16 units and in fixed-advance
 * widths. Decoding checks its input and replaces bad bytes, while encoding writes what it is
 * given. The functions share no state.
 */
#include "platform/ui/Text.h"

namespace Engine::UI {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    DecodeUtf8(s, out);
    return out;
}

void DecodeUtf8(std::string_view s, std::u32string& out) {
    out.clear();
    // A code point takes at least one byte, so the byte count is room enough and the loop never
    // reallocates.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // one that cannot lead.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        for (int k = 1; ok && k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2)
                ok = false;
            else
                c = (c << 6) | (n & 0x3F);
        }
        // Overlong forms, surrogates and values past the range are not characters.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next valid start: E2 82
            // 41 gives two U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
}

// Picks the shortest form by range and does not check c, so surrogates are encoded like any other
// three-byte value.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // Exact for ASCII only; other text grows the string.
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

int Utf16Length(char32_t c) {
    // Code points from 0x10000 up take a surrogate pair.
    return c >= 0x10000 ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int n = 0;
    // A malformed byte counts as one unit, because it decodes to U+FFFD.
    for (char32_t c : DecodeUtf8(text))
        n += Utf16Length(c);
    return n;
}

bool FixedFont::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||  // hangul jamo
           (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||  // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
           (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and later
}

// Spacing follows the last character too: three digits at size 20 with spacing 2 measure 3 * (10 +
// 2) = 36.
float FixedFont::Measure(std::u32string_view text, float fontSize, float spacingX) {
    float w = 0;
    for (char32_t c : text)
        w += Advance(c, fontSize) + spacingX;
    return w;
}

}  // namespace Engine::UI
