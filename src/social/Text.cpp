/*
 * Converts chat text between UTF-8 and UTF-16, takes link mark-up apart and filters received lines
 * before they are shown. Link recognition rests on Cursor, whose matchers move forward only when
 * they succeed; ItemLinkAt and PositionLinkAt chain them to check one complete link. SafeSegment
 * copies such links whole and escapes other opening brackets, and SafeChatText applies it to a
 * line, treating one coloured wrapper form separately. The functions keep no state between calls.
 */
#include "social/Text.h"

#include <charconv>

#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"

namespace {

// Compares with ASCII directly, so the result depends on no locale and bytes of multi-byte UTF-8
// characters are simply not digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Cursor over a received text, matching the exact pieces of a link.
struct Cursor {
    // A view only: the text must outlive the cursor.
    std::string_view s;
    // Next unread byte. It must not pass s.size(), because substr throws for a start beyond the
    // end.
    std::size_t i;

    bool Lit(std::string_view lit) {
        // Near the end substr returns a shorter piece, which compares unequal, so no separate
        // length check is needed.
        if (s.substr(i, lit.size()) != lit)
            return false;
        i += lit.size();
        return true;
    }
    bool Number(bool allowSign) {
        std::size_t j = i;
        if (allowSign && j < s.size() && s[j] == '-')
            ++j;
        const std::size_t digits = j;
        // Takes at most 19 digits. With a 20th the cursor stops in front of it, and the caller's
        // next Lit fails on that digit.
        while (j < s.size() && IsDigit(s[j]) && j - digits < 19)
            ++j;
        // A lone "-" ends here too, with the cursor still in front of the sign.
        if (j == digits)
            return false;
        i = j;
        return true;
    }
    // Shown text of a link: no mark-up of its own.
    bool Plain(char stop) {
        std::size_t j = i;
        while (j < s.size() && s[j] != stop && s[j] != '[' && s[j] != ']')
            ++j;
        // Needs at least one character and the stop itself. The cursor is left on the stop, so the
        // caller matches it next: with '(' as stop, "Map(3,4)" advances past "Map" only.
        if (j == i || j >= s.size() || s[j] != stop)
            return false;
        i = j;
        return true;
    }
    bool Colour() {
        // The length test comes first so that the fixed positions are in range. Exactly eight
        // characters fit, as in "[FFFFFF]"; "[-]" does not.
        if (i + 8 > s.size() || s[i] != '[' || s[i + 7] != ']')
            return false;
        for (std::size_t k = 1; k < 7; ++k)
            if (!IsHex(s[i + k]))
                return false;
        i += 8;
        return true;
    }
};

// Length of an item link at `at`, or 0.
std::size_t ItemLinkAt(std::string_view s, std::size_t at) {
    Cursor c{s, at};
    // Takes exactly two unsigned numbers. "[[url=1,25][00FF00]Sword[-][/url]]" matches and gives
    // 34; a third number fails at the "]".
    if (!(c.Lit("[[url=") && c.Number(false) && c.Lit(",") && c.Number(false) && c.Lit("]")))
        return 0;
    // A coloured name must be closed by "[-]". When Colour fails the cursor has not moved, so the
    // plain form is tried from the same place.
    if (c.Colour()) {
        if (!(c.Plain('[') && c.Lit("[-]")))
            return 0;
    } else if (!c.Plain('[')) {
        return 0;
    }
    return c.Lit("[/url]]") ? c.i - at : 0;
}

// Length of a position link at `at`, or 0.
std::size_t PositionLinkAt(std::string_view s, std::size_t at) {
    Cursor c{s, at};
    // Two unsigned and two signed numbers, a white label and the coordinates in parentheses, as in
    // "[[url=1,2,3,-4][FFFFFF]Map(3,-4)[-][/url]]". Plain stops on the "(", which is why Lit has
    // to match it again.
    if (!(c.Lit("[[url=") && c.Number(false) && c.Lit(",") && c.Number(false) && c.Lit(",") &&
          c.Number(true) && c.Lit(",") && c.Number(true) && c.Lit("][FFFFFF]") && c.Plain('(') &&
          c.Lit("(") && c.Number(true) && c.Lit(",") && c.Number(true) && c.Lit(")[-][/url]]")))
        return 0;
    return c.i - at;
}

std::string SafeSegment(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '[') {
            out += s[i++];
            continue;
        }
        // An escape already present is copied whole. Otherwise a second pass would turn "[[]" into
        // "[[][[]]".
        if (s.substr(i, 3) == "[[]") {
            out += "[[]";
            i += 3;
            continue;
        }
        std::size_t n = ItemLinkAt(s, i);
        if (n == 0)
            n = PositionLinkAt(s, i);
        // Skips the whole link, so that the brackets inside it are not escaped.
        if (n > 0) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        // Anything else that opens with a bracket is shown literally: "[b]" becomes "[[]b]".
        out += "[[]";
        ++i;
    }
    return out;
}

}  // namespace

