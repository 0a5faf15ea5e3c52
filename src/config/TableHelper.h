#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// List cells of the tables and the short texts of large numbers.
class TableHelper {
public:
    // The int32 numbers of a cell split at every character of splt (";" when splt is empty);
    // empty pieces and pieces that are not int32 numbers are skipped.
    static std::vector<std::int32_t> GetIntArray(std::string_view item, std::string_view splt = {});
    // Entries split at ";", each split at ","; one list per non-empty entry, even when none of
    // its parts is a number.
    static std::vector<std::vector<std::int32_t>> GetListIntArray(std::string_view item);

    // From 10000 on, ten-thousands with the suffix 万 and at most two decimals, cut rather than
    // rounded (in 32-bit float precision, as the texts have always been made).
    static std::string GetNumberString(std::int32_t number);
    static std::string GetNumberString(std::int64_t number);
    static std::string GetNumberString(float number);
    static std::string GetNumberStringF0(float number);
    static std::string GetNumberStringNoF(std::int32_t number);

    // The text split at ";", every part kept (an empty text is one empty part).
    static std::vector<std::string> NormalDecode(std::string_view text);
    // The parts between separators as int32: a part that is not a number, or is empty, gives 0,
    // and an empty last part gives no element (an empty text gives none).
    static std::vector<std::int32_t> NormalDecodeToInt(std::string_view text, char separator = ';');

    // Whole piece a decimal int32, with an optional sign and white space around it; out is left
    // as it was when the piece is not one.
    static bool TryParseInt32(std::string_view piece, std::int32_t& out);
    // A float with at most seven significant digits, no trailing zeros, "." as decimal point.
    static std::string FloatText(float value);

private:
    static bool TryParseInt32Full(std::string_view piece, std::int32_t& out);
};

// Inline for the table loads, which parse a part of a cell in most rows: a few plain digits are
// read here, and so is a part with a character no number has (a name, a list); signs, white
// space and longer numbers take the full parse.
inline bool TableHelper::TryParseInt32(std::string_view piece, std::int32_t& out) {
    std::uint32_t value = 0;
    std::size_t i = 0;
    for (; i < piece.size() && i < 9; ++i) {
        const unsigned digit = static_cast<unsigned char>(piece[i]) - unsigned{'0'};
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    if (i == piece.size() && i != 0) {
        out = static_cast<std::int32_t>(value);  // at most nine digits: within the range
        return true;
    }
    if (i < piece.size()) {
        const char c = piece[i];
        const bool space = c == ' ' || (c >= '\t' && c <= '\r');
        if (!space && c != '+' && c != '-' && (c < '0' || c > '9'))
            return false;
    }
    return TryParseInt32Full(piece, out);
}
