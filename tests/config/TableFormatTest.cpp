#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/TableReader.h"
#include "config/TableSizes.h"
#include "config/TableWriter.h"
#include "config/XmlResourceBinaryFile.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "platform/Log.h"
#include "platform/PageArena.h"
#include "platform/Pages.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace {

std::string VersionRows(const std::vector<std::pair<int, std::string>>& rows) {
    TableWriter w;
    for (const auto& [id, text] : rows) {
        w.WriteInt32(id);
        w.WriteString(text);
    }
    return w.Take();
}

// Every row read as written, and each named text ending where its bytes do (a text mended in place
// is one NUL-ended string, not a longer one).
template <class Table, class Def, class Text>
void ExpectReadAsWritten(const Table& table, const std::vector<Def>& rows,
                         std::initializer_list<Text Def::*> texts) {
    ASSERT_EQ(table.data().size(), rows.size());
    for (const Def& want : rows) {
        const Def* got = table.GetDataByID(want.m_id);
        ASSERT_TRUE(got) << want.m_id;
        EXPECT_EQ(*got, want) << want.m_id;
        for (auto field : texts)
            EXPECT_EQ(std::strlen((got->*field).c_str()), (want.*field).size()) << want.m_id;
    }
}

std::vector<int> Keys(const VersionDefManager& table) {
    std::vector<int> keys;
    for (const auto& [key, row] : table.data())
        keys.push_back(key);
    return keys;
}

TEST(TableFormat, StringLengthPrefixesAreBase128LeastSignificantFirst) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {{0, "\x00"},       {1, "\x01"},       {127, "\x7F"},
                          {128, "\x80\x01"}, {200, "\xC8\x01"}, {16384, "\x80\x80\x01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        TableWriter w;
        w.WriteString(text);
        w.WriteInt32(7);
        const std::string prefix(c.length == 0 ? std::string(1, '\0') : c.prefix);
        ASSERT_EQ(w.bytes().substr(0, prefix.size()), prefix);
        ASSERT_EQ(w.size(), prefix.size() + c.length + 4);
        TableReader r(w.bytes(), "T");
        EXPECT_EQ(r.ReadString(), text);
        // The next field starts right after the text.
        EXPECT_EQ(r.ReadInt32(), 7);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(TableFormat, NumbersAreLittleEndian) {
    TableWriter w;
    w.WriteInt32(0x01020304);
    w.WriteInt16(-2);
    w.WriteInt64(0x0102030405060708ll);
    w.WriteFloat(1.5f);
    EXPECT_EQ(w.bytes(),
              std::string("\x04\x03\x02\x01\xFE\xFF\x08\x07\x06\x05\x04\x03\x02\x01\x00\x00\xC0\x3F", 18));
    TableReader r(w.bytes(), "T");
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt64(), 0x0102030405060708ll);
    EXPECT_EQ(r.ReadFloat(), 1.5f);
}

TEST(TableFormat, InvalidUtf8IsDroppedFromText) {
    TableWriter w;
    w.WriteString(
        "a\xFF"
        "b\xE4\xB8"
        "c\xE4\xB8\x87"
        "d\xC0\x80"
        "e\xED\xA0\x80"
        "f\xF0\x9F\x98\x80");
    TableReader r(w.bytes(), "T");
    EXPECT_EQ(r.ReadString(),
              "abc\xE4\xB8\x87"
              "def\xF0\x9F\x98\x80");
}

struct BadFile {
    const char* name;
    std::string bytes;
    const char* message;
};

TEST(TableFormat, BrokenLengthPrefixesAreErrorsWithoutAllocating) {
    const std::string id("\x05\x00\x00\x00", 4);
    const BadFile cases[] = {
        // 2^31 - 1 announced, three bytes there: the same error as a file cut short.
        {"huge length",
         id + std::string("\xFF\xFF\xFF\xFF\x07"
                          "abc",
                          8),
         "the file ends inside a row"},
        {"length past the end",
         id + std::string("\x05"
                          "ab",
                          3),
         "the file ends inside a row"},
        {"prefix cut short", id + std::string("\x80", 1), "the file ends inside a row"},
        {"six-byte prefix", id + std::string("\x80\x80\x80\x80\x80\x01", 6), "more than five bytes"},
        {"negative length", id + std::string("\xFF\xFF\xFF\xFF\x0F", 5), "negative"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        VersionDefManager table;
        try {
            table.LoadBytes(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const TableReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.table(), "VersionDef");
            EXPECT_EQ(e.rowOffset(), 0u);
        }
        EXPECT_TRUE(table.data().empty());
    }
}

TEST(TableLoad, ZeroByteFileIsAnEmptyTable) {
    VersionDefManager table;
    table.LoadBytes("");
    EXPECT_TRUE(table.data().empty());
    EXPECT_EQ(table.GetDataByID(0), nullptr);
    EXPECT_EQ(table.GetDataByID(1), nullptr);
}

TEST(TableLoad, RowsKeepFileOrderAndAreFoundByKey) {
    VersionDefManager table;
    table.LoadBytes(VersionRows({{30, "c"}, {10, "a"}, {-20, ""}, {2000000000, "z"}}));
    EXPECT_EQ(Keys(table), (std::vector<int>{30, 10, -20, 2000000000}));
    ASSERT_NE(table.GetDataByID(10), nullptr);
    EXPECT_EQ(table.GetDataByID(10)->m_version, "a");
    ASSERT_NE(table.GetDataByID(-20), nullptr);
    EXPECT_EQ(table.GetDataByID(-20)->m_version, "");
    EXPECT_EQ(table.GetDataByID(11), nullptr);
}

TEST(TableLoad, ManyRowsStayFoundAfterTheIndexGrows) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 0; i < 5000; ++i)
        rows.emplace_back(i * 7919 % 100003, std::to_string(i));
    VersionDefManager table;
    table.LoadBytes(VersionRows(rows));
    ASSERT_EQ(table.data().size(), rows.size());
    const VersionDef* first = table.GetDataByID(rows[0].first);
    for (const auto& [id, text] : rows) {
        ASSERT_NE(table.GetDataByID(id), nullptr) << id;
        EXPECT_EQ(table.GetDataByID(id)->m_version, text);
    }
    // Rows do not move as the table grows.
    EXPECT_EQ(first, &table.data().at(0).second);
}

