#pragma once

// Table files made up for the benchmarks: rows of every declared table's real layout, strings of
// realistic lengths, and cells that the strictly parsing tables accept.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "config/TableCatalogue.h"
#include "config/TableWriter.h"

namespace BenchTables {

struct File {
    const TableInfo* table;
    std::string bytes;
    std::size_t rows = 0;
};

// Names of a few CJK characters, lists of ids and counts, now and then a long description.
inline std::string Text(std::mt19937& rng) {
    static const char* kCjk[] = {"装", "备", "经", "验", "龙", "魂", "级", "石", "攻", "击", "防", "御"};
    const unsigned pick = rng() % 100;
    std::string s;
    if (pick < 15)
        return s;
    if (pick < 55) {
        for (unsigned i = 0, n = 2 + rng() % 6; i < n; ++i)
            s += kCjk[rng() % 12];
    } else if (pick < 90) {
        for (unsigned i = 0, n = 1 + rng() % 5; i < n; ++i) {
            if (i)
                s += ';';
            s += std::to_string(10000000 + rng() % 90000000) + "," + std::to_string(1 + rng() % 99);
        }
    } else {
        for (unsigned i = 0, n = 20 + rng() % 60; i < n; ++i)
            s += i % 9 == 8 ? "，" : kCjk[rng() % 12];
    }
    return s;
}

// Cells of the tables whose loads refuse what they cannot parse: lists they accept.
inline bool StrictCell(const TableInfo& table, std::string_view column, std::size_t row, std::mt19937& rng,
                       TableWriter& w) {
    const std::string_view name = table.name;
    if (name == "SkillDef" && column == "m_musicID") {
        w.WriteString(row % 4 == 0 ? std::string()
                                   : "1," + std::to_string(20000 + rng() % 999) + ";2," +
                                         std::to_string(20000 + rng() % 999));
        return true;
    }
    if (name == "Strength_costDef" && column == "m_value") {
        std::string s;
        for (unsigned i = 0, n = 1 + rng() % 4; i < n; ++i)
            s += (i ? ";" : "") + std::to_string(i + 1) + "," + std::to_string(rng() % 5000);
        w.WriteString(s);
        return true;
    }
    if (name == "LuckdrawshowDef" && column == "m_content") {
        std::string s;
        for (unsigned i = 0, n = 1 + rng() % 6; i < n; ++i)
            s += (i ? "," : "") + std::to_string(10000000 + rng() % 90000000);
        w.WriteString(s);
        return true;
    }
    if (name == "TitleDef" && column == "m_icon") {
        w.WriteString(row % 5 == 0
                          ? std::string()
                          : "title_" + std::to_string(rng() % 500) + "," + std::to_string(rng() % 3));
        return true;
    }
    if ((name == "KeywordDef" && column == "m_key") || (name == "FobiddenWordDef" && column == "m_word")) {
        // An empty word would match every text, so these tables leave such rows out.
        std::string s = Text(rng);
        w.WriteString(s.empty() ? "字" : s);
        return true;
    }
    if (name == "FourPowerUnLockDef" && (column == "m_part" || column == "m_position")) {
        // The key is part * 10 + position.
        w.WriteInt32(static_cast<std::int32_t>(column == "m_part" ? row / 10 : row % 10));
        return true;
    }
    return false;
}

inline void WriteRow(const TableInfo& table, std::int64_t key, std::size_t row, std::mt19937& rng,
                     TableWriter& w) {
    bool first = true;
    for (const TableColumn& c : table.columns) {
        if (!first && StrictCell(table, c.name, row, rng, w))
            continue;
        switch (c.type) {
            case TableFieldType::Int32:
                w.WriteInt32(first ? static_cast<std::int32_t>(key)
                                   : static_cast<std::int32_t>(rng() % 100000));
                break;
            case TableFieldType::Int64:
                w.WriteInt64(first ? key * 10 : static_cast<std::int64_t>(rng()));
                break;
            case TableFieldType::Int16:
                w.WriteInt16(static_cast<std::int16_t>(rng() % 3));
                break;
            case TableFieldType::Float32:
                w.WriteFloat(static_cast<float>(rng() % 1000) / 10.0f);
                break;
            case TableFieldType::String:
                w.WriteString(Text(rng));
                break;
        }
        first = false;
    }
}

// File n of a set, with rows of its table's layout.
inline File MakeFile(const TableInfo* table, std::size_t n, std::size_t rows, std::mt19937& rng) {
    File file{table, {}, 0};
    TableWriter w;
    // Keys spread like real ids (item ids, level rows), not 0, 1, 2 ...; the language files share
    // one store, so each file has ids of its own.
    const std::int64_t base = 100000 + static_cast<std::int64_t>(n) * 100000;
    for (; file.rows < rows; ++file.rows)
        WriteRow(*table, base + static_cast<std::int64_t>(file.rows) * 7, file.rows, rng, w);
    file.bytes = w.Take();
    return file;
}

}  // namespace BenchTables
