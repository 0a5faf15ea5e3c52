#!/usr/bin/env python3
"""Writes the C++ of the client's tables from their declarations.

Each *.tables file declares one family of tables:

    # comment
    table ConstDefineDef
        m_id            int32
        m_value_string  string

    table FourPowerUnLockDef  key m_part*10+m_position  custom
    table Strength_costDef    key m_iD

A table line names the row type (which is also the file name). `key` says what the rows are
stored under when it is not `m_id`; a plain field name must be the first column. `custom` means
the table type is written by hand in src/config/<Table>Manager.h, deriving from
TableDefManager<<Table>>, with its holder <Table>ManagerInstance. A table without column lines is
catalogued but not declared yet. Column types: int32, int16, int64, float32, string.

A line `method <C++ declaration>` inside a table adds that member function to the row type; it is
defined by hand in src/config (the row's own behaviour, such as a look-up that reads its cells).

For family F it writes tables/F.h and tables/F.cpp (row types, their reader, writer and text
form, and the standard table types with their holders) and, for all families, TableCatalogue.cpp.
Files whose content is unchanged are left alone, so the build recompiles only what changed.
"""

import argparse
import os
import re
import sys

TYPES = {
    "int32": ("std::int32_t", "Int32", "ReadInt32", "WriteInt32"),
    "int16": ("std::int16_t", "Int16", "ReadInt16", "WriteInt16"),
    "int64": ("std::int64_t", "Int64", "ReadInt64", "WriteInt64"),
    "float32": ("float", "Float32", "ReadFloat", "WriteFloat"),
    "string": ("TableString", "String", "ReadString", "WriteString"),
}
KEY_TYPES = ("int32", "int64")
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class SchemaError(Exception):
    pass


class Table:
    def __init__(self, name, family, where):
        self.name = name
        self.family = family
        self.where = where
        self.key = None  # None: m_id
        self.custom = False
        self.columns = []  # (name, type)
        self.methods = []  # hand-written member declarations of the row type

    @property
    def declared(self):
        return bool(self.columns)

    @property
    def key_text(self):
        return self.key or "m_id"


def parse(path):
    family = os.path.splitext(os.path.basename(path))[0]
    tables = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{path}:{number}"
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == "table":
                if len(words) < 2 or not IDENT.match(words[1]):
                    raise SchemaError(f"{where}: 'table' needs a row type name")
                table = Table(words[1], family, where)
                rest = words[2:]
                while rest:
                    word = rest.pop(0)
                    if word == "custom":
                        table.custom = True
                    elif word == "key" and rest:
                        table.key = rest.pop(0)
                    else:
                        raise SchemaError(f"{where}: unknown table option '{word}'")
                tables.append(table)
                continue
            if not tables:
                raise SchemaError(f"{where}: a column before the first 'table' line")
            if words[0] == "method":
                declaration = line[len("method"):].strip().rstrip(";")
                if not declaration.endswith(")") and not declaration.endswith("const"):
                    raise SchemaError(f"{where}: 'method' needs a member function declaration")
                tables[-1].methods.append(declaration)
                continue
            if len(words) != 2:
                raise SchemaError(f"{where}: a column line is 'name type'")
            name, kind = words
            if not IDENT.match(name):
                raise SchemaError(f"{where}: '{name}' is not a field name")
            if kind not in TYPES:
                raise SchemaError(f"{where}: unknown type '{kind}' (one of {', '.join(TYPES)})")
            table = tables[-1]
            if any(c[0] == name for c in table.columns):
                raise SchemaError(f"{where}: column '{name}' is declared twice in {table.name}")
            table.columns.append((name, kind))
    return family, tables


def check(tables, source_dir):
    seen = {}
    for t in tables:
        if t.name in seen:
            raise SchemaError(f"{t.where}: table {t.name} is already catalogued at {seen[t.name].where}")
        seen[t.name] = t
        if not t.declared:
            continue
        first, kind = t.columns[0]
        if kind not in KEY_TYPES:
            raise SchemaError(f"{t.where}: the key (first column) of {t.name} must be int32 or int64")
        if IDENT.match(t.key_text) and t.key_text != first:
            raise SchemaError(f"{t.where}: {t.name} is keyed by {t.key_text}, but its first column is {first}")
        if t.custom and source_dir:
            hand = os.path.join(source_dir, f"{t.name}Manager.h")
            if not os.path.exists(hand):
                raise SchemaError(f"{t.where}: {t.name} is custom, but {hand} does not exist")


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def banner(source):
    return f"// Written by tools/tablegen from {source}; change the declaration, not this file.\n"