// The size list's row count makes room before the first row; whatever it says (none, too few, too
// many, more than the file could hold), the rows read are those of the file, and it serves one load.
TEST(TableLoad, ExpectedRowsAreOnlyRoomMadeAhead) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 0; i < 3000; ++i)
        rows.emplace_back(i * 7919 % 100003, i % 3 ? std::to_string(i) : std::string());
    const std::string bytes = VersionRows(rows);
    for (const std::size_t expected :
         {std::size_t{0}, std::size_t{1}, rows.size(), rows.size() * 3, bytes.size(), std::size_t{1} << 40}) {
        SCOPED_TRACE(expected);
        VersionDefManager table;
        table.ExpectRows(expected);
        table.LoadBytes(bytes);
        ASSERT_EQ(table.data().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); i += 97) {
            EXPECT_EQ(table.data().at(i).first, rows[i].first);
            ASSERT_NE(table.GetDataByID(rows[i].first), nullptr);
            EXPECT_EQ(table.GetDataByID(rows[i].first)->m_version, rows[i].second);
        }
        // A repeated key still fails where it stands, with the rows before it kept.
        table.ExpectRows(expected);
        const std::string twice = VersionRows({{7, "a"}, {8, "b"}, {7, "c"}});
        EXPECT_THROW(table.LoadBytes(twice), TableReadError);
        EXPECT_EQ(Keys(table), (std::vector<int>{7, 8}));
        table.LoadBytes(bytes);
        EXPECT_EQ(table.data().size(), rows.size());
    }
}

