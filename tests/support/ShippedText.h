#pragma once

#include <fstream>
#include <string>

// The shipped text of a language row, as a newcomer reads it; empty when the row is missing.
inline std::string ShippedText(int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/LanguageDef.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    return {};
}
