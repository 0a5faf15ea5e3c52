#include <gtest/gtest.h>

#include <numeric>

#include "RankTestSupport.h"
#include "helpers/WholePointTime.h"

namespace {

using ProtoNetWorkMessage::GameCode;

class RankingCacheTest : public RankTest {};

std::vector<int> Range(int from, int to) {
    std::vector<int> v(static_cast<std::size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST_F(RankingCacheTest, Boards_OrderActiveFlagsAndGetters) {
    RankingListDataManager& cache = Cache();
    EXPECT_EQ(cache.m_data.size(), 41u);
    EXPECT_TRUE(cache.m_msg);
    EXPECT_TRUE(cache.GetActive(0));    // Fighting
    EXPECT_TRUE(cache.GetActive(5));    // Faction
    EXPECT_FALSE(cache.GetActive(10));  // PK
    EXPECT_FALSE(cache.GetActive(11));  // FightingW
    EXPECT_FALSE(cache.GetActive(41));
    EXPECT_FALSE(cache.GetActive(-1));
    EXPECT_EQ(cache.LongHunM(), cache.Get(static_cast<eRankingListType>(32)));
    EXPECT_NE(cache.LongHunM(), nullptr);
    EXPECT_EQ(cache.Get(static_cast<eRankingListType>(0)), nullptr);
    EXPECT_TRUE(cache.fightings()->isUpdate());
    EXPECT_EQ(ToString(eRankingListType::FightingW), "FightingW");
    EXPECT_EQ(ToString(eRankingListType::Faction), "Faction");
}

// all_rank_num decides the count stored, the pages asked for at once and whether the board is done.
TEST_F(RankingCacheTest, FirstPage_CountsPagesAndCompletion) {
    struct Case {
        int records, all;
        std::vector<int> pages;
        int number;
        bool finished;
    };
    const Case cases[] = {{0, 0, {}, 0, true},         {20, 20, {}, 20, true},
                          {20, 21, {2}, 21, false},    {20, 45, {2, 3}, 45, false},
                          {20, 80, {2, 3}, 60, false}, {20, 150, {2, 3}, 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.all);
        Cache().Destroy();
        sent->Clear();
        shows = 0;
        FirstPage(1, c.records, c.all, 7);
        EXPECT_EQ(Flips(), c.pages);
        EXPECT_EQ(Cache().fightings()->number(), c.number);
        EXPECT_EQ(Cache().fightings()->ranking(), 7);
        EXPECT_FALSE(Cache().fightings()->isUpdate());
        EXPECT_EQ(shows, c.finished ? 1 : 0);
        EXPECT_EQ(Cache().m_msg, !c.finished);
    }
}

TEST_F(RankingCacheTest, Replies_MergeInPlaceNeverShortenAndAppendPastTheEnd) {
    FirstPage(1, 20, 60);
    Page(1, 2, 20, 21);
    EXPECT_EQ(shows, 1);  // 20 entries or more: ready after every further page
    EXPECT_FALSE(Cache().m_msg);
    Page(1, 3, 20, 41);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(Ranks(eRankingListType::Fighting), Range(1, 60));
    const auto kept = Cache().fightings()->m_list[30];
    kept->isUse = true;

    // A shorter first page overwrites its own places only; page 2 then brings 5 records.
    Cache().m_msg = true;
    sent->Clear();
    FirstPage(1, 20, 25, 0, 101);
    EXPECT_EQ(Flips(), std::vector<int>{2});
    Page(1, 2, 5, 121);
    auto ranks = Ranks(eRankingListType::Fighting);
    ASSERT_EQ(ranks.size(), 60u);
    EXPECT_EQ(ranks[0], 101);
    EXPECT_EQ(ranks[24], 125);
    EXPECT_EQ(ranks[25], 26);
    EXPECT_EQ(Cache().fightings()->number(), 25);
    EXPECT_EQ(Cache().fightings()->m_list[30], kept);
    EXPECT_TRUE(kept->isUse);

    // Page 3 before page 2 on a board holding page 1: appended, then overwritten by page 2.
    FirstPage(6, 20, 45);
    Page(6, 3, 5, 41);
    EXPECT_EQ(Ranks(eRankingListType::Wing).size(), 25u);
    EXPECT_EQ(Ranks(eRankingListType::Wing)[20], 41);
    Page(6, 2, 20, 21);
    EXPECT_EQ(Ranks(eRankingListType::Wing)[20], 21);
    EXPECT_EQ(Ranks(eRankingListType::Wing).size(), 40u);
}

TEST_F(RankingCacheTest, UnknownTypeChangesNothing_AskWhileBlockedSendsNothing) {
    FirstPage(99, 20, 45);
    // The reply's own counts still decide the further pages.
    EXPECT_EQ(Flips(), (std::vector<int>{2, 3}));
    Page(99, 2, 20, 21);
    for (const auto& [type, board] : Cache().m_data)
        EXPECT_TRUE(board->m_list.empty()) << ToString(type);
    EXPECT_EQ(shows, 0);

    sent->Clear();
    EXPECT_TRUE(Cache().Enabled(eRankingListType::Wing));
    EXPECT_TRUE(Cache().GetServerRankData(eRankingListType::Level));
    EXPECT_EQ(Opens(), (std::vector<int>{6, 10}));
    Cache().m_msg = false;
    EXPECT_FALSE(Cache().Enabled(eRankingListType::Wing));
    EXPECT_EQ(Opens().size(), 2u);
}

// The whole-hour mark sets the stale flag and asks nothing; each board's mark is registered once per
// cache however often the window starts, and is gone with the cache.
TEST_F(RankingCacheTest, WholeHour_MarksStaleOncePerCacheAndLeavesWithTheCache) {
    WholePointTime& clock = WholePointTime::instance();
    clock.Start(23 * 3600 + 59 * 60 + 59);
    FirstPage(1, 20, 20);
    for (int i = 0; i < 50; ++i)
        Cache().StartUpdateCheck();
    EXPECT_EQ(clock.m_list.size(), 41u);
    sent->Clear();
    EXPECT_FALSE(Cache().fightings()->isUpdate());
    Frames(40, 1.0f / 20);
    EXPECT_TRUE(Cache().fightings()->isUpdate());
    EXPECT_TRUE(sent->Frames().empty());

    Cache().Destroy();
    Frames(1);  // a forgotten singleton is released at the end of the frame
    EXPECT_TRUE(clock.m_list.empty());
    // A fresh cache registers its own marks; the hour after runs them alone.
    Cache().StartUpdateCheck();
    EXPECT_EQ(clock.m_list.size(), 41u);
    FirstPage(1, 20, 20);
    Frames(6, 700.0f);
    EXPECT_TRUE(Cache().fightings()->isUpdate());
    clock.Stop();
}

}  // namespace
