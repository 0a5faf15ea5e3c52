/*
 * Checks the time helpers against clocks and zones that the tests set themselves: countdowns, day
 * counts, durations, date arithmetic, and the timer that fires on the whole hour. Server time, the
 * pinned zone and the singletons are shared state, so each test sets its moment before it asks.
 * Many cases sit one second or half a second on either side of a boundary, because that is where
 * truncating, rounding up and midnight rules differ. The timer tests move time by stepping a world
 * and updating the task manager by hand.
 */
#include "HelpersTestSupport.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "activity/hub/ActivityManager.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "helpers/GameDatetime.h"
#include "helpers/GameHelpers.h"
#include "helpers/SystemTimeSpan.h"
#include "helpers/WholePointTime.h"
#include "platform/TestWorld.h"
#include "world/player/PlayerData.h"

namespace {

// A fixture with short duration texts and a fixed moment to count from.
class TimeTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // The unit letters in these formats show in a result which format was used and which
        // number went where.
        Text(730006, "{0}h{1}m{2}s");
        Text(730005, "{0}d{1}h{2}m{3}s");
        Text(100501004, "over");
        Text(1011176, "h");
        Text(1011525, "m");
        Text(1011377, "s");
        Text(80037, "{0}min");
        Text(80038, "{0}hour");
        Text(80039, "{0}day");
    }
    static constexpr std::int64_t kNow = 1700000000;  // 2023-11-14 22:13:20 UTC, 06:13:20 at +8
};

TEST_F(TimeTest, CountdownTexts) {
    SetServerSeconds(kNow);
    // The end itself already counts as over, not as zero seconds left.
    EXPECT_EQ(GameHelpers::countdown(kNow), "over");
    EXPECT_EQ(GameHelpers::countdown(kNow - 5), "over");
    // One second below a day still uses the hour format; a full day switches to the one with days.
    EXPECT_EQ(GameHelpers::countdown(kNow + 86399), "23h59m59s");
    EXPECT_EQ(GameHelpers::countdown(kNow + 86400), "1d0h0m0s");
}

TEST_F(TimeTest, OpenDaysAreWholePeriodsAndGateSystems) {
    ActivityManager& a = ActivityManager::instance();
    // Opened one second less than a day ago, so no whole day has passed yet.
    a.openServerTime = static_cast<std::int32_t>(kNow - 86399);
    SetServerSeconds(kNow);
    EXPECT_EQ(GameHelpers::GetServerOpenDays(), 0);
    // The second number is the day from which a system is open, with the opening day as day 1. At
    // 0 whole days "0,1" passes and "0,2" does not; one second later it does.
    EXPECT_TRUE(GameHelpers::CheckSystemisOpen("0,1"));
    EXPECT_FALSE(GameHelpers::CheckSystemisOpen("0,2"));
    SetServerSeconds(kNow + 1);
    EXPECT_EQ(GameHelpers::GetServerOpenDays(), 1);
    EXPECT_TRUE(GameHelpers::CheckSystemisOpen("0,2"));
    // Before the first merge, whatever the days.
    EXPECT_FALSE(GameHelpers::CheckSystemisOpen("1,3"));
    // A condition starting with 1 counts from the merge: it needs a merge to have happened, and
    // then three days since it satisfy "1,3".
    a.MergerServerTimes = 1;
    a.mergeServerTime = static_cast<std::int32_t>(kNow - 3 * 86400);
    EXPECT_TRUE(GameHelpers::CheckSystemisOpen("1,3"));
    // A condition that is no number, or lacks its second part, throws instead of reading as
    // closed.
    EXPECT_THROW(GameHelpers::CheckSystemisOpen("x,3"), std::invalid_argument);
    EXPECT_THROW(GameHelpers::CheckSystemisOpen("0"), std::invalid_argument);
}

