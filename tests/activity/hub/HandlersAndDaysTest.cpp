/*
 * Feeds server messages and day changes into the activity managers and reads back the resulting
 * states, table rows and events. The reward tests turn on bit masks and day counters, whose
 * numbering differs between the seven-day awards and the monthly sign-in. The message tests run a
 * handler's process() on a message built in place; where activities are needed, rows and prizes
 * are loaded first and SetOpenServerTime then builds the activities from them.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/ActivityProcessers.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/SIDM.h"

namespace {

using H = HighAwardState_Type;
using Sign = eSignInStateType;

class HandlersAndDaysTest : public ActivityHubTest {
protected:
    // Fill writes into a fresh message owned by the handler, so nothing carries over from one call
    // to the next.
    template <class Handler, class Fill>
    static void Run(Fill fill) {
        Handler handler;
        handler.m_ProtoObj = std::make_shared<typename decltype(handler.m_ProtoObj)::element_type>();
        fill(*handler.m_ProtoObj);
        handler.process();
    }
};

TEST_F(HandlersAndDaysTest, SevenDays_DayThreeWithDayOneTaken) {
    HighAwardsManager& awards = HighAwardsManager::instance();
    awards.SetAllHighRewards();
    // The second call must not append: the list stays at seven entries instead of growing to
    // fourteen.
    awards.SetAllHighRewards();
    EXPECT_EQ(awards.AllHighAwards().size(), 7u);
    EXPECT_FALSE(awards.HasRedDot()) << "no day yet";
    // Bit 0 belongs to day one, so the value 1 means that only the first day's award has been
    // taken.
    awards.SetAwardsState(1);
    EXPECT_EQ(awards.stateList.size(), 7u) << "built from the bits alone";
    awards.m_day = 3;
    awards.UpdateAwardsState(3);
    // Yet marks an award already taken. With day 3 reached and bit 0 set, day 1 is Yet, days 2 and
    // 3 are Can, and the four days to come are Cant.
    EXPECT_EQ(awards.stateList, (std::vector<H>{H::Yet, H::Can, H::Can, H::Cant, H::Cant, H::Cant, H::Cant}));
    EXPECT_TRUE(awards.HasRedDot());
    awards.m_day = 0;
    // 127 sets the bits of all seven days and would turn every entry to Yet if it were applied.
    awards.SetAwardsState(127);
    EXPECT_EQ(awards.stateList[1], H::Can) << "ignored while the day is 0";
}

TEST_F(HandlersAndDaysTest, SignIn_BitsOrderAndResets) {
    SIDM& sign = SIDM::instance();
    // Here bit n stands for day n and bit 0 is unused, unlike the seven-day awards: 6 is binary
    // 110, so days 1 and 2 are signed.
    sign.InitSignIn(6);
    EXPECT_EQ(sign.Get(1)->state(), Sign::YetSignIn);
    EXPECT_EQ(sign.Get(2)->state(), Sign::YetSignIn);
    EXPECT_EQ(sign.Get(3)->state(), Sign::NotCanSignIn);
    EXPECT_EQ(sign.SignInDay(), 2);
    sign.SetOrder(2);
    EXPECT_FALSE(sign.reminder()) << "already signed";
    EXPECT_TRUE(AM().GetActivity(707)) << "the sign-in entry joins the window";
    // The order moves on only from a signed day: day 2 is signed, so it becomes 3 and day 3 can be
    // signed. The second reset finds day 3 unsigned and leaves the order where it is.
    sign.ResetByDay();
    EXPECT_EQ(sign.order(), 3);
    EXPECT_EQ(sign.Get(3)->state(), Sign::CanSignIn);
    sign.ResetByDay();
    EXPECT_EQ(sign.order(), 3) << "today was not signed";
    // A new month forgets the signatures as well as the order, so day 2, signed before, is closed
    // again until day 1 is done.
    sign.ResetByMonth();
    EXPECT_EQ(sign.order(), 1);
    EXPECT_EQ(sign.Get(1)->state(), Sign::CanSignIn);
    EXPECT_EQ(sign.Get(2)->state(), Sign::NotCanSignIn);
    EXPECT_TRUE(sign.reminder());
    // A day beyond the list gives null, which callers have to check before they read a state.
    EXPECT_EQ(sign.Get(29), nullptr);
}

TEST_F(HandlersAndDaysTest, PrizePush_WritesTheTableForm) {
    ActivityPrizeDef existing = Prize(5, 1);
    // Both fields are filled beforehand to show what a push without them does: the source items
    // stay, the other list is emptied.
    existing.m_srcItems = "9,9,0";
    existing.m_faShiAwardItems = "8,1,0";
    Prizes({existing});
    Run<NetWorkMessage::Processergs2c_activity_prize>([](ProtoNetWorkMessage::gs2c_activity_prize& msg) {
        auto* record = msg.add_prize();
        record->set_id(5);
        record->set_condition(30);
        auto* a = record->add_awarditems();
        a->set_item_id(1001);
        a->set_item_num(5);
        a->set_item_bind(1);
        a->set_item_sex(2);
        // Bind and sex are left unset and read as 0, so the item is still written with four
        // fields, as "1002,1,0,0".
        auto* b = record->add_awarditems();
        b->set_item_id(1002);
        b->set_item_num(1);
        msg.add_prize()->set_id(6);
    });
    const ActivityPrizeDef* row = ActivityPrizeDefManagerInstance::instance().GetDataByID(5);
    ASSERT_TRUE(row);
    // Each item becomes "id,number,bind,sex" and items are joined by semicolons, the form in which
    // the table itself stores them.
    EXPECT_EQ(row->m_awardItems.view(), "1001,5,1,2;1002,1,0,0");
    EXPECT_EQ(row->m_srcItems.view(), "9,9,0") << "no source items: kept";
    EXPECT_TRUE(row->m_faShiAwardItems.empty());
    EXPECT_EQ(row->m_condition, 30);
    EXPECT_TRUE(ActivityPrizeDefManagerInstance::instance().GetDataByID(6)) << "a new row";
}

TEST_F(HandlersAndDaysTest, ActivityPush_AddsARowTheNextBuildUses) {
    Run<NetWorkMessage::Processergs2c_activity_data>([](ProtoNetWorkMessage::gs2c_activity_data& msg) {
        auto* record = msg.add_data();
        record->set_id(77);
        record->set_detail_type(15);
        record->set_type(2);
    });
    // The push changes only the table; the activity appears when this call builds the activities
    // from it, so it has to come second.
    AM().SetOpenServerTime(1);
    EXPECT_TRUE(AM().GetActivity(77));
}

TEST_F(HandlersAndDaysTest, ClaimReply_SuccessFailAndTheSevenDayDay) {
    Activities({Row(15, 15, "1;2")});
    Prizes({Prize(1, 0), Prize(2, 0)});
    AM().SetOpenServerTime(1);
    int& success = Count<std::int32_t, std::int32_t>(UIEventEnum::ActivityRewardReceiveSuccess);
    int& fail = Count<std::int32_t, std::int32_t>(UIEventEnum::ActivityRewardReceiveFail);
    std::vector<int> days;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::HighAwards_RefreshInfo, this, nullptr,
                                            [&days](std::int32_t d) { days.push_back(d); });
    const auto reply = [](int id, int order, int code) {
        Run<NetWorkMessage::Processergs2c_get_active_award>(
            [&](ProtoNetWorkMessage::gs2c_get_active_award& m) {
                m.set_id(id);
                m.set_order(order);
                m.set_ret_code(code);
            });
    };
    // Code 2 is a failure: the event is raised, but both prizes keep their state.
    reply(15, 2, 2);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(StatesByIndex(*Get<TotalPaycheckActivityData>(eActivityType::TotalPaycheck)),
              (std::vector<S>{S::Not, S::Not}));
    // Code 0 marks the prize named by the order as taken, here the second one, and leaves the
    // first alone.
    reply(15, 2, 0);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(StatesByIndex(*Get<TotalPaycheckActivityData>(eActivityType::TotalPaycheck)),
              (std::vector<S>{S::Not, S::Yet}));
    reply(15, 1, 9);
    EXPECT_EQ(fail + success, 2) << "other codes do nothing";
    // Replies for id 38 carry the order counted from 0 while the event gives the day counted from
    // 1: 6 becomes 7 and 3 becomes 4. No row with that id is loaded here, so the event does not
    // depend on one.
    reply(38, 6, 0);
    reply(38, 3, 0);
    EXPECT_EQ(days, (std::vector<int>{7, 4}));
}

TEST_F(HandlersAndDaysTest, RankReply_NamesAndStates) {
    Activities({Row(31, 31, "1;2")});
    Prizes({Prize(1, 0), Prize(2, 0)});
    AM().SetOpenServerTime(1);
    Run<NetWorkMessage::Processergs2c_rank_reward_info>([](ProtoNetWorkMessage::gs2c_rank_reward_info& m) {
        m.set_id(31);
        auto* a = m.add_reward_list();
        a->set_index(1);
        // In this message 5 stands for a reward already taken and 1 for one that can be claimed.
        a->set_state(5);
        a->set_name("Ann");
        auto* b = m.add_reward_list();
        b->set_index(2);
        b->set_state(1);
    });
    auto* ranking = Get<LevelRankingActivityData>(eActivityType::LevelRanking);
    EXPECT_EQ(StatesByIndex(*ranking), (std::vector<S>{S::Yet, S::Can}));
    // The name from the reply is shown in place of the prize's description.
    EXPECT_EQ(ranking->GetActivityPrizeData(1)->des(), "Ann");
}

}  // namespace
