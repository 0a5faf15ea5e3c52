/*
 * Checks further reminders for payments, lottery, tasks, heroes, activities and chat by writing to
 * the managers they read and then evaluating the nodes. Simple rules are asked through
 * CheckDotState on unregistered nodes. Side effects, such as a stored activity flag or a raised UI
 * event, need nodes registered in the manager, and there the order of registering, changing and
 * updating decides the expected values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ReminderTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "activity/lottery/ZRedDotLotteryReminders.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/hero/HeroManager.h"
#include "pay/DailyPayData.h"
#include "pay/VIPHelper.h"
#include "pay/ZRedDotPayReminders.h"
#include "social/SMSManager.h"
#include "social/ZRedDotSocialReminders.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/ZRedDotTaskReminders.h"
#include "ui/framework/UIEventManager.h"

namespace {

using namespace RedDot;

class MoreRemindersTest : public ReminderTest {
protected:
    // The daily pay levels are static values that are not reached through an instance, so they are
    // set back by hand; otherwise the last case would carry over into the next test. The base
    // class still has to run to release the time zone.
    void TearDown() override {
        DailyPayData::CurrentLevel = DailyPayData::Level = DailyPayData::MaxLevel = 0;
        ReminderTest::TearDown();
    }
};

// The dot lights when the current tier is the last one, or when it differs from the claimed one.
// So 3/3/3 lights although tier 3 is claimed, 1/2/3 lights although the claimed tier is ahead, and
// 2/2/3 is dark.
TEST_F(MoreRemindersTest, DailyRecharge_LastTierLightsWhateverWasClaimed) {
    struct Case {
        int current, claimed, last;
        bool expected;
    };
    for (const Case& c :
         {Case{3, 3, 3, true}, Case{3, 0, 3, true}, Case{1, 2, 3, true}, Case{2, 2, 3, false}}) {
        DailyPayData::CurrentLevel = c.current;
        DailyPayData::Level = c.claimed;
        DailyPayData::MaxLevel = c.last;
        EXPECT_EQ(ZRedDotDailyPay(ZRedDotEnum::RechargeDailyPay, [](bool) {}).CheckDotState(), c.expected)
            << c.current << "/" << c.claimed << "/" << c.last;
    }
}

// The item to look for is not fixed in the reminder but read from constant 74. Item 20020002
// therefore does nothing, while a single 20020001 lights the dot.
TEST_F(MoreRemindersTest, LotteryKey_OneStackOfTheConstantsItem) {
    ConstDefineDef key;
    key.m_id = 74;
    key.m_value_int = 20020001;
    Load(ConstDefineDefManagerInstance::instance(), std::vector<ConstDefineDef>{key});
    ZRedDotLotteryKeyReminder node(ZRedDotEnum::LotteryKeyReminder, [](bool) {});
    Bag(20020002, 1);
    EXPECT_FALSE(node.CheckDotState());
    Bag(20020001, 1);
    EXPECT_TRUE(node.CheckDotState());
}

// Two sources light the dot: a level reward, open once every task is Can or Yet, and a single task
// in state Can. The steps switch them off one after the other to show that each is judged
// separately.
TEST_F(MoreRemindersTest, EliteChallenge_LevelRewardOrATaskToTake) {
    EliteChallengeManager& elite = EliteChallengeManager::instance();
    ZRedDotEliteChallengeReminder node(ZRedDotEnum::EliteChallenge, [](bool) {});
    // The task in state Not blocks the level reward, and no task is in state Can.
    elite.CurrentLvEliteTaskDataList = {EliteChallengeMode(RewardState::Yet),
                                        EliteChallengeMode(RewardState::Not)};
    EXPECT_FALSE(node.CheckDotState());
    elite.CurrentLvEliteTaskDataList = {EliteChallengeMode(RewardState::Yet),
                                        EliteChallengeMode(RewardState::Can)};
    EXPECT_TRUE(node.CheckDotState()) << "all tasks Can or Yet: the level reward too";
    // Marks the level reward as taken, so the remaining Can task alone has to keep the dot lit.
    elite.m_lvRewardState = RewardState::Yet;
    EXPECT_TRUE(node.CheckDotState()) << "a task still to take";
    // All tasks are Yet, which would open the level reward, but that was marked as taken above.
    elite.CurrentLvEliteTaskDataList = {EliteChallengeMode(RewardState::Yet)};
    EXPECT_FALSE(node.CheckDotState());
}

// Two different reasons light the dot: the next hero can be unlocked, or no hero fights while one
// is dead. The VIP level goes back to 4 before the second part so that the first reason cannot
// hide it.
TEST_F(MoreRemindersTest, Heroes_NextCandidateOrAnIdleHero) {
    UnlockDef unlock;
    unlock.m_id = 30;
    unlock.m_unlockType = 2;
    unlock.m_level = 1;
    Load(UnlockDefManagerInstance::instance(), std::vector<UnlockDef>{unlock});
    Player().m_info.m_level = 1;
    std::vector<HeroDef> rows(2);
    rows[0].m_id = 1;
    rows[1].m_id = 2;
    // With this condition hero 2 stays locked at VIP level 4 and becomes available at 5.
    rows[1].m_unlock = "2,5";
    Load(HeroDefManagerInstance::instance(), rows);
    // A reference to the manager's own list. The assignment below copies the heroes in, so later
    // changes have to go through this list and not through the local objects.
    auto& list = HeroManager::instance().heroTypeList[eHeroType::Master];
    HeroData active(1, HeroState::Combat);
    HeroData next(2, HeroState::Inactive);
    list = {active, next};
    ZRedDotHero node(ZRedDotEnum::Hero, [](bool) {});
    Player().m_vipLevel = 4;
    EXPECT_FALSE(node.CheckDotState()) << "the next hero is locked and one fights";
    Player().m_vipLevel = 5;
    EXPECT_TRUE(node.CheckDotState());
    Player().m_vipLevel = 4;
    // The reminder's queries sort the list in place: find the fighter by its id.
    for (HeroData& hero : list)
        if (hero.ConfigId() == 1)
            hero.state = HeroState::Dead;
    EXPECT_TRUE(node.CheckDotState()) << "none fights and one is dead";
}

// ChangeStateReminder stores its result in the activity with the same id, 708, but only while a
// node is registered under RewardActivityReminder. The first call finds none and leaves the flag
// false although an award can be taken; the second, with the same data, sets it.
TEST_F(MoreRemindersTest, HighAwards_WithoutTheKeyOneNode_StoresNothing) {
    auto activity = std::make_shared<HighAwardActivityData>();
    activity->m_id = 708;
    ActivityManager::instance().data.push_back(activity);
    HighAwardsManager::instance().stateList = {HighAwardState_Type::Cant, HighAwardState_Type::Can};
    HighAwardsManager::instance().m_day = 2;
    ZRedDotHighAwardsReminder node;
    node.m_id = 708;
    node.ChangeStateReminder();
    EXPECT_FALSE(activity->reminder);

    auto parent = std::make_shared<ZRedDotRewardActivityReminder>();
    // This node is made without a key or callback, so both have to be filled in before InitRedDot
    // files it under its key and evaluates it.
    parent->mEdot = ZRedDotEnum::RewardActivityReminder;
    parent->ShowHideDot = [](bool) {};
    mgr().InitRedDot(parent);
    node.ChangeStateReminder();
    EXPECT_TRUE(activity->reminder);
}

// The event is raised per evaluation and not per change: registration and the first update both
// give false, yet the counter reaches 2. The update that lights the dot makes it 3.
TEST_F(MoreRemindersTest, VipDots_RaiseTheReminderEventOnEveryEvaluation) {
    int raised = 0;
    UIEM::instance().AddEvent(UIEventEnum::VipReminder, this, nullptr, [&] { ++raised; });
    std::vector<bool> shown;
    mgr().InitRedDot(std::make_shared<ZRedDotVip>(ZRedDotEnum::VIP, Record(shown)));
    mgr().UpdateRedDot(ZRedDotEnum::VIP);
    EXPECT_EQ(raised, 2);
    VIPHelper::instance().Datas[1].state = eVipAwardStateType::CanGet;
    mgr().UpdateRedDot(ZRedDotEnum::VIP);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    // The listener captures the local counter by reference, so it must not stay registered after
    // the test returns.
    UIEM::instance().RemoveEvent(UIEventEnum::VipReminder, this, nullptr);
}

// ChangeStateReminder shows the given state at once and remembers it in isUnread, but this does
// not last. The next plain update reads IsUnread from SMSManager and turns the dot off again.
TEST_F(MoreRemindersTest, PrivateChat_ForcedState_ThenTheStoreDecides) {
    std::vector<bool> shown;
    auto node = std::make_shared<ZRedDotPrivateChat>(ZRedDotEnum::PrivateChat, Record(shown));
    mgr().InitRedDot(node);
    node->ChangeStateReminder(true);
    EXPECT_TRUE(node->isUnread);
    SMSManager::instance().IsUnread = false;
    mgr().UpdateRedDot(ZRedDotEnum::PrivateChat);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

}  // namespace