TEST_F(TimeTest, DayCountdownsEndAtLocalMidnight) {
    // Half a second before the moment: the millisecond clock then truncates to whole seconds left.
    const auto halfBefore = [](std::int64_t s) { WinMain::set_ServerTime(s * 1000 - 500); };
    // Opened at 06:13:20 local; day 1 ends at the next local midnight, 17:46:40 later.
    ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow);
    halfBefore(kNow);
    // From 06:13:20 to midnight is 17 h 46 min 40 s.
    EXPECT_EQ(GameHelpers::GetCountDownByDayServer(1, true), "17h46m40s");
    // Day 2 ends one midnight later, and the 3600 seconds come on top: 17:46:40 plus a day plus an
    // hour gives 1d18h46m40s.
    EXPECT_EQ(GameHelpers::GetCountDownByAllSecondsServer(2, 3600, false), "1d18h46m40s");
    // Half a second before midnight there are zero whole seconds left, yet the countdown still
    // runs; the next step, half a second after it, is over.
    halfBefore(kNow + 17 * 3600 + 46 * 60 + 40);
    EXPECT_EQ(GameHelpers::GetCountDownByDayServer(1, true), "0h0m0s");
    halfBefore(kNow + 17 * 3600 + 46 * 60 + 41);
    EXPECT_EQ(GameHelpers::GetCountDownByDayServer(1, true), "over");
    // A merge moves the base day unless only the open counts.
    ActivityManager::instance().mergeServerTime = static_cast<std::int32_t>(kNow + 86400);
    // True counts from the opening alone. False takes the merge day as day 1, and as that day has
    // just begun, nearly all of it is left.
    EXPECT_EQ(GameHelpers::GetCountDownByDayServer(1, true), "over");
    EXPECT_EQ(GameHelpers::GetCountDownByDayServer(1, false), "23h59m59s");
}

TEST_F(TimeTest, DatesFollowTheDeviceZone) {
    // The epoch is midnight UTC, so it reads 08:00 at +8, and 19:00 on the day before at -5.
    EXPECT_EQ(GameHelpers::GetDateTime(0).Hour(), 8);
    TimeUtility::PinTimeZone(-5 * 3600);
    EXPECT_EQ(GameHelpers::GetDateTime(0).Hour(), 19);
    // Makes the helper while the zone is -5. The epoch it keeps from this moment explains the 19
    // o'clock further down, after the zone has been pinned to 0.
    GameHelpers::instance();
    EXPECT_EQ(GameHelpers::GetDateTime(0).Day(), 31);
    // Going to a local date and back must use the same offset, or 12345 would not return.
    EXPECT_EQ(GameHelpers::ConvertDateTimeInt(GameHelpers::GetDateTime(12345)), 12345);
    // The helper keeps the epoch it was made with.
    TimeUtility::PinTimeZone(0);
    SetServerSeconds(0);
    EXPECT_EQ(GameHelpers::DTServerTime().Hour(), 19);
    // The week starts at day 0, Sunday: from Wednesday the 23rd it goes back to the 20th and keeps
    // the time of day.
    const DateTime wednesday = DateTime::FromParts(2026, 12, 23, 10, 30);
    EXPECT_EQ(GameHelpers::GetWeekDay(wednesday, 0), DateTime::FromParts(2026, 12, 20, 10, 30));
}

