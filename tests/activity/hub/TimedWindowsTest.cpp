/*
 * Pins the server clock to chosen moments and checks how activity windows open, count down and
 * close, without waiting for real time. Tests usually set the clock with At, load rows built by
 * Daily, then call an update step by hand and compare the UI events or the current task. The clock
 * is set before the rows are loaded because windows are built for the server's current day. Times
 * are milliseconds after a known Monday, so weekday filters have a fixed answer.
 */
#include "ActivityHubTestSupport.h"
#include "activity/hub/DailyActivityTypes.h"

namespace {

// 2027-01-04 was a Monday; milliseconds of the server clock in zone 0.
constexpr std::int64_t kMonday = 1'799'020'800'000;
constexpr std::int64_t kMinute = 60'000;

class TimedWindowsTest : public ActivityHubTest {
protected:
    static void At(std::int64_t ms) { WinMain::PinServerTime(ms); }
    // Each group in times is start hour, start minute, end hour, end minute, and ';' parts the
    // groups: "10,0,10,30;20,0,20,30" gives two windows. Days count from 1 for Monday, so the
    // default covers the whole week.
    static ActivityDef Daily(std::int32_t id, std::string times, std::string days = "1;2;3;4;5;6;7",
                             std::int32_t detailType = 8) {
        ActivityDef row = Row(id, detailType, {}, 3);
        row.m_times = times;
        row.m_days = days;
        return row;
    }
};

TEST_F(TimedWindowsTest, Windows_DayFilter) {
    At(kMonday + 12 * 60 * kMinute);
    const auto tasks = ReadTimingTasks(9, "20,0,20,30", "1;3;5", GameHelpers::DTServerTime());
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].m_StartTime.Hour(), 20);
    EXPECT_EQ(tasks[0].m_EndTime.Minute(), 30);
    auto task = std::make_shared<TimingTask>(tasks[0]);
    AM().SetCurTimingTask(task);
    EXPECT_EQ(AM().CurTimingTask, task) << "Monday";
    // One day later it is Tuesday, day 2, which "1;3;5" leaves out, so handing over the same task
    // clears the current one.
    At(kMonday + 86'400'000 + 12 * 60 * kMinute);
    AM().SetCurTimingTask(task);
    EXPECT_EQ(AM().CurTimingTask, nullptr) << "Tuesday";
    // A group with three numbers and one that is no number both yield no task, rather than a
    // half-filled window.
    EXPECT_TRUE(ReadTimingTasks(9, "20,0,20;x", "1", GameHelpers::DTServerTime()).empty());
}

TEST_F(TimedWindowsTest, ActivityWatch_AnnouncesTenMinutesAhead_ThenClears) {
    At(kMonday + (19 * 60 + 40) * kMinute);
    Activities({Daily(9, "20,0,20,30", "1;3;5")});
    AM().SetOpenServerTime(1);
    ActivityDataBase* activity = AM().GetActivity(9);
    ASSERT_TRUE(activity);
    AM().m_LastTimingTask.reset();
    activity->StartTimeCountTask();
    // Count hands back a reference to a live counter, so zeroing it in the loop makes each row
    // check its own events.
    int& willOpen = Count<bool>(UIEventEnum::ActivityTimingTaskWillOpen);
    int& label = Count<>(UIEventEnum::ActivityTimingTaskWillOpenLabel);
    // Minutes run from midnight: 19 * 60 + 50 is ten minutes before the 20:00 start. The rows
    // share one activity, so they have to stay in clock order.
    struct Step {
        int minute;
        int willOpen;
        int label;
    } steps[] = {
        {19 * 60 + 49, 0, 0}, {19 * 60 + 50, 1, 0}, {19 * 60 + 55, 0, 1}, {20 * 60, 0, 1},
        {20 * 60 + 10, 0, 0}, {20 * 60 + 30, 1, 0}, {20 * 60 + 31, 0, 0},
    };
    for (const Step& s : steps) {
        At(kMonday + s.minute * kMinute);
        willOpen = 0;
        label = 0;
        activity->Updatetime();
        EXPECT_EQ(willOpen, s.willOpen) << s.minute;
        EXPECT_EQ(label, s.label) << s.minute;
    }
}

TEST_F(TimedWindowsTest, ManagerStep_FiresEverySecondOfTheLeadIn) {
    At(kMonday + (19 * 60 + 52) * kMinute);
    Activities({Daily(8, "10,0,10,30;20,0,20,30"), Daily(47, "20,0,21,0", "1", 47)});
    AM().SetOpenServerTime(1);
    EXPECT_EQ(AM().ListTimingTask.size(), 2u) << "two windows of row 8, never type 47";
    int& label = Count<>(UIEventEnum::ActivityTimingTaskWillOpenLabel);
    for (int second = 0; second < 5; ++second) {
        const int before = label;
        At(kMonday + (19 * 60 + 52) * kMinute + second * 1000);
        AM().UpdateTime();
        EXPECT_GE(label - before, 1) << second;
    }
    ASSERT_TRUE(AM().CurTimingTask);
    EXPECT_EQ(AM().CurTimingTask->m_StartTime.Hour(), 20);
    At(kMonday + (20 * 60 + 5) * kMinute);
    AM().UpdateTime();
    // Read after the first update inside the window, so an event raised on entering it is not held
    // against the silent one.
    const int running = label;
    AM().UpdateTime();
    EXPECT_EQ(label, running) << "silent while it runs";
    // 21:00 is past both windows of row 8: the first update clears the task with one label event,
    // the next adds none.
    At(kMonday + (21 * 60) * kMinute);
    AM().UpdateTime();
    EXPECT_EQ(label, running + 1);
    EXPECT_EQ(AM().CurTimingTask, nullptr);
    AM().UpdateTime();
    EXPECT_EQ(label, running + 1);
}

TEST_F(TimedWindowsTest, ManagerStep_FollowsTheServerDay) {
    // Built on Monday; on Tuesday evening the window is Tuesday's, not Monday's.
    At(kMonday + 12 * 60 * kMinute);
    Activities({Daily(8, "20,0,20,30")});
    AM().SetOpenServerTime(1);
    At(kMonday + 86'400'000 + (20 * 60 + 10) * kMinute);
    AM().UpdateTime();
    ASSERT_TRUE(AM().CurTimingTask);
    EXPECT_EQ(AM().CurTimingTask->m_StartTime.Day(), GameHelpers::DTServerTime().Day());
}

TEST_F(TimedWindowsTest, Notice_CountsDownInMinutesAndSeconds) {
    // The second slot is padded to two digits: 125 seconds ahead gives 2 minutes and 5 seconds,
    // "2:05".
    Text(900238, "{0}:{1:00}");
    Text(11101, "open");
    At(kMonday);
    Activities({Daily(8, "20,0,20,30")});
    AM().SetOpenServerTime(1);
    auto* feast = Get<FeastActivityData>(eActivityType::Feast);
    ASSERT_TRUE(feast);
    std::vector<std::string> texts;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::ActivityChangeTime, this, nullptr,
                                           [&texts](const std::string& t) { texts.push_back(t); });
    feast->WillOpen(static_cast<std::int32_t>(kMonday / 1000 + 125),
                    static_cast<std::int32_t>(kMonday / 1000 + 900));
    AM().OnSecondTick();
    // Now 75 seconds past the announced opening: the countdown stays at zero until Open is called.
    At(kMonday + 200'000);
    AM().OnSecondTick();
    feast->Open();
    AM().OnSecondTick();
    EXPECT_EQ(texts, (std::vector<std::string>{"2:05", "0:00", "open"}));
}

}  // namespace
