#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/Strength_costDefManager.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"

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
        EXPECT_EQ(table.data().size(), 1u);
        EXPECT_EQ(table.GetDataByID(4602), nullptr);
        EXPECT_EQ(table.GetExtDataByID(4602), nullptr);
        EXPECT_EQ(table.GetDataByID(4603), nullptr);
    }
}

}  // namespace
