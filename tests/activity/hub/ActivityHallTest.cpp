/*
 * Tests the activity hall: how time texts are filled, how daily windows become a row's state and
 * sort position, when an activity may be entered, and how long a map transfer waits. Most cases
 * pin the server clock with At, pass an entry through DealWithTime, and then check its countdown,
 * its text and the look that LookOf derives from the clock. The last test runs the layout checker
 * over the hall's layout files.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "ActivityHubTestSupport.h"
#include "activity/hub/AllPlayActivity.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/LobbyActivity.h"
#include "core/GameGlobalData.h"
#include "platform/ui/LayoutChecker.h"
#include "world/scene/MapData.h"

namespace {

// 2027-01-04 00:00 (a Monday) in zone 0.
constexpr std::int64_t kMonday = 1'799'020'800'000;
using Info = LobbyActivity::DailyActInfo;
using State = LobbyActivity::RowState;

class ActivityHallTest : public ActivityHubTest {
protected:
    // The base set-up pins the time zone first. The two texts are the words the entries below use
    // for an all-day activity and for the daily prefix, which is gone from the resulting Time.
    void SetUp() override {
        ActivityHubTest::SetUp();
        Text(30088, "all day");
        Text(300202002, "每日");
    }
    static void At(int hour, int minute) {
        // At(20, 30) is 1230 minutes, so 73,800,000 ms after Monday's midnight. Widening the hour
        // first keeps the sum in 64 bits.
        WinMain::PinServerTime(kMonday + (std::int64_t{hour} * 60 + minute) * 60'000);
    }
    static Info Entry(std::string time, std::int32_t type = -1) {
        Info info;
        info.Time = std::move(time);
        info.Type = type;
        return info;
    }
};

TEST_F(ActivityHallTest, ActivityTimeText_FilledFromTheRowNumbers) {
    Text(5001, "{0}:{1}-{2}:{3}");
    // Numbers go in without zero padding, so minute 5 shows as "9:5". The row with three windows
    // has more than the four numbers the template takes, and the template comes back unfilled.
    struct Case {
        const char* times;
        const char* text;
    } cases[] = {
        {"12,0,12,30", "12:00-12:30"},
        {"9,0,9,30", "9:00-9:30"},
        {"9,5,9,30", "9:5-9:30"},
        {"1,0,2,0;3,0,4,0;5,0,6,0", "{0}:{1}-{2}:{3}"},
    };
    std::int32_t id = 100;
    std::vector<ActivityDef> rows;
    for (const Case& c : cases) {
        ActivityDef row = Row(id++, 10, {}, 3);
        row.m_time = 5001;
        row.m_times = c.times;
        rows.push_back(row);
    }
    Activities(rows);
    AM().SetOpenServerTime(1);
    // Ids restart at 100 so that each case meets the row built from it.
    id = 100;
    for (const Case& c : cases)
        EXPECT_EQ(AM().GetActivity(id++)->activityTime(), c.text) << c.times;
}

TEST_F(ActivityHallTest, DealWithTime_WindowsAndTexts) {
    At(15, 0);
    Info two = LobbyActivity::DealWithTime(Entry("每日12:00-13:00;19:00-20:00"));
    // At 15:00 the first window has passed, so the countdown runs to 19:00, four hours or
    // 14,400,000 ms, and only the coming window is shown.
    EXPECT_EQ(two.mTimingPlayInfo->TempTime, 4 * 3'600'000);
    EXPECT_EQ(two.Time, "19:00-20:00");
    EXPECT_EQ(LobbyActivity::LookOf(two).state, State::NoOpen);

    At(21, 0);
    Info over = LobbyActivity::DealWithTime(Entry("每日12:00-13:00;19:00-20:00"));
    EXPECT_TRUE(over.mTimingPlayInfo->IsTimeOut);
    // Once the last window has passed, all windows are listed again, one on each line.
    EXPECT_EQ(over.Time, "12:00-13:00\n19:00-20:00");
    EXPECT_EQ(LobbyActivity::LookOf(over).state, State::Over);

    At(20, 30);
    Info one = LobbyActivity::DealWithTime(Entry("每日20:00-20:30"));
    EXPECT_TRUE(one.mTimingPlayInfo->IsTimeOut) << "the end minute counts as over here";
    EXPECT_EQ(one.Time, "20:00-20:30");
    EXPECT_EQ(LobbyActivity::LookOf(one).state, State::GoButton) << "the clock rule keeps the end minute";

    Info allDay = LobbyActivity::DealWithTime(Entry("all day"));
    // An all-day entry has nothing to wait for, so its countdown is zero and it can be entered at
    // once.
    EXPECT_EQ(allDay.mTimingPlayInfo->TempTime, 0);
    const LobbyActivity::RowLook look = LobbyActivity::LookOf(allDay);
    EXPECT_EQ(look.state, State::GoButton);
    EXPECT_TRUE(look.setRedDot);
    EXPECT_EQ(look.timeColor, LobbyActivity::GreenColor);
}

TEST_F(ActivityHallTest, LookOf_DaysAndCastleRules) {
    At(12, 0);
    Info kungFu = Entry("10:00-13:00", 22);
    // Noon lies inside 10:00-13:00, so only the Show flag can make this row NoOpen; setting it
    // below turns the same row into GoButton.
    kungFu.Show = false;
    kungFu.ShowRedDot = true;
    const LobbyActivity::RowLook look = LobbyActivity::LookOf(kungFu);
    EXPECT_EQ(look.state, State::NoOpen);
    EXPECT_TRUE(look.hideRedDot) << "not today: no red dot even with a reminder";
    kungFu.Show = true;
    EXPECT_EQ(LobbyActivity::LookOf(kungFu).state, State::GoButton);
    // One minute on either side of noon: a window starting at 12:01 is still to come, one ending
    // at 11:59 is over.
    EXPECT_EQ(LobbyActivity::LookOf(Entry("12:01-13:00")).state, State::NoOpen);
    EXPECT_EQ(LobbyActivity::LookOf(Entry("11:00-11:59")).state, State::Over);
}

TEST_F(ActivityHallTest, Sort_AllDayRunningComingOver) {
    At(15, 0);
    std::vector<Info> rows;
    for (const char* t :
         {"每日20:00-21:00", "每日10:00-11:00", "all day", "每日14:00-16:00", "每日17:00-18:00"})
        rows.push_back(LobbyActivity::DealWithTime(Entry(t)));
    // At 15:00 the order is all day, the running 14:00 window, then the coming ones by start
    // (17:00 before 20:00), and last the one that ended at 11:00.
    std::sort(rows.begin(), rows.end(), LobbyActivity::OrderComparer());
    std::vector<std::string> times;
    for (const Info& r : rows)
        times.push_back(r.Time);
    EXPECT_EQ(times, (std::vector<std::string>{"all day", "14:00-16:00", "17:00-18:00", "20:00-21:00",
                                               "10:00-11:00"}));
}

TEST_F(ActivityHallTest, EntryCheck_181SecondsRule) {
    Activities({Row(22, 22, {}, 3)});
    AM().SetOpenServerTime(1);
    At(12, 0);
    auto* kungFu = Get<KungFuActivityData>(eActivityType::KungFu);
    const std::int64_t now = GameHelpers::serverTime();
    // A closed activity returns the code passed in as the last argument, whatever its end time.
    kungFu->state = eActivityStateType::Close;
    EXPECT_EQ(LobbyActivity::EntryCheck(*kungFu, 46, 30115), 30115);
    kungFu->state = eActivityStateType::Open;
    // The limit is checked from both sides: 180 left is refused, 181 is let through with 0.
    kungFu->m_endTime = now + 180;
    EXPECT_EQ(LobbyActivity::EntryCheck(*kungFu, 46, 30115), 901069);
    kungFu->m_endTime = now - 5;
    EXPECT_EQ(LobbyActivity::EntryCheck(*kungFu, 46, 30115), 901069) << "an ended window";
    kungFu->m_endTime = now + 181;
    EXPECT_EQ(LobbyActivity::EntryCheck(*kungFu, 46, 30115), 0) << "flies to the NPC";
}

TEST_F(ActivityHallTest, Transfer_WaitsOneSecondOnTheSameMapElseThree) {
    GameGlobalData::instance().mapData().m_mapID = 1001;
    EXPECT_FLOAT_EQ(AllPlayActivity::TransferDelay(1001), 1.0f);
    EXPECT_FLOAT_EQ(AllPlayActivity::TransferDelay(1002), 3.0f);
}

TEST_F(ActivityHallTest, Layouts_AreSound) {
    for (const char* name :
         {"UI/UIAllPlayActivity.xml", "UI/UILobbyActivity.xml", "UI/UIFeastRewardChoose.xml"}) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + name);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened reads as empty text, so this stops the test by name instead
        // of checking a layout that is not there.
        ASSERT_FALSE(text.str().empty()) << name;
        for (const auto& problem : Engine::UI::CheckLayout(name, text.str()))
            ADD_FAILURE() << problem.ToString();
    }
}

}  // namespace
