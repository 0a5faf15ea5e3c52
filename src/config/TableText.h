#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableString.h"

// The text form of tables: one UTF-8 file per table, a header row of column names, one row per
// line, cells separated by tabs. Inside a cell a tab, a line break and a backslash are written
// \t, \n and \\. The packer turns this form into table files and back.

enum class TableFieldType { Int32, Int16, Int64, Float32, String };

const char* ToString(TableFieldType type);

struct TableColumn {
    std::string_view name;
    TableFieldType type;
};

// A text table that does not fit its declaration; the text says where.
class TableTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace TableText {

// Cells, by column type. An empty number cell reads as 0; anything else that is not a whole
// number (or a float) in range is an error.
void Parse(std::string_view cell, std::int32_t& out);
void Parse(std::string_view cell, std::int16_t& out);
void Parse(std::string_view cell, std::int64_t& out);
void Parse(std::string_view cell, float& out);
// Must be valid UTF-8: the client would drop what is not.
void Parse(std::string_view cell, std::string& out);
void Parse(std::string_view cell, TableString& out);

std::string Format(std::int32_t v);
std::string Format(std::int16_t v);
std::string Format(std::int64_t v);
// The shortest text that reads back as the same float.
std::string Format(float v);
inline std::string Format(const std::string& v) {
    return v;
}
inline std::string Format(const TableString& v) {
    return v.str();
}

std::string Escape(std::string_view cell);
// Raises TableTextError on an unknown escape or a lone backslash at the end.
std::string Unescape(std::string_view cell);

// Lines of a text table, cells unescaped. A UTF-8 byte-order mark and "\r" before a line end are
// dropped; a final line break is optional. Each row keeps its 1-based line number.
struct Line {
    std::size_t number;
    std::vector<std::string> cells;
};
std::vector<Line> Split(std::string_view text);
// One line per row, cells escaped and joined by tabs, each line ended by "\n".
std::string Join(const std::vector<std::vector<std::string>>& rows);

}  // namespace TableText

namespace TableText {

// For the rows' text form: a cell read as its column's type, errors naming the column.
void CheckCellCount(std::size_t cells, std::size_t columns);
template <class T>
void ParseColumn(std::string_view cell, T& out, std::string_view column) {
    try {
        Parse(cell, out);
    } catch (const TableTextError& e) {
        throw TableTextError("column " + std::string(column) + ": " + e.what());
    }
}

}  // namespace TableText
