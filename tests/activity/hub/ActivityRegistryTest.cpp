/*
 * Tests how activities come into being and change: building one from a table row by its detail
 * type, rebuilding the set when the open server time arrives, and feeding server messages into the
 * result. Messages go through VariantFanOut or ActivityManager, and the tests then read the
 * activities back by id or by type. Object identity matters in several tests, since a pointer held
 * across a rebuild stays good only while its row is unchanged.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityProcessers.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/VariantFanOut.h"
#include "protocol/block_20xxx.pb.h"

namespace {

// Entries keep the order given, which matters because the receiver applies them one after another.
ProtoNetWorkMessage::gs2c_variant_data_set Variants(int type,
                                                    std::initializer_list<std::pair<int, int>> entries) {
    ProtoNetWorkMessage::gs2c_variant_data_set msg;
    msg.set_variant_type(type);
    for (const auto& [index, value] : entries) {
        auto* entry = msg.add_variant_list();
        entry->set_index(index);
        entry->set_value(value);
    }
    return msg;
}

class ActivityRegistryTest : public ActivityHubTest {};

TEST_F(ActivityRegistryTest, Build_UnregisteredAndSyntheticTypesGiveNull_BadRowIsLogged) {
    struct Case {
        int detailType;
        // Types 707 to 710 exist only as activities registered in code, so a table row naming one
        // of them builds nothing, just like a type without a class.
        bool built;
    } cases[] = {{38, false}, {13, false}, {707, false}, {708, false}, {709, false}, {710, false}, {0, false},
                 {63, false}, {2, true},   {22, true},   {62, true},   {25, true},   {26, true}};
    for (const Case& c : cases) {
        const ActivityDef row = Row(1, c.detailType);
        EXPECT_EQ(ActivityDataBase::Build(&row) != nullptr, c.built) << c.detailType;
    }
    EXPECT_EQ(ActivityDataBase::Build(static_cast<const ActivityDef*>(nullptr)), nullptr);

    Engine::Log::Clear();
    // The reward list must be numeric: the "x" makes the build fail, which yields null and a log
    // line naming row 9.
    const ActivityDef bad = Row(9, 15, "101;x");
    EXPECT_EQ(ActivityDataBase::Build(&bad), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("活动配置出错:id==9"));
}

// The daily family's flags as each kind's panels read them: the dream land's panel, and which
// kinds count down and show the amount line.
TEST_F(ActivityRegistryTest, DailyKinds_PanelCountdownAndAmountLine) {
    struct Case {
        int detailType;
        eActivityPanelType panel;  // None: not checked
        bool countdown;
        int tips;  // -1: no amount line to have
    } cases[] = {
        {21, eActivityPanelType::DailyNormal, false, -1}, {10, eActivityPanelType::DailyUsual, true, -1},
        {50, eActivityPanelType::DailyUsual, true, -1},   {23, eActivityPanelType::None, true, 0},
        {24, eActivityPanelType::None, true, 1},          {45, eActivityPanelType::None, true, 1}};
    for (const Case& c : cases) {
        const ActivityDef row = Row(1, c.detailType);
        const auto activity = ActivityDataBase::Build(&row);
        ASSERT_TRUE(activity) << c.detailType;
        if (c.panel != eActivityPanelType::None)
            EXPECT_EQ(activity->panelType(), c.panel) << c.detailType;
        EXPECT_EQ(activity->isHaveCountdown(), c.countdown) << c.detailType;
        if (c.tips >= 0) {
            // Only kinds with an amount line are of this reward class, so the cast is tried for
            // tips 0 (expected false) and 1 (expected true) alone.
            const auto* reward = dynamic_cast<const RewardUsualActivityDataBase*>(activity.get());
            ASSERT_TRUE(reward) << c.detailType;
            EXPECT_EQ(reward->tips(), c.tips == 1) << c.detailType;
        }
    }
}

TEST_F(ActivityRegistryTest, RegisterType_ATakenTypeIsRefusedAndLoggedOnce) {
    Engine::Log::Clear();
    const auto make = [] { return std::make_shared<ActivityDataBase>(); };
    // Type 2 is already held by UpgradeLevelActivityData. Both attempts are refused, yet the
    // complaint appears once, and the first class keeps the type.
    EXPECT_FALSE(ActivityDataBase::RegisterType(2, "Again", make));
    EXPECT_FALSE(ActivityDataBase::RegisterType(2, "AndAgain", make));
    EXPECT_EQ(Engine::Log::Count("activity type 2 is taken"), 1u);
    EXPECT_STREQ(ActivityDataBase::RegisteredClass(2), "UpgradeLevelActivityData");
}

TEST_F(ActivityRegistryTest, Row_FillsTheBaseFields) {
    Text(501, "name");
    // The table writes a line break as "/n"; content and details must turn it into a real one.
    Text(502, "a/nb");
    ActivityDef row = Row(3, 8, {}, 3);
    row.m_name = 501;
    row.m_content = 502;
    row.m_details = 502;
    // This is what makes isShow true below, as the state is still Close and no server message has
    // arrived.
    row.m_alwaysShow = 1;
    row.m_icon = "icon";
    const auto activity = ActivityDataBase::Build(&row);
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->name(), "name");
    EXPECT_EQ(activity->content(), "a\nb");
    EXPECT_EQ(activity->details(), "a\nb");
    EXPECT_TRUE(activity->isShow()) << "always shown though the server did not show it";
    EXPECT_TRUE(activity->icon().empty());
    EXPECT_EQ(activity->state, eActivityStateType::Close);
    EXPECT_EQ(activity->tabType, eActivityTabType::DailyActivity);
}

TEST_F(ActivityRegistryTest, OpenTimeTwice_RebuildsTwice_OwnActivitiesComeBackOnlyWithTheirValues) {
    // Rows 2 and 5 share detail type 2, so they compete for one type slot, while row 12 has a type
    // without a class.
    Activities({Row(2, 2, {}), Row(5, 2, {}), Row(12, 12, {})});
    Engine::Log::Clear();
    const auto dispatch = VariantFanOut::Dispatch;
    // In variant type 2, index 10 carries the open server time, here 1000, and its arrival builds
    // the activities.
    dispatch(Variants(2, {{10, 1000}}));
    ActivityDataBase* first = AM().GetActivity(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(AM().GetActivity(eActivityType::UpgradeLevel), first) << "the first of a type holds the slot";
    EXPECT_TRUE(AM().GetActivity(5)) << "reachable by id";
    // The second row of the type is logged once but still kept under its own id.
    EXPECT_EQ(Engine::Log::Count("type:2"), 1u);
    auto again = std::make_shared<ActivityDataBase>();
    again->m_id = 2;
    EXPECT_FALSE(AM().Register(again)) << "an id is held once";
    EXPECT_FALSE(AM().GetActivity(12)) << "no class for level gifts";
    EXPECT_TRUE(AM().GetActivity(710));

    // These two values bring activities 707 and 708 into being; neither has a table row.
    dispatch(Variants(1, {{54, 3}, {78, 2}}));
    EXPECT_TRUE(AM().GetActivity(707));
    EXPECT_TRUE(AM().GetActivity(708));

    // The same time again runs a second build. Comparing pointers shows that row 2's activity was
    // kept and not made anew.
    dispatch(Variants(2, {{10, 1000}}));
    EXPECT_EQ(AM().GetActivity(2), first) << "an unchanged row keeps its object";
    EXPECT_TRUE(AM().GetActivity(710)) << "present after each build";
    EXPECT_TRUE(AM().GetActivity(707)) << "the manager's own entries stay";
    EXPECT_TRUE(AM().GetActivity(708));
    EXPECT_EQ(AM().openServerTime, 1000);
}

// A repeated open time keeps the object of an unchanged row, so whatever shows it stays sound and
// its watch runs on; the rows of a reloaded table are new, and the old objects end with their timers.
TEST_F(ActivityRegistryTest, Rebuild_KeepsUnchangedRows_EndsThoseOfAReloadedTable) {
    Activities({Row(4, 4, "1")});
    Prizes({Prize(1, 600)});
    PinServer(1'000'000'000'000);
    AM().SetOpenServerTime(1);
    auto* online = Get<OnlineActivityData>(eActivityType::Online);
    ASSERT_TRUE(online);
    // Starts the activity's watch. The second build that follows must leave both the object and
    // this watch alone.
    AM().SetOnlinePrizeState(0);
    AM().SetOpenServerTime(1);
    EXPECT_EQ(Get<OnlineActivityData>(eActivityType::Online), online);
    // 700 is past the prize's condition of 600, so the prize turns to Can as soon as a running
    // watch looks at it.
    AM().SetOnlineTime(700);
    const auto seconds = [this](int n) {
        for (int i = 0; i < n; ++i) {
            // The world's clock has to move before the task manager updates, or no timer would
            // come due.
            world.Step(1, 1.0f);
            TimeTaskManager::instance().Update();
        }
    };
    seconds(3);
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Can}) << "its watch ran on";

    // The content is the same, but loading makes new row objects, so the next build replaces the
    // activity.
    Activities({Row(4, 4, "1")});
    AM().SetOpenServerTime(1);
    // The old pointer must not be used after this build, so the activity is fetched again.
    online = Get<OnlineActivityData>(eActivityType::Online);
    ASSERT_TRUE(online);
    seconds(3);
    // The online time is still past 600, so a leftover timer would show as Can here.
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Not}) << "no timer of the dropped activity runs on";
    AM().SetOnlinePrizeState(0);
    EXPECT_EQ(StatesByIndex(*online), std::vector<S>{S::Can}) << "its own watch, started by the server";
}

TEST_F(ActivityRegistryTest, VariantEntries_OrderDecides) {
    Activities({Row(1, 1, "1;2")});
    Prizes({Prize(1, 1), Prize(2, 2)});
    // The first two cases hold the same entries in opposite order: 22 before 23 leaves the first
    // prize at Yet, 23 before 22 leaves it at Can, and both end with login number 2. The third
    // mixes in other indices.
    struct Case {
        std::vector<std::pair<int, int>> entries;
        std::vector<S> states;
        int loginNum;
    } cases[] = {
        {{{22, 6}, {23, 2}}, {S::Yet, S::Can}, 2},
        {{{23, 2}, {22, 6}}, {S::Can, S::Can}, 2},
        {{{0, 1}, {3, 1}, {200, 1}, {22, 2}}, {S::Can, S::Not}, 1},
    };
    for (const Case& c : cases) {
        AM().SetOpenServerTime(1);
        // Filled by hand because Variants takes an initializer list and the entries here come from
        // a vector.
        ProtoNetWorkMessage::gs2c_variant_data_set msg;
        msg.set_variant_type(1);
        for (const auto& [index, value] : c.entries) {
            auto* e = msg.add_variant_list();
            e->set_index(index);
            e->set_value(value);
        }
        VariantFanOut::Dispatch(msg);
        auto* activity = Get<NewServiceLoginActivityData>(eActivityType::NewServiceLogin);
        ASSERT_TRUE(activity);
        EXPECT_EQ(StatesByIndex(*activity), c.states);
        EXPECT_EQ(activity->loginNum(), c.loginNum);
    }
}

TEST_F(ActivityRegistryTest, OpenAndClosePushes_ReachTheActivity) {
    Activities({Row(15, 15, "1")});
    Prizes({Prize(1, 100)});
    AM().SetOpenServerTime(1);
    // The counter has to listen before the push, or the opening would go unnoticed.
    int& opened = Count<std::int32_t>(UIEventEnum::ActivityRewardOpen);
    ProtoNetWorkMessage::gs2c_active_info push;
    push.set_type(1);
    auto* entry = push.add_ids();
    entry->set_id(15);
    entry->set_start_time(100);
    entry->set_end_time(200);
    // No activity has id 999. The entry must be passed over without disturbing the one before it,
    // so the open event is still counted once.
    push.add_ids()->set_id(999);
    AM().SetActivity(push);
    auto* total = Get<TotalPaycheckActivityData>(eActivityType::TotalPaycheck);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->state, eActivityStateType::Open);
    EXPECT_EQ(total->endTime(), 200);
    EXPECT_EQ(opened, 1);
    // A total of 100 just meets the prize's condition of 100, which switches the reminder on.
    AM().SetTotalPaycheckState(100);
    EXPECT_TRUE(total->reminder);
    // The same message with type 2 closes what type 1 opened; closing also clears the reminder and
    // takes the prize back to Not.
    push.set_type(2);
    AM().SetActivity(push);
    EXPECT_EQ(total->state, eActivityStateType::Close);
    EXPECT_FALSE(total->reminder);
    EXPECT_EQ(StatesByIndex(*total), std::vector<S>{S::Not});
}

TEST_F(ActivityRegistryTest, GetTabActivity_ShownOrOpen_ByOrder) {
    // Row 20 gets in by being open, row 21 by being always shown though closed, and row 22 is
    // neither and stays out. Order 1 comes before order 5, so 21 leads although its id is higher.
    ActivityDef a = Row(20, 15, {}, 2);
    a.m_order = 5;
    ActivityDef b = Row(21, 16, {}, 2);
    b.m_order = 1;
    b.m_alwaysShow = 1;
    ActivityDef c = Row(22, 14, {}, 2);
    Activities({a, b, c});
    AM().SetOpenServerTime(1);
    AM().GetActivity(20)->state = eActivityStateType::Open;
    const auto list = AM().GetTabActivity(eActivityTabType::LimitTimeActivity);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_id, 21);
    EXPECT_EQ(list[1]->m_id, 20);
}

}  // namespace
