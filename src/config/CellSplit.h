#pragma once

#include <string_view>
#include <vector>

// The parts of a cell between the separators, empty parts kept (an empty cell is one empty part),
// as the table loads that parse a cell themselves split it. The parts point into the cell.
inline std::vector<std::string_view> SplitCell(std::string_view cell, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = cell.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(cell.substr(start));
            return parts;
        }
        parts.push_back(cell.substr(start, end - start));
        start = end + 1;
    }
}
