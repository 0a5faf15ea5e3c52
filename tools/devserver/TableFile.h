#pragma once

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/TableHelper.h"
#include "config/TableReader.h"

namespace DevServer {

// Reads one packed table of the resource folder with the table's own reader; false with the
// reason in `error` for a missing or malformed file.
template <class Table>
bool LoadTable(Table& table, const std::string& resources, std::string* error) {
    const std::string path = resources + "/ConfigFiles/" + table.m_fileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The reader keeps a view of the bytes.
    const std::string bytes = text.str();
    try {
        TableReader reader(bytes, table.m_fileName);
        table.Load(reader);
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
    return true;
}

// "id,count[,bind];..." as the items and counts a prize or gift gives; empty or short entries
// are left out.
inline std::vector<std::pair<int, int>> ItemCounts(std::string_view cell) {
    std::vector<std::pair<int, int>> out;
    for (const auto& entry : TableHelper::GetListIntArray(cell))
        if (entry.size() >= 2 && entry[0] > 0 && entry[1] > 0)
            out.emplace_back(entry[0], entry[1]);
    return out;
}

}  // namespace DevServer