def row_class(t):
    out = []
    key_type = TYPES[t.columns[0][1]][0]
    out.append(f"class {t.name} {{")
    out.append("public:")
    for name, kind in t.columns:
        ctype = TYPES[kind][0]
        out.append(f"    {ctype} {name}{'' if kind == 'string' else ' = 0'};")
    out.append("")
    out.append(f"    static constexpr std::array<TableColumn, {len(t.columns)}> kColumns{{{{")
    for name, kind in t.columns:
        out.append(f"        {{\"{name}\", TableFieldType::{TYPES[kind][1]}}},")
    out.append("    }};")
    out.append("")
    out.append("    // Every field in file order, with the read of its type.")
    out.append("    void LoadPublicData(TableReader& reader);")
    out.append("    void SavePublicData(TableWriter& writer) const;")
    out.append(f"    {key_type} GetKey() const {{ return {t.columns[0][0]}; }}")
    out.append("    // The text form: one cell per column, in file order.")
    out.append("    void FromCells(std::span<const std::string> cells);")
    out.append("    void ToCells(std::vector<std::string>& cells) const;")
    out.append("")
    if t.methods:
        out.append("    // Written by hand in src/config.")
        for declaration in t.methods:
            out.append(f"    {declaration};")
        out.append("")
    out.append(f"    bool operator==(const {t.name}&) const = default;")
    out.append("};")
    return out


def manager_class(t):
    return [
        f"class {t.name}Manager final : public TableDefManager<{t.name}> {{",
        "public:",
        # Made and destroyed in the family's source only: the table's load (its vtable) is then
        # compiled once, not in every file that reads a row.
        f"    {t.name}Manager();",
        f"    ~{t.name}Manager() override;",
        "};",
        "",
        f"class {t.name}ManagerInstance : public SingleInstance::SingleInstance<{t.name}Manager> {{}};",
    ]


def family_header(family, source, tables):
    out = [banner(source) + "#pragma once", ""]
    out += ["#include <array>", "#include <cstdint>", "#include <span>", "#include <string>", "#include <vector>", ""]
    out += ['#include "config/TableDefManager.h"', '#include "config/TableString.h"', '#include "config/TableText.h"']
    if any(not t.custom for t in tables if t.declared):
        out.append('#include "core/SingleInstance.h"')
    out.append("")
    for t in tables:
        if not t.declared:
            continue
        out += row_class(t)
        out.append("")
        if not t.custom:
            out += manager_class(t)
            out.append("")
    return "\n".join(out)


WIDTHS = {"int32": 4, "int16": 2, "int64": 8, "float32": 4}


def load_lines(columns):
    """A row's read: each run of numbers side by side is one bounds check and plain copies."""
    out = []
    i = 0
    while i < len(columns):
        name, kind = columns[i]
        if kind == "string":
            out.append(f"    reader.ReadString({name});")
            i += 1
            continue
        run = []
        while i < len(columns) and columns[i][1] != "string":
            run.append(columns[i])
            i += 1
        if len(run) == 1:
            out.append(f"    {name} = reader.{TYPES[kind][2]}();")
            continue
        width = sum(WIDTHS[k] for _, k in run)
        out.append("    {")
        out.append(f"        const char* p = reader.ReadFixed({width});")
        at = 0
        for n, k in run:
            out.append(f"        std::memcpy(&{n}, p + {at}, {WIDTHS[k]});")
            at += WIDTHS[k]
        out.append("    }")
    return out


def family_source(family, source, tables):
    out = [banner(source) + f'#include "config/tables/{family}.h"', "", "#include <cstring>", ""]
    for t in tables:
        if not t.declared:
            continue
        if not t.custom:
            out.append(f"{t.name}Manager::{t.name}Manager() : TableDefManager(\"{t.name}\") {{")
            out.append("    CheckTextsByFile();")
            out.append("}")
            out.append("")
            out.append(f"{t.name}Manager::~{t.name}Manager() = default;")
            out.append("")
        out.append(f"void {t.name}::LoadPublicData(TableReader& reader) {{")
        out += load_lines(t.columns)
        out.append("}")
        out.append("")
        out.append(f"void {t.name}::SavePublicData(TableWriter& writer) const {{")
        for name, kind in t.columns:
            out.append(f"    writer.{TYPES[kind][3]}({name});")
        out.append("}")
        out.append("")
        out.append(f"void {t.name}::FromCells(std::span<const std::string> cells) {{")
        out.append(f"    TableText::CheckCellCount(cells.size(), kColumns.size());")
        for i, (name, kind) in enumerate(t.columns):
            out.append(f"    TableText::ParseColumn(cells[{i}], {name}, \"{name}\");")
        out.append("}")
        out.append("")
        out.append(f"void {t.name}::ToCells(std::vector<std::string>& cells) const {{")
        out.append(f"    cells.reserve(cells.size() + {len(t.columns)});")
        for name, kind in t.columns:
            out.append(f"    cells.push_back(TableText::Format({name}));")
        out.append("}")
        out.append("")
    return "\n".join(out)


