#pragma once

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace DevServer