std::u16string Text::ToUtf16(std::string_view text) {
    std::u16string out;
    for (char32_t c : Engine::UI::DecodeUtf8(text)) {
        if (c >= 0x10000) {
            // Code points above the 16-bit range need a surrogate pair. U+1F600 leaves 0xF600,
            // whose upper bits give 0xD83D and whose lower ten bits give 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Text::FromUtf16(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // Only a high half directly followed by a low half is joined; the test of i + 1 keeps the
        // look-ahead inside the text.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            points += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            // A half without its partner has no code point of its own and becomes the replacement
            // character.
            points += U'\uFFFD';
        } else {
            points += u;
        }
    }
    return Engine::UI::EncodeUtf8(points);
}

bool Text::TokenAt(const std::u16string& text, const std::u16string& token, int startIndex) {
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= text.size())
        return false;
    // The search may run on and find a later copy, but only a hit exactly at startIndex counts.
    return text.find(token, static_cast<std::size_t>(startIndex)) == static_cast<std::size_t>(startIndex);
}

std::string Text::Merge(std::string_view symbols, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            out += symbols;
        out += args[i];
    }
    return out;
}

std::array<std::string, 2> Text::Split(const std::string& value, char split) {
    // The fallback: an empty name and the unchanged text. With a space as separator, "/Bob hi"
    // gives "Bob" and "hi", while "/Bob" alone comes back whole in the second place.
    std::array<std::string, 2> result{std::string(), value};
    if (value.empty() || value[0] != '/')
        return result;
    const std::size_t k = value.find(split, 1);
    if (k == std::string::npos)
        return result;
    return {value.substr(1, k - 1), value.substr(k + 1)};
}

std::string Text::SplitUrl(const std::string& value) {
    const std::size_t h = value.find("[[url=");
    if (h == std::string::npos)
        return {};
    // h + 6 is the first character after "[[url=".
    const std::size_t c = value.find(']', h + 6);
    if (c == std::string::npos)
        return {};
    const std::size_t e = value.find("[/url]]", c + 1);
    if (e == std::string::npos)
        return {};
    // Returns the first link with both its tags; 7 is the length of "[/url]]".
    return value.substr(h, e + 7 - h);
}

std::int64_t Text::SplitID(const std::string& value) {
    if (value.empty())
        return 0;
    const std::size_t a = value.find('=');
    if (a == std::string::npos)
        return 0;
    const std::size_t b = value.find(']', a + 1);
    if (b == std::string::npos)
        return 0;
    const std::string_view url = std::string_view(value).substr(a + 1, b - a - 1);
    const std::size_t comma = url.find(',');
    if (comma == std::string_view::npos)
        return 0;
    std::string_view second = url.substr(comma + 1);
    // Drops further numbers: "[[url=1,2,3,4]" gives 2. Without another comma, find returns npos
    // and the part is kept whole.
    second = second.substr(0, second.find(','));
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(second.data(), second.data() + second.size(), id);
    // The entire part must be a number, so "12x" gives 0, as an overflowing value does.
    if (ec != std::errc() || end != second.data() + second.size())
        return 0;
    return id;
}

