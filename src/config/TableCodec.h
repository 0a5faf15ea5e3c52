#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ResBinaryFile.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"

// What the catalogue does with each declared table, written once for every row and table type.
namespace TableCodec {

template <class Def>
void PackRow(std::span<const std::string> cells, TableWriter& writer) {
    Def row;
    row.FromCells(cells);
    row.SavePublicData(writer);
}

template <class Def>
void DumpRow(TableReader& reader, std::vector<std::string>& cells) {
    Def row;
    row.LoadPublicData(reader);
    row.ToCells(cells);
}

// Loads the bytes into a table of its own, so that the packer refuses what the client would.
// A table type whose load fills a shared store gives itself a static CheckFile(bytes) instead.
template <class Manager>
void Check(std::string_view bytes) {
    if constexpr (requires { Manager::CheckFile(bytes); }) {
        Manager::CheckFile(bytes);
    } else {
        Manager table;
        table.LoadBytes(bytes);
    }
}

template <class Manager>
std::unique_ptr<ResBinaryFile> Create() {
    return std::make_unique<Manager>();
}

template <class Holder>
ResBinaryFile& Instance() {
    return Holder::instance();
}

}  // namespace TableCodec