// The device zone's offset is kept for the second it was asked for: asked again on either side of
// a change of summer time, each second keeps its own.
TEST_F(TimeTest, DeviceZoneOffsetChangesAtTheSecondOfASummerTimeChange) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv returned. After that `old`
    // is just tested for null.
    const std::string saved = old ? old : "";
    // A rule, not a zone file, so that no time zone data need be installed.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the new TZ.
    tzset();
    // Takes away the pinned zone, so that offsets come from the device's own rule.
    TimeUtility::PinTimeZone(std::nullopt);
    constexpr std::int64_t kSummer = 1774746000;  // 2026-03-29 01:00 UTC
    // Each second is asked twice in a row, then both again in a second round, so an offset kept
    // for one second and given out for the other would be caught in either direction.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TimeUtility::LocalOffsetSeconds(kSummer - 1), 3600) << round;
        EXPECT_EQ(TimeUtility::LocalOffsetSeconds(kSummer - 1), 3600) << round;
        EXPECT_EQ(TimeUtility::LocalOffsetSeconds(kSummer), 7200) << round;
        EXPECT_EQ(TimeUtility::LocalOffsetSeconds(kSummer), 7200) << round;
    }
    // A moment before 1970, in winter, when the offset is one hour.
    EXPECT_EQ(TimeUtility::LocalOffsetSeconds(-86400), 3600);
    // TZ belongs to the whole process, so it is put back for later tests, and unset if it was
    // unset before. The EXPECT checks above do not leave the test, so a failed one does not
    // prevent this.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimeTest, DurationTexts) {
    struct Case {
        std::string got, want;
    };
    // ShowTimeDes leaves out leading units that are zero: 45 is "45s", but 60 is "1m0s". The flag
    // of ShowNormalTimeDes fills 65 up to "00:01:05". TimeShow gives at least one minute, even for
    // 0. The three flags of TimeToString choose hours, minutes and seconds, and with none chosen
    // the text is empty. The Chinese form leaves out a zero part in the middle, as the minutes of
    // 3605.
    const Case cases[] = {
        {GameHelpers::ShowTimeDes(3725), "1h2m5s"},
        {GameHelpers::ShowTimeDes(45), "45s"},
        {GameHelpers::ShowTimeDes(125), "2m5s"},
        // A minute and more says its minutes, not only the seconds within the minute.
        {GameHelpers::ShowTimeDes(60), "1m0s"},
        {GameHelpers::ShowTimeDes(90), "1m30s"},
        {GameHelpers::ShowTimeDes(119), "1m59s"},
        {GameHelpers::ShowNormalTimeDes(90, false), "1:30"},
        {GameHelpers::ShowNormalTimeDes(59, false), "59s"},
        {GameHelpers::ShowNormalTimeDes(65, true), "00:01:05"},
        {GameHelpers::ShowNormalTimeDes(5, false), "5s"},
        {GameHelpers::ShowNormalTimeDes(3725, false), "1:2:5"},
        {GameHelpers::TimeShow(30), "1m"},
        {GameHelpers::TimeShow(0), "1m"},
        {GameHelpers::TimeShow(119), "1m"},
        {GameHelpers::DurationTimeShow(7260), "2h1m"},
        {TimeUtility::TimeToStr(3600), "1:0"},
        {TimeUtility::TimeToStr(59), "59"},
        {TimeUtility::TimeToStr(86400 + 300), "1:5:0"},
        {TimeUtility::TimeToString(3725.5f, true, true, true, ":"), "01:02:05"},
        {TimeUtility::TimeToString(65, false, true, true, "-"), "01-05"},
        {TimeUtility::TimeToString(65, false, false, false, "-"), ""},
        {TimeUtility::TimeToChineseString(3605), "01[d71212]时[-]05[d71212]秒[-]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(TimeTest, ExpireTimeRoundsUp) {
    SetServerSeconds(kNow);
    // The remaining time is rounded up in the unit it is shown in: 61 seconds are 2 minutes, 3601
    // are 2 hours, and 90000, which is 25 hours, are 2 days. A time already past is held at 0
    // minutes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "1min"},     {59, "1min"},    {61, "2min"}, {3600, "1hour"},
        {3601, "2hour"}, {90000, "2day"}, {0, "0min"},  {-100, "0min"},
    };
    for (const auto& [left, want] : cases)
        EXPECT_EQ(GameHelpers::ExpireTime(kNow + left), want) << left;
}

