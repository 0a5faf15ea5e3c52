#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "platform/Log.h"

namespace {

std::string StrengthRows(const std::vector<std::pair<int, std::string>>& rows) {
    TableWriter writer;
    for (const auto& [id, value] : rows) {
        Strength_costDef row;
        row.m_iD = id;
        row.m_value = value;
        row.SavePublicData(writer);
    }
    return writer.Take();
}

std::vector<std::pair<std::int32_t, std::int32_t>> Values(const StrengthCostDefEx& ex) {
    std::vector<std::pair<std::int32_t, std::int32_t>> values;
    for (const auto& [attribute, value] : ex.Values())
        values.emplace_back(attribute, value);
    return values;
}

TEST(EnhancementTables, StrengthenBonusKeepsTheFirstValueOfEachAttributeInCellOrder) {
    struct Case {
        std::string cell;
        std::vector<std::pair<std::int32_t, std::int32_t>> values;
    };
    const Case cases[] = {
        {"7,10;7,20;9,5", {{7, 10}, {9, 5}}},
        {"2,100", {{2, 100}}},
        {" 6 , -3 ;12,4,99", {{6, -3}, {12, 4}}},
        // A repeated attribute is not read past its type, so a missing value there is no fault.
        {"7,10;7", {{7, 10}}},
    };
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        rows.emplace_back(4600 + i, cases[i].cell);
    Strength_costDefManager table;
    table.LoadBytes(StrengthRows(rows));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].cell);
        const StrengthCostDefEx* ex = table.GetExtDataByID(4600 + i);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Values(*ex), cases[i].values);
        EXPECT_EQ(ex->Values().Find(cases[i].values.front().first)[0], cases[i].values.front().second);
    }
    EXPECT_EQ(table.dataExt().size(), std::size(cases));
    EXPECT_EQ(table.GetExtDataByID(4605), nullptr);
}

// Every row's bonus lives in one list of the table: many rows, each repeating attributes of its
// own and of the rows before, answer as a map built row by row would, and a second load of the
// table answers for its own rows only.
TEST(EnhancementTables, StrengthenBonusOfManyRowsReadsAsARowByRowMapWould) {
    std::vector<std::pair<int, std::string>> rows;
    std::map<int, std::vector<std::pair<std::int32_t, std::int32_t>>> expected;
    std::minstd_rand rng(777);
    const auto next = [&](unsigned n) { return static_cast<int>(rng() % n); };
    for (int id = 1; id <= 500; ++id) {
        std::string cell;
        std::vector<std::pair<std::int32_t, std::int32_t>> values;
        for (int i = 0, n = 1 + next(5); i < n; ++i) {
            const int attribute = 1 + next(6), value = id * 10 + i;
            cell += (i ? ";" : "") + std::to_string(attribute) + "," + std::to_string(value);
            if (std::none_of(values.begin(), values.end(),
                             [&](const auto& v) { return v.first == attribute; }))
                values.emplace_back(attribute, value);
        }
        rows.emplace_back(id, cell);
        expected[id] = values;
    }
    Strength_costDefManager table;
    table.LoadBytes(StrengthRows({{9001, "7,1"}}));
    table.LoadBytes(StrengthRows(rows));
    EXPECT_EQ(table.GetExtDataByID(9001), nullptr);
    ASSERT_EQ(table.dataExt().size(), expected.size());
    for (const auto& [id, values] : expected) {
        SCOPED_TRACE(id);
        const StrengthCostDefEx* ex = table.GetExtDataByID(id);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Values(*ex), values);
        for (const auto& [attribute, value] : values)
            EXPECT_EQ(*ex->Values().Find(attribute), value);
        EXPECT_EQ(ex->Values().Find(99), nullptr);
    }
}