TEST(TableLoad, FileOneByteShortFailsInItsLastRowAndKeepsTheRowsBefore) {
    const std::string bytes = VersionRows({{1, "one"}, {2, "two"}, {3, "three"}});
    VersionDefManager table;
    try {
        table.LoadBytes(bytes.substr(0, bytes.size() - 1));
        FAIL() << "no error";
    } catch (const TableReadError& e) {
        // Rows of 4 + 1 + 3 and 4 + 1 + 3 bytes come first.
        EXPECT_EQ(e.rowOffset(), 16u);
        EXPECT_NE(std::string(e.what()).find("VersionDef"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("byte 16"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Keys(table), (std::vector<int>{1, 2}));
}

TEST(TableLoad, DuplicateKeyFailsAtTheSecondRowAndTheFirstStays) {
    VersionDefManager table;
    try {
        table.LoadBytes(VersionRows({{4, "first"}, {5, "x"}, {4, "second"}, {6, "after"}}));
        FAIL() << "no error";
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.rowOffset(), 16u);  // rows of 4 + 1 + 5 and 4 + 1 + 1 bytes
        EXPECT_NE(std::string(e.what()).find("duplicate key 4"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Keys(table), (std::vector<int>{4, 5}));
    EXPECT_EQ(table.GetDataByID(4)->m_version, "first");
}

TEST(TableLoad, SecondLoadReplacesTheRows) {
    VersionDefManager table;
    table.LoadBytes(VersionRows({{1, "a"}, {2, "b"}}));
    table.LoadBytes(VersionRows({{3, "c"}}));
    EXPECT_EQ(Keys(table), (std::vector<int>{3}));
    EXPECT_EQ(table.GetDataByID(1), nullptr);
}

// The texts stay in the file the table took; each must still read as its own NUL-ended string,
// with the rest of its row (read after it) intact, whatever its length and its prefix's.
TEST(TableLoad, TextsInTheTakenFileReadWholeAndNulEnded) {
    std::vector<std::pair<int, std::string>> rows;
    std::vector<std::string> want;
    const std::string pieces[] = {"a", "\xE8\xA3\x85", "\xF0\x9F\x98\x80", "Item 7, "};
    for (int i = 0; i < 300; ++i) {
        std::string text;
        while (text.size() < static_cast<std::size_t>(i % 150))
            text += pieces[(i + text.size()) % std::size(pieces)];
        want.push_back(text);
        if (i % 7 == 3)
            text.insert(0, "\xFF");  // dropped, the rest kept
        if (i % 11 == 5)
            text += "\xE8\xA3";  // a sequence cut short at the end
        rows.emplace_back(i, text);
    }
    rows.emplace_back(1000, std::string(20000, 'L'));  // a prefix of three bytes
    want.push_back(std::string(20000, 'L'));
    VersionDefManager table;
    table.LoadBytes(VersionRows(rows));
    ASSERT_EQ(table.data().size(), rows.size());
    std::size_t i = 0;
    for (const auto& [key, row] : table.data()) {
        EXPECT_EQ(key, rows[i].first);
        EXPECT_EQ(row.m_version, want[i]) << key;
        EXPECT_EQ(std::strlen(row.m_version.c_str()), want[i].size()) << key;
        ++i;
    }
    // Bytes lent to the load are read, not written.
    const std::string bytes = VersionRows(rows);
    const std::string before = bytes;
    table.LoadBytes(std::string_view(bytes));
    EXPECT_EQ(bytes, before);
    EXPECT_EQ(table.GetDataByID(1000)->m_version, want.back());
}

// Rows with several texts and numbers between them: the texts are checked a row at a time, so a
// bad one among good ones must be mended alone, and every number and text read as written.
TEST(TableLoad, RowsOfManyTextsAndNumbers_ABadTextIsMendedAloneAndTheRestReadsAsWritten) {
    std::vector<ItemDef> rows(40);
    TableWriter w;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        ItemDef& r = rows[i];
        r.m_id = 1000 + i;
        r.m_type = -i;
        r.m_detailtype = 0x7F808182;
        r.m_name = std::string(static_cast<std::size_t>(i % 5), 'n') + "\xE8\xA3\x85";
        r.m_bagicon = i % 3 == 0 ? std::string() : "icon_" + std::to_string(i);
        r.m_description = std::string(static_cast<std::size_t>(i * 7), 'd');
        r.m_godCast = i * 3;
        ItemDef written = r;
        if (i % 4 == 1)
            written.m_bagicon = "\xC0" + std::string(r.m_bagicon.view());  // dropped, the rest kept
        written.SavePublicData(w);
    }
    ItemDefManager table;
    table.LoadBytes(w.Take());
    ASSERT_EQ(table.data().size(), rows.size());
    for (const ItemDef& want : rows) {
        const ItemDef* got = table.GetDataByID(want.m_id);
        ASSERT_TRUE(got) << want.m_id;
        EXPECT_EQ(got->m_type, want.m_type);
        EXPECT_EQ(got->m_detailtype, want.m_detailtype);
        EXPECT_EQ(got->m_godCast, want.m_godCast);
        for (auto field :
             {&ItemDef::m_name, &ItemDef::m_bagicon, &ItemDef::m_description, &ItemDef::m_preview}) {
            EXPECT_EQ((got->*field).view(), (want.*field).view()) << want.m_id;
            EXPECT_EQ(std::strlen((got->*field).c_str()), (want.*field).size()) << want.m_id;
        }
    }
}

// The numbers between two texts are cleared in place before the texts are checked together: runs
// of every length the item row gives (one text or another left empty moves where a run ends, from
// a prefix alone to most of a row), each cleared whole and no byte of a text beside it. A text cut
// inside a character before numbers whose bytes would finish it is still found cut.
TEST(TableLoad, NumbersOfEveryRunLengthBetweenTextsReadAsWrittenAndTextsEndWhereTheyShould) {
    std::vector<ItemDef> rows(64);
    TableWriter w;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        ItemDef& r = rows[i];
        r.m_id = 7000 + i;
        r.m_ifuse = -1 - i;
        auto text = [&](int bit, std::string t) { return (i >> bit) & 1 ? std::move(t) : std::string(); };
        r.m_name = text(0, "\xE9\xBE\x99" + std::to_string(i));
        r.m_description = text(1, std::string(static_cast<std::size_t>(i % 23), 'd'));
        r.m_decompose = text(2, "1," + std::to_string(i));
        r.m_canquickuse = 0xBF;  // a continuation byte, then NULs
        r.m_bind = 0x7F7F7F7F;
        r.m_usetype = -i;
        r.m_canShow = i;
        r.m_preview = text(3, "p");
        r.m_level = 0x01020304;
        r.m_btnShowType = text(4, "b\xC3\xA9");
        r.m_starLimit = i * 1000;
        r.m_uiName = text(5, std::string(static_cast<std::size_t>(1 + i % 3), 'u'));
        r.m_godCast = ~i;
        ItemDef written = r;
        if (i % 3 == 0)
            written.m_decompose = std::string(r.m_decompose.view()) + "\xE8\xA3";
        written.SavePublicData(w);
    }
    ItemDefManager table;
    table.LoadBytes(w.Take());
    ExpectReadAsWritten(table, rows,
                        {&ItemDef::m_name, &ItemDef::m_description, &ItemDef::m_decompose,
                         &ItemDef::m_preview, &ItemDef::m_btnShowType, &ItemDef::m_uiName});
}

// The digest the start checks against the packed one is that of the file as it came, before its
// texts are ended and mended in place, and it is computed only where asked for: at lengths around the
// digest's blocks, for a table that checks its texts by row and one that checks them many rows at a time.
TEST(TableLoad, DigestOfALoadIsThatOfTheBytesAsTheyCame) {
    for (const int rows : {0, 1, 2, 3, 40, 41, 300, 301}) {
        SCOPED_TRACE(rows);
        TableWriter items;
        TableWriter constants;
        for (int i = 0; i < rows; ++i) {
            ItemDef r;
            r.m_id = 1000 + i;
            r.m_name =
                std::string(static_cast<std::size_t>(i % 37), 'n') + (i % 5 == 1 ? "\xC0" : "\xE8\xA3\x85");
            r.m_description = std::string(static_cast<std::size_t>(i * 13 % 300), 'd');
            r.SavePublicData(items);
            ConstDefineDef c;
            c.m_id = i;
            c.m_value_string =
                std::string(static_cast<std::size_t>(i % 41), 's') + (i % 7 == 3 ? "\xFF" : "");
            c.SavePublicData(constants);
        }
        const std::string itemBytes = items.Take();
        const std::string constantBytes = constants.Take();
        ItemDefManager itemTable;
        ConstDefineDefManager constantTable;
        // Digested only where the size list has a digest to compare.
        itemTable.LoadBytes(Engine::BulkBytes(itemBytes));
        const auto undigested = itemTable.TakeFileRead();
        ASSERT_TRUE(undigested);
        EXPECT_FALSE(undigested->digest);
        itemTable.ExpectDigest();
        itemTable.LoadBytes(Engine::BulkBytes(itemBytes));
        constantTable.ExpectDigest();
        constantTable.LoadBytes(Engine::BulkBytes(constantBytes));
        for (const auto& [table, bytes] :
             {std::pair<ResBinaryFile*, const std::string*>{&itemTable, &itemBytes},
              {&constantTable, &constantBytes}}) {
            const auto read = table->TakeFileRead();
            ASSERT_TRUE(read);
            EXPECT_EQ(read->bytes, bytes->size());
            EXPECT_EQ(read->rows, static_cast<std::size_t>(rows));
            EXPECT_EQ(read->digest, TableSizes::Digest(*bytes)) << bytes->size() << " bytes";
        }
    }
}

// A table that adds nothing to the load checks its texts many rows at a time, across the numbers
// between them: bad texts on either side of where one check ends and the next begins are mended
// alone, and every number and text reads as written.
TEST(TableLoad, PlainTableOfManyRows_BadTextsAreMendedAloneAndNumbersKept) {
    std::vector<ItemInfo1Def> rows(200);
    TableWriter w;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        ItemInfo1Def& r = rows[i];
        r.m_id = 500 + i;
        r.m_ifuse = 0x80FF7F00 + i;
        r.m_name =
            i % 6 == 0 ? std::string() : std::string(static_cast<std::size_t>(i % 9), 'n') + "\xE8\xA3\x85";
        r.m_sex = -i;
        r.m_bagicon = "icon_" + std::to_string(i);
        r.m_equipMesh = std::string(static_cast<std::size_t>(i % 70), 'm');
        r.m_level = i * 11;
        r.m_description = i % 2 ? std::string() : "\xF0\x9F\x98\x80" + std::to_string(i);
        r.m_equipment = i;
        ItemInfo1Def written = r;
        if (i % 5 == 2)
            written.m_bagicon = "\xFF" + std::string(r.m_bagicon.view());
        if (i % 13 == 4)
            written.m_equipMesh = std::string(r.m_equipMesh.view()) + "\xE8\xA3";  // cut short
        written.SavePublicData(w);
    }
    ItemInfo1DefManager table;
    table.LoadBytes(w.Take());
    ExpectReadAsWritten(table, rows,
                        {&ItemInfo1Def::m_name, &ItemInfo1Def::m_bagicon, &ItemInfo1Def::m_equipMesh,
                         &ItemInfo1Def::m_description});
}

// When a later row fails, the rows kept before it have their texts checked all the same.
TEST(TableLoad, PlainTableThatFailsLater_KeptRowsHaveMendedNulEndedTexts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string good = VersionRows({{1, "a\xFF"},
                                          {2,
                                           "\xC0\x80"
                                           "b"}});
    const std::string third = VersionRows({{3, "c\xFF" + std::string(40, 'c')}});
    const Case cases[] = {
        {"duplicate key", good + VersionRows({{2, "dup\xFF"}})},
        {"cut short", good + third.substr(0, third.size() - 1)},
    };
    for (const Case& c : cases) {
        VersionDefManager table;
        EXPECT_THROW(table.LoadBytes(c.bytes), TableReadError) << c.name;
        ASSERT_EQ(Keys(table), (std::vector<int>{1, 2})) << c.name;
        EXPECT_STREQ(table.GetDataByID(1)->m_version.c_str(), "a") << c.name;
        EXPECT_STREQ(table.GetDataByID(2)->m_version.c_str(), "b") << c.name;
    }
}

class TableResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        m_root = std::filesystem::temp_directory_path() /
                 ("orrin-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_root / "ConfigFiles");
        Engine::Paths::SetResourceRoot(m_root);
        Engine::Resources::Reset();
    }
    void TearDown() override {
        Engine::Resources::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(m_root);
    }
    void WriteResource(const std::string& name, const std::string& bytes) {
        std::ofstream(m_root / "ConfigFiles" / name, std::ios::binary) << bytes;
    }
    std::filesystem::path m_root;
};

