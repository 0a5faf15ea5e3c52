#include "config/TableSizes.h"

#include <charconv>

namespace {

bool Number(std::string_view text, std::size_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string TableSizes::Write(const List& list) {
    std::string text =
        "# table\tbytes\trows: what tablepack wrote; the client checks each table file against it\n";
    for (const auto& [name, size] : list)
        text += name + "\t" + std::to_string(size.bytes) + "\t" + std::to_string(size.rows) + "\n";
    return text;
}

TableSizes::List TableSizes::Read(std::string_view text, std::vector<std::string>* bad) {
    List list;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        Size size;
        if (b == std::string_view::npos || a == 0 || !Number(line.substr(a + 1, b - a - 1), size.bytes) ||
            !Number(line.substr(b + 1), size.rows) ||
            !list.emplace(std::string(line.substr(0, a)), size).second) {
            if (bad)
                bad->push_back("line " + std::to_string(number) + ": \"" + std::string(line) + "\"");
        }
    }
    return list;
}
