#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "IdSet.h"
#include "UnitIds.h"

namespace {

using DevServer::IdSet;

// Against a standard set, through growth and many erasures in long probe runs (serials in a
// row, of several kinds, as the world's ids come): every answer and the contents stay the same.
TEST(IdSet, RandomInsertsAndErasures_AnswerAsAStandardSet) {
    std::mt19937 random(11);
    IdSet set;
    std::set<std::int64_t> expected;
    const DevServer::UnitKind kinds[] = {DevServer::UnitKind::Player, DevServer::UnitKind::Monster,
                                         DevServer::UnitKind::Npc};
    for (int step = 0; step < 200000; ++step) {
        const auto kind = kinds[random() % 3];
        const std::int64_t id = DevServer::MakeUnitId(kind, static_cast<std::int64_t>(random() % 3000));
        switch (random() % 3) {
            case 0:
                ASSERT_EQ(set.insert(id), expected.insert(id).second) << step;
                break;
            case 1:
                ASSERT_EQ(set.erase(id), expected.erase(id)) << step;
                break;
            default:
                ASSERT_EQ(set.count(id), expected.count(id) > 0) << step;
        }
        ASSERT_EQ(set.size(), expected.size()) << step;
    }
    std::vector<std::int64_t> held(set.begin(), set.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, std::vector<std::int64_t>(expected.begin(), expected.end()));
    for (const std::int64_t id : held)
        EXPECT_EQ(set.erase(id), 1u);
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.begin() != set.end());
    // 0 is no unit's id: never held.
    EXPECT_FALSE(set.insert(0));
    EXPECT_FALSE(set.count(0));
}

}  // namespace
