/*
 * Turns a table's text form into table file bytes and back, using the row functions that its
 * TableInfo carries. Pack splits the text, compares the header with the declared columns, packs
 * row by row and finally runs the table's check over the finished bytes. Dump reads rows until the
 * bytes end and joins them under a header. Both refuse a table whose columns are not declared.
 */
#include "config/TableCatalogue.h"

#include <stdexcept>

const TableInfo* TableCatalogue::Find(std::string_view name) {
    for (const TableInfo& table : All())
        if (table.name == name)
            return &table;
    return nullptr;
}

namespace {

void RequireDeclared(const TableInfo& table) {
    if (!table.declared())
        throw TableTextError(std::string(table.name) + ": the table's columns are not declared yet");
}

}  // namespace

std::string TableCatalogue::Pack(const TableInfo& table, std::string_view text, std::size_t* rows) {
    RequireDeclared(table);
    const std::string name(table.name);
    std::vector<TableText::Line> lines;
    try {
        lines = TableText::Split(text);
    } catch (const TableTextError& e) {
        throw TableTextError(name + ": " + e.what());
    }
    if (lines.empty())
        throw TableTextError(name + ": no header row");
    const auto& header = lines.front().cells;
    // Runs to the end of the longer list, so a column missing from the text is compared as an
    // empty name: with three declared and two given, column 3 is reported as "".
    for (std::size_t i = 0; i < table.columns.size() || i < header.size(); ++i) {
        const std::string_view want = i < table.columns.size() ? table.columns[i].name : std::string_view();
        const std::string_view got = i < header.size() ? std::string_view(header[i]) : std::string_view();
        if (want != got) {
            throw TableTextError(name + ": header column " + std::to_string(i + 1) + " is \"" +
                                 std::string(got) + "\", the declaration says \"" + std::string(want) + "\"");
        }
    }
    TableWriter writer;
    std::vector<std::pair<std::size_t, std::size_t>> rowLines;  // byte offset of each row, its line
    for (std::size_t l = 1; l < lines.size(); ++l) {
        // The offset is taken before the row is packed, so it is where the row starts in the
        // bytes; a read error gives the same kind of offset, which leads back to the text line.
        rowLines.emplace_back(writer.size(), lines[l].number);
        try {
            table.packRow(lines[l].cells, writer);
        } catch (const TableTextError& e) {
            throw TableTextError(name + ": line " + std::to_string(lines[l].number) + ": " + e.what());
        }
    }
    std::string bytes = writer.Take();
    try {
        table.check(bytes);
    } catch (const TableReadError& e) {
        // What the client's load refuses (a repeated key, a strict cell) is told by the line too.
        for (const auto& [offset, line] : rowLines)
            if (offset == e.rowOffset())
                throw TableReadError(e.table(), e.rowOffset(),
                                     "line " + std::to_string(line) + ": " + e.detail());
        // An offset that starts none of the packed rows has no line to name, so the error passes
        // on unchanged.
        throw;
    }
    if (rows)
        *rows = rowLines.size();
    return bytes;
}

std::string TableCatalogue::Dump(const TableInfo& table, std::string_view bytes) {
    RequireDeclared(table);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    // The names come from the declaration, the same ones Pack compares a header with.
    for (const TableColumn& column : table.columns)
        header.emplace_back(column.name);
    rows.push_back(std::move(header));
    TableReader reader(bytes, std::string(table.name));
    while (!reader.AtEnd()) {
        reader.BeginRow();
        std::vector<std::string> cells;
        table.dumpRow(reader, cells);
        rows.push_back(std::move(cells));
    }
    return TableText::Join(rows);
}
