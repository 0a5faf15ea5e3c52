/*
 * Turns tab-separated table text into cells and typed values, and values back into text. On the
 * way in, Split cuts the text into lines and unescaped cells, CheckCellCount compares a line with
 * the columns, and the Parse overloads convert a cell; on the way out, Format makes cells and Join
 * escapes and assembles them. Bad input raises TableTextError, to which Split adds the line and
 * cell number.
 */
#include "config/TableText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

const char* ToString(TableFieldType type) {
    switch (type) {
        case TableFieldType::Int32:
            return "int32";
        case TableFieldType::Int16:
            return "int16";
        case TableFieldType::Int64:
            return "int64";
        case TableFieldType::Float32:
            return "float32";
        case TableFieldType::String:
            return "string";
    }
    return "?";
}

namespace TableText {

namespace {

// T sets the range, so "40000" is read as int32 but refused as int16; type only goes into the
// message. When it throws, out may already be changed: "12x" stores 12 before the leftover x is
// noticed.
template <class T>
void ParseInteger(std::string_view cell, T& out, const char* type) {
    if (cell.empty()) {
        out = 0;
        return;
    }
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    // from_chars takes a minus but no plus.
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    if (ec == std::errc::result_out_of_range)
        throw TableTextError("\"" + std::string(cell) + "\" is out of the " + type + " range");
    if (ec != std::errc() || ptr != last || first == last)
        throw TableTextError("\"" + std::string(cell) + "\" is not an " + type + " number");
}

bool ValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t len;
        // Bounds of the second byte, narrowed below for four lead bytes: they shut out overlong
        // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4). C0, C1 and F5 upward
        // match no branch.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        // Must come before the bytes after the lead are read. For E2 82 AC at the end, n - i and
        // len are both 3 and it passes; without the AC it fails.
        if (n - i < len)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

}  // namespace

void Parse(std::string_view cell, std::int32_t& out) {
    ParseInteger(cell, out, "int32");
}
void Parse(std::string_view cell, std::int16_t& out) {
    ParseInteger(cell, out, "int16");
}
void Parse(std::string_view cell, std::int64_t& out) {
    ParseInteger(cell, out, "int64");
}

void Parse(std::string_view cell, float& out) {
    if (cell.empty()) {
        out = 0;
        return;
    }
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // from_chars also reads "inf" and "nan" without an error; isfinite refuses them.
    if (ec != std::errc() || ptr != last || first == last || !std::isfinite(out))
        throw TableTextError("\"" + std::string(cell) + "\" is not a float32 number");
}

void Parse(std::string_view cell, std::string& out) {
    // Checked before the assignment, so a refused cell leaves out as it was.
    if (!ValidUtf8(cell))
        throw TableTextError("the text is not valid UTF-8");
    out.assign(cell);
}

void Parse(std::string_view cell, TableString& out) {
    if (!ValidUtf8(cell))
        throw TableTextError("the text is not valid UTF-8");
    out.assign(cell);
}

void CheckCellCount(std::size_t cells, std::size_t columns) {
    if (cells != columns)
        throw TableTextError(std::to_string(cells) + " cells, but the table has " + std::to_string(columns) +
                             " columns");
}

std::string Format(std::int32_t v) {
    return std::to_string(v);
}
std::string Format(std::int16_t v) {
    return std::to_string(v);
}
std::string Format(std::int64_t v) {
    return std::to_string(v);
}

std::string Format(float v) {
    char buffer[64];
    // Writes the shortest digits that read back as the same float: 0.1f gives 0.1, not
    // 0.100000001.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string Escape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (char c : cell) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            // Escaped too, so that Unescape does not take a backslash followed by t in the data
            // for a tab.
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 == cell.size())
            throw TableTextError("a lone backslash ends the cell (write \\\\)");
        // Takes both characters of the escape at once: in two backslashes and a t, the second
        // backslash is used up here and the t stays a plain letter.
        const char e = cell[++i];
        if (e == 't') {
            out += '\t';
        } else if (e == 'n') {
            out += '\n';
        } else if (e == '\\') {
            out += '\\';
        } else {
            throw TableTextError(std::string("unknown escape \\") + e + " (only \\t, \\n and \\\\)");
        }
    }
    return out;
}

std::vector<Line> Split(std::string_view text) {
    // A byte order mark would otherwise become part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Line> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        Line parsed{number, {}};
        for (;;) {
            // Tabs are found before unescaping, so an escaped tab stays inside its cell. A line
            // that ends in a tab has an empty last cell.
            const std::size_t tab = line.find('\t');
            try {
                parsed.cells.push_back(Unescape(line.substr(0, tab)));
            } catch (const TableTextError& e) {
                // cells holds those already read, so the failing one is one more.
                throw TableTextError("line " + std::to_string(number) + ", cell " +
                                     std::to_string(parsed.cells.size() + 1) + ": " + e.what());
            }
            if (tab == std::string_view::npos)
                break;
            line.remove_prefix(tab + 1);
        }
        // A blank line is kept as one empty cell, so CheckCellCount refuses it in a table with
        // more columns. A newline at the very end adds no line.
        lines.push_back(std::move(parsed));
    }
    return lines;
}

std::string Join(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += '\t';
            out += Escape(row[i]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace TableText
