/*
 * Works out the next castle war from the activity row and the server's open or merge time, then
 * publishes a countdown text. SetData must run first: it sets StartTime and EndTime and starts the
 * repeating task that calls UpdateTime. State compares the clock with those two times, and the
 * texts follow from it. A schedule reckoned before the server's clock was known is reckoned again
 * by ServerClockHeard.
 */
#include "pvp/NewShaBaKeTime.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "core/Hooks.h"
#include "core/ServerClock.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/NetworkHooks.h"
#include "ui/framework/UIEventManager.h"

namespace {

// The same text id as the manager's open notice. UpdateTime sends this text with Judge_Close_Hint
// once the war is over, so the two constants must stay equal.
constexpr int kOpenNotice = 303000008;
constexpr int kFinished = 100501004, kRunning = 100501003;
constexpr int kApplying = 303000006, kRunningPhase = 1011032;
constexpr int kDayUnit = 70128, kHourUnit = 1011176, kMinuteUnit = 1011525;
constexpr int kDays = 303000007, kHours = 100501000, kMinutes = 100501001, kSeconds = 100501025;
// The first war comes three days (and 25.92 ms, as the schedule always had it) after the opening.
constexpr std::int64_t kFirstWarDelayMs = 259200025;

std::vector<std::int32_t> Numbers(std::string_view text) {
    std::vector<std::int32_t> out;
    std::string part;
    const auto flush = [&] {
        std::int32_t v = 0;
        if (!TableHelper::TryParseInt32(part, v))
            throw std::invalid_argument("new castle war schedule: \"" + part + "\" is not a whole number");
        out.push_back(v);
        part.clear();
    };
    // Both separators count the same: "20,0;21,30" gives 20, 0, 21, 30.
    for (char c : text) {
        if (c == ',' || c == ';')
            flush();
        else
            part += c;
    }
    // Empty text gives an empty list. After a first number the last part is parsed even when
    // empty, so a trailing separator is not ignored.
    if (!part.empty() || !out.empty())
        flush();
    return out;
}

DateTime At(const DateTime& day, int hour, int minute) {
    return DateTime::FromParts(day.Year(), day.Month(), day.Day(), hour, minute);
}

}  // namespace

void NewShaBaKeTime::SetData(std::string_view days, std::string_view times) {
    const std::vector<std::int32_t> weekdays = Numbers(days);
    const std::vector<std::int32_t> hours = Numbers(times);
    if (hours.size() < 4)
        throw std::invalid_argument("new castle war schedule: fewer than four hours and minutes");
    const DateTime now = GameHelpers::DTServerTime();
    const ActivityManager& activities = ActivityManager::instance();
    // A merge time of 1 or more replaces the opening time as the base.
    const std::int32_t base =
        activities.mergeServerTime >= 1 ? activities.mergeServerTime : activities.openServerTime;
    const DateTime open = GameHelpers::GetDateTime(base).AddMilliseconds(kFirstWarDelayMs);
    DateTime day = open;
    // Until the first war's end has passed, that war is the next one and the weekdays are not
    // used.
    if (now > At(open, hours[2], hours[3])) {
        if (weekdays.empty())
            throw std::invalid_argument("new castle war schedule: no weekday");
        day = GameHelpers::GetWeekDay(now, weekdays[0]).Date();
        // The second weekday takes over as soon as the first one's war ends. With weekdays 3;6 and
        // an end of 21:00, Wednesday 20:59 keeps Wednesday and 21:00 moves to Saturday. The second
        // day's own end is not tested, so after it the state stays Finished until SetData runs
        // again.
        if (weekdays.size() >= 2 && now >= At(day, hours[2], hours[3]))
            day = GameHelpers::GetWeekDay(now, weekdays[1]).Date();
    }
    // Both times fall on the same day, so the row's end must be later than its start for the war
    // ever to be Running.
    StartTime = At(day, hours[0], hours[1]);
    EndTime = At(day, hours[2], hours[3]);
    s_days = days;
    s_times = times;
    s_byServerClock = ServerClock::Known();
    TimeTaskManager& timers = TimeTaskManager::instance();
    // The old task goes first, so a new schedule does not leave two countdowns publishing.
    if (timetask)
        timers.RemoveTask(timetask);
    timetask = timers.AddTask([](const std::any&) { UpdateTime(); }, 0, 1, {});
}