TEST_F(TableResourceTest, LoadFileReadsThePackedResourceNamedAfterTheRowType) {
    WriteResource("VersionDef", VersionRows({{1, "0.9.0"}}));
    VersionDefManager table;
    EXPECT_EQ(table.m_fileName, "VersionDef");
    table.LoadFile("ConfigFiles/");
    ASSERT_NE(table.GetDataByID(1), nullptr);
    EXPECT_EQ(table.GetDataByID(1)->m_version, "0.9.0");
    EXPECT_FALSE(Engine::Log::Contains("not found"));
}

// A large file comes into a buffer of the page arena, where the rows are: its pages are brought
// in with theirs, not faulted in by the load; the rows' texts point into it.
TEST_F(TableResourceTest, ALargeFileIsReadIntoThePageArenaAndTheTextsStayInIt) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 0; i < 2000; ++i)
        rows.emplace_back(i, "version text " + std::to_string(i));
    const std::string file = VersionRows(rows);
    ASSERT_GE(file.size(), Engine::kBulkLeast);
    WriteResource("VersionDef", file);
    VersionDefManager table;
    table.LoadFile("ConfigFiles/");
    ASSERT_EQ(table.data().size(), rows.size());
    const auto* last = table.GetDataByID(1999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_version, std::string("version text 1999"));
    EXPECT_TRUE(Engine::PageArena::Process().Owns(last->m_version.c_str()));
}

