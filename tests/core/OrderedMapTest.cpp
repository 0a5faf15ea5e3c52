/*
 * Checks a map that is walked by the places its entries hold, not by key order. Removing an entry
 * frees its place, and a later new key takes a freed place before the end is used. The first test
 * replays small scripts of operations and compares the walk; the others cover lookups and copying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/OrderedMap.h"

namespace {

std::vector<int> Keys(const OrderedMap<int, int>& m) {
    std::vector<int> keys;
    for (const auto& [k, v] : m)
        keys.push_back(k);
    return keys;
}

TEST(OrderedMapTest, WalkOrderFollowsPlacesTaken) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> steps;  // '+' set, '-' remove, 'c' clear
        std::vector<int> walk;
    };
    // In the second case 1, 2 and 3 take places 0, 1 and 2. Removing 2 and then 1 frees place 1
    // and then place 0, so 4 goes to place 0 and 5 to place 1, which gives the walk 4, 5, 3.
    const Case cases[] = {
        {"insertion order", {{'+', 3}, {'+', 1}, {'+', 2}}, {3, 1, 2}},
        {"freed places reused last-freed first",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 2}, {'-', 1}, {'+', 4}, {'+', 5}},
         {4, 5, 3}},
        {"a rewritten key keeps its place", {{'+', 1}, {'+', 2}, {'+', 1}}, {1, 2}},
        {"one freed place then the end", {{'+', 1}, {'+', 2}, {'-', 1}, {'+', 7}, {'+', 8}}, {7, 2, 8}},
        {"clear starts anew", {{'+', 1}, {'+', 2}, {'-', 1}, {'c', 0}, {'+', 9}, {'+', 8}}, {9, 8}},
    };
    for (const Case& c : cases) {
        OrderedMap<int, int> m;
        for (const auto& [op, key] : c.steps) {
            if (op == '+')
                m.Set(key, key * 10);
            else if (op == '-')
                m.Remove(key);
            else
                m.Clear();
        }
        EXPECT_EQ(Keys(m), c.walk) << c.name;
        EXPECT_EQ(m.size(), c.walk.size()) << c.name;
    }
}

TEST(OrderedMapTest, LookUpsAndPositions) {
    OrderedMap<int, int> m;
    EXPECT_TRUE(m.Set(5, 50));
    // Set answers true for a new key and false when it overwrites a present one.
    EXPECT_FALSE(m.Set(5, 55));
    EXPECT_EQ(*m.Find(5), 55);
    EXPECT_EQ(m.Find(6), nullptr);
    EXPECT_FALSE(m.Remove(6));
    m.Set(6, 60);
    ASSERT_NE(m.At(1), nullptr);
    EXPECT_EQ(m.At(1)->first, 6);
    // Positions count from 0, so with two entries position 2 is past the end and gives null.
    EXPECT_EQ(m.At(2), nullptr);
}

TEST(OrderedMapTest, CopyIsIndependentOfTheOriginal) {
    OrderedMap<int, int> a;
    a.Set(1, 10);
    a.Set(2, 20);
    OrderedMap<int, int> b = a;
    // Both sides are changed after the copy, so a shared place list or shared values would show
    // up.
    a.Remove(1);
    a.Set(2, 99);
    EXPECT_EQ(Keys(b), (std::vector<int>{1, 2}));
    EXPECT_EQ(*b.Find(2), 20);
    b.Set(3, 30);
    EXPECT_EQ(Keys(a), (std::vector<int>{2}));
}

}  // namespace
