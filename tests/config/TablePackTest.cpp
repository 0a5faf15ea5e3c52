/*
 * Checks the way from a table's tab-separated text to its packed bytes and back, and the reading
 * and writing of single cells. A TableInfo found by name drives both directions: Pack turns text
 * into bytes and Dump turns bytes into text, so the round-trip tests compare the dump with a known
 * text. One test also loads the bytes through a table manager to see the values themselves. Text
 * that does not fit the columns has to end in an exception that says where.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableCatalogue.h"
#include "config/tables/GlobalTunables.h"

namespace {

// Throws for an unknown name, so a misspelled table ends the test with that name instead of a null
// dereference.
const TableInfo& Table(const char* name) {
    const TableInfo* t = TableCatalogue::Find(name);
    if (!t)
        throw std::runtime_error(std::string("no table ") + name);
    return *t;
}

TEST(TablePack, PackThenDumpGivesBackTheText) {
    // Two levels of escapes: \t in this source is a real tab between cells, while \\t puts a
    // backslash and a t into the cell, which stand for a tab in its value. The ids 62, 1, 179 are
    // unsorted, so the comparison also demands that row order is kept.
    const std::string text =
        "m_id\tm_value_string\tm_value_int\tm_value_list\tm_desc\n"
        "62\ttab\\there\t-7\t1,2;3,4\tline\\nbreak and back\\\\slash\n"
        "1\t\t0\t\t\n"
        "179\t经验球\t2147483647\t80000010,5\tend \\\\\\t\n";
    const TableInfo& table = Table("ConstDefineDef");
    const std::string bytes = TableCatalogue::Pack(table, text);
    EXPECT_EQ(TableCatalogue::Dump(table, bytes), text);

    // Equal text alone would also pass if the escapes were carried through undecoded; the loaded
    // rows show that they were resolved on packing.
    ConstDefineDefManager loaded;
    loaded.LoadBytes(bytes);
    ASSERT_NE(loaded.GetDataByID(62), nullptr);
    EXPECT_EQ(loaded.GetDataByID(62)->m_value_string, "tab\there");
    EXPECT_EQ(loaded.GetDataByID(62)->m_desc, "line\nbreak and back\\slash");
    EXPECT_EQ(loaded.GetDataByID(179)->m_desc, "end \\\t");
}

TEST(TablePack, DumpOfAnEmptyFileIsTheHeader) {
    // A table without rows is zero bytes when packed: the header exists in the text only.
    EXPECT_EQ(TableCatalogue::Dump(Table("VersionDef"), ""), "m_id\tm_version\n");
    EXPECT_EQ(TableCatalogue::Pack(Table("VersionDef"), "m_id\tm_version\n"), "");
}

TEST(TablePack, NumbersComeBackInTheirPlainForm) {
    const TableInfo& table = Table("ConstDefineDef");
    // Input may end its lines in CRLF, sign a number or leave it empty. The dump gives one form:
    // +5 becomes 5, the empty int becomes 0, and lines end in \n.
    const std::string bytes =
        TableCatalogue::Pack(table,
                             "m_id\tm_value_string\tm_value_int\tm_value_list\tm_desc\r\n"
                             "+5\tx\t\ty\tz\r\n");
    EXPECT_EQ(TableCatalogue::Dump(table, bytes),
              "m_id\tm_value_string\tm_value_int\tm_value_list\tm_desc\n"
              "5\tx\t0\ty\tz\n");
}

TEST(TablePack, TextThatDoesNotFitTheDeclarationIsAnErrorThatSaysWhere) {
    struct Case {
        const char* name;
        std::string text;
        // Part of the expected error text, not the whole of it.
        const char* message;
    };
    const std::string header = "m_id\tm_version\n";
    const Case cases[] = {
        {"no header", "", "no header"},
        {"wrong column", "m_id\tm_versions\n", "header column 2 is \"m_versions\""},
        {"missing column", "m_id\n", "header column 2 is \"\""},
        {"extra column", "m_id\tm_version\tm_more\n", "header column 3"},
        {"too few cells", header + "1\n", "line 2: 1 cells, but the table has 2 columns"},
        {"not a number", header + "1\ta\nx1\tb\n", "line 3: column m_id: \"x1\" is not an int32"},
        {"out of range", header + "2147483648\ta\n", "out of the int32 range"},
        {"unknown escape", header + "1\ta\\rb\n", "line 2, cell 2: unknown escape \\r"},
        {"lone backslash", header + "1\tab\\\n", "lone backslash"},
        {"bad utf-8", header + "1\ta\xFF\n", "not valid UTF-8"},
        {"duplicate key", header + "1\ta\n1\tb\n", "VersionDef: line 3: duplicate key 1 (row at byte 6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TableCatalogue::Pack(Table("VersionDef"), c.text);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Whatever the fault, the message has to name the table too.
            EXPECT_NE(std::string(e.what()).find("VersionDef"), std::string::npos) << e.what();
        }
    }
}

TEST(TablePack, UndeclaredTableIsRefused) {
    // Every table of the client is declared; one without columns stands for a table added to the
    // catalogue before its columns.
    const TableInfo undeclared{"NoColumnsDef", "Test",  "m_id",  {},     nullptr,
                               nullptr,        nullptr, nullptr, nullptr};
    // The header matches the key name, yet the empty column list is refused; Dump refuses it even
    // for zero bytes.
    EXPECT_THROW(TableCatalogue::Pack(undeclared, "m_id\n"), TableTextError);
    EXPECT_THROW(TableCatalogue::Dump(undeclared, ""), TableTextError);
}

}  // namespace

namespace {

TEST(TableText, CellsOfEveryTypeReadBackAsTheyWereWritten) {
    struct Case {
        std::string cell;
        std::string canonical;  // what the packer dumps again
    };
    const Case floats[] = {{"0.25", "0.25"},           {"1.5", "1.5"},    {"-3", "-3"}, {"0.1", "0.1"},
                           {"12345.678", "12345.678"}, {"1e-3", "0.001"}, {"", "0"},    {"+2", "2"}};
    for (const Case& c : floats) {
        SCOPED_TRACE(c.cell);
        // Starts at a value that no case expects, so the empty cell must really store 0.
        float v = -1;
        TableText::Parse(c.cell, v);
        EXPECT_EQ(TableText::Format(v), c.canonical);
        float again = -1;
        TableText::Parse(TableText::Format(v), again);
        EXPECT_EQ(again, v);
    }
    // -32768 is the smallest int16 and 32768 is one past the largest, so the limits are tested
    // from both sides.
    std::int16_t s = 0;
    TableText::Parse("-32768", s);
    EXPECT_EQ(s, -32768);
    EXPECT_THROW(TableText::Parse("32768", s), TableTextError);
    std::int64_t l = 0;
    TableText::Parse("-9223372036854775808", l);
    EXPECT_EQ(TableText::Format(l), "-9223372036854775808");
    float f = 0;
    // 1e39 is beyond the largest float, about 3.4e38. The others show that a cell must be a plain
    // finite decimal number from its first character to its last.
    for (const char* bad : {"nan", "inf", "1e39", "1,5", " 1", "0x10"})
        EXPECT_THROW(TableText::Parse(bad, f), TableTextError) << bad;
}

}  // namespace
