/*
 * Turns dates, delimited strings and level numbers into the small values that page code shows. The
 * functions keep no state, so call order does not matter. A missing or unreadable part reads as 0,
 * and a level below 1 gives stage 0, star 0.
 */
#include "activity/operate/OperateTexts.h"

#include "config/TableHelper.h"

namespace OperateTexts {

namespace {

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    while (text.size() < width)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::string FormatDateTime(const DateTime& t, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of one repeated letter is one field, so "MM" is read once with width 2, not as two
        // months.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        int value = -1;
        switch (c) {
            case 'y':
                value = t.Year();
                break;
            case 'M':
                value = t.Month();
                break;
            case 'd':
                value = t.Day();
                break;
            case 'H':
                value = t.Hour();
                break;
            case 'm':
                value = t.Minute();
                break;
            case 's':
                value = t.Second();
                break;
            default:
                break;
        }
        // In March, "M" gives 3 and "MM" gives 03; a run with no field letter is copied.
        if (value < 0)
            out.append(pattern.substr(i, run));
        else
            out += Padded(value, run >= 2 ? run : 1);
        i += run;
    }
    return out;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // Text after the last separator is a part too, so an empty text gives one empty part.
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return parts;
}

std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t at) {
    std::int32_t value = 0;
    if (at >= parts.size() || !TableHelper::TryParseInt32(parts[at], value))
        return 0;
    return value;
}

StageStar ToStageStar(std::int32_t n, std::int32_t s) {
    if (n < 1 || s <= 0)
        return {};
    // With s = 10, level 10 has remainder 0 and becomes stage 0, star 10; level 11 is stage 1,
    // star 1.
    const std::int32_t star = n % s;
    return {(n - 1) / s, star == 0 ? s : star};
}

}  // namespace OperateTexts
