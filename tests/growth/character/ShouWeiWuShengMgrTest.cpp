/*
 * Feeds the guard reward manager its two config strings and checks what it answers for different
 * player levels, then checks that an experience value pushed by the server is kept for later
 * reading. The manager is a shared instance that takes the level from the shared player data, so
 * the parsing tests load their own tables and set the level before they ask.
 */
#include "growth/character/ShouWeiWuShengMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "growth/character/GuardExpProcesser.h"
#include "platform/TestWorld.h"
#include "world/player/PlayerData.h"

namespace {

using Entry = ShouWeiWuShengMgr::DataMode;

Entry Reward(int level, std::int64_t exp) {
    Entry e;
    e.m_level = level;
    e.m_exp = exp;
    return e;
}

Entry Cost(int beiLv, int cost) {
    Entry e;
    e.m_beiLv = beiLv;
    e.m_cost = cost;
    return e;
}

class ShouWeiWuShengMgrTest : public ::testing::Test {
protected:
    void Level(int level) { GameGlobalData::instance().playerData().m_info.m_level = level; }
    Engine::TestWorld world;
    ShouWeiWuShengMgr& mgr = ShouWeiWuShengMgr::instance();
};

TEST_F(ShouWeiWuShengMgrTest, RewardAndNextEntryByLevel) {
    // At level 60 the rows 1 and 50 are reached, so the reward is 300 and the next row is 80. From
    // 80 upward no higher row is left and the last one is returned again.
    mgr.Load("1,100;50,300;80,600", "2,100;3,300");
    struct Case {
        int level;
        std::int64_t reward;
        Entry next;
    };
    const Case cases[] = {
        {60, 300, Reward(80, 600)}, {80, 600, Reward(80, 600)}, {99, 600, Reward(80, 600)},
        {0, 0, Reward(50, 300)},    {1, 100, Reward(50, 300)},
    };
    for (const Case& c : cases) {
        Level(c.level);
        EXPECT_EQ(mgr.GetRewardExpByCurrentLv(), c.reward) << c.level;
        EXPECT_EQ(mgr.GetNextLevelExp(), c.next) << c.level;
    }
    EXPECT_EQ(mgr.MaxLvExp(), Reward(80, 600));
    // The leading 1/0 row is not in the loaded text; the manager supplies it before the parsed
    // rows.
    EXPECT_EQ(mgr.CostList(), (std::vector<Entry>{Cost(1, 0), Cost(2, 100), Cost(3, 300)}));
}

TEST_F(ShouWeiWuShengMgrTest, MalformedItemsAreSkippedOrReadAsZero_TableOrderIsKept) {
    // "7" and "4" have no second part and vanish, while "x" and "y" read as 0 and keep their row.
    mgr.Load("50,300;7;x,5;10,100", "4;y,9");
    EXPECT_EQ(mgr.ExpList(), (std::vector<Entry>{Reward(50, 300), Reward(0, 5), Reward(10, 100)}));
    EXPECT_EQ(mgr.CostList(), (std::vector<Entry>{Cost(1, 0), Cost(0, 9)}));
    Level(60);
    EXPECT_EQ(mgr.GetRewardExpByCurrentLv(), 100);  // the last reached in table order, not the largest level
    // Nothing to answer with: neutral entries, never a read past the end.
    mgr.Load("", "");
    EXPECT_EQ(mgr.MaxLvExp(), Entry{});
    EXPECT_EQ(mgr.GetNextLevelExp(), Entry{});
    // One row that is not yet reached still gives an empty next entry, not the row at 90.
    mgr.Load("90,1", "");
    Level(1);
    EXPECT_EQ(mgr.GetNextLevelExp(), Entry{});
}

TEST_F(ShouWeiWuShengMgrTest, ThePushedExperienceWaits) {
    std::unordered_map<int, MessageBase::Builder*> table;
    ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
    EXPECT_TRUE(table.contains(32066));
    EXPECT_EQ(mgr.GuardExp(), 0);
    NetWorkMessage::Processergs2c_guard_exp handler;
    // The message object is filled in by hand, so this runs the handler without decoding any
    // bytes.
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_guard_exp>();
    // 5 << 33 is 42949672960, beyond 32 bits, so a narrowing on the way to the manager would show.
    handler.m_ProtoObj->set_exp(std::int64_t{5} << 33);
    handler.process();
    EXPECT_EQ(mgr.GuardExp(), std::int64_t{5} << 33);
}

}  // namespace
