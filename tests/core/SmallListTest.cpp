/*
 * Checks a list of shared pointers, declared with room for two entries of its own, for order and
 * for release of what it held. A table drives pushes and erasures below and above that room, and
 * then use counts show when entries are let go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/SmallList.h"

namespace {

using List = Common::SmallList<std::shared_ptr<int>, 2>;

std::vector<int> Values(const List& list) {
    std::vector<int> out;
    for (const auto& p : list)
        out.push_back(*p);
    return out;
}

// Pushes 1..count, then erases the entry at each listed place in turn.
struct Case {
    int count;
    // Places refer to the list as the earlier erasures left it: from 1..5, erasing place 1 leaves
    // 1, 3, 4, 5, and then place 2 removes the 4.
    std::vector<int> erase;
    std::vector<int> left;
};

TEST(SmallListTest, KeepsOrderInsideAndPastItsOwnRoom) {
    const Case cases[] = {
        {0, {}, {}},
        {2, {}, {1, 2}},
        {2, {0}, {2}},
        {2, {1, 0}, {}},
        {5, {}, {1, 2, 3, 4, 5}},  // past the room: on the heap
        {5, {1, 2}, {1, 3, 5}},
        {3, {2, 0}, {2}},
    };
    for (const Case& c : cases) {
        List list;
        for (int i = 1; i <= c.count; ++i)
            list.push_back(std::make_shared<int>(i));
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.count));
        for (int at : c.erase) {
            const auto next = list.erase(list.begin() + at);
            // The result points at the entry that moved into the gap, or at the end if the last
            // was erased.
            EXPECT_EQ(next, list.begin() + at) << c.count;
        }
        EXPECT_EQ(Values(list), c.left) << c.count;
        EXPECT_EQ(list.empty(), c.left.empty());
    }
}

TEST(SmallListTest, LetsGoOfWhatItHeldWhenEmptiedAndFillsAgain) {
    auto kept = std::make_shared<int>(7);
    List list;
    for (int i = 0; i < 4; ++i)
        list.push_back(kept);
    // Four entries plus the local pointer.
    EXPECT_EQ(kept.use_count(), 5);
    list.erase(list.begin());
    EXPECT_EQ(kept.use_count(), 4);
    list.clear();
    EXPECT_EQ(kept.use_count(), 1);  // an erased or cleared entry is let go at once
    EXPECT_TRUE(list.empty());
    list.push_back(std::make_shared<int>(1));
    list.push_back(kept);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 7}));
    EXPECT_EQ(*list.front(), 1);
    EXPECT_EQ(*list.back(), 7);
    list.erase(list.begin() + 1);
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
