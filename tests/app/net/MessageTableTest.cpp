#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/Finder.h"

namespace {

// The decoder's table holds every handler of the client: 467 server messages, by id block as
// listed here; ids without a handler (a client request, a server message the client ignores) have
// no entry.
TEST(MessageTableTest, EveryHandler_SizeFirstLastAndBlocks) {
    std::unordered_map<int, MessageBase::Builder*> table;
    ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
    ASSERT_EQ(table.size(), 467u);
    const auto [low, high] = std::minmax_element(
        table.begin(), table.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(low->first, 10002);
    EXPECT_EQ(high->first, 32436);

    std::map<int, int> blocks;
    for (const auto& [id, builder] : table) {
        EXPECT_NE(builder, nullptr) << id;
        ++blocks[id / 1000];
    }
    const std::map<int, int> expected{{10, 7},  {12, 17}, {13, 39}, {14, 18}, {15, 6},  {16, 9}, {17, 29},
                                      {19, 16}, {20, 5},  {21, 11}, {22, 12}, {23, 18}, {24, 4}, {25, 9},
                                      {26, 12}, {27, 22}, {28, 4},  {29, 44}, {30, 6},  {31, 9}, {32, 170}};
    EXPECT_EQ(blocks, expected);

    for (int id : {12042, 13001, 32061})
        EXPECT_TRUE(table.contains(id)) << id;
    for (int id : {0, 10003, 10005, 12019, 12039, 16009, 32432})
        EXPECT_FALSE(table.contains(id)) << id;
}

}  // namespace
