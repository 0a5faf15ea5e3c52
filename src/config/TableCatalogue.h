#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ResBinaryFile.h"
#include "config/TableReader.h"
#include "config/TableText.h"
#include "config/TableWriter.h"

// One table of the client: its row type's name (also its file name), the declaration file of its
// family, what its rows are keyed by, and, once its columns are declared, what the packer and the
// start-up load need of it.
struct TableInfo {
    std::string_view name;
    std::string_view family;
    std::string_view key;
    std::span<const TableColumn> columns;        // empty until declared
    ResBinaryFile& (*instance)();                // the table's one global instance
    std::unique_ptr<ResBinaryFile> (*create)();  // a table of its own, empty
    void (*packRow)(std::span<const std::string> cells, TableWriter& writer);
    void (*dumpRow)(TableReader& reader, std::vector<std::string>& cells);
    void (*check)(std::string_view bytes);  // a load into a fresh table; raises TableReadError

    bool declared() const { return !columns.empty(); }
};

// Every table of the client, from the declarations in src/config/tables/.
namespace TableCatalogue {

std::span<const TableInfo> All();
const TableInfo* Find(std::string_view name);

// A text table (header row, then one row per line) as table file bytes. The header must name the
// declared columns in order; the bytes are loaded once as the client would load them. Raises
// TableTextError (naming the table, line and column) or TableReadError. `rows`, when given, gets
// the rows written.
std::string Pack(const TableInfo& table, std::string_view text, std::size_t* rows = nullptr);
// Table file bytes as the same text form. Raises TableReadError.
std::string Dump(const TableInfo& table, std::string_view bytes);

}  // namespace TableCatalogue
