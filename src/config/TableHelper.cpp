/*
 * Parses list cells into numbers or texts and makes the short texts of numbers. The array getters
 * drop empty pieces, while the NormalDecode pair keeps each part's position; the number lists
 * share one strict int32 parse. Numbers from 10000 on go through one ten-thousands routine, which
 * relies on FloatText for its digits. No state is kept between calls.
 */
#include "config/TableHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "config/CellSplit.h"

namespace {

// Space, and tab through carriage return. The inline TryParseInt32 tests for the same characters
// before it hands a piece to the full parse, so the two must stay alike.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Splits at any of the separator characters, dropping empty pieces.
template <class F>
void ForEachPiece(std::string_view text, std::string_view separators, F&& f) {
    std::size_t start = 0;
    // After a separator at the very end, start equals the size; that last pass finds an empty
    // piece, drops it and stops. ";;3;" gives just "3".
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start)
            f(text.substr(start, stop - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
}

// The ten-thousands text of a number of 10000 or more, computed in float32 throughout.
std::string TenThousands(float number) {
    // Cutting the hundreds to a whole number leaves two decimals of ten-thousands: 12345 becomes
    // 123.45, cut to 123, then 1.23 and "1.23万".
    const float hundreds = number / 100.0f;
    std::int32_t cut;
    // Outside the int32 range the conversion saturates instead of being undefined.
    if (std::isnan(hundreds)) {
        cut = 0;
    } else if (hundreds >= 2147483648.0f) {
        cut = std::numeric_limits<std::int32_t>::max();
    } else if (hundreds < -2147483648.0f) {
        cut = std::numeric_limits<std::int32_t>::min();
    } else {
        cut = static_cast<std::int32_t>(hundreds);
    }
    const float value = static_cast<float>(cut) / 100.0f;
    return TableHelper::FloatText(value) + "万";
}

}  // namespace

// White space is trimmed before the sign is read and not after it, so " -5 " parses and "- 5" does
// not. A sign alone is no number.
bool TableHelper::TryParseInt32Full(std::string_view piece, std::int32_t& out) {
    while (!piece.empty() && IsSpace(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back()))
        piece.remove_suffix(1);
    if (piece.empty())
        return false;
    bool negative = false;
    if (piece.front() == '+' || piece.front() == '-') {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty())
        return false;
    std::uint64_t magnitude = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so the 64-bit value can't overflow however long the piece is.
        // 2147483648 passes here because it is valid with a minus; the test after the loop refuses
        // it without one.
        if (magnitude > 2147483648ull)
            return false;
    }
    if (!negative && magnitude > 2147483647ull)
        return false;
    // Negated in 64 bits, as 2147483648 does not fit an int32 until it is negative.
    out = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
    return true;
}

std::vector<std::int32_t> TableHelper::GetIntArray(std::string_view item, std::string_view splt) {
    std::vector<std::int32_t> result;
    result.reserve(8);
    if (item.empty())
        return result;
    if (splt.empty())
        splt = ";";
    ForEachPiece(item, splt, [&](std::string_view piece) {
        std::int32_t v;
        if (TryParseInt32(piece, v))
            result.push_back(v);
    });
    return result;
}

std::vector<std::vector<std::int32_t>> TableHelper::GetListIntArray(std::string_view item) {
    std::vector<std::vector<std::int32_t>> result;
    result.reserve(4);
    if (item.empty())
        return result;
    // "1,2;x;;3" gives {1,2}, {} and {3}: the empty entry is dropped, but "x" keeps its place as
    // an empty list.
    ForEachPiece(item, ";", [&](std::string_view entry) {
        std::vector<std::int32_t> list;
        list.reserve(4);
        ForEachPiece(entry, ",", [&](std::string_view part) {
            std::int32_t v;
            if (TryParseInt32(part, v))
                list.push_back(v);
        });
        result.push_back(std::move(list));
    });
    return result;
}

std::string TableHelper::FloatText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f)
        return "0";
    // The nearest value of seven significant digits; plain notation while the exponent stays
    // within -4 .. 6, scientific beyond, as the client's float texts have always read.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    std::string_view s(buffer);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(buffer + e + 1);
    std::string digits;
    // Collects the digits without sign and point: 1234.5 prints as "1.234500e+03", giving "12345"
    // once the zeros are stripped, with exponent 3. The layouts below only place the point again.
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    // 12345678 takes this branch with exponent 7 and reads "1.234568E+07"; the exponent has at
    // least two digits.
    if (exponent >= 7 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    if (exponent < 0) {
        // 0.05 has exponent -2 and digits "5", so one zero goes between the point and the digits.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    // Stripped zeros that belong to the whole part are put back: 1500 has digits "15" and four
    // whole places, so two zeros follow.
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

std::string TableHelper::GetNumberString(std::int32_t number) {
    // Negative numbers of any size end here too: -50000 stays "-50000".
    if (number <= 9999)
        return std::to_string(number);
    // The float conversion can round before the cut: 19999999 becomes 20000000 and reads "2000万".
    return TenThousands(static_cast<float>(number));
}

std::string TableHelper::GetNumberStringNoF(std::int32_t number) {
    return GetNumberString(number);
}

std::string TableHelper::GetNumberString(std::int64_t number) {
    if (number < 10000)
        return std::to_string(number);
    return TenThousands(static_cast<float>(number));
}

std::string TableHelper::GetNumberString(float number) {
    if (number < 10000.0f)
        return FloatText(number);
    return TenThousands(number);
}

std::string TableHelper::GetNumberStringF0(float number) {
    if (number < 10000.0f) {
        // The limit was tested on the unrounded number, so 9999.6 gives "10000" without the
        // suffix.
        const double rounded = std::round(static_cast<double>(number));  // halves away from zero
        if (std::isnan(rounded))
            return "NaN";
        // Also catches negative zero: -0.4 rounds to -0.0, which would print as "-0".
        if (rounded == 0.0)
            return "0";
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
        return buffer;
    }
    return TenThousands(number);
}

std::vector<std::string> TableHelper::NormalDecode(std::string_view text) {
    std::vector<std::string> parts;
    // Room for every part at once: the loads decode a cell of every row.
    parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1);
    ForEachCellPart(text, ';', [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

std::vector<std::int32_t> TableHelper::NormalDecodeToInt(std::string_view text, char separator) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    // An empty last part (a separator at the end, or no text) is no number.
    bool lastEmpty = false;
    ForEachCellPart(text, separator, [&](std::string_view part) {
        // Overwritten for each part, so after the loop it tells about the last one.
        lastEmpty = part.empty();
        std::int32_t value = 0;
        if (!TryParseInt32(part, value))
            value = 0;
        values.push_back(value);
    });
    // Set only along with a push, so there is an element to remove. "5;;x;" collects 5, 0, 0, 0
    // and returns 5, 0, 0.
    if (lastEmpty)
        values.pop_back();
    return values;
}
