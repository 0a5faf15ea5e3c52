#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/RowMap.h"
#include "platform/PageArena.h"

namespace {

std::vector<int> KeysInOrder(const RowMap<int, std::string>& map) {
    std::vector<int> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Rows are kept in blocks: order, look-ups and addresses must hold across every block boundary,
// also where a dropped row empties a block and where a reservation adds one half-way.
TEST(RowMap, OrderAndAddressesHoldAcrossBlocks) {
    for (std::size_t reserveAt : {std::size_t{0}, std::size_t{16}, std::size_t{40}}) {
        RowMap<int, std::string> map;
        std::vector<int> want;
        std::vector<const std::string*> addresses;
        for (int i = 0; i < 700; ++i) {
            if (static_cast<std::size_t>(i) == reserveAt)
                map.Reserve(500);
            std::string& row = map.AppendUnindexed();
            row = std::to_string(i);
            // Rows at and after a block's end dropped again, as a load drops a faulty row.
            if (i % 16 == 0 || i == 501) {
                map.DropLastUnindexed();
                continue;
            }
            ASSERT_TRUE(map.IndexLast(i * 31));
            want.push_back(i * 31);
            addresses.push_back(&row);
        }
        ASSERT_EQ(map.size(), want.size());
        EXPECT_EQ(KeysInOrder(map), want);
        for (std::size_t n = 0; n < want.size(); ++n) {
            ASSERT_EQ(map.Find(want[n]), addresses[n]) << reserveAt << " " << n;
            EXPECT_EQ(&map.at(n).second, addresses[n]);
        }
        EXPECT_EQ(map.Find(0), nullptr);
        map.AppendUnindexed();
        EXPECT_FALSE(map.IndexLast(want.back()));
        map.DropLastUnindexed();
        EXPECT_EQ(KeysInOrder(map), want);
    }
}

TEST(RowMap, CopiesMovesAndClearsKeepTheRows) {
    RowMap<int, std::string> map;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(map.Add(i, "v" + std::to_string(i)));
    EXPECT_FALSE(map.Add(5, "again"));
    map.InsertOrAssign(5, "five");
    map.InsertOrAssign(100, "new");

    RowMap<int, std::string> copy(map);
    RowMap<int, std::string> moved(std::move(map));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    for (const RowMap<int, std::string>* m : {&copy, &moved}) {
        ASSERT_EQ(m->size(), 101u);
        EXPECT_EQ(*m->Find(5), "five");
        EXPECT_EQ(*m->Find(100), "new");
        EXPECT_EQ(KeysInOrder(*m).back(), 100);
    }
    copy.Clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.Find(1), nullptr);
    ASSERT_TRUE(copy.Add(1, "after"));
    EXPECT_EQ(KeysInOrder(copy), std::vector<int>{1});
    EXPECT_THROW(copy.at(1), std::out_of_range);
}

// A table's rows and index large enough for the arena are taken from it and all given back, through
// growth, copies and clears.
TEST(RowMap, LargeMapsGiveTheirBlocksBack) {
    Engine::PageArena& arena = Engine::PageArena::Process();
    const std::size_t before = arena.inUse();
    {
        RowMap<int, std::string> map;
        for (int i = 0; i < 40000; ++i)
            ASSERT_TRUE(map.Add(i * 7, std::to_string(i)));
        EXPECT_TRUE(arena.Owns(&map.at(39999)));
        EXPECT_GT(arena.inUse(), before);
        RowMap<int, std::string> copy(map);
        map.Clear();
        for (int i = 0; i < 40000; i += 97)
            ASSERT_NE(copy.Find(i * 7), nullptr);
        EXPECT_EQ(*copy.Find(7 * 39999), "39999");
        map.Reserve(60000);
        for (int i = 0; i < 60000; ++i)
            ASSERT_TRUE(map.Add(-i, "x"));
        EXPECT_EQ(map.size(), 60000u);
        EXPECT_EQ(*map.Find(-59999), "x");
    }
    EXPECT_EQ(arena.inUse(), before);
}

// Keys as tables hold them (dense runs, steps of ten, of powers of two, negative ones, ids near the
// ends of their type), through every growth of the index: each is found, a repeated one refused
// and one beside them not found.
TEST(RowMap, KeysOfEveryStepAreFoundThroughTheIndexGrowth) {
    const std::int64_t big = std::int64_t{1} << 62;
    const std::pair<std::int64_t, std::int64_t> runs[] = {
        {0, 1},     {100000, 7}, {10, 10},        {1000, 1000}, {0, 1024},
        {0, 65536}, {-1, -1},    {-big, 1 << 20}, {big, -3},    {1, std::int64_t{1} << 40},
    };
    for (const auto& [first, step] : runs) {
        SCOPED_TRACE(std::to_string(first) + " by " + std::to_string(step));
        RowMap<std::int64_t, int> wide;
        RowMap<int, int> narrow;
        const bool fitsInt =
            first >= -(1 << 30) && first <= (1 << 30) && step >= -(1 << 16) && step <= (1 << 16);
        constexpr int kCount = 5000;
        for (int i = 0; i < kCount; ++i) {
            const std::int64_t key = first + step * i;
            ASSERT_TRUE(wide.Add(key, i)) << i;
            if (fitsInt)
                ASSERT_TRUE(narrow.Add(static_cast<int>(key), i)) << i;
        }
        for (int i = 0; i < kCount; ++i) {
            const std::int64_t key = first + step * i;
            ASSERT_NE(wide.Find(key), nullptr) << i;
            EXPECT_EQ(*wide.Find(key), i);
            EXPECT_FALSE(wide.Add(key, -1));
            if (fitsInt) {
                ASSERT_NE(narrow.Find(static_cast<int>(key)), nullptr) << i;
                EXPECT_EQ(*narrow.Find(static_cast<int>(key)), i);
            }
        }
        if (step > 1 || step < -1)
            EXPECT_EQ(wide.Find(first + step / 2), nullptr);
        EXPECT_EQ(wide.Find(first + step * kCount), nullptr);
    }
}

}  // namespace
