/*
 * Checks how prize rows from the tables become texts, item lists and claim states, and how server
 * masks, totals and counters move those states. A test loads prizes and activities, calls
 * SetOpenServerTime and only then asks AM() for the activity, since the lookup needs the tables in
 * place. From there a setter on AM(), the player or the activity changes the state, and
 * StatesByIndex gives the states in prize order for comparison. S::Not is out of reach, S::Can
 * claimable and S::Yet already taken.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/DailyActivityTypes.h"
#include "config/ItemDefManager.h"
#include "protocol/block_12xxx.pb.h"

namespace {

class PrizeStatesTest : public ActivityHubTest {
protected:
    // Pinning the server clock runs nothing by itself; the online test pins a new time and then
    // calls this, so the timed work sees it.
    void Tick() {
        world.Step(1, 1.0f);
        TimeTaskManager::instance().Update();
    }
    // One activity of `detailType` with prizes 1..n of the given conditions.
    RewardActivityDataBase* Build(int detailType, const std::vector<int>& conditions, int tab = 1) {
        // Prize ids start at 100 and are joined with semicolons, so three conditions give
        // "100;101;102". State calls address the prizes by their one-based index, not by these
        // ids.
        std::vector<ActivityPrizeDef> prizes;
        std::string reward;
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            prizes.push_back(Prize(static_cast<int>(100 + i), conditions[i]));
            reward += (i ? ";" : "") + std::to_string(100 + i);
        }
        Prizes(prizes);
        // The detail type doubles as the activity id, which is why GetActivity(detailType) finds
        // the row below.
        Activities({Row(detailType, detailType, reward, tab)});
        AM().SetOpenServerTime(1);
        // The cast gives null when the activity is absent or of another class.
        return dynamic_cast<RewardActivityDataBase*>(AM().GetActivity(detailType));
    }
};

TEST_F(PrizeStatesTest, PrizeText_KindsAndTheLevelRule) {
    Text(1, "need {0}");
    Text(2, "{0} of {1}");
    Text(30048, "level {0}");
    Text(3, "a/n{0}");
    // A description is a list split at semicolons: the first non-empty part is the condition text,
    // the next the des text. After the comma comes a kind: 1 divides by 10000 (25000 gives 2.5), 2
    // divides by 60 (90 gives 1.5), 3 puts m_param1 before the condition. A part with three fields
    // keeps its placeholder, "/n" becomes a line break, and id 30048 gives a fixed level sentence
    // instead of its table text.
    struct Case {
        std::string des;
        int condition;
        int param1;
        std::string condition_text;
        std::string des_text;
    } cases[] = {
        {"1", 7, 0, "need 7", ""},           {"1,2", 90, 0, "need 1.5", ""},
        {"1,1", 25000, 0, "need 2.5", ""},   {"2,3", 9, 4, "4 of 9", ""},
        {"1;2,3", 9, 4, "need 9", "4 of 9"}, {"30048", 80, 0, "等级达到:80级", ""},
        {"1,2,3", 5, 0, "need {0}", ""},     {";3;", 5, 0, "a\n5", ""},
    };
    for (const Case& c : cases) {
        ActivityPrizeDef row = Prize(1, c.condition, {}, c.des);
        row.m_param1 = c.param1;
        Prizes({row});
        // The first argument is the prize id in the table, the second the index the prize reports.
        const PrizeData prize(1, 1);
        EXPECT_EQ(prize.conditionDes(), c.condition_text) << c.des;
        EXPECT_EQ(prize.des(), c.des_text) << c.des;
    }
}

TEST_F(PrizeStatesTest, PrizeItems_CareerFirst_SexFilter_ShortEntriesSkipped) {
    Player().m_info.m_career = 2;
    Player().m_info.m_sex = 1;
    // The second field is the number and the fourth a sex filter. For this player of sex 1, entry
    // 12 with filter 2 and entry 14 with filter 1 are kept, 13 with filter 0 is not, and 10 needs
    // no filter. Entry 11 has only two fields and is dropped.
    ActivityPrizeDef row = Prize(1, 0, "10,1,0;11,2;12,3,0,2;13,4,0,0;14,5,0,1");
    row.m_faShiAwardItems = "20,1,0";
    row.m_zhanShiAwardItems = "30,1,0";
    Prizes({row});
    const PrizeData prize(1, 3);
    std::vector<int> counts;
    for (const PropData& p : prize.props())
        counts.push_back(p.number());
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 3, 5}))
        << "mage list, then 10, sex 2 and sex 1; 11 and 13 dropped";
    EXPECT_EQ(prize.prizeIndex(), 3);
    // An id without a table row must still give a readable prize, with no items and condition 0.
    const PrizeData missing(99, 1);
    EXPECT_TRUE(missing.props().empty());
    EXPECT_EQ(missing.condition(), 0);
}

TEST_F(PrizeStatesTest, PrizeOrder_CanNotYet_ThenIndex) {
    auto* activity = Build(15, {1, 2, 3});
    ASSERT_TRUE(activity);
    activity->RewardStateChange(1, S::Yet, false);
    activity->RewardStateChange(2, S::Can, false);
    std::vector<int> order;
    for (const auto& prize : activity->prize())
        order.push_back(prize->prizeIndex());
    // Claimable prize 2 comes first, unreached 3 next and taken 1 last, although 1 has the lowest
    // index.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST_F(PrizeStatesTest, StateChange_EqualStateRaisesNothing) {
    auto* activity = Build(15, {1});
    int& changes = Count<std::int32_t>(UIEventEnum::ActivityRewardStateChange);
    // A fresh prize is already at Not, so this call changes nothing even though it asks for the
    // event.
    activity->RewardStateChange(1, S::Not, true);
    EXPECT_EQ(changes, 0);
    activity->RewardStateChange(1, S::Can, true);
    EXPECT_EQ(changes, 1);
    activity->RewardStateChange(9, S::Yet, true);
    EXPECT_EQ(changes, 1) << "no prize of that index";
}

TEST_F(PrizeStatesTest, Setters_TakenAndReachedBits) {
    // In the masks bit n belongs to prize n and bit 0 to none: 2 marks prize 1, 4 marks prize 2,
    // and 1 marks nothing. The threshold cases compare a total with the conditions 100, 500 and
    // 1000 instead.
    struct Case {
        const char* what;
        int detailType;
        std::function<void()> apply;
        std::vector<S> states;
    } cases[] = {
        {"taken 0", 16, [] { AM().SetTotalExpendPrizeState(0); }, {S::Not, S::Not, S::Not}},
        {"taken 2 marks prize 1", 16, [] { AM().SetTotalExpendPrizeState(2); }, {S::Yet, S::Not, S::Not}},
        {"taken 1 is bit 0", 16, [] { AM().SetTotalExpendPrizeState(1); }, {S::Not, S::Not, S::Not}},
        {"taken 4 marks prize 2", 16, [] { AM().SetTotalExpendPrizeState(4); }, {S::Not, S::Yet, S::Not}},
        {"reached overwrites taken",
         31,
         [] {
             // For the level ranking the later reached mask decides alone: prize 1, just marked
             // taken, turns back to Can, or to Not when the mask is 0.
             AM().SetLevelRankingPrizeState(2);
             AM().SetLevelRankingState(2);
         },
         {S::Can, S::Not, S::Not}},
        {"reached 0 after taken",
         31,
         [] {
             AM().SetLevelRankingPrizeState(2);
             AM().SetLevelRankingState(0);
         },
         {S::Not, S::Not, S::Not}},
        {"daily recharge keeps taken",
         23,
         [] {
             // 6 has bits 1 and 2 set. Prize 1 is already taken and keeps that, so only prize 2
             // turns claimable.
             AM().SetDailyPaycheckPrizeState(2);
             AM().SetDailyPaycheckState(6);
         },
         {S::Yet, S::Can, S::Not}},
        {"threshold up", 15, [] { AM().SetTotalPaycheckState(500); }, {S::Can, S::Can, S::Not}},
        {"threshold up never lowers",
         15,
         [] {
             // 300 is below prize 2's condition of 500, yet the prize stays claimable from the
             // first call.
             AM().SetTotalPaycheckState(500);
             AM().SetTotalPaycheckState(300);
         },
         {S::Can, S::Can, S::Not}},
        {"bits beyond the prizes", 16, [] { AM().SetTotalExpendPrizeState(-1); }, {S::Yet, S::Yet, S::Yet}},
    };
    for (const Case& c : cases) {
        // The activity is built anew before the lambda runs, because the lambdas reach it through
        // AM() and must not meet the states of the previous case.
        auto* activity = Build(c.detailType, {100, 500, 1000});
        ASSERT_TRUE(activity) << c.what;
        c.apply();
        EXPECT_EQ(StatesByIndex(*activity), c.states) << c.what;
    }
}

TEST_F(PrizeStatesTest, FightPower_BothWays_TakenStays) {
    auto* activity = Build(5, {100, 200});
    // Mask 2 marks prize 1 as taken. A fall to 150 then lowers prize 2 (200) from Can to Not, but
    // leaves prize 1 alone.
    AM().SetFightingPrizeState(2);
    AM().SetFightingState(300);
    EXPECT_EQ(StatesByIndex(*activity), (std::vector<S>{S::Yet, S::Can}));
    AM().SetFightingState(150);
    EXPECT_EQ(StatesByIndex(*activity), (std::vector<S>{S::Yet, S::Not}));
}

TEST_F(PrizeStatesTest, FightPower_TheServersFightUpdateReachesTheActivity_EitherWay) {
    auto* activity = Build(5, {100, 200});
    // Sent through the player's own message handler instead of the AM() setter, so the link from
    // player to activity is tested as well.
    ProtoNetWorkMessage::gs2c_player_fight_property update;
    update.set_fight(300);
    Player().FightPropertyChange(update);
    EXPECT_EQ(StatesByIndex(*activity), (std::vector<S>{S::Can, S::Can}));
    update.set_fight(150);
    Player().FightPropertyChange(update);
    EXPECT_EQ(StatesByIndex(*activity), (std::vector<S>{S::Can, S::Not})) << "a fall is told too";
}

TEST_F(PrizeStatesTest, UpgradeLevel_NeedsTheRebirthLevelToo) {
    Player().m_zsLevel = 0;
    ActivityPrizeDef a = Prize(100, 70);
    // The first prize also asks for rebirth level 1 while the player has 0, so level 80 reaches
    // only the second prize, although 80 is above both conditions.
    a.m_param1 = 1;
    Prizes({a, Prize(101, 60)});
    Activities({Row(2, 2, "100;101")});
    AM().SetOpenServerTime(1);
    auto* activity = Get<UpgradeLevelActivityData>(eActivityType::UpgradeLevel);
    ASSERT_TRUE(activity);
    AM().CheckByUpgrade(80);
    EXPECT_EQ(StatesByIndex(*activity), (std::vector<S>{S::Not, S::Can}));
    // 6 sets bits 1 and 2, so both prizes are taken and the activity is complete.
    AM().SetUpgradeLevelPrizeState(6);
    EXPECT_TRUE(activity->complete());
    EXPECT_FALSE(activity->isShow()) << "done: listed only while open";
}

TEST_F(PrizeStatesTest, GrowthFund_FiresOnceWhenBought) {
    Global([](GlobalVariableDef& g) { g.m_vip_fund = "2,100;1000"; });
    auto* fund = dynamic_cast<GrowthFundActivityData*>(Build(36, {10, 20, 90}));
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->vipLevel(), 2);
    Player().m_vipLevel = 3;
    Player().m_info.m_level = 30;
    int& changes = Count<std::int32_t>(UIEventEnum::ActivityRewardStateChange);
    // Level 30 is enough for the conditions 10 and 20, but nothing may turn claimable before the
    // fund is bought.
    AM().CheckByUpgrade(30);
    EXPECT_EQ(StatesByIndex(*fund), (std::vector<S>{S::Not, S::Not, S::Not})) << "not bought";
    AM().SetGrowthFundIsBuy(1);
    EXPECT_EQ(StatesByIndex(*fund), (std::vector<S>{S::Can, S::Can, S::Not}));
    // Two prizes turned claimable in that one call, yet listeners hear a single event.
    EXPECT_EQ(changes, 1);
    AM().SetGrowthFundtPrizeState(2);
    EXPECT_EQ(StatesByIndex(*fund), (std::vector<S>{S::Yet, S::Can, S::Not}));
}

TEST_F(PrizeStatesTest, PointCards_TwoBitsPerCard) {
    Activities({Row(18, 18), Row(20, 20)});
    AM().SetOpenServerTime(1);
    auto* month = Get<PointCardActivityDataBase>(eActivityType::MonthCard);
    auto* year = Get<PointCardActivityDataBase>(eActivityType::YearCard);
    ASSERT_TRUE(month && year);
    month->SetInfo(1, 10);
    year->SetInfo(3, 0);
    struct Case {
        int value;
        bool monthReceived;
        bool yearReceived;
    } cases[] = {{1, false, true}, {3, true, true}, {16, true, false}};
    // The month card reads the lowest pair of bits and the year card the third pair. A pair of 1
    // means still to be received; 0 and 3 both read as received. So 1 leaves the month card open,
    // while 16 (1 in the third pair) leaves the year card open.
    for (const Case& c : cases) {
        AM().SetPointCardPrizeState(c.value);
        EXPECT_EQ(month->m_isReceive, c.monthReceived) << c.value;
        EXPECT_EQ(year->m_isReceive, c.yearReceived) << c.value;
    }
}

TEST_F(PrizeStatesTest, Period_WalksByIndex) {
    auto* period = dynamic_cast<ActivityPaycheckData*>(Build(48, {10, 20, 30}));
    ASSERT_TRUE(period);
    period->state = eActivityStateType::Open;
    // The arguments are the total paid and the taken mask. 6 marks prizes 1 and 2, and the total
    // of 30 just meets prize 3's condition.
    AM().GetPeriodTotalPayInfo(30, 6);
    EXPECT_EQ(StatesByIndex(*period), (std::vector<S>{S::Yet, S::Yet, S::Can}));
    EXPECT_EQ(period->totalPaycheckNum(), 30);
}

TEST_F(PrizeStatesTest, Exchange_CountsTheBag) {
    ItemDef item;
    item.m_id = 7;
    Load(ItemDefManagerInstance::instance(), std::vector<ItemDef>{item});
    ActivityPrizeDef prize = Prize(100, 0);
    // Five pieces of item 7 are needed for one exchange, which may be made twice.
    prize.m_srcItems = "7,5,0";
    prize.m_totalLimit = 2;
    Prizes({prize});
    ActivityDef row = Row(28, 28, "100");
    row.m_alwaysShow = 1;
    Activities({row});
    AM().SetOpenServerTime(1);
    auto* exchange = Get<ExchangeActivityData>(eActivityType::Exchange);
    ASSERT_TRUE(exchange);
    AM().CheckByItem(7, 4);
    EXPECT_EQ(StatesByIndex(*exchange), std::vector<S>{S::Not});
    // The second argument is a change, not a total: 4 and then 1 add up to the 5 needed.
    AM().CheckByItem(7, 1);
    EXPECT_EQ(StatesByIndex(*exchange), std::vector<S>{S::Can});
    // One exchange of two is already used, so the next Yet brings the count to 2 and uses up the
    // prize.
    exchange->SetPrizeCurrent(1, 1);
    AM().ChangeState(28, 1, S::Yet);
    EXPECT_EQ(StatesByIndex(*exchange), std::vector<S>{S::Yet});
    EXPECT_EQ(exchange->Exchange(1)->current(), 2);
    AM().ChangeState(28, 1, S::Yet);
    EXPECT_EQ(exchange->Exchange(1)->current(), 2) << "the limit holds";
}

TEST_F(PrizeStatesTest, Online_TurnsClaimableAtSixHundredSeconds) {
    auto* online = dynamic_cast<OnlineActivityData*>(Build(4, {600}));
    ASSERT_TRUE(online);
    PinServer(2'000'000'000'000);
    // 598 seconds at the pinned time, two short of the condition. The pins are in milliseconds and
    // move on by 1000, so the first Tick sees 599 seconds, the second 600 and the third 601.
    AM().SetOnlineTime(598);
    int& changes = Count<std::int32_t>(UIEventEnum::ActivityRewardStateChange);
    AM().SetOnlinePrizeState(0);
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Not});
    PinServer(2'000'000'001'000);
    Tick();
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Not});
    PinServer(2'000'000'002'000);
    Tick();
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Can});
    PinServer(2'000'000'003'000);
    Tick();
    EXPECT_EQ(changes, 1) << "once";
}

TEST_F(PrizeStatesTest, KungFu_Rates) {
    Global([](GlobalVariableDef& g) {
        // The second field is a rate in thousandths, so 250 gives 0.25. Entry 6 has only two
        // fields and gives 0.
        g.m_kungFu = "5,250,0;6,1;7,500,0";
        g.m_contestAwardTopLimit = "3;4";
    });
    Activities({Row(22, 22, {}, 3)});
    AM().SetOpenServerTime(1);
    auto* contest = Get<KungFuActivityData>(eActivityType::KungFu);
    ASSERT_TRUE(contest);
    EXPECT_FLOAT_EQ(contest->GetRate(5), 0.25f);
    EXPECT_FLOAT_EQ(contest->GetRate(6), 0.0f);
    // Limits are counted from zero: index 1 is the second entry of "3;4".
    EXPECT_EQ(contest->GetLimit(1), 4);
}

TEST_F(PrizeStatesTest, SinglePaycheck_TakenGoesBackToNot) {
    auto* single = Build(14, {1});
    AM().SetSinglePaycheckState(2);
    int& changes = Count<std::int32_t>(UIEventEnum::ActivityRewardStateChange);
    // Taking the prize does not leave it at Yet: it ends at Not, and this one call raises two
    // events.
    AM().ChangeState(14, 1, S::Yet);
    EXPECT_EQ(StatesByIndex(*single), std::vector<S>{S::Not});
    EXPECT_EQ(changes, 2);
}

}  // namespace