TEST_F(TableResourceTest, MissingResourceIsLoggedAndKeepsTheRows) {
    VersionDefManager table;
    table.LoadBytes(VersionRows({{1, "kept"}}));
    table.LoadFile("ConfigFiles/");
    EXPECT_TRUE(Engine::Log::Contains("Configuration table not found : ConfigFiles/VersionDef",
                                      Engine::LogSeverity::Error));
    ASSERT_NE(table.GetDataByID(1), nullptr);
}

class XmlText : public XmlResourceBinaryFile {
public:
    using XmlResourceBinaryFile::Load;
    using XmlResourceBinaryFile::XmlResourceBinaryFile;
    void Load(const std::string& xmlText) override { texts.push_back(xmlText); }
    std::vector<std::string> texts;
};

TEST_F(TableResourceTest, XmlResourceIsHandedOverWholeAndAMissingOneIsSkippedSilently) {
    std::filesystem::create_directories(m_root / "Xml");
    std::ofstream(m_root / "Xml" / "Scenes.xml") << "<Scenes><Scene id=\"1\"/></Scenes>";
    XmlText scenes("Scenes");
    scenes.LoadFile("Xml/");
    EXPECT_EQ(scenes.texts, std::vector<std::string>{"<Scenes><Scene id=\"1\"/></Scenes>"});
    XmlText missing("Nothing");
    missing.LoadFile("Xml/");
    EXPECT_TRUE(missing.texts.empty());
    EXPECT_TRUE(Engine::Log::Lines().empty());
}

