#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableHelper.h"

// The parts of a cell between the separators, empty parts kept (an empty cell is one empty part),
// handed to f one by one, with no list made: for the loads that parse a cell of every row. The
// parts point into the cell.
template <class F>
void ForEachCellPart(std::string_view cell, char separator, F&& f) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = cell.find(separator, start);
        if (end == std::string_view::npos) {
            f(cell.substr(start));
            return;
        }
        f(cell.substr(start, end - start));
        start = end + 1;
    }
}

// The same parts in a list, as the table loads that parse a cell themselves split it.
inline std::vector<std::string_view> SplitCell(std::string_view cell, char separator) {
    std::vector<std::string_view> parts;
    ForEachCellPart(cell, separator, [&](std::string_view part) { parts.push_back(part); });
    return parts;
}

// As SplitCell, at any of the separators.
inline std::vector<std::string_view> SplitCellAny(std::string_view cell, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = cell.find_first_of(separators, start);
        parts.push_back(cell.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// A part that must be a number: anything else is a broken cell.
inline std::int32_t StrictInt32(std::string_view piece) {
    std::int32_t v = 0;
    if (!TableHelper::TryParseInt32(piece, v))
        throw std::invalid_argument("not an int32: \"" + std::string(piece) + "\"");
    return v;
}
