/*
 * Writes whole sets of configuration tables into a TestWorld, runs Configure::LoadConfigure on
 * them, and compares the log lines and the loaded rows with the fault planted. The usual path is
 * to write the catalogue's tables empty, overwrite a few, load, then read the log and the table
 * singletons. Broken, missing, resized and altered tables are covered, as are damage to the size
 * list itself, the module's loader for the remaining tables, and the scene list. Messages are
 * compared word for word, so a change in their wording has to be made here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/Configure.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/TestHost.h"
#include "world/scene/SceneGroup.h"

namespace {

using Engine::Module::Args;
using Engine::Module::Host;
using Engine::Module::TestHost;

class ConfigureLoadTest : public ::testing::Test {
protected:
    // Some tests install a module host; it is removed here so that the next test starts without
    // one.
    void TearDown() override { Host::Reset(); }

    // Every table of the catalogue written empty; tests write some of them over.
    static void WriteEmptyTables(const Engine::TestWorld& world) {
        // With the full set present, no table is missing or broken except where a test makes it
        // so, and exact counts of log lines can be expected.
        for (const TableInfo& table : TableCatalogue::All())
            world.WriteResource("ConfigFiles/" + std::string(table.name), "");
    }
    static void WriteTable(const Engine::TestWorld& world, std::string_view name, const std::string& bytes) {
        world.WriteResource("ConfigFiles/" + std::string(name), bytes);
    }

    // Rows are written in the order given and ids are not checked, so a repeated id can be asked
    // for deliberately, as in {5, 9, 5}.
    static std::string Items(std::initializer_list<int> ids) {
        TableWriter w;
        for (int id : ids) {
            ItemDef row;
            row.m_id = id;
            row.m_name = "item " + std::to_string(id);
            row.SavePublicData(w);
        }
        return w.Take();
    }

    // One known row, used to show that a table other than the faulty one was still loaded.
    static std::string Constants() {
        TableWriter w;
        ConstDefineDef row;
        row.m_id = 62;
        row.m_value_int = 7;
        row.SavePublicData(w);
        return w.Take();
    }
};

TEST_F(ConfigureLoadTest, NativeListHoldsEveryOtherTableOnceAndTheHotFixListTheRest) {
    // The same set serves both loops, so a table named twice in one list or once in each fails.
    // With each name known to the catalogue, equal sizes then mean that the two lists together
    // cover it exactly.
    std::set<std::string_view> seen;
    for (const std::string_view name : Configure::NativeTables()) {
        EXPECT_NE(TableCatalogue::Find(name), nullptr) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    for (const std::string_view name : Configure::HotFixTables()) {
        EXPECT_NE(TableCatalogue::Find(name), nullptr) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    EXPECT_EQ(seen.size(), TableCatalogue::All().size());
    // Pins one place in the list, where order matters because later loads can read earlier tables.
    EXPECT_EQ(Configure::NativeTables()[33], "LanguageDef");
}

// Each table's load is guarded: one broken file must not leave every later table empty.
TEST_F(ConfigureLoadTest, BrokenTableIsLoggedWithItsOffsetAndEveryOtherTableStillLoads) {
    struct Case {
        const char* name;
        const char* table;
        std::string bytes;
        std::size_t offset;
        const char* detail;
    };
    // The length of two good rows is also the offset at which a third row starts, and that start
    // is what the log reports for a fault inside the third row.
    const std::string two = Items({5, 9});
    std::string strict;
    {
        TableWriter w;
        Strength_costDef good;
        good.m_iD = 1;
        good.m_value = "1,10";
        good.SavePublicData(w);
        // Written without complaint, because the writer does not look into the cell; it is the
        // load that rejects "hp" where a number belongs.
        Strength_costDef bad;
        bad.m_iD = 2;
        bad.m_value = "hp,10";
        bad.SavePublicData(w);
        strict = w.Take();
    }
    // Packs the good row alone: its size is where the bad row begins, so no offset is fixed by
    // hand.
    const std::size_t strictOffset = [&] {
        TableWriter w;
        Strength_costDef good;
        good.m_iD = 1;
        good.m_value = "1,10";
        good.SavePublicData(w);
        return w.size();
    }();
    const Case cases[] = {
        {"repeated key", "ItemDef", Items({5, 9, 5}), two.size(), "duplicate key 5"},
        {"cut short", "ItemDef", two + Items({11}).substr(0, 3), two.size(), ""},
        {"strict cell", "Strength_costDef", strict, strictOffset, "hp,10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case: the counts of 1 below leave no room for lines logged by the
        // case before.
        Engine::TestWorld world;
        WriteEmptyTables(world);
        WriteTable(world, c.table, c.bytes);
        WriteTable(world, "ConstDefineDef", Constants());

        Configure::LoadConfigure("ConfigFiles/");

        const std::string line = "Configuration table broken : ConfigFiles/" + std::string(c.table) +
                                 " at byte " + std::to_string(c.offset);
        // Counted twice, first with table and offset, then by prefix alone, so that a second
        // broken table cannot hide behind the expected line.
        EXPECT_EQ(Engine::Log::Count(line, Engine::LogSeverity::Error), 1u);
        EXPECT_TRUE(Engine::Log::Contains(c.detail));
        EXPECT_EQ(Engine::Log::Count("Configuration table broken"), 1u);
        EXPECT_FALSE(Engine::Log::Contains("Configuration table not found"));
        // The rows before the fault stay, and the tables after it in the list are loaded.
        if (std::string_view(c.table) == "ItemDef") {
            EXPECT_NE(ItemDefManagerInstance::instance().GetDataByID(5), nullptr);
            EXPECT_NE(ItemDefManagerInstance::instance().GetDataByID(9), nullptr);
            // For the repeated key this also shows that the second row 5 was neither added nor
            // counted.
            EXPECT_EQ(ItemDefManagerInstance::instance().data().size(), 2u);
        } else {
            EXPECT_NE(Strength_costDefManagerInstance::instance().GetDataByID(1), nullptr);
        }
        ASSERT_NE(ConstDefineDefManagerInstance::instance().GetDataByID(62), nullptr);
        // Proves that the loader went on after the broken table instead of stopping there.
        EXPECT_EQ(ConstDefineDefManagerInstance::instance().GetDataByID(62)->m_value_int, 7);
    }
}

TEST_F(ConfigureLoadTest, MissingTableIsLoggedOnceAndTheRestLoad) {
    Engine::TestWorld world;
    WriteEmptyTables(world);
    WriteTable(world, "ConstDefineDef", Constants());
    // Written empty first and then removed, which makes ItemDef the only table that is absent and
    // not merely empty.
    std::filesystem::remove(world.resources() / "ConfigFiles/ItemDef");

    Configure::LoadConfigure("ConfigFiles/");

    EXPECT_EQ(Engine::Log::Count("Configuration table not found : ConfigFiles/ItemDef"), 1u);
    EXPECT_EQ(Engine::Log::Count("Configuration table not found"), 1u);
    EXPECT_TRUE(ItemDefManagerInstance::instance().data().empty());
    EXPECT_NE(ConstDefineDefManagerInstance::instance().GetDataByID(62), nullptr);
}

// Faults in many tables are each told once, in the list's order, and a table whose load reads
// another (the strengthen costs read the equipment) sees it loaded.
TEST_F(ConfigureLoadTest, ManyFaultsAreToldInTheListsOrderAndLaterTablesSeeEarlierOnes) {
    Engine::TestWorld world;
    WriteEmptyTables(world);
    // Quality 4 at use levels 10 and 101: level 11 of the one and level 1 of the other read 41011.
    {
        TableWriter w;
        // The key puts quality, use level and level side by side: 4, 10, 11 and 4, 101, 1 both
        // read as 41011. The clash can be seen only if the items are loaded before the costs.
        for (const auto& [id, useLevel] : std::vector<std::pair<int, int>>{{1, 10}, {2, 101}}) {
            ItemDef def;
            def.m_id = id;
            def.m_type = 3;
            def.m_quality = 4;
            def.m_uselevel = useLevel;
            def.SavePublicData(w);
        }
        WriteTable(world, "ItemDef", w.Take());
    }
    {
        TableWriter w;
        // The cost row has to exist under the shared key: the last line of the test expects the
        // clash to be told and the row still to load.
        Strength_costDef row;
        row.m_iD = 41011;
        row.m_value = "7,2";
        row.SavePublicData(w);
        WriteTable(world, "Strength_costDef", w.Take());
    }
    // Broken or missing tables from the list's start, middle and end.
    const std::vector<std::string_view> names(Configure::NativeTables().begin(),
                                              Configure::NativeTables().end());
    // Four tables get a single byte that is no complete row, and the table at index 70 is deleted.
    // They lie far apart so that the order of the messages is really tested.
    const std::vector<std::string_view> broken{names[0], names[40], names[100], names.back()};
    for (const std::string_view name : broken)
        WriteTable(world, name, "\x85");
    std::filesystem::remove(world.resources() / "ConfigFiles" / std::string(names[70]));

    Configure::LoadConfigure("ConfigFiles/");

    std::vector<std::string> told;
    // Collects the three kinds of message in the order they were logged and cuts each at " at
    // byte", since the offset is of no interest here. A line without that phrase stays whole,
    // because substr takes npos as up to the end.
    for (const Engine::LogLine& line : Engine::Log::Lines())
        if (line.text.rfind("Configuration table broken", 0) == 0 ||
            line.text.rfind("Configuration table not found", 0) == 0 ||
            line.text.rfind("Strength_costDef: ", 0) == 0)
            told.push_back(line.text.substr(0, line.text.find(" at byte")));
    // Place of a table in the native list, used as the sorting key for the expected messages.
    const auto at = [&](std::string_view name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    std::vector<std::pair<std::size_t, std::string>> expected;
    for (const std::string_view name : broken)
        expected.emplace_back(at(name), "Configuration table broken : ConfigFiles/" + std::string(name));
    expected.emplace_back(70, "Configuration table not found : ConfigFiles/" + std::string(names[70]));
    expected.emplace_back(
        at("Strength_costDef"),
        "Strength_costDef: key 41011 is read by quality 4, use level 10, level 11 and quality "
        "4, use level 101, level 1");
    // Pairs sort by their first member, so the messages fall into list order wherever
    // Strength_costDef stands among the faulty tables.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> inOrder;
    for (const auto& [index, text] : expected)
        inOrder.push_back(text);
    EXPECT_EQ(told, inOrder);
    EXPECT_NE(Strength_costDefManagerInstance::instance().GetDataByID(41011), nullptr);
}

// The packer lists each file's length and rows beside the tables; a file that does not match is
// named, whatever it still reads as. A table packed empty may be empty.
TEST_F(ConfigureLoadTest, TableThatDiffersFromItsPackedSize_IsNamed) {
    const std::string items = Items({5, 9, 11});
    const std::string oneItem = Items({5});
    // The header line names the columns and does not count as a row, so this packs as 2 rows.
    const std::string language = TableCatalogue::Pack(*TableCatalogue::Find("LanguageDef"),
                                                      "m_languageID\tm_chinese\n10035\tLevel\n10036\tGo\n");
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;  // written over the packed set
        enum { kPacked, kNone, kLanguageLeftOut } list;
        std::vector<std::string> lines;  // every "Configuration table" line
    };
    // The tail of the message for ItemDef. It describes the packed file, not the one found, and so
    // is the same for both ItemDef cases.
    const std::string itemsPacked = "packed with " + std::to_string(items.size()) + " bytes and 3 rows";
    const Case cases[] = {
        {"whole set", {}, Case::kPacked, {}},
        {"cut at a row boundary",
         {{"ItemDef", oneItem}},
         Case::kPacked,
         {"Configuration table damaged : ConfigFiles/ItemDef : " + std::to_string(oneItem.size()) +
          " bytes and 1 rows, " + itemsPacked}},
        {"emptied",
         {{"ItemDef", ""}},
         Case::kPacked,
         {"Configuration table damaged : ConfigFiles/ItemDef : 0 bytes and 0 rows, " + itemsPacked}},
        {"language emptied",
         {{"LanguageDef", ""}},
         Case::kPacked,
         {"Configuration table damaged : ConfigFiles/LanguageDef : 0 bytes and 0 rows, packed with " +
          std::to_string(language.size()) + " bytes and 2 rows"}},
        {"rows where the pack had none",
         {{"ConstDefineDef", Constants()}},
         Case::kPacked,
         {"Configuration table damaged : ConfigFiles/ConstDefineDef : " + std::to_string(Constants().size()) +
          " bytes and 1 rows, packed with 0 bytes and 0 rows"}},
        {"no list", {}, Case::kNone, {"Configuration table sizes not found : ConfigFiles/TableSizes"}},
        {"a table left out of the list, a line broken",
         {},
         Case::kLanguageLeftOut,
         {"Configuration table sizes broken : ConfigFiles/TableSizes line " +
              std::to_string(TableCatalogue::All().size() + 1) + ": \"LanguageDef\t12\"",
          "Configuration table not in the size list : ConfigFiles/LanguageDef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TestWorld world;
        // The sizes describe the set as packed: nothing for most tables, then real figures for
        // ItemDef and LanguageDef. They are settled before the case's files are written, so a
        // difference can come only from c.files.
        TableSizes::List sizes;
        for (const TableInfo& table : TableCatalogue::All())
            sizes[std::string(table.name)] = {};
        WriteEmptyTables(world);
        WriteTable(world, "ItemDef", items);
        // No digest is given, so only length and row count are compared in this test.
        sizes["ItemDef"] = {items.size(), 3, std::nullopt};
        WriteTable(world, "LanguageDef", language);
        sizes["LanguageDef"] = {language.size(), 2, std::nullopt};
        // Overwrites after the sizes were taken, which is what makes a table differ from its
        // entry.
        for (const auto& [name, bytes] : c.files)
            WriteTable(world, name, bytes);
        if (c.list == Case::kPacked) {
            world.WriteResource("ConfigFiles/TableSizes", TableSizes::Write(sizes));
        } else if (c.list == Case::kLanguageLeftOut) {
            sizes.erase("LanguageDef");
            // The added line lacks the row count and is broken, so LanguageDef has no valid entry
            // and both messages are due. The written list is one leading line plus an entry for
            // each table but one, which puts the added line at the number of tables plus 1.
            world.WriteResource("ConfigFiles/TableSizes", TableSizes::Write(sizes) + "LanguageDef\t12\n");
        }

        Configure::LoadConfigure("ConfigFiles/");

        std::vector<std::string> lines;
        for (const Engine::LogLine& line : Engine::Log::Lines())
            if (line.text.find("Configuration table") != std::string::npos) {
                EXPECT_EQ(line.severity, Engine::LogSeverity::Error) << line.text;
                lines.push_back(line.text);
            }
        // Asserted first, as the loop below indexes both lists with the same counter.
        ASSERT_EQ(lines.size(), c.lines.size()) << (lines.empty() ? "" : lines.front());
        // Only the start of each line is compared, so text after the expected part does not
        // matter.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, c.lines[i].size()), c.lines[i]);
        // What the files still hold is loaded, damaged or not.
        const bool languageLoaded = LanguageManager::instance().GetValueById(10035) != nullptr;
        // The size check reports and does not block: the language text is absent only where its
        // file was emptied.
        EXPECT_EQ(languageLoaded, std::string_view(c.name) != "language emptied");
    }
}

// A damaged list is read once for the native and the hot-update loaders, and told in a few short
// lines whatever its size: junk lines, a line of a megabyte and names of tables that do not exist.
TEST_F(ConfigureLoadTest, DamagedSizeList_ReadOnce_ToldInAFewShortLines) {
    Engine::TestWorld world;
    WriteEmptyTables(world);
    TableSizes::List sizes;
    for (const TableInfo& table : TableCatalogue::All())
        sizes[std::string(table.name)] = {};
    std::string list = TableSizes::Write(sizes);
    // These 20000 lines and the one of a megabyte make the 20001 broken lines of the summary. The
    // 3000 lines after them are well formed and only name unknown tables, so they are told
    // separately.
    for (int i = 0; i < 20000; ++i)
        list += "junk line " + std::to_string(i) + "\n";
    list += std::string(1 << 20, 'x') + "\n";
    for (int i = 0; i < 3000; ++i)
        list += "NoSuchTable" + std::to_string(i) + "\t0\t0\n";
    world.WriteResource("ConfigFiles/TableSizes", list);
    auto host = std::make_unique<TestHost>();
    // Stands in for the module's loader, so that a second pass over tables takes place within the
    // same LoadConfigure call.
    host->registry().Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [](Args) {
        Configure::LoadTables(Configure::HotFixTables(), "ConfigFiles/");
    });
    Host::Install(std::move(host));
    // The module has to be loaded after the host is installed and before LoadConfigure, which
    // otherwise finds no module to call.
    ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());

    Configure::LoadConfigure("ConfigFiles/");

    std::vector<std::string> lines;
    for (const Engine::LogLine& line : Engine::Log::Lines())
        if (line.text.find("Configuration table sizes") != std::string::npos) {
            // The limit is what shows that the megabyte line and the 3000 names are not written
            // out in full.
            EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 200);
            lines.push_back(line.text);
        }
    // The first few broken lines, one with their total and one for the unknown names. Reading the
    // list again for the second loader would double this.
    ASSERT_EQ(lines.size(), TableSizes::BadLines::kShown + 2) << (lines.empty() ? "" : lines.back());
    const std::string name = "ConfigFiles/TableSizes";
    // One leading line and one entry per table come before the junk, so the first junk line is the
    // number of tables plus 2.
    const std::size_t first = TableCatalogue::All().size() + 2;
    EXPECT_EQ(lines[0], "Configuration table sizes broken : " + name + " line " + std::to_string(first) +
                            ": \"junk line 0\"");
    EXPECT_EQ(lines[TableSizes::BadLines::kShown],
              "Configuration table sizes broken : " + name + " : 20001 lines in all, the first 5 shown");
    // The five names are in text order and not in file order, which is why 10, 100 and 1000 come
    // before 2.
    EXPECT_EQ(lines.back(), "Configuration table sizes name no table : " + name +
                                " : 3000 entries: NoSuchTable0, NoSuchTable1, NoSuchTable10, NoSuchTable100, "
                                "NoSuchTable1000, …");
    // A line of its own, cut short.
    TableSizes::BadLines bad;
    TableSizes::Read("ItemDef\t1\t1\n" + std::string(1 << 20, 'x') + "\n", &bad);
    // The good ItemDef line is not counted, and the bad one keeps its own line number 2.
    ASSERT_EQ(bad.total, 1u);
    // The text stops after kCut characters and the full length follows: 1 << 20 is 1048576 bytes.
    EXPECT_EQ(bad.shown[0],
              "line 2: \"" + std::string(TableSizes::BadLines::kCut, 'x') + "…(1048576 bytes)\"");
}

// The packer's digest of each file: one changed byte with the length and rows unchanged is named,
// and the table keeps what it read (the game goes on with it, told). A list written before
// digests still loads, unchecked.
TEST_F(ConfigureLoadTest, ChangedByteInsideATable_NamedByItsDigest) {
    const std::string items = Items({5, 9, 11});
    std::string changed = items;
    const std::size_t at = items.find("item 9");
    ASSERT_NE(at, std::string::npos);
    // The digit is the sixth character of "item 9", hence the offset of 5.
    changed[at + 5] = '8';  // a text changed within its length: the file still reads
    struct Case {
        const char* name;
        // A reference to one of the two strings above, which outlive the loop over the cases.
        const std::string& file;
        bool digests;
        bool named;
        bool itemDigest = true;  // ItemDef's line carries its digest where the others do
    };
    for (const Case& c :
         {Case{"as packed", items, true, false}, Case{"one byte changed", changed, true, true},
          Case{"a list without digests", changed, false, false},
          Case{"one line without its digest", changed, true, false, false}}) {
        SCOPED_TRACE(c.name);
        Engine::TestWorld world;
        WriteEmptyTables(world);
        TableSizes::List sizes;
        // The empty tables get the digest of no bytes, which is a value of its own and differs
        // from having no digest.
        for (const TableInfo& table : TableCatalogue::All())
            sizes[std::string(table.name)] = {
                0, 0, c.digests ? std::optional(TableSizes::Digest("")) : std::nullopt};
        sizes["ItemDef"] = {
            items.size(), 3,
            c.digests && c.itemDigest ? std::optional(TableSizes::Digest(items)) : std::nullopt};
        const std::string list = TableSizes::Write(sizes);
        TableSizes::BadLines bad;
        // The entry without a digest is read back too: it is counted as bad, but its length and
        // row count stay in use.
        ASSERT_EQ(TableSizes::Read(list, &bad), sizes) << "written and read back alike";
        EXPECT_EQ(bad.total, c.itemDigest ? 0u : 1u);
        world.WriteResource("ConfigFiles/TableSizes", list);
        WriteTable(world, "ItemDef", c.file);

        Configure::LoadConfigure("ConfigFiles/");

        std::vector<std::string> lines;
        for (const Engine::LogLine& line : Engine::Log::Lines())
            if (line.text.find("Configuration table") != std::string::npos)
                lines.push_back(line.text);
        if (c.named) {
            // The whole vector is compared, so this one message is the only one about
            // configuration tables.
            EXPECT_EQ(lines,
                      std::vector<std::string>{"Configuration table damaged : ConfigFiles/ItemDef : its "
                                               "bytes differ from the packed ones (digest); its rows are "
                                               "loaded as read"});
        } else if (!c.itemDigest) {
            // Once the list carries digests, a line without one is told as a bad line: the file's
            // bytes go unchecked, its length and rows still are, and its rows load.
            const auto at = list.find("\nItemDef\t");
            ASSERT_NE(at, std::string::npos);
            const auto number =
                std::count(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 2;
            EXPECT_EQ(lines, std::vector<std::string>{
                                 "Configuration table sizes broken : ConfigFiles/TableSizes "
                                 "line " +
                                 std::to_string(number) + ": \"ItemDef\t" + std::to_string(items.size()) +
                                 "\t3\" has no digest, where the list's other "
                                 "lines carry one"});
        } else {
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        // Three rows in each case, the changed file included: a digest mismatch is told but takes
        // no rows away.
        EXPECT_EQ(ItemDefManagerInstance::instance().data().size(), 3u);
    }
    // Every eight-byte word's change moves the digest, at any place and of any bit.
    const std::uint64_t whole = TableSizes::Digest(items);
    // Flips each bit of the packed items in turn, one at a time from the original, so no position
    // or bit can be left out of the digest unnoticed.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = items;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            ASSERT_NE(TableSizes::Digest(flipped), whole) << i << " " << bit;
        }
}

// Many lines without their digest in a list that carries digests: the flipped table among them is
// named in the log, not only counted with the others.
TEST_F(ConfigureLoadTest, ManyLinesWithoutTheirDigest_TheFlippedTableAmongThemIsNamed) {
    const std::string items = Items({5, 9, 11});
    std::string flipped = items;
    // Flipping the lowest bit turns '9' into '8', so the file keeps its length and still reads as
    // three rows.
    flipped[items.find("item 9") + 5] = static_cast<char>(flipped[items.find("item 9") + 5] ^ 0x01);
    Engine::TestWorld world;
    WriteEmptyTables(world);
    TableSizes::List sizes;
    for (const TableInfo& table : TableCatalogue::All())
        sizes[std::string(table.name)] = {0, 0, TableSizes::Digest("")};
    // The flipped table is the one without a digest, so its changed byte cannot be detected. What
    // the log can do is name it as unchecked.
    sizes["ItemDef"] = {items.size(), 3, std::nullopt};
    // 57 more, the first by name: ItemDef's line comes after the few shown.
    std::size_t undigested = 1;
    // The counter starts at 1 for ItemDef and stops at 58, so 57 other entries lose their digest,
    // in the order of their names.
    for (auto& [name, size] : sizes)
        if (name != "ItemDef" && undigested < 58) {
            size.digest.reset();
            ++undigested;
        }
    world.WriteResource("ConfigFiles/TableSizes", TableSizes::Write(sizes));
    WriteTable(world, "ItemDef", flipped);

    Configure::LoadConfigure("ConfigFiles/");

    const std::string name = "ConfigFiles/TableSizes";
    // The summary counts all 58 but shows only five lines, and ItemDef is not among them; the line
    // looked for next has to name it.
    EXPECT_TRUE(Engine::Log::Contains("Configuration table sizes broken : " + name +
                                      " : 58 lines in all, the first 5 shown"));
    std::string named;
    for (const Engine::LogLine& line : Engine::Log::Lines())
        if (line.text.find("58 tables have no digest, their bytes unchecked: ") != std::string::npos)
            named = line.text;
    // The space before the name keeps a longer table name that ends in ItemDef from passing for
    // it.
    EXPECT_NE(named.find(" ItemDef"), std::string::npos) << named;
    EXPECT_EQ(ItemDefManagerInstance::instance().data().size(), 3u) << "its rows still load";
}

TEST_F(ConfigureLoadTest, HotFixLoaderFillsTheTablesTheNativeListLeavesOut) {
    Engine::TestWorld world;
    WriteEmptyTables(world);
    TableWriter w;
    VersionDef version;
    // One known row in a table that the native list does not hold, so only the module's loader can
    // bring it in.
    version.m_id = 1;
    version.m_version = "1.0.0";
    version.SavePublicData(w);
    WriteTable(world, "VersionDef", w.Take());

    // Without the module the call is a logged no-op and the left-out tables stay empty.
    Configure::LoadConfigure("ConfigFiles/");
    EXPECT_TRUE(Engine::Log::Contains("HF没有初始化!"));
    // The file is there with its row; it stays unread because the call that loads it went nowhere.
    EXPECT_EQ(VersionDefManagerInstance::instance().GetDataByID(1), nullptr);

    auto host = std::make_unique<TestHost>();
    int calls = 0;
    // Registered under the class and method name, with no arguments, that LoadConfigure calls. The
    // counter lives in the test and is captured by reference.
    host->registry().Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [&calls](Args) {
        ++calls;
        Configure::LoadTables(Configure::HotFixTables(), "ConfigFiles/");
    });
    Host::Install(std::move(host));
    ASSERT_TRUE(Host::Instance().LoadResource("HotFix/OtherGameRes").ok());

    // The second load over the same files: the native tables are read again, and this time the
    // module is reached, exactly once.
    Configure::LoadConfigure("ConfigFiles/");
    EXPECT_EQ(calls, 1);
    ASSERT_NE(VersionDefManagerInstance::instance().GetDataByID(1), nullptr);
    EXPECT_EQ(VersionDefManagerInstance::instance().GetDataByID(1)->m_version, "1.0.0");
}

TEST_F(ConfigureLoadTest, SceneListKeepsListOrderAndCarriesEmptyAttributesOver) {
    Engine::TestWorld world;
    // 1002 stands before 1001 to show that the list is not sorted. The scene with an empty name
    // still counts, while "x" is no map number and its scene is left out.
    world.WriteResource("Xml/Scenes.xml",
                        "<scenes>"
                        "<scene mapID=\"1002\" sceneName=\"Town\"/>"
                        "<scene mapID=\"1001\" sceneName=\"\"/>"
                        "<scene mapID=\"x\" sceneName=\"Bad\"/>"
                        "<scene mapID=\"2001\" sceneName=\"Field\"/>"
                        "</scenes>");
    // The argument is the folder; the loader adds the file name itself.
    SceneGroupInstance::instance().LoadFile("Xml/");
    EXPECT_EQ(SceneGroupInstance::instance().GetSceneMapList(),
              (std::vector<std::string>{"1002", "1001", "2001"}));

    // A second load replaces the list; a missing resource leaves it as it was.
    world.WriteResource("Xml/Scenes.xml", "<scenes><scene mapID=\"3\" sceneName=\"A\"/></scenes>");
    SceneGroupInstance::instance().LoadFile("Xml/");
    // Nothing exists under this folder, so the list read just before has to survive the call.
    SceneGroupInstance::instance().LoadFile("Nowhere/");
    EXPECT_EQ(SceneGroupInstance::instance().GetSceneMapList(), std::vector<std::string>{"3"});
}

}  // namespace