std::string Text::TextRegex(const std::string& s0, const std::string& s1,
                            const std::vector<std::string>& regex) {
    const std::u16string a = ToUtf16(s0), b = ToUtf16(s1);
    const long d = static_cast<long>(a.size()) - static_cast<long>(b.size());
    if (d < 0)
        return s1;
    std::size_t i = 0, j = 0;
    if (d != 0 && !b.empty()) {
        while (i < b.size() && a[i] == b[i])
            ++i;
        // The shared prefix and the length difference mark the cut [i, j) in the longer text.
        j = i + static_cast<std::size_t>(d);
    }
    for (const std::string& token : regex) {
        const std::u16string t = ToUtf16(token);
        const std::size_t at = a.find(t);
        // Only a token that s0 holds and s1 has lost widens the cut. From "hi [A] yo" to "hi [A
        // yo", the cut 5 to 6 grows to 3 to 6 for the token "[A]", so the damaged token goes as a
        // whole.
        if (at == std::u16string::npos || b.find(t) != std::u16string::npos)
            continue;
        i = std::min(i, at);
        j = std::max(j, at + t.size());
    }
    if (j > i)
        return FromUtf16(a.substr(0, i) + a.substr(j));
    return s1;
}

std::string Text::SafeChatText(std::string_view text, bool system) {
    if (system)
        return std::string(text);
    // The World position form wraps the typed text around its link in one colour.
    constexpr std::string_view kOpen = "[b845e3]", kClose = "[-]";
    // The minimum length of 22 leaves room for two opening and two closing tags, so those at the
    // ends cannot overlap.
    if (text.starts_with(kOpen) && text.ends_with(kClose) &&
        text.size() >= 2 * (kOpen.size() + kClose.size())) {
        for (std::size_t p = text.find("[-][[url="); p != std::string_view::npos;
             p = text.find("[-][[url=", p + 1)) {
            const std::size_t at = p + kClose.size();
            const std::size_t n = PositionLinkAt(text, at);
            // Tries the next candidate. A p below the opening tag's length would make the length
            // of `before` wrap around.
            if (n == 0 || p < kOpen.size())
                continue;
            const std::size_t after = at + n;
            // The second opening tag must end before the final closing tag, or the length of
            // `rest` would wrap around.
            if (text.substr(after, kOpen.size()) != kOpen ||
                after + kOpen.size() > text.size() - kClose.size())
                continue;
            const std::string_view before = text.substr(kOpen.size(), p - kOpen.size());
            const std::string_view rest =
                text.substr(after + kOpen.size(), text.size() - kClose.size() - after - kOpen.size());
            // Wrapper tags and the matched link are put back as they were; only the typed parts
            // before and after the link go through SafeSegment.
            return std::string(kOpen) + SafeSegment(before) + std::string(kClose) +
                   std::string(text.substr(at, n)) + std::string(kOpen) + SafeSegment(rest) +
                   std::string(kClose);
        }
    }
    // Without the complete wrapper the colour tags are escaped as well: "[b845e3]hi[-]" becomes
    // "[[]b845e3]hi[[]-]".
    return SafeSegment(text);
}

bool Text::ParseUrl(std::string_view url, std::vector<std::int64_t>& parts) {
    parts.clear();
    while (true) {
        const std::size_t comma = url.find(',');
        const std::string_view part = url.substr(0, comma);
        std::int64_t v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // Rejects an empty part, so "" and "1," fail, and also overflow or trailing characters.
        // `parts` then still holds the numbers read before: "1,2,x" leaves 1 and 2.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return false;
        parts.push_back(v);
        if (comma == std::string_view::npos)
            return true;
        url.remove_prefix(comma + 1);
    }
}
