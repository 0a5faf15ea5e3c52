/*
 * Checks that a hunt boss's reward text is the common cell followed by the cell of the given
 * career, joined by exactly one semicolon.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/tables/Bosses.h"

namespace {

TEST(BossTables, HuntRewardsAreTheCommonListThenTheCareersAsOneList) {
    struct Case {
        const char* reward;
        int career;
        const char* shown;
    };
    // Warrior, mage and taoist cells of every case: "3,1,1", "4,1,1", "5,1,1".
    const Case cases[] = {
        {"1,2,1;2,5,0", 1, "1,2,1;2,5,0;3,1,1"},
        {"1,2,1;2,5,0;", 2, "1,2,1;2,5,0;4,1,1"},
        {"1,2,1", 3, "1,2,1;5,1,1"},
        {"", 1, "3,1,1"},
        {"1,2,1", 0, "1,2,1"},
        {"1,2,1", 4, "1,2,1"},
    };
    // Careers 1, 2 and 3 pick a cell; 0 and 4 pick none. A common cell already ending in a
    // semicolon gets no second one, and an empty one puts none in front.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reward) + " career " + std::to_string(c.career));
        Hunt_bossDef row;
        row.m_reward = c.reward;
        row.m_zSaward = "3,1,1";
        row.m_fSaward = "4,1,1";
        row.m_dSaward = "5,1,1";
        EXPECT_EQ(row.GetRewardStr(c.career), c.shown);
    }
    // An empty career cell must leave no semicolon hanging at the end.
    Hunt_bossDef noCareerRewards;
    noCareerRewards.m_reward = "1,2,1";
    EXPECT_EQ(noCareerRewards.GetRewardStr(1), "1,2,1");
}

}  // namespace