void NewShaBaKeTime::ServerClockHeard() {
    // The entry's activity list comes before the first heartbeat's answer: a server clock in
    // another week than the device's would leave the war on the device's week.
    if (s_byServerClock || s_times.empty() || !ServerClock::Known())
        return;
    // SetData assigns s_days and s_times, so it is given views of copies, not of the strings it
    // writes.
    const std::string days = s_days, times = s_times;
    SetData(days, times);
}

NewShaBaKeState NewShaBaKeTime::State() {
    const DateTime now = GameHelpers::DTServerTime();
    // The start belongs to Running and the end to Finished: for 20:00 to 21:00, 20:00 sharp is
    // running and 21:00 sharp is over.
    if (now < StartTime)
        return NewShaBaKeState::Prepared;
    return now < EndTime ? NewShaBaKeState::Running : NewShaBaKeState::Finished;
}

void NewShaBaKeTime::UpdateTime(const std::string&) {
    // Before the first schedule there is nothing to count: the last text is published again.
    if (!timetask) {
        UIEM::instance().OnEvent(UIEventEnum::NewShaBakeTime, m_timeText);
        return;
    }
    switch (State()) {
        case NewShaBaKeState::Finished:
            UIEM::instance().OnEvent(UIEventEnum::Judge_Close_Hint, GameHelpers::Language(kOpenNotice));
            m_timeText = GameHelpers::Language(kFinished);
            break;
        case NewShaBaKeState::Running:
            m_timeText = GameHelpers::Language(kRunning);
            break;
        default: {
            // The timer keeps running with days left, so the text and the phase follow the clock.
            const std::int64_t left =
                (StartTime.milliseconds() - GameHelpers::DTServerTime().milliseconds()) / 1000;
            // Whole units, rounded down: 90000 seconds show as 1 day, 7199 as 1 hour and 59 as 59
            // seconds.
            if (left >= 86400)
                m_timeText = Format(GameHelpers::Language(kDays), left / 86400);
            else if (left >= 3600)
                m_timeText = Format(GameHelpers::Language(kHours), left / 3600);
            else if (left >= 60)
                m_timeText = Format(GameHelpers::Language(kMinutes), left / 60);
            else
                m_timeText = Format(GameHelpers::Language(kSeconds), left);
            break;
        }
    }
    UIEM::instance().OnEvent(UIEventEnum::NewShaBakeTime, m_timeText);
}

std::string NewShaBaKeTime::ActivityTime() {
    const auto hm = [](const DateTime& t) {
        // Pads to two digits, so 9:05 becomes 09:05.
        const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        return two(t.Hour()) + ":" + two(t.Minute());
    };
    return hm(StartTime) + "-" + hm(EndTime);
}

std::string NewShaBaKeTime::GetTime() {
    // Kept as a fraction, unlike the countdown: 129600 seconds give 1.5 days and 30 seconds give
    // 0.5 minutes.
    const double left =
        static_cast<double>(StartTime.milliseconds() - GameHelpers::DTServerTime().milliseconds()) / 1000.0;
    const auto with = [](double value, int unit) {
        std::ostringstream out;
        out << value << GameHelpers::Language(unit);
        return out.str();
    };
    if (left >= 86400)
        return with(left / 86400, kDayUnit);
    if (left >= 3600)
        return with(left / 3600, kHourUnit);
    if (left > 0)
        return with(left / 60, kMinuteUnit);
    return {};
}

std::string NewShaBaKeTime::gg() {
    switch (State()) {
        case NewShaBaKeState::Applying:
            return GameHelpers::Language(kApplying);
        case NewShaBaKeState::Running:
            return GameHelpers::Language(kRunningPhase);
        case NewShaBaKeState::Finished:
            return GameHelpers::Language(kFinished);
        default:
            return {};
    }
}

// Once a schedule has been reckoned by the server's clock, further calls from this hook return at
// once.
ORRIN_REGISTER {
    NetworkHooks::ServerTimeHeard().Add([] { NewShaBaKeTime::ServerClockHeard(); });
}