def table_info_lines(tables):
    out = []
    for t in tables:
        key = t.key_text.replace('"', '\\"')
        if t.declared:
            m = f"{t.name}Manager"
            inst = f"&TableCodec::Instance<{m}Instance>"
            out.append(
                f"    {{\"{t.name}\", \"{t.family}\", \"{key}\", {t.name}::kColumns, {inst}, &TableCodec::Create<{m}>,\n"
                f"     &TableCodec::PackRow<{t.name}>, &TableCodec::DumpRow<{t.name}>, &TableCodec::Check<{m}>}},")
        else:
            out.append(f"    {{\"{t.name}\", \"{t.family}\", \"{key}\", {{}}, nullptr, nullptr, nullptr, nullptr, nullptr}},")
    return out


# Each family's part of the catalogue is a file of its own: the entries instantiate every table's
# load, which is heavy, so one file per family keeps the build parallel and rebuilds only what changed.
def family_catalogue_source(family, source, tables):
    out = [banner(source) + '#include "config/TableCatalogue.h"', ""]
    out.append('#include "config/TableCodec.h"')
    out.append(f'#include "config/tables/{family}.h"')
    for t in tables:
        if t.declared and t.custom:
            out.append(f'#include "config/{t.name}Manager.h"')
    out.append("")
    out.append("namespace TableCatalogueParts {")
    out.append("")
    if tables:
        out.append(f"std::span<const TableInfo> {family}() {{")
        out.append("    static const TableInfo kTables[] = {")
        out += ["    " + line for line in table_info_lines(tables)]
        out.append("    };")
        out.append("    return kTables;")
        out.append("}")
    else:
        out.append(f"std::span<const TableInfo> {family}() {{ return {{}}; }}")
    out.append("")
    out.append("}  // namespace TableCatalogueParts")
    out.append("")
    return "\n".join(out)


def catalogue_source(families):
    out = [banner("src/config/tables/*.tables") + '#include "config/TableCatalogue.h"', ""]
    out.append("#include <vector>")
    out.append("")
    out.append("namespace TableCatalogueParts {")
    for family, _, _ in families:
        out.append(f"std::span<const TableInfo> {family}();")
    out.append("}  // namespace TableCatalogueParts")
    out.append("")
    out.append("std::span<const TableInfo> TableCatalogue::All() {")
    out.append("    static const std::vector<TableInfo> kTables = [] {")
    out.append("        std::vector<TableInfo> all;")
    out.append("        for (auto part : {")
    for family, _, _ in families:
        out.append(f"                 TableCatalogueParts::{family}(),")
    out.append("             })")
    out.append("            all.insert(all.end(), part.begin(), part.end());")
    out.append("        return all;")
    out.append("    }();")
    out.append("    return kTables;")
    out.append("}")
    out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="folder that receives config/tables/*.h|cpp and config/TableCatalogue.cpp")
    ap.add_argument("--hand", help="folder of the hand-written table types (src/config)")
    ap.add_argument("--root", help="source root, for the file names written into the banners")
    ap.add_argument("schemas", nargs="+")
    args = ap.parse_args()
    try:
        families = []
        all_tables = []
        for path in sorted(args.schemas):
            family, tables = parse(path)
            source = os.path.relpath(path, args.root) if args.root else os.path.basename(path)
            families.append((family, source, tables))
            all_tables += tables
        check(all_tables, args.hand)
        out = args.out
        for family, source, tables in families:
            write_if_changed(os.path.join(out, "config", "tables", family + ".h"), family_header(family, source, tables))
            write_if_changed(os.path.join(out, "config", "tables", family + ".cpp"), family_source(family, source, tables))
            write_if_changed(os.path.join(out, "config", "TableCatalogue_" + family + ".cpp"),
                             family_catalogue_source(family, source, tables))
        write_if_changed(os.path.join(out, "config", "TableCatalogue.cpp"), catalogue_source(families))
    except (SchemaError, OSError) as e:
        print(f"tablegen: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
