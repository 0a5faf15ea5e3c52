#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The list the packer writes beside the table files: each file's length in bytes and the rows it
// holds. The table files carry no count of their own, so a file cut at a row boundary (or emptied)
// reads as a shorter whole table; the start-up load checks each file against this list.
//
// Text, one table a line: name, bytes, rows, separated by tabs; lines starting with '#' are notes.
namespace TableSizes {

// The list's file, in the folder of the tables.
inline constexpr std::string_view kFileName = "TableSizes";

struct Size {
    std::size_t bytes = 0;
    std::size_t rows = 0;
    bool operator==(const Size&) const = default;
};
using List = std::map<std::string, Size, std::less<>>;

std::string Write(const List& list);
// The tables of the text; each line that is not a table's size is left out and told in `bad`.
List Read(std::string_view text, std::vector<std::string>* bad = nullptr);

}  // namespace TableSizes