TEST_F(TimeTest, DatesAndTheServerClockStopAtTheEndsOfTheirRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // The two ends of the 64-bit millisecond range, where a plain addition would overflow.
    const DateTime top = DateTime::FromMilliseconds(kMax);
    const DateTime bottom = DateTime::FromMilliseconds(kMin);
    EXPECT_EQ(top.AddMilliseconds(1).milliseconds(), kMax);
    // The number of days overflows as soon as it is turned into milliseconds, before anything is
    // added, so that step has to be held at the limit too.
    EXPECT_EQ(top.AddDays(kMax).milliseconds(), kMax);
    EXPECT_EQ(bottom.AddSeconds(-1).milliseconds(), kMin);
    EXPECT_EQ(bottom.AddDays(kMin).milliseconds(), kMin);
    // Moving back from the end is exact; the limit applies just to results outside the range.
    EXPECT_EQ(top.AddDays(-1).milliseconds(), kMax - 86400000);
    // The first day of the range has no midnight within it.
    EXPECT_EQ(bottom.Date().milliseconds(), kMin);
    // One millisecond before the epoch belongs to the day before. Division that rounds toward zero
    // would put it on 1 January 1970.
    EXPECT_EQ(DateTime::FromMilliseconds(-1).Date(), DateTime::FromParts(1969, 12, 31));
    EXPECT_EQ(DateTime::FromMilliseconds(-1).Hour(), 23);
    // A server's time outside the calendar is held at its nearer end.
    ServerClock::Set(kMax);
    // The upper bound leaves room past the last day of 9999, so the test does not fix the exact
    // millisecond at which the clock is held.
    EXPECT_GE(ServerClock::Now(), DateTime::FromParts(9999, 12, 31).milliseconds());
    EXPECT_LT(ServerClock::Now(), DateTime::FromParts(10000, 1, 2).milliseconds());
    ServerClock::Set(kMin);
    EXPECT_EQ(DateTime::FromMilliseconds(ServerClock::Now()).Year(), 1);
    // Takes back the extreme time, since the clock is shared by the whole process.
    ServerClock::Reset();
}

TEST_F(TimeTest, UnitsAndDeviceTimestamps) {
    // 3725.25 is exact as a float, so the fraction can be checked to the millisecond.
    const TimeUtility::Units u = TimeUtility::TimeToUnits(3725.25f);
    EXPECT_EQ(u.hours, 1);
    EXPECT_EQ(u.minutes, 2);
    EXPECT_EQ(u.seconds, 5);
    // The three fields below the second each give the whole fraction in their own unit. They are
    // not parts to be added up.
    EXPECT_EQ(u.deciSeconds, 2);
    EXPECT_EQ(u.centiSeconds, 25);
    EXPECT_EQ(u.milliSeconds, 250);
    // Going back, the fraction is taken from the tenths, so 3725.25 returns as 3725.2.
    EXPECT_FLOAT_EQ(TimeUtility::UnitsToSeconds(u), 3725.2f);
    EXPECT_EQ(TimeUtility::nowToTimestamp(), kNow);
    // 06:13:20 local: the next whole hour is 07:00.
    EXPECT_EQ(TimeUtility::nextWholeTimestamp(), kNow + 46 * 60 + 40);
    // Seconds since local midnight, not since the epoch.
    EXPECT_FLOAT_EQ(TimeUtility::SystemTimeToSeconds(), 6 * 3600 + 13 * 60 + 20);
}

TEST_F(TimeTest, TimeSpanAgainstTheDeviceClock) {
    Text(900347, "{0}:{1}");
    // Ends 25 hours and 2 minutes from now.
    const SystemTimeSpan span(static_cast<std::int32_t>(kNow + 25 * 3600 + 120));
    // Counted in ticks of 100 nanoseconds, ten million to the second; the 64-bit factor keeps the
    // product from overflowing an int.
    EXPECT_EQ(span.GetKick(), (25 * 3600 + 120) * std::int64_t{10000000});
    EXPECT_DOUBLE_EQ(span.GetTimeMinutes(), 25 * 60 + 2);
    EXPECT_EQ(span.GetTimeString(), "1:2");
}

TEST_F(TimeTest, RoleLoginTimeRoundTripsAndOrders) {
    GameDatetime a;
    a.updateLogintime(DateTime::FromParts(2026, 12, 26, 9, 5, 7));
    // GetTime gives JSON text that the constructor can read back, and the login time must survive
    // the trip.
    const GameDatetime b(nlohmann::json::parse(a.GetTime()));
    EXPECT_EQ(b.m_roleLoginTime, a.m_roleLoginTime);
    // An object without a login time sorts before one that has it.
    EXPECT_TRUE(GameDatetime() < b);
    // Written as try and catch, because the message is checked as well as the type of the
    // exception.
    try {
        GameDatetime(nlohmann::json::parse(R"({"m_roleLoginTime":"hunter5"})"));
        ADD_FAILURE() << "a text that is no date was read";
    } catch (const std::invalid_argument& e) {
        // Named, never quoted: a damaged record may hold anything.
        EXPECT_STREQ(e.what(), "role login time is not a date");
    }
}

