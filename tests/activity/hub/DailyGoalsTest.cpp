/*
 * Checks the daily goals from table row to screen value: time windows, progress messages, entry
 * conditions and the liveness boxes. Rows are loaded into the table managers first, then
 * DailyManager is asked directly or fed through the real message handlers, whose effect is read
 * back from its goals and from two event counters. Times depend on the pinned server clock, so At
 * has to come before a window is checked.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyBoxes.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/DailyProcessers.h"
#include "config/tables/Activities.h"

namespace {

// 2027-01-04 00:00 (a Monday) in zone 0.
constexpr std::int64_t kMonday = 1'799'020'800'000;

class DailyGoalsTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        Text(30088, "all day");
    }
    // Minutes since midnight are turned into milliseconds and added to the Monday: 10:01 gives 601
    // minutes, or 36,060,000 ms.
    static void At(int hour, int minute) {
        WinMain::PinServerTime(kMonday + (std::int64_t{hour} * 60 + minute) * 60'000);
    }
    // The defaults describe a goal reached by one condition, done once at most, and open to a
    // player of any level, as the condition "0;0" asks for nothing.
    static Daily_goalDef Goal(std::int32_t id, std::int32_t condition = 1, std::int32_t max = 1,
                              std::int32_t liveness = 10) {
        Daily_goalDef row;
        row.m_id = id;
        row.m_is_open = 1;
        row.m_goal_condition = condition;
        row.m_goal_max_cnt = max;
        row.m_liveness = liveness;
        row.m_condition = "0;0";
        return row;
    }
    static Liveness_awardDef Box(std::int32_t id, std::int32_t liveness) {
        Liveness_awardDef row;
        row.m_id = id;
        row.m_liveness = liveness;
        return row;
    }
    template <class Handler, class Fill>
    static void Run(Fill fill) {
        // The message type is taken from the handler's own pointer, so a test names only the
        // handler. The message must exist and be filled before process() reads it.
        Handler handler;
        handler.m_ProtoObj = std::make_shared<typename decltype(handler.m_ProtoObj)::element_type>();
        fill(*handler.m_ProtoObj);
        handler.process();
    }
};

TEST_F(DailyGoalsTest, CheckActivityIsOpen_TimeTexts) {
    // Both ends of a window are exclusive: 10:00-10:30 is open at 10:01 and 10:29 but closed at
    // 10:00 and 10:30. A window that runs past midnight is open on neither side of it. An
    // unreadable part ends the search, so a window before it still counts while one behind it is
    // not reached.
    struct Case {
        const char* text;
        int hour, minute;
        bool open;
    } cases[] = {
        {"10:00-10:30", 10, 0, false},
        {"10:00-10:30", 10, 1, true},
        {"10:00-10:30", 10, 29, true},
        {"10:00-10:30", 10, 30, false},
        {"10:00-10:30;20:00-20:30", 20, 15, true},
        {"all day", 0, 0, true},
        {"all day", 23, 59, true},
        {"23:00-01:00", 23, 30, false},
        {"23:00-01:00", 0, 30, false},
        {"10:00-10:30;xx;20:00-20:30", 20, 15, false},
        {"10:00-10:30;xx;20:00-20:30", 10, 15, true},
        {"12:00-13:00", 12, 30, true},
        {"0:00-1:00", 0, 30, true},
        {"9:30-9:45", 9, 31, true},
    };
    for (const Case& c : cases) {
        At(c.hour, c.minute);
        EXPECT_EQ(DailyManager::CheckActivityIsOpen(c.text), c.open)
            << c.text << " at " << c.hour << ":" << c.minute;
    }
}

TEST_F(DailyGoalsTest, CheckActivityIsOpen_UnreadableWindowIsLogged) {
    Engine::Log::Clear();
    // At 20:15 the first window does not match, so the search goes on to the unreadable part; at
    // 10:15 it would have stopped before it and logged nothing.
    At(20, 15);
    EXPECT_FALSE(DailyManager::CheckActivityIsOpen("10:00-10:30;xx"));
    EXPECT_EQ(Engine::Log::Count("this is error   :", Engine::LogSeverity::Error), 1u);
}

TEST_F(DailyGoalsTest, Messages_KnownGoalsOnly_BothEventsEachTime) {
    // Goal 4 needs two conditions for each completion and allows three completions, six steps in
    // all; goal 5 keeps the defaults.
    Load(Daily_goalDefManagerInstance::instance(), std::vector<Daily_goalDef>{Goal(4, 2, 3), Goal(5)});
    Load(Liveness_awardDefManagerInstance::instance(), std::vector<Liveness_awardDef>{});
    DailyManager& daily = DailyManager::instance();
    EXPECT_EQ(daily.m_maxLiveness, 0) << "an empty box table";
    std::vector<std::int32_t> order;
    for (const auto& [id, goal] : daily.m_dic)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{4, 5}));
    // The references stay bound to the counters, so the totals at the end cover all the messages
    // run below.
    int& list = Count<>(UIEventEnum::Ref_DailyList);
    int& ball = Count<>(UIEventEnum::RefreshBallState);

    Run<NetWorkMessage::Processergs2c_all_daily_goal_info>(
        [](ProtoNetWorkMessage::gs2c_all_daily_goal_info& m) {
            auto* a = m.add_goal_infos();
            a->set_goal_id(4);
            a->set_has_condition_cnt(1);
            a->set_done_goal_cnt(1);
            // Goal 99 has no table row: the message must skip it rather than create an entry for
            // it.
            auto* unknown = m.add_goal_infos();
            unknown->set_goal_id(99);
            unknown->set_done_goal_cnt(7);
        });
    EXPECT_EQ(daily.Find(4)->m_doneCount, 1);
    EXPECT_EQ(daily.Find(4)->m_hasConditionNum, 1);
    EXPECT_EQ(daily.Find(99), nullptr);
    // One completion of two conditions plus one condition of the next gives 1 * 2 + 1 = 3, out of
    // 3 * 2 = 6.
    EXPECT_EQ(AllPlayActivity::ProgressText(*daily.Find(4)), "3/6");
    EXPECT_FALSE(daily.Find(4)->IsDone());

    Run<NetWorkMessage::Processergs2c_daily_goal_info_update>(
        [](ProtoNetWorkMessage::gs2c_daily_goal_info_update& m) { m.mutable_goal_info()->set_goal_id(42); });
    Run<NetWorkMessage::Processergs2c_daily_goal_info_update>(
        [](ProtoNetWorkMessage::gs2c_daily_goal_info_update& m) {
            m.mutable_goal_info()->set_goal_id(4);
            m.mutable_goal_info()->set_done_goal_cnt(3);
        });
    // Three completions reach the row's maximum of three, whatever part of a further condition is
    // counted.
    EXPECT_TRUE(daily.Find(4)->IsDone()) << "done at the maximum";
    EXPECT_EQ(daily.Find(5)->m_doneCount, 0) << "absent goals keep their counts";
    Run<NetWorkMessage::Processergs2c_get_liveness_award>(
        [](ProtoNetWorkMessage::gs2c_get_liveness_award& m) { m.set_ret_code(5); });
    // Four messages ran, and each raised both events once, including the update for the unknown
    // goal 42 and the award reply with the nonzero code 5.
    EXPECT_EQ(list, 4);
    EXPECT_EQ(ball, 4);
}

TEST_F(DailyGoalsTest, CanDo_LevelAndRebirthParts) {
    Daily_goalDef row = Goal(7);
    // The first part is the lowest level and the second the lowest rebirth. Both must be met:
    // level 30 with rebirth 1 fails, 30 with 2 passes, 29 with 2 fails.
    row.m_condition = "30;2";
    Load(Daily_goalDefManagerInstance::instance(), std::vector<Daily_goalDef>{row});
    // One reference serves all three checks: canDo reads the player at the time of the call, so no
    // reload is needed when the level changes.
    const DailyInfoData& goal = *DailyManager::instance().Find(7);
    Player().m_info.m_level = 30;
    Player().m_zsLevel = 1;
    EXPECT_FALSE(goal.canDo());
    Player().m_zsLevel = 2;
    EXPECT_TRUE(goal.canDo());
    Player().m_info.m_level = 29;
    EXPECT_FALSE(goal.canDo());
}

TEST_F(DailyGoalsTest, Boxes_TakenBitModulo32_Positions) {
    // The highest threshold sits in the middle row, so the maximum has to be searched for and not
    // taken from the last box.
    Load(Liveness_awardDefManagerInstance::instance(),
         std::vector<Liveness_awardDef>{Box(1, 20), Box(3, 100), Box(35, 60)});
    DailyManager& daily = DailyManager::instance();
    EXPECT_EQ(daily.m_maxLiveness, 100);
    // The taken boxes are bits of one 32-bit number, indexed by box id. Ids 32 apart share a bit,
    // so box 35 reads as taken together with box 3.
    daily.m_livenessAward = 1 << 3;
    EXPECT_TRUE(daily.IsBoxTaken(3));
    EXPECT_TRUE(daily.IsBoxTaken(35)) << "bit 35 mod 32 = 3";
    EXPECT_FALSE(daily.IsBoxTaken(1));
    // The box stands at its share of the bar's width: 500 * 60 / 100 = 300. With an empty box
    // table the maximum is 0, which must not become a division.
    EXPECT_FLOAT_EQ(UIDailyBoxList::BoxX(500, 60, 100), 300.0f);
    EXPECT_FLOAT_EQ(UIDailyBoxList::BoxX(500, 60, 0), 0.0f) << "no threshold: the bar's start";
}

}  // namespace
