#include <gtest/gtest.h>

#include <map>
#include <random>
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

// The items a record shows at exactly one highest level; none when it has no such level.
std::vector<int> ItemsAt(const LuckdrawshowDefEx& record, int maxLevel) {
    for (const LuckdrawshowLevel& level : record.showData())
        if (level.maxLevel == maxLevel)
            return std::vector<int>(level.items.begin(), level.items.end());
    ADD_FAILURE() << "no level " << maxLevel;
    return {};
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
    EXPECT_EQ(ItemsAt(*record, 50), (Items{1001, 1002, 1003}));
    EXPECT_EQ(ItemsAt(*record, 80), (Items{2001, 2002}));
    EXPECT_NE(table.GetDataByID(5), nullptr);
    EXPECT_EQ(ItemsAt(*table.GetExDataByID(2201), 50), (Items{4001}));
    EXPECT_EQ(ItemsAt(*table.GetExDataByID(1300), 50), (Items{6001}));
    EXPECT_EQ(table.GetExDataByID(1202), nullptr);
    EXPECT_EQ(table.dataExtra().size(), 3u);
    // The lottery shows the smallest highest level that is at least the player's level.
    EXPECT_EQ(record->LevelFor(50)->maxLevel, 50);
    EXPECT_EQ(record->LevelFor(51)->maxLevel, 80);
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
        EXPECT_EQ(ItemsAt(*table.GetExDataByID(1100), 50), (std::vector<int>{7})) << content;
    }
}

// The records hold their levels and items in lists shared by the whole table: a table of many
// rows, its keys and levels out of order and repeated, answers as a map of maps built row by row
// would, and a second load of the table answers for its own rows only.
TEST(LotteriesTables, ManyInterleavedRowsShowWhatARowByRowMapWould) {
    std::vector<LuckdrawshowDef> rows;
    std::map<int, std::map<int, std::vector<int>>> expected;
    std::minstd_rand rng(12345);
    const auto next = [&](unsigned n) { return static_cast<int>(rng() % n); };
    for (int id = 1; id <= 400; ++id) {
        const int openTime = 1 + next(2), career = 1 + next(3), sex = next(2), maxLevel = 10 * (1 + next(12));
        std::vector<int> items;
        std::string content;
        for (int i = 0, n = 1 + next(6); i < n; ++i) {
            items.push_back(id * 10 + i);
            content += (i ? "," : "") + std::to_string(items.back());
        }
        rows.push_back(Show(id, openTime, career, sex, maxLevel, content.c_str()));
        expected[openTime * 1000 + career * 100 + sex].try_emplace(maxLevel, items);
    }
    LuckdrawshowDefManager table;
    table.LoadBytes(Bytes({Show(1, 9, 9, 9, 1, "1")}));
    table.LoadBytes(Bytes(rows));
    EXPECT_EQ(table.GetExDataByID(9909), nullptr);
    ASSERT_EQ(table.dataExtra().size(), expected.size());
    for (const auto& [key, levels] : expected) {
        SCOPED_TRACE(key);
        const LuckdrawshowDefEx* record = table.GetExDataByID(key);
        ASSERT_NE(record, nullptr);
        std::map<int, std::vector<int>> shown;
        for (const LuckdrawshowLevel& level : record->showData())
            shown.emplace(level.maxLevel, std::vector<int>(level.items.begin(), level.items.end()));
        EXPECT_EQ(shown, levels);
        EXPECT_EQ(record->showData().size(), levels.size()) << "one entry per level";
        EXPECT_EQ(record->LevelFor(levels.begin()->first - 1)->maxLevel, levels.begin()->first);
        EXPECT_EQ(record->LevelFor(levels.rbegin()->first + 1), nullptr);
    }
}

}  // namespace