TEST(EnhancementTables, StrengthenBonusThatIsNotPairsOfNumbersFailsTheLoadNamingTheRow) {
    const char* cells[] = {"", "7,10;", "7", "x,1", "7,y", "7,10;;9,5"};
    for (const char* cell : cells) {
        SCOPED_TRACE(cell);
        Strength_costDefManager table;
        try {
            table.LoadBytes(StrengthRows({{4601, "2,5"}, {4602, cell}, {4603, "2,7"}}));
            ADD_FAILURE() << "no error";
        } catch (const TableReadError& e) {
            EXPECT_EQ(e.table(), "Strength_costDef");
            EXPECT_GT(e.rowOffset(), 0u);
            EXPECT_NE(std::string(e.what()).find("m_value"), std::string::npos) << e.what();
        }
        // The rows before stay with their bonus; the faulty one is not kept.
        ASSERT_NE(table.GetExtDataByID(4601), nullptr);
        EXPECT_EQ(Values(*table.GetExtDataByID(4601)),
                  (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 5}}));
        EXPECT_EQ(table.data().size(), 1u);
        EXPECT_EQ(table.GetDataByID(4602), nullptr);
        EXPECT_EQ(table.GetExtDataByID(4602), nullptr);
        EXPECT_EQ(table.GetDataByID(4603), nullptr);
    }
}

// Quality 4 with use levels 10 and 101: level 11 of the one and level 1 of the other read row 41011.
TEST(EnhancementTables, StrengthenKeyReadByTwoPiecesOfEquipmentIsReportedAtLoad) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    TableWriter items;
    for (const auto& [id, type, quality, useLevel] : std::vector<std::tuple<int, int, int, int>>{
             {1, 3, 4, 10}, {2, 3, 4, 101}, {3, 3, 4, 60}, {4, 4, 4, 1}}) {
        ItemDef def;
        def.m_id = id;
        def.m_type = type;
        def.m_quality = quality;
        def.m_uselevel = useLevel;
        def.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    Strength_costDefManager table;
    // 4601 and 46011 are use level 60 alone; 4111 (use level 11 of the fourth row) is no equipment.
    table.LoadBytes(
        StrengthRows({{4101, "7,1"}, {41011, "7,2"}, {4601, "7,3"}, {46011, "7,4"}, {4111, "7,5"}}));
    EXPECT_EQ(table.data().size(), 5u) << "the rows all load";
    EXPECT_EQ(
        table.KeyClashes(),
        std::vector<std::string>{
            "key 41011 is read by quality 4, use level 10, level 11 and quality 4, use level 101, level 1"});
    EXPECT_EQ(Engine::Log::Count("Strength_costDef: key 41011"), 1u);
    EXPECT_EQ(Engine::Log::Count("Strength_costDef: key"), 1u);
    ItemDefManagerInstance::instance().LoadBytes(std::string());
}

// The digits read as the text they make: a negative quality gives a negative key, a negative use
// level no key at all, and the key may reach the largest 32-bit number but not pass it.
TEST(EnhancementTables, StrengthenKeyClashesFollowTheDigitsAtTheirEdges) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    TableWriter items;
    for (const auto& [id, quality, useLevel] : std::vector<std::tuple<int, int, int>>{{1, -2, 10},
                                                                                      {2, -2, 101},
                                                                                      {3, 2, -1},
                                                                                      {4, 2, -10},
                                                                                      {5, 2, 14748364},
                                                                                      {6, 21, 4748364},
                                                                                      {7, 3, 14748364},
                                                                                      {8, 31, 4748364}}) {
        ItemDef def;
        def.m_id = id;
        def.m_type = 3;
        def.m_quality = quality;
        def.m_uselevel = useLevel;
        def.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    Strength_costDefManager table;
    // 2-11 and 2-101 are no numbers; 3147483647 is past 32 bits, and so is no row's key.
    table.LoadBytes(StrengthRows({{-21011, "7,1"}, {2147483647, "7,2"}, {-2147483647, "7,3"}}));
    EXPECT_EQ(
        table.KeyClashes(),
        (std::vector<std::string>{
            "key -21011 is read by quality -2, use level 10, level 11 and quality -2, use level 101, level 1",
            "key 2147483647 is read by quality 2, use level 14748364, level 7 and quality 21, use level "
            "4748364, level 7"}));
    ItemDefManagerInstance::instance().LoadBytes(std::string());
}

}  // namespace