TEST_F(TimeTest, WholePointTimeArmsForTheNextHourOfTheServerZone) {
    WholePointTime& w = WholePointTime::instance();
    int calls = 0;
    w.Add([&] { ++calls; });
    // 23:30 of a day at zone 0 (no global row): half an hour to midnight.
    w.Start(86400 * 3 + 23 * 3600 + 30 * 60);
    EXPECT_DOUBLE_EQ(w.armedInterval(), 1800);
    // Start empties the list, so the action added before it is lost. Actions have to be added
    // after Start, as the next test does.
    EXPECT_TRUE(w.m_list.empty());
    w.Stop();
    EXPECT_FALSE(w.m_enbled);
    EXPECT_EQ(w.m_timer, nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeTest, WholePointTimeFiresEveryHour_RearmingAndStoppingFromItsOwnActions) {
    Engine::TestWorld world;
    // Takes seconds, despite its name. Each turn moves the world on by one second and then lets
    // the task manager run the timers that are due.
    auto hours = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            world.Step(1, 1.0f);
            TimeTaskManager::instance().Update();
        }
    };
    WholePointTime& w = WholePointTime::instance();
    w.Start(23 * 3600 + 59 * 60);  // a minute to the hour
    int calls = 0;
    w.Add([&] { ++calls; });
    // One second more than the minute left, so the timer has surely come due.
    hours(61);
    EXPECT_EQ(calls, 1);
    // The first wait was the rest of the hour; after firing, the clock sets itself to a full one.
    EXPECT_DOUBLE_EQ(w.armedInterval(), 3600);
    hours(3600);
    EXPECT_EQ(calls, 2);
    // Stopped and forgotten from inside the timer's own call, the clock stays usable to its end.
    bool enabledAfterStop = true;
    // The last line reads `w` after Destroy, so the object must stay alive until the running call
    // has returned.
    w.Add([&w, &enabledAfterStop] {
        w.Stop();
        w.Destroy();
        enabledAfterStop = w.m_enbled;
    });
    hours(3600);
    // The counting action still ran in the hour in which the other one stopped the clock.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(enabledAfterStop);
    // Asked through HasInstance, as `w` must not be used once the object has been given up.
    EXPECT_FALSE(WholePointTime::HasInstance());
    // One more hour shows that no timer was left behind.
    hours(3600);
    EXPECT_EQ(calls, 3);
}

}  // namespace

namespace {

// Uses HelpersTest as it is and sets its two texts in the test.
class RoleDaysTest : public HelpersTest {};

TEST_F(RoleDaysTest, CalendarDaysTurnAtMidnightWholeDaysAfterADay) {
    Text(730006, "{0}h{1}m{2}s");
    Text(100501004, "over");
    // Made at 06:13:20 local (+8).
    GameGlobalData::instance().playerData().m_info.m_createTime = 1700000000;
    // From 06:13:20 to the first midnight after the role was made.
    const std::int64_t toMidnight = 17 * 3600 + 46 * 60 + 40;
    WinMain::set_ServerTime((std::int64_t{1700000000} + toMidnight) * 1000 - 500);
    // The day of creation is day 1 by the calendar, and half a second before midnight it still is.
    EXPECT_EQ(GameHelpers::LoginDayCountIgorenHour(), 1);
    EXPECT_EQ(GameHelpers::GetCountDownByDay(1), "0h0m0s");
    WinMain::set_ServerTime((std::int64_t{1700000000} + toMidnight) * 1000 + 500);
    // Half a second after midnight the calendar count is 2, although not yet 18 hours have passed.
    // LoginDayCount counts periods of 24 hours from the creation and stays at 1.
    EXPECT_EQ(GameHelpers::LoginDayCountIgorenHour(), 2);
    EXPECT_EQ(GameHelpers::LoginDayCount(), 1);
    EXPECT_EQ(GameHelpers::GetCountDownByDay(1), "over");
    // A full 24 hours after the creation, and half a second more, the second count moves on as
    // well.
    WinMain::set_ServerTime((std::int64_t{1700000000} + 86400) * 1000 + 500);
    EXPECT_EQ(GameHelpers::LoginDayCount(), 2);
}

}  // namespace
