/*
 * Turns values into text and sets them into templates with numbered placeholders. FormatList walks
 * the template once, cuts out each placeholder and asks the matching FormatArg for its text; that
 * picks a number writer by the value's kind and the format after the colon. A format that no
 * branch can read falls through to the value's plain text, so an odd table entry still prints
 * something. The functions share no state.
 */
#include "helpers/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/Log.h"

namespace {

// printf's general form written the way the client's texts always showed it: exponent with a
// capital E, sign and at least two digits ("1E+07"), no trailing zeros.
std::string GeneralText(double v, int precision) {
    // printf would write NAN and INF here, so both cases are answered before it runs.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, v);
    std::string s = buf;
    // %G keeps the sign of a negative zero.
    if (s == "-0")
        return "0";
    return s;
}

// Gives the fallback when there are no digits, and -1 for a character that is no digit or a number
// grown too long. The test n > 99 runs before the next digit is added, so 999 passes, 1000 is
// refused and n cannot overflow.
int ParseDigits(std::string_view s, int fallback) {
    if (s.empty())
        return fallback;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9' || n > 99)
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string FloatText(float v) {
    return GeneralText(v, 7);
}

std::string DoubleText(double v) {
    return GeneralText(v, 15);
}

std::string FixedText(double v, int decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // "-0.00" reads as 0 in the client's texts.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string PaddedText(std::int64_t v, int digits) {
    const bool negative = v < 0;
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose positive has no
    // signed form. The sign goes back on after the padding: -5 with 3 digits gives -005.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    std::string s = std::to_string(magnitude);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return negative ? "-" + s : s;
}

std::string FormatArg::Text(std::string_view format) const {
    if (m_kind == Kind::Text)
        return m_text;
    if (!format.empty()) {
        const char f = format[0];
        const bool allZeros = format.find_first_not_of('0') == std::string_view::npos;
        const double asDouble = m_kind == Kind::Integer ? static_cast<double>(m_int) : m_double;
        if (f == 'F' || f == 'f' || f == 'N' || f == 'n') {
            // F alone means two decimals; F2x yields -1 and drops to the plain text below.
            const int decimals = ParseDigits(format.substr(1), 2);
            if (decimals >= 0)
                return FixedText(asDouble, decimals);
        } else if ((f == 'D' || f == 'd') && m_kind == Kind::Integer) {
            const int digits = ParseDigits(format.substr(1), 1);
            if (digits >= 0)
                return PaddedText(m_int, digits);
        } else if (format.back() == '%' && format.find_first_not_of("0.%") == std::string_view::npos) {
            // A percentage pattern such as "0.0%": the number times 100, one decimal per 0 after the point.
            const std::size_t point = format.find('.');
            // In 0.0% the part after the point is 0%, whose first other character stands at 1, so
            // one decimal is kept: 0.256 becomes 25.6%.
            const int decimals =
                point == std::string_view::npos
                    ? 0
                    : static_cast<int>(format.substr(point + 1).find_first_not_of('0') ==
                                               std::string_view::npos
                                           ? format.size() - point - 1
                                           : format.substr(point + 1).find_first_not_of('0'));
            return FixedText(asDouble * 100.0, decimals) + "%";
        } else if (allZeros) {
            // The zeros give the least width. A fraction is rounded to a whole number first: 4.6
            // under 00 reads 05.
            return PaddedText(m_kind == Kind::Integer ? m_int : std::llround(m_double),
                              static_cast<int>(format.size()));
        }
    }
    switch (m_kind) {
        case Kind::Integer:
            return std::to_string(m_int);
        case Kind::Float:
            return FloatText(static_cast<float>(m_double));
        case Kind::Double:
            return DoubleText(m_double);
        case Kind::Text:
            break;
    }
    return m_text;
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args) {
    // The arguments lie side by side already: no list of them is made.
    const std::span<const FormatArg> list(args.begin(), args.size());
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}')
                ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i + 1);
        // An opening brace that is never closed: the rest goes out as written.
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        // {0:F2} splits into index 0 and format F2. An empty {} takes the fallback -1 and so ends
        // in the warning.
        const int index = ParseDigits(indexText, -1);
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            Engine::Log::Warning("Format: no argument for {" + std::string(inside) + "} in \"" +
                                 std::string(text) + "\"");
            out.append(text.substr(i, close - i + 1));
        } else {
            // The argument's text is not scanned again, so braces inside it stay as they are.
            out += list[static_cast<std::size_t>(index)].Text(format);
        }
        i = close;
    }
    return out;
}
