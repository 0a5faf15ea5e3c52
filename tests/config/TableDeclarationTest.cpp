/*
 * Writes generated rows through the tables' column declarations and reads them back, so that a
 * wrong column order, type or width shows as a difference. Three tables go through their own row
 * and manager types; every declared table of the catalogue goes from text to bytes and back. Both
 * ways build a cell from its column's position and a seed, which makes an expected value easy to
 * work out. The other tests pin column order, constant ids, table names and keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "config/TableCatalogue.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"

namespace {

// A row whose every field differs from the others and from zero, so that a field read in the
// wrong place or with the wrong width shows.
template <class Def>
Def DistinctRow(int seed) {
    // Cells are made in column order, the order FromCells is given them in. The position i counts
    // from 1, so an integer in column 30 of seed 1 is 1 * 100 + 30 = 130.
    Def row;
    std::vector<std::string> cells;
    int i = 0;
    for (const TableColumn& column : Def::kColumns) {
        ++i;
        switch (column.type) {
            case TableFieldType::String:
                // The last two characters take several bytes each in UTF-8, so a length counted in
                // characters instead of bytes would show.
                cells.push_back(std::string(column.name) + " " + std::to_string(seed) + " 文字");
                break;
            case TableFieldType::Float32:
                // A quarter is exact in binary floating point, so the value survives the trip
                // without rounding.
                cells.push_back(std::to_string(seed * 100 + i) + ".25");
                break;
            case TableFieldType::Int64:
                // Seed 1 in column 4 gives 10000000004, which does not fit in 32 bits, so a field
                // handled at half its width loses part of the value.
                cells.push_back(std::to_string(seed * 10000000000ll + i));
                break;
            default:
                cells.push_back(std::to_string(seed * 100 + i));
        }
    }
    row.FromCells(cells);
    return row;
}

// Saves three generated rows, loads them through the manager and compares them twice: by position,
// which shows that file order is kept, and by key, which shows that the index leads to the right
// row. The seeds must give different keys for this, as with 101, 201 and 301 for an integer key in
// the first column.
template <class Manager>
void RoundTrip() {
    using Def = typename Manager::Row;
    TableWriter writer;
    std::vector<Def> rows;
    // One row would not be enough: a wrong width in the last column may show only in the row that
    // follows it.
    for (int seed = 1; seed <= 3; ++seed) {
        rows.push_back(DistinctRow<Def>(seed));
        rows.back().SavePublicData(writer);
    }
    Manager table;
    table.LoadBytes(writer.bytes());
    // Fatal, because the loop below uses positions up to rows.size() and would run past the end of
    // a shorter table.
    ASSERT_EQ(table.data().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(table.data().at(i).second, rows[i]) << table.m_fileName << " row " << i;
        const Def* found = table.GetDataByID(rows[i].GetKey());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, rows[i]);
    }
}

TEST(TableDeclaration, TablesOfTheGlobalTunablesRoundTripThroughTheirDeclaration) {
    RoundTrip<ConstDefineDefManager>();
    RoundTrip<GlobalVariableDefManager>();
    RoundTrip<VersionDefManager>();
}

TEST(TableDeclaration, GlobalVariableRowIsSeventyFieldsInFileOrder) {
    const auto& columns = GlobalVariableDef::kColumns;
    ASSERT_EQ(columns.size(), 70u);
    int strings = 0;
    // The comparison adds 0 or 1, so this counts the string columns.
    for (const auto& c : columns)
        strings += c.type == TableFieldType::String;
    EXPECT_EQ(strings, 31);
    // These indexes start at 0, while the generated values count from 1: columns[29] is
    // m_timeZone, whose value below is 130, and columns[69] gives 170.
    EXPECT_EQ(columns[0].name, "m_id");
    EXPECT_EQ(columns[2].name, "m_openGridGold");
    EXPECT_EQ(columns[29].name, "m_timeZone");
    EXPECT_EQ(columns[69].name, "m_self_buy_special_medicine");

    // Field by field: a string between ints lands where the order says.
    GlobalVariableDef row = DistinctRow<GlobalVariableDef>(1);
    // Replaces the generated id 101, so that the row is looked up as 1 below.
    row.m_id = 1;
    TableWriter writer;
    row.SavePublicData(writer);
    GlobalVariableDefManager table;
    table.LoadBytes(writer.bytes());
    ASSERT_NE(table.GetDataByID(1), nullptr);
    EXPECT_EQ(table.GetDataByID(1)->m_openGridGold, "m_openGridGold 1 文字");
    EXPECT_EQ(table.GetDataByID(1)->m_timeZone, 130);
    EXPECT_EQ(table.GetDataByID(1)->m_self_buy_special_medicine, 170);
    EXPECT_EQ(table.GetDataByID(2), nullptr);
}

TEST(TableDeclaration, ConstantIdsAreKeysWhetherNamedOrNot) {
    // The numbers are keys into table data, so a shifted constant would silently fetch another
    // row. Checking ids far apart catches an insertion that moves the later ones.
    EXPECT_EQ(static_cast<int>(eConstDefine::CarriageTimes), 1);
    EXPECT_EQ(static_cast<int>(eConstDefine::TianFuBoss_saoDang_unlock), 171);
    EXPECT_EQ(static_cast<int>(eConstDefine::ExpBallLevel), 179);
    ConstDefineDef named = DistinctRow<ConstDefineDef>(1);
    named.m_id = static_cast<int>(eConstDefine::ExpBallRate);
    ConstDefineDef unnamed = DistinctRow<ConstDefineDef>(2);
    unnamed.m_id = 77;
    TableWriter writer;
    named.SavePublicData(writer);
    unnamed.SavePublicData(writer);
    ConstDefineDefManager table;
    table.LoadBytes(writer.bytes());
    EXPECT_NE(table.GetDataByID(static_cast<int>(eConstDefine::ExpBallRate)), nullptr);
    EXPECT_NE(table.GetDataByID(77), nullptr);
    // A constant that has a name but no row gives null, so a caller cannot take a row for granted
    // because the name exists.
    EXPECT_EQ(table.GetDataByID(static_cast<int>(eConstDefine::CarriageTimes)), nullptr);
}

// Cells that a table's own load parses strictly, in a form it accepts; every other cell is the
// generated one.
using CellMaker = std::function<std::string(int seed)>;
// Built on the first call and shared afterwards. The views in the keys point at string literals,
// so they stay valid. The seed is worked into each cell to keep the rows different: seed 1 gives
// "0,101;1,102" for m_musicID, "1001,1002" for m_content and "6,101;7,102" for m_value.
const std::map<std::pair<std::string_view, std::string_view>, CellMaker>& StrictCells() {
    static const std::map<std::pair<std::string_view, std::string_view>, CellMaker> cells = {
        {{"SkillDef", "m_musicID"},
         [](int seed) { return "0," + std::to_string(seed) + "01;1," + std::to_string(seed) + "02"; }},
        {{"LuckdrawshowDef", "m_content"},
         [](int seed) { return std::to_string(seed) + "001," + std::to_string(seed) + "002"; }},
        {{"Strength_costDef", "m_value"},
         [](int seed) { return "6," + std::to_string(seed) + "01;7," + std::to_string(seed) + "02"; }},
    };
    return cells;
}

// One generated row of a declared table as text cells: every cell differs from the others and
// from zero, so that a field read in the wrong place or with the wrong width shows.
std::vector<std::string> DistinctCells(const TableInfo& table, int seed) {
    std::vector<std::string> cells;
    int i = 0;
    for (const TableColumn& column : table.columns) {
        // Counted before the strict cells are looked up, so a replaced cell still uses up its
        // position and the cells after it keep their numbers.
        ++i;
        // Looked up by table and column together, so a column of the same name in another table
        // still gets the generated cell.
        if (const auto strict = StrictCells().find({table.name, column.name});
            strict != StrictCells().end()) {
            cells.push_back(strict->second(seed));
            continue;
        }
        switch (column.type) {
            case TableFieldType::String:
                cells.push_back(std::string(column.name) + " " + std::to_string(seed) + " 文字");
                break;
            case TableFieldType::Float32:
                cells.push_back(std::to_string(seed * 100 + i) + ".25");
                break;
            case TableFieldType::Int64:
                cells.push_back(std::to_string(seed * 10000000000ll + i));
                break;
            default:
                cells.push_back(std::to_string(seed * 100 + i));
        }
    }
    return cells;
}

// Text to table file through the declaration, loaded once by the table's own load (its second
// indexes and strict cells included), and back to the same text.
TEST(TableDeclaration, EveryDeclaredTableRoundTripsThroughItsDeclaration) {
    int declared = 0;
    for (const TableInfo& table : TableCatalogue::All()) {
        if (!table.declared())
            continue;
        ++declared;
        // The first row holds the column names, and three data rows follow. The header is part of
        // the text compared below, so Dump has to write it too.
        std::vector<std::vector<std::string>> rows(1);
        for (const TableColumn& column : table.columns)
            rows[0].emplace_back(column.name);
        for (int seed = 1; seed <= 3; ++seed)
            rows.push_back(DistinctCells(table, seed));
        const std::string text = TableText::Join(rows);
        // An exception becomes a failure that names the table, so one faulty table does not end
        // the loop and hide the results of the others.
        try {
            const std::string bytes = TableCatalogue::Pack(table, text);
            // The whole text has to match, so the way numbers are printed is tested along with
            // their values: 101.25 must come back with the same digits.
            EXPECT_EQ(TableCatalogue::Dump(table, bytes), text) << table.name;
        } catch (const std::exception& e) {
            ADD_FAILURE() << table.name << ": " << e.what();
        }
    }
    // Without this the test would pass even if the loop had skipped every table as undeclared.
    EXPECT_GT(declared, 3);
}

TEST(TableCatalogue, ListsEveryTableOnceWithItsKey) {
    const auto all = TableCatalogue::All();
    EXPECT_EQ(all.size(), 173u);
    std::set<std::string_view> names;
    for (const TableInfo& t : all) {
        // insert reports false for a name that is already in the set, which is how a table listed
        // twice is noticed.
        EXPECT_TRUE(names.insert(t.name).second) << t.name;
        // The functions are demanded of declared tables alone, the same ones the round trip above
        // packs and dumps.
        if (t.declared()) {
            EXPECT_NE(t.packRow, nullptr);
            EXPECT_NE(t.dumpRow, nullptr);
            EXPECT_NE(t.check, nullptr);
        }
    }
    for (const char* declared : {"ConstDefineDef", "GlobalVariableDef", "VersionDef"}) {
        const TableInfo* t = TableCatalogue::Find(declared);
        ASSERT_NE(t, nullptr) << declared;
        EXPECT_TRUE(t->declared()) << declared;
        EXPECT_EQ(t->key, "m_id");
    }
    ASSERT_NE(TableCatalogue::Find("Strength_costDef"), nullptr);
    // The key is compared as spelled in the declaration, and here its case differs from the usual
    // m_id.
    EXPECT_EQ(TableCatalogue::Find("Strength_costDef")->key, "m_iD");
    // A key can also be a formula over several columns: m_part 2 and m_position 3 make 23.
    EXPECT_EQ(TableCatalogue::Find("FourPowerUnLockDef")->key, "m_part*10+m_position");
    // An unknown name gives null, so a caller has to check the result before using it.
    EXPECT_EQ(TableCatalogue::Find("NoSuchDef"), nullptr);
}

}  // namespace
