/*
 * Checks when the red dots of the activity screens light up: reward activities and their tabs, the
 * opening-server offers and competitions, and the daily plays with their liveness rewards. A test
 * fills the shared managers with data, then either asks a node for its state directly or registers
 * it with the red-dot manager and records what its callback receives. Registering a node reports
 * its state at once, so the data has to be in place first. Several tests pin down what happens
 * when two registrations meet on one key or tab, because the node types settle that differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ReminderTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/ZRedDotAllPlayActivityReminder.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/ZRedDotOpenServerReminders.h"
#include "app/WinMain.h"
#include "config/tables/Activities.h"

namespace {

// A claimable competition entry of a kind and window.
void Competition(std::int32_t type, std::int32_t start, std::int32_t end) {
    // The entry is marked finished, so whether it can light a dot depends on its type and on the
    // server clock lying within its window, given in seconds.
    ProtoNetWorkMessage::server_competition_data entry;
    entry.set_type(type);
    entry.set_start_time(start);
    entry.set_end_time(end);
    entry.set_isfinish(1);
    ServerCompletitionManager::instance().m_ServerCompletitionList.push_back(entry);
}

using namespace RedDot;

class ActivityRemindersTest : public ReminderTest {
protected:
    void TearDown() override {
        // Tests here move the shared server clock, which would otherwise carry over into the next
        // test.
        WinMain::ResetServerTime();
        ReminderTest::TearDown();
    }
    // The activity is open and shared with the manager's list. The typed pointer comes back so
    // that a test can fill in fields of a derived type, such as a fund's price level, after it is
    // listed.
    template <class T = ActivityDataBase>
    std::shared_ptr<T> Add(std::int32_t id, eActivityTabType tab, bool reminder) {
        auto activity = std::make_shared<T>();
        activity->m_id = id;
        activity->tabType = tab;
        activity->reminder = reminder;
        activity->state = eActivityStateType::Open;
        ActivityManager::instance().data.push_back(activity);
        return activity;
    }
};

TEST_F(ActivityRemindersTest, RewardActivityButton_LimitedActivityOrAffordableFund) {
    struct Case {
        const char* name;
        eActivityTabType tab;
        bool reminder;
        int fundVip;  // -1: no fund
        bool bought;
        bool expected;
    };
    // The player is at VIP 3. A fund asking for 3 is within reach and lights the button until it
    // is bought; one asking for 4 is not. An activity's own reminder flag counts on the
    // limited-time tab but not on the rebate tab.
    const Case cases[] = {
        {"fund at equal VIP, not bought", eActivityTabType::RewardActivity, false, 3, false, true},
        {"fund at equal VIP, bought", eActivityTabType::RewardActivity, false, 3, true, false},
        {"fund above the VIP level", eActivityTabType::RewardActivity, false, 4, false, false},
        {"limited activity with something to take", eActivityTabType::LimitTimeActivity, true, -1, false,
         true},
        {"other tab with something to take", eActivityTabType::RebateActivity, true, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Activities left by the previous case could light the button by themselves.
        ActivityManager::instance().data.clear();
        Player().m_vipLevel = 3;
        Add(1, c.tab, c.reminder);
        if (c.fundVip >= 0) {
            auto fund = Add<GrowthFundActivityData>(2, eActivityTabType::RewardActivity, false);
            fund->m_vipLevel = c.fundVip;
            fund->m_isBuy = c.bought;
        }
        std::vector<bool> shown;
        auto node = std::make_shared<ZRedDotRewardActivityReminder>();
        node->mEdot = ZRedDotEnum::RewardActivityReminder;
        node->ShowHideDot = Record(shown);
        mgr().InitRedDot(node);
        // Exactly one value is expected: registration reports the state once, lit or not.
        EXPECT_EQ(shown, std::vector<bool>{c.expected});
    }
}

TEST_F(ActivityRemindersTest, RewardActivityTabs_SecondRegistrationWins_FalseChangeLeavesTabs) {
    Add(7, eActivityTabType::LimitTimeActivity, true);
    auto node = std::make_shared<ZRedDotRewardActivityReminder>();
    node->mEdot = ZRedDotEnum::RewardActivityReminder;
    node->ShowHideDot = [](bool) {};
    mgr().InitRedDot(node);
    std::vector<bool> first, second;
    node->AddRewardActivityTableButtonEvent(eActivityTabType::LimitTimeActivity, Record(first));
    // A second handler for the same tab replaces the first. Registering calls neither of them; the
    // single true comes from the update that follows.
    node->AddRewardActivityTableButtonEvent(eActivityTabType::LimitTimeActivity, Record(second));
    node->UpdateRewardActivityTableButtonReminder(eActivityTabType::LimitTimeActivity);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});

    std::vector<int> asked;
    // The handler receives the activity's id and a continuation to run when it is done; the test
    // runs it at once.
    node->AddRewardActivityButtonEvent([&](int id, ZRedDotRewardActivityReminder::OnSceneFunc then) {
        asked.push_back(id);
        then();
    });
    // A change to false still asks the button's handler, which is why 7 is recorded twice, but it
    // does not call the tab's. The change to true does both.
    node->OnActivityReminder(7, false);
    EXPECT_EQ(second.size(), 1u);
    node->OnActivityReminder(7, true);
    EXPECT_EQ(asked, (std::vector<int>{7, 7}));
    EXPECT_EQ(second, (std::vector<bool>{true, true}));
}

TEST_F(ActivityRemindersTest, RewardActivityNode_AfterDestroy_LateTabCallsAreIgnored) {
    auto node = std::make_shared<ZRedDotRewardActivityReminder>();
    node->mEdot = ZRedDotEnum::RewardActivityReminder;
    node->ShowHideDot = [](bool) {};
    mgr().InitRedDot(node);
    // The manager lets go of the node while the test still holds it, as a screen closing late
    // might. From here the tab calls must do nothing, the check answers false, and the key stays
    // readable.
    mgr().RemoveRedDot(ZRedDotEnum::RewardActivityReminder);
    std::vector<bool> tab;
    node->AddRewardActivityTableButtonEvent(eActivityTabType::LimitTimeActivity, Record(tab));
    node->UpdateRewardActivityTableButtonReminder(eActivityTabType::LimitTimeActivity);
    node->RemoveRewardActivityTableButtonEvent(eActivityTabType::LimitTimeActivity);
    node->OnChildShow();
    EXPECT_FALSE(node->CheckRewardActivityReminderTableButton(eActivityTabType::LimitTimeActivity));
    EXPECT_TRUE(tab.empty());
    EXPECT_EQ(node->mEdot, ZRedDotEnum::RewardActivityReminder);
}

// Two node types register under the same key, and the manager keeps one node per key. The callback
// of the node that was replaced falls silent, while its record shows what it had received until
// then.
TEST_F(ActivityRemindersTest, KeyFour_LastRegistrationHoldsTheKey) {
    DiscountShopItem offer;
    offer._def.m_id = 1;
    offer._def.m_price = 10;
    DiscountMgr::instance().m_curShopList.push_back(offer);
    // Gold equal to the price is enough for the offer to light the button.
    Player().m_gold = 10;
    std::vector<bool> button;
    std::vector<bool> activityFlag;
    auto act = std::make_shared<ZRedDotOpenServerActReminder>();
    act->mEdot = ZRedDotEnum::OpenServerActivityReminder;
    act->ShowHideDot = Record(activityFlag);
    act->m_id = 710;

    mgr().InitRedDot(std::make_shared<ZRedDotOpenServerActivityReminder>(
        ZRedDotEnum::OpenServerActivityReminder, Record(button)));
    EXPECT_EQ(button, std::vector<bool>{true});
    mgr().InitRedDot(act);
    // The update reaches the activity's node, which now holds the key: its second false is
    // recorded and the button's list does not grow. It stays dark because there is no competition
    // yet, and the affordable offer does not count for it.
    mgr().UpdateRedDot(ZRedDotEnum::OpenServerActivityReminder);
    EXPECT_EQ(button, std::vector<bool>{true});
    EXPECT_EQ(activityFlag, (std::vector<bool>{false, false}));

    // A finished competition running now lights the activity's own node.
    WinMain::set_ServerTime(std::int64_t{1000} * 1000);
    Competition(3, 900, 1100);
    // The clock stands at 1000 s, inside the window from 900 to 1100.
    act->UpdateReminder();
    EXPECT_TRUE(act->m_show);
    EXPECT_EQ(activityFlag.back(), true);

    // Registering the button's kind of node again takes the key back and reports at once, which
    // adds the second true.
    mgr().InitRedDot(std::make_shared<ZRedDotOpenServerActivityReminder>(
        ZRedDotEnum::OpenServerActivityReminder, Record(button)));
    EXPECT_EQ(button, (std::vector<bool>{true, true}));
}

TEST_F(ActivityRemindersTest, ServerCompetition_KeysSevenToElevenByType_OtherKeysDark) {
    // The clock is set in milliseconds, so this is second 1000: inside 900 to 1100 for type 3, the
    // wing key, and past 950 for type 4, the medal key.
    WinMain::set_ServerTime(std::int64_t{1000} * 1000);
    Competition(3, 900, 1100);
    Competition(4, 900, 950);
    const std::pair<ZRedDotEnum, bool> cases[] = {
        {ZRedDotEnum::ServerCompletitionReminderWing, true},
        {ZRedDotEnum::ServerCompletitionReminderMedal, false},  // over
        {ZRedDotEnum::ServerCompletitionReminderLevel, false},
        {ZRedDotEnum::Mail, false},
    };
    // The level key has no entry of its type, and the mail key belongs to no competition; both
    // have to stay dark although a claimable entry exists.
    for (const auto& [key, expected] : cases) {
        ZRedDotServerCompletition node(key, [](bool) {});
        EXPECT_EQ(node.CheckDotState(), expected) << static_cast<int>(key);
    }
}

// Sets up a table of daily plays that are all closed to the player, so that a test opens just the
// ones it is about and knows what lit the dot.
class AllPlayTest : public ActivityRemindersTest {
protected:
    void SetUp() override {
        ActivityRemindersTest::SetUp();
        Text(30088, "all day");
        // The first number of a play's condition is the level it needs. At level 50, "60,0" is out
        // of reach and the "10,0" that Open writes is met.
        Player().m_info.m_level = 50;
        std::vector<Daily_goalDef> rows;
        for (int id : {1, 2, 3, 4, 5, 7, 9, 10, 11, 16, 18, 20, 21}) {
            Daily_goalDef row;
            row.m_id = id;
            // One run uses a play up, so a done count of 1 is enough to put its dot out.
            row.m_goal_max_cnt = 1;
            row.m_condition = "60,0";  // out of reach unless a case lowers it
            rows.push_back(row);
        }
        Load(Daily_goalDefManagerInstance::instance(), rows);
        // The manager reads the goal table when first asked.
        DailyManager::instance();
    }
    // Returns the manager's own record, so a change made through it shows in the next check. A
    // missing play throws and fails the test with a message instead of going on with a null
    // pointer.
    DailyInfoData& Play(int id) {
        if (DailyInfoData* play = DailyManager::instance().Find(id))
            return *play;
        throw std::runtime_error("no play");
    }
    // The record points to its table row as const. The cast edits that row in place, so the
    // manager sees the lower level without loading the table again.
    void Open(int id) { const_cast<Daily_goalDef*>(Play(id).m_def)->m_condition = "10,0"; }
    static AllPlayActivity::PlayAct Act(eAllPlayActivityType type) {
        AllPlayActivity::PlayAct act;
        act.mType = type;
        return act;
    }
    static AllPlayActivity::PlayActInfo Row(std::int32_t id, bool dot) {
        AllPlayActivity::PlayActInfo row;
        row.Id = id;
        row.ShowRedDot = dot;
        return row;
    }
};

// The button combines the server's list of plays with the checks on the daily and strength plays.
// Each source is tried on its own, so the list is emptied before the plays are opened.
TEST_F(AllPlayTest, DailyActivitiesButton_Rules) {
    ZRedDotAllPlayActivityReminder node([](bool) {});
    EXPECT_FALSE(node.CheckDotState());

    DailyManager::instance().PlayActInfoList = {Row(10, true)};
    EXPECT_FALSE(node.CheckDotState()) << "play 10 never lights";
    // Row 12 lights the button even with the ignored row 10 ahead of it, so the search must go on
    // past an entry that does not count.
    DailyManager::instance().PlayActInfoList = {Row(10, true), Row(12, true)};
    EXPECT_TRUE(node.CheckDotState());
    DailyManager::instance().PlayActInfoList.clear();

    // Play 16 lights only while open; a row without time means the 30088 marker: always open.
    Open(16);
    EXPECT_TRUE(node.CheckDailyPlay());
    // The time field is a text id, and the text behind it holds the hours of the play.
    const_cast<Daily_goalDef*>(Play(16).m_def)->m_time = 4242;
    Text(4242, "03:00-04:00");
    // Twelve hours in milliseconds puts the clock at 12:00, outside 03:00-04:00 and inside
    // 11:00-13:00.
    WinMain::set_ServerTime(std::int64_t{12} * 3600 * 1000);
    EXPECT_FALSE(node.CheckDailyPlay());
    // The text is replaced under the same id, so the hours have to be read afresh at each check.
    Text(4242, "11:00-13:00");
    EXPECT_TRUE(node.CheckDailyPlay());
    Play(16).m_doneCount = 1;
    EXPECT_FALSE(node.CheckDailyPlay());

    Open(11);
    EXPECT_TRUE(node.CheckStrengthPlay());
    Open(10);
    // With play 11 used up, play 10 is the open one that remains, and it must not light the dot.
    Play(11).m_doneCount = 1;
    EXPECT_FALSE(node.CheckStrengthPlay()) << "play 10 takes no part";
}

TEST_F(AllPlayTest, LivenessRewards_TakenBitNeverLights_EqualNeedLights) {
    Liveness_awardDef taken;
    taken.m_id = 33;  // bit 1
    taken.m_liveness = 10;
    Liveness_awardDef open;
    open.m_id = 2;
    open.m_liveness = 50;
    Load(Liveness_awardDefManagerInstance::instance(), std::vector<Liveness_awardDef>{taken, open});
    // Built afresh from the box table.
    DailyManager::instance().Destroy();
    // The mask marks bit 1 as taken, which is the box with id 33; the box with id 2 is still to be
    // had.
    DailyManager::instance().m_livenessAward = 1 << 1;
    // At 49 the taken box's need of 10 is met but no longer counts, and the open box needs 50, so
    // nothing lights. One point more meets the need exactly.
    DailyManager::instance().m_livenessNow = 49;
    ZRedDotAllPlayActivityReminder node([](bool) {});
    EXPECT_FALSE(node.CheckActiveSliderReminder());
    DailyManager::instance().m_livenessNow = 50;
    EXPECT_TRUE(node.CheckActiveSliderReminder());
}

// Here the first handler of a type is kept and a later one for the same type is dropped, the
// reverse of the reward activity tabs.
TEST_F(AllPlayTest, Tabs_OneRecordPerType_ChildStateForcedWithoutCheck) {
    auto node = std::make_shared<ZRedDotAllPlayActivityReminder>([](bool) {});
    mgr().InitRedDot(node);
    std::vector<std::pair<eAllPlayActivityType, bool>> first, second;
    node->AddBtnRedDot(Act(eAllPlayActivityType::DailyPlay),
                       [&](eAllPlayActivityType t, bool b) { first.emplace_back(t, b); });
    node->AddBtnRedDot(Act(eAllPlayActivityType::DailyPlay),
                       [&](eAllPlayActivityType t, bool b) { second.emplace_back(t, b); });
    node->AddBtnRedDot(Act(eAllPlayActivityType::SingleCopyPlay),
                       [&](eAllPlayActivityType t, bool b) { second.emplace_back(t, b); });
    // No daily play is within the player's reach, so the node's own check would give false. The
    // state passed in reaches the tab as it is.
    mgr().UpdateRedDot(ZRedDotEnum::AllPlayActivity, ZRedDotEnum::DailyPlay, true);
    using P = std::pair<eAllPlayActivityType, bool>;
    EXPECT_EQ(first, (std::vector<P>{{eAllPlayActivityType::DailyPlay, false},
                                     {eAllPlayActivityType::DailyPlay, true}}));
    // The empty list covers two cases: the duplicate daily handler was never called, and neither
    // was the one for the other type, which this update does not concern.
    EXPECT_TRUE(second.empty());
    node->OnDestroy();
    // After OnDestroy an update reaches no handler, so the count stays at the two calls seen
    // before.
    node->UpdateChildShow();
    EXPECT_EQ(first.size(), 2u);
}

}  // namespace