TEST_F(TableResourceTest, EmptyPathIsAnInformationLineAndTheNameIsUsedAsGiven) {
    DebugHelper::ResetSwitches();
    std::filesystem::create_directories(m_root / "Xml");
    std::ofstream(m_root / "Xml" / "1001.xml") << "<Map/>";
    XmlText map;  // the per-map configs pass the whole name
    map.LoadFile("Xml/1001");
    EXPECT_EQ(map.texts.size(), 1u);
    EXPECT_TRUE(Engine::Log::Contains("PathLog log :   BinaryFile path is null, need set path",
                                      Engine::LogSeverity::Message));
    Engine::Log::Clear();
    DebugHelper::m_debug = false;
    XmlText quiet;
    quiet.LoadFile("Xml/1001");
    EXPECT_FALSE(Engine::Log::Contains("BinaryFile path is null"));
    DebugHelper::ResetSwitches();
}

}  // namespace

namespace {

TEST(TableFormat, ATableWithManyBadCellsLogsOneLine) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    std::vector<std::pair<int, std::string>> rows;
    for (int id = 1; id <= 500; ++id)
        rows.emplace_back(id, id % 2 ? std::string("ok") : "v" + std::to_string(id) + "\xFF");
    VersionDefManager table;
    table.LoadBytes(VersionRows(rows));
    ASSERT_EQ(table.data().size(), 500u);
    EXPECT_EQ(table.GetDataByID(2)->m_version, "v2");
    const auto lines = Engine::Log::Lines();
    std::size_t told = 0;
    for (const auto& line : lines) {
        if (line.text.find("VersionDef") == std::string::npos)
            continue;
        ++told;
        EXPECT_EQ(line.severity, Engine::LogSeverity::Warning);
        // The first bad row is the second one: 4 bytes of id, 3 of text before it; its text
        // (checked with many rows) is named by its own offset, after its id and prefix.
        EXPECT_NE(line.text.find("(text at byte 12)"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("250 cells like it"), std::string::npos) << line.text;
    }
    EXPECT_EQ(told, 1u);

    // A clean load tells nothing.
    Engine::Log::Clear();
    table.LoadBytes(VersionRows({{1, "ok"}, {2, "\xE4\xB8\xAD"}}));
    EXPECT_FALSE(Engine::Log::Contains("VersionDef"));
}

}  // namespace
