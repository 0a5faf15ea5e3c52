/*
 * Tests the data side of the talent boss and the abyss boss without building a window. Each
 * fixture loads constants and unlock levels, and server replies are passed through their message
 * processors, so parsing, the manager's state and the raised events are covered together. The
 * tests then query the manager singletons and look up outgoing requests by message id. Time
 * matters in both halves: the talent boss unlocks by the server's age in days, while the abyss
 * boss hands out tickets in daily windows, so its tests pin the server clock before asking.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "BossFeatureTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "boss/SYBossManager.h"
#include "boss/SYBossProcessers.h"
#include "boss/TianFuBossManager.h"
#include "boss/TianFuBossProcessers.h"
#include "instance/CopyMapManager.h"
#include "protocol/block_13xxx.pb.h"

namespace {

// The gift value is the number of energy purchases allowed at that VIP level.
VipDef Vip(int money, int level, int gift) {
    VipDef row;
    row.m_money = money;
    row.m_viplevel = level;
    row.m_giftBoss = gift;
    return row;
}

class TalentBossDataTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        // An entry holds an id, a number and a text; single values use the number and lists use
        // the text. The list for 128 contains malformed parts on purpose.
        Consts({{123, 8308059, ""},
                {124, 0, "5;10;20"},
                {126, 50, ""},
                {127, 100, ""},
                {128, 0, "10,20;x,30;bad;40,50"},
                {130, 3, ""}});
        // The arguments after the id are the pool group, the energy cost and the quality. Group 1
        // lists quality 2 before 4, so its best is not simply its first row.
        LoadRows<TalentBossDef, TalentBossDefManagerInstance>(
            {Talent(501, 1, 30, 2), Talent(502, 1, 30, 4), Talent(503, 2, 10, 3)});
        // VIP 4 allows 5 purchases and VIP 5 only 3, so the largest allowance is not found in the
        // last row.
        LoadRows<VipDef, VipDefManagerInstance>({Vip(0, 0, 1), Vip(100, 4, 5), Vip(200, 5, 3)});
        Unlocks({{37, 20}});
    }
    // Goes through the reply processor instead of setting the manager's fields, so the update
    // events fire as they do for a real reply.
    static void Info(int energy, int buys, int boss, int level) {
        ProtoNetWorkMessage::gs2c_talent_boss_info msg;
        auto* info = msg.mutable_info();
        info->set_energy(energy);
        info->set_energy_time(77);
        info->set_buy_count(buys);
        info->set_boss_id(boss);
        info->set_level(level);
        Deliver<NetWorkMessage::Processergs2c_gs2c_talent_boss_info>(msg);
    }
};

TEST_F(TalentBossDataTest, Tunables_PoolLevelsAndPurchaseList) {
    const TianFuBossManager& m = TianFuBossManager::instance();
    // Three costs in "5;10;20" make four levels, because the top level has nothing left to pay
    // for; that is the 0 at the end of the need list.
    EXPECT_EQ(m.MaxPoolLv(), 4);
    EXPECT_EQ(m.PoolLvUpNeedItemCount(), (std::vector<int>{5, 10, 20, 0}));
    EXPECT_EQ(m.PoolLvUpItemID(), 8308059);
    EXPECT_EQ(m.EnergyItemId(), 8308032);
    EXPECT_EQ(m.RefreshPrice(), 50);
    EXPECT_EQ(m.MaxEnergy(), 100);
    EXPECT_EQ(m.UnLockDay(), 3);
    EXPECT_EQ(m.MaxBuyCount(), 5) << "the largest allowance of any VIP row";
    // "bad" has no comma and is skipped; an unparsable number reads 0.
    ASSERT_EQ(m.RecoverPrice().size(), 3u);
    EXPECT_EQ(m.RecoverPrice()[1].m_key, 0);
    EXPECT_EQ(m.RecoverPrice()[1].m_value, 30);
    EXPECT_EQ(m.RecoverPrice()[2].m_key, 40);
    ASSERT_EQ(m.BossPool().at(1).size(), 2u);
    EXPECT_EQ(m.GetMaxQualityByPoolLv(1), 4);
    // A pool level without bosses gives 0.
    EXPECT_EQ(m.GetMaxQualityByPoolLv(9), 0);
}

TEST_F(TalentBossDataTest, LevelUpNeeds_ByPoolLevel_TopLevelNeverLevelsUp) {
    // Level 30 is above the unlock level of 20, so the unlock rule does not decide the results
    // below.
    Player().m_info.m_level = 30;
    struct Case {
        int level;
        int need;
        bool canLvUp;
    };
    // The bag holds no level-up item: only a level that needs 0 would pass, and the top refuses.
    // A server's lowest int has no level below it.
    for (const Case& c : {Case{1, 5, false}, Case{2, 10, false}, Case{3, 20, false}, Case{4, 0, false},
                          Case{0, 0, true}, Case{9, 0, false}, Case{INT32_MIN, 0, true}}) {
        // The need is found at index level - 1, so level 2 reads 10, and a level outside the list
        // reads 0. Level 0 can level up because an empty bag covers a need of 0, while levels 4
        // and 9 are refused for being at or past the top.
        Info(0, 0, 501, c.level);
        EXPECT_EQ(TianFuBossManager::instance().LvUpNeedItemCount(), c.need) << c.level;
        EXPECT_EQ(TianFuBossManager::instance().CanLvUp(), c.canLvUp) << c.level;
    }
}

TEST_F(TalentBossDataTest, InfoReply_CopiesFields_RaisesUpdate_AndChallengeNeedsEnergyAndUnlock) {
    // Counting has to start before the reply is delivered, or its events would be missed.
    Count(UIEventEnum::TianFuBossUpdate);
    Info(29, 2, 501, 1);
    const TianFuBossManager& m = TianFuBossManager::instance();
    EXPECT_EQ(counts[UIEventEnum::TianFuBossUpdate], 3) << "energy, boss id, then once more";
    EXPECT_EQ(m.Energy_time(), 77);
    EXPECT_EQ(m.BuyCount(), 2);
    ASSERT_NE(m.MyBoss(), nullptr);
    Player().m_info.m_level = 20;
    // Opened two whole days ago, the server is on day 3, the unlock day from constant 130. With
    // the player at level 20 too, energy is the one condition still missing.
    ActivityManager::instance().openServerTime = 1700000000 - 2 * 86400;
    EXPECT_FALSE(m.HaveCanChanllengeBoss()) << "29 energy, the boss costs 30";
    Info(30, 2, 501, 1);
    EXPECT_TRUE(m.HaveCanChanllengeBoss());
    Info(30, 2, 999, 1);
    EXPECT_EQ(m.MyBoss(), nullptr);
    EXPECT_FALSE(m.HaveCanChanllengeBoss()) << "a boss the table lacks is no boss";
    // A null message changes nothing.
    TianFuBossManager::instance().RecData(nullptr);
    // The id from the last reply stays even though the table has no such boss; MyBoss is null
    // while MyBossId still reads 999.
    EXPECT_EQ(m.MyBossId(), 999);
}

TEST_F(TalentBossDataTest, Unlock_LevelFirst_ThenTheServerDay) {
    Text(304502021, "level {0}");
    Text(1011422, "day {0}");
    struct Case {
        int level;
        int openDays;
        bool open;
        const char* notice;
    };
    // Day 3 opens once the server has been open two whole days (the opening day is day 1).
    for (const Case& c : {Case{19, 0, false, "level 20"}, Case{19, 5, false, "level 20"},
                          Case{20, 1, false, "day 3"}, Case{20, 2, true, nullptr}}) {
        // Notices pile up in this list, so it is emptied for each case.
        messages.clear();
        Player().m_info.m_level = c.level;
        ActivityManager::instance().openServerTime = 1700000000 - c.openDays * 86400;
        // Passing true posts the reason as a notice. At level 19 the level notice comes even with
        // the server open for 5 days, because the level is checked before the day.
        EXPECT_EQ(TianFuBossManager::instance().CheckUnLock(true), c.open) << c.level << "/" << c.openDays;
        EXPECT_EQ(messages, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(TianFuBossManager::instance().CheckUnLock(false), c.open);
        // What the hub's tab writes on itself is the notice, and it posts nothing.
        messages.clear();
        EXPECT_EQ(TianFuBossManager::instance().LockText(), c.notice ? c.notice : "");
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(TalentBossDataTest, Replies_ByCode) {
    // Starts from boss 501 at pool level 1, so the changes made by the replies below can be told
    // from the starting values.
    Info(10, 0, 501, 1);
    ProtoNetWorkMessage::gs2c_refresh_talent_boss refresh;
    refresh.set_ret_code(1);
    // The refused reply already carries the new boss id, which must be ignored until the same
    // message arrives with code 0.
    refresh.set_boss_id(503);
    Deliver<NetWorkMessage::Processergs2c_gs2c_refresh_talent_boss>(refresh);
    EXPECT_EQ(TianFuBossManager::instance().MyBossId(), 501);
    refresh.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_gs2c_refresh_talent_boss>(refresh);
    EXPECT_EQ(TianFuBossManager::instance().MyBossId(), 503);

    ProtoNetWorkMessage::gs2c_advance_boss_level up;
    up.set_level(3);
    for (int code : {2, 1, 0}) {
        up.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_gs2c_advance_boss_level>(up);
    }
    EXPECT_EQ(TianFuBossManager::instance().PoolLv(), 3);
    ProtoNetWorkMessage::gs2c_buy_energy buy;
    for (int code : {0, 1, 5}) {
        buy.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_gs2c_buy_energy>(buy);
    }
    // The list covers the refresh, level-up and buy replies since the start of the test, so adding
    // a reply above that posts a notice changes this expectation.
    EXPECT_EQ(messages, (std::vector<std::string>{"70143", "1010798", "70143"}));

    // A mop-up leaves out the server's stand-in item, even when nothing else is left.
    int shown = 0;
    UIEM::instance().AddEvent(UIEventEnum::TianFu_SaoDang, this, &shown, [&shown] { ++shown; });
    ProtoNetWorkMessage::gs2c_talent_boss_mopup mop;
    auto* a = mop.add_items();
    a->set_item_id(80000005);
    a->set_num(9);
    mop.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_gs2c_talent_boss_mopup>(mop);
    // A failed mop-up does not raise the event, although the message carries items.
    EXPECT_EQ(shown, 0);
    mop.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_gs2c_talent_boss_mopup>(mop);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(TianFuBossManager::instance().SaoDangItems().empty());
    auto* b = mop.add_items();
    b->set_item_id(1001);
    b->set_num(2);
    Deliver<NetWorkMessage::Processergs2c_gs2c_talent_boss_mopup>(mop);
    ASSERT_EQ(TianFuBossManager::instance().SaoDangItems().size(), 1u);
    EXPECT_EQ(TianFuBossManager::instance().SaoDangItems()[0].number(), 2);
    // The handler captures a local variable by reference, so it has to be removed before the test
    // returns, using the same pair of keys it was added with.
    UIEM::instance().RemoveEvent(UIEventEnum::TianFu_SaoDang, this, &shown);
}

TEST_F(TalentBossDataTest, Requests_ChallengeEntersTheCopy_BuyCountAgainstVip) {
    TianFuBossManager& m = TianFuBossManager::instance();
    // The challenge goes out as an ordinary copy entry with a fixed copy id and enter type; no
    // boss info has been delivered in this test.
    m.ReqChallenge();
    const auto enter = sent->Only<ProtoNetWorkMessage::c2gs_pre_enter_copy_map>(13014);
    EXPECT_EQ(enter.copy_id(), 9091);
    EXPECT_EQ(enter.enter_type(), 25);
    sent->Clear();
    m.ReqBuyEnergy();
    m.ReqRefreshBoss();
    m.ReqPoolLvUp();
    m.ReqSaoDang();
    m.RequestData();
    for (int id : {32230, 32232, 32234, 32320, 32228})
        EXPECT_EQ(Sent(id), 1) << id;
    Player().m_vipLevel = 5;
    // VIP 5 allows 3 purchases and 4 are already made, so the remaining count is 3 - 4 = -1. It is
    // not raised to 0, and callers must expect a negative value.
    Info(0, 4, 501, 1);
    EXPECT_EQ(m.MyCurrentCanBuyMaxCount(), 3);
    EXPECT_EQ(m.CanBuyCount(), -1) << "more bought than the current VIP level allows";
}

// --- the abyss boss ---

// Server time of 2023-11-15 (the test's UTC+8 zone) at the given clock time.
std::int64_t At(int hour, int minute, int second = 0) {
    // The result is in local time; Now turns it into UTC before pinning the clock, and window
    // starts are compared with it directly.
    const DateTime day = DateTime::FromParts(2023, 11, 15);
    return day.AddSeconds(hour * 3600 + minute * 60 + second).milliseconds();
}

class AbyssBossDataTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        // Constant 135 lists the ticket cost by number of challenges. Constant 136 lists the
        // windows as start hour, start minute, end hour, end minute: 10:00 to 12:00, 18:00 to
        // 20:30 and 21:00 to 23:00.
        Consts({{138, 7001, ""}, {135, 0, "1;2;4"}, {136, 0, "10,0,12,0;18,0,20,30;21,0,23,0"}});
        Unlocks({{40, 1}});
    }
    // A fixed instant: a window's edge is met to the millisecond.
    static void Now(std::int64_t localMs) {
        WinMain::PinServerTime(TimeUtility::LocalToUtcMilliseconds(DateTime::FromMilliseconds(localMs)));
    }
    static void Info(int state, int challenge) {
        ProtoNetWorkMessage::gs2c_abyss_boss_info msg;
        msg.set_state(state);
        msg.set_challenge(challenge);
        msg.set_boss_id(6001);
        Deliver<NetWorkMessage::Processergs2c_gs2c_abyss_boss_info>(msg);
    }
};

TEST_F(AbyssBossDataTest, TakeState_IsTheDecimalDigits) {
    SYBossManager& m = SYBossManager::instance();
    struct Case {
        int state;
        std::array<bool, 3> flags;
        std::vector<int> taken;
    };
    // The units digit stands for window 0, the tens for window 1 and the hundreds for window 2.
    // State 110 therefore means windows 1 and 2 are taken, and state 10 means window 1 alone.
    for (const Case& c : {Case{111, {true, true, true}, {0, 1, 2}}, Case{0, {false, false, false}, {}},
                          Case{110, {false, true, true}, {1, 2}}, Case{10, {false, true, false}, {1}},
                          Case{101, {true, false, true}, {0, 2}}}) {
        Info(c.state, 0);
        EXPECT_EQ(m.States(), c.flags) << c.state;
        EXPECT_EQ(m.HadTakeKeyList(), c.taken) << c.state;
    }
}

TEST_F(AbyssBossDataTest, Cost_PastTheListUsesTheLast) {
    SYBossManager& m = SYBossManager::instance();
    // The challenge count is an index into "1;2;4": 0 costs 1 and 2 costs 4. A count of 7 is
    // lowered to index 2, so it costs 4 as well.
    for (auto [challenge, cost] : {std::pair{0, 1}, std::pair{2, 4}, std::pair{7, 4}}) {
        Info(0, challenge);
        EXPECT_EQ(m.GetCostItemCount(), cost) << challenge;
    }
    // Depends on the loop ending with the count of 7.
    EXPECT_EQ(m.SuccessTimes(), 2) << "lowered to the last index";
}

TEST_F(AbyssBossDataTest, TicketWindows_BothEndsIncluded_NextWindowAndTakenSkipped) {
    SYBossManager& m = SYBossManager::instance();
    // State 0 leaves the three windows untaken, so the clock alone decides the cases below.
    Info(0, 0);
    struct Case {
        std::int64_t at;
        bool canTake;
        int key;
    };
    // 12:00:00 still belongs to window 0 and 12:00:01 no longer does. 20:30 is the closing minute
    // of window 1.
    for (const Case& c : {Case{At(9, 59, 59), false, -1}, Case{At(10, 0), true, 0}, Case{At(12, 0), true, 0},
                          Case{At(12, 0, 1), false, -1}, Case{At(20, 30), true, 1}}) {
        Now(c.at);
        EXPECT_EQ(m.HaveTicketCanTake(), c.canTake) << c.at;
        // The key is compared only inside a window, where it is the window's index.
        if (c.canTake) {
            EXPECT_EQ(m.CurrentKey(), c.key);
        }
    }
    // Half past twelve lies between two windows, so the next start is 18:00 on the same day.
    Now(At(12, 30));
    EXPECT_FALSE(m.InTakeTicketTime());
    auto next = m.GetNextTicketTime();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->first.milliseconds(), At(18, 0));

    // A take marks the window at once, before the info reply comes back.
    Now(At(19, 0));
    // At 19:00 window 1 is open, and it is the one the take reply below marks.
    ASSERT_TRUE(m.HaveTicketCanTake());
    ProtoNetWorkMessage::gs2c_abyss_boss_take_ticket take;
    take.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_gs2c_abyss_boss_take_ticket>(take);
    EXPECT_FALSE(m.HaveTicketCanTake());
    EXPECT_EQ(Sent(32236), 1) << "asks again after a take";
    // A refused take posts a notice. The successful one before it posted none, as the list holds a
    // single entry.
    take.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_gs2c_abyss_boss_take_ticket>(take);
    EXPECT_EQ(messages, std::vector<std::string>{"70094"});
}

TEST_F(AbyssBossDataTest, DayChange_ClearsTakenAndAsksAgain_FiveSecondsAfterMidnight) {
    Now(At(23, 59, 50));
    // The clock is set before the manager is reset because the day timer's length depends on the
    // time at which it is armed. The reference is fetched after the reset.
    SYBossManager::instance().OnDestroy();
    SYBossManager& m = SYBossManager::instance();
    // Marks the three windows as taken, so the empty list at the end shows that the day change
    // cleared them.
    Info(111, 0);
    // 15 s from 23:59:50 reach 00:00:05 of the next day.
    const TimeTaskManager::TaskPtr task = m.NextDayTask();
    ASSERT_TRUE(task);
    sent->Clear();
    // The timer is advanced by hand while the clock stays pinned: 14.9 of 15 seconds do nothing,
    // and 0.2 more take it past the end.
    task->Update(14.9f);
    EXPECT_EQ(Sent(32236), 0);
    task->Update(0.2f);
    EXPECT_EQ(Sent(32236), 1);
    EXPECT_NE(m.NextDayTask(), task) << "the next day's timer is armed";
    EXPECT_TRUE(m.HadTakeKeyList().empty());
}

TEST_F(AbyssBossDataTest, RedDot_NeedsTheLevel_ThenATicketOrTheCost) {
    // Replaces the fixture's unlock level of 1, which the player would already meet.
    Unlocks({{40, 30}});
    SYBossManager& m = SYBossManager::instance();
    Now(At(11, 0));
    Info(0, 0);
    EXPECT_FALSE(m.ShowRedDot()) << "level 1 of 30";
    Player().m_info.m_level = 30;
    EXPECT_TRUE(m.ShowRedDot()) << "window 0 is open";
    // 13:00 lies between windows 0 and 1, so only a ticket in the bag could light the dot now.
    Now(At(13, 0));
    EXPECT_FALSE(m.ShowRedDot()) << "no window open, no ticket in the bag";
    m.ReqChallenge();
    // The earlier frames were not cleared, so the request is taken from the last one.
    const auto enter = sent->Frames();
    ASSERT_FALSE(enter.empty());
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    ASSERT_TRUE(request.ParseFromString(enter.back().body));
    EXPECT_EQ(request.copy_id(), 9093);
    EXPECT_EQ(request.enter_type(), 27);
}

}  // namespace
