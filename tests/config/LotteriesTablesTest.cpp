#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LuckdrawshowDefManager.h"

namespace {

LuckdrawshowDef Show(int id, int openTime, int career, int sex, int maxLevel, const char* content) {
    LuckdrawshowDef row;
    row.m_id = id;
    row.m_open_time = openTime;
    row.m_usecareer = career;
    row.m_usesex = sex;
    row.m_maxlevle = maxLevel;
    row.m_content = content;
    return row;
}

std::string Bytes(const std::vector<LuckdrawshowDef>& rows) {
    TableWriter writer;
    for (const auto& row : rows)
        row.SavePublicData(writer);
    return writer.Take();
}

TEST(LotteriesTables, ShownItemsAreGatheredByStateCareerAndSex) {
    LuckdrawshowDefManager table;
    table.LoadBytes(Bytes({Show(1, 1, 2, 1, 80, "2001,2002"), Show(2, 1, 2, 1, 50, " 1001 ,1002,1003"),
                           Show(3, 1, 2, 1, 999, "3001"), Show(4, 2, 2, 1, 50, "4001"),
                           Show(5, 1, 2, 1, 50, "5001"), Show(6, 1, 3, 0, 50, "6001")}));
    const LuckdrawshowDefEx* record = table.GetExDataByID(1201);
    ASSERT_NE(record, nullptr);
    using Items = std::vector<int>;
    ASSERT_EQ(record->showData().size(), 3u);
    // Row 5 repeats row 2's level: it is a row of the table, but row 2's items are shown.
    EXPECT_EQ(record->showData().at(50), (Items{1001, 1002, 1003}));
    EXPECT_EQ(record->showData().at(80), (Items{2001, 2002}));
    EXPECT_NE(table.GetDataByID(5), nullptr);
    EXPECT_EQ(table.GetExDataByID(2201)->showData().at(50), (Items{4001}));
    EXPECT_EQ(table.GetExDataByID(1300)->showData().at(50), (Items{6001}));
    EXPECT_EQ(table.GetExDataByID(1202), nullptr);
    EXPECT_EQ(table.dataExtra().size(), 3u);
    // The lottery shows the smallest highest level that is at least the player's level.
    EXPECT_EQ(record->showData().lower_bound(50)->first, 50);
    EXPECT_EQ(record->showData().lower_bound(51)->first, 80);
}

TEST(LotteriesTables, ContentThatIsNotAListOfItemIdsEndsTheLoad) {
    for (const char* content : {"1001,1002,,1003", "", "1001,", "1001;1002", "1001,x"}) {
        LuckdrawshowDefManager table;
        EXPECT_THROW(table.LoadBytes(Bytes({Show(1, 1, 1, 0, 50, "7"), Show(2, 1, 1, 0, 60, content),
                                            Show(3, 1, 1, 0, 70, "8")})),
                     TableReadError)
            << content;
        EXPECT_NE(table.GetDataByID(1), nullptr) << content;
        EXPECT_EQ(table.GetDataByID(2), nullptr) << content;  // the faulty row is not kept
        EXPECT_EQ(table.GetDataByID(3), nullptr) << content;
        EXPECT_EQ(table.GetExDataByID(1100)->showData().size(), 1u) << content;
    }
}

}  // namespace
