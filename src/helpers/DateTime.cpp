/*
 * Converts between one signed millisecond count and calendar fields. The getters work from the
 * count each time: date parts from whole days, time parts from the remainder within the day. Parse
 * validates text before FromParts builds the count, and ToString reads back through the getters,
 * dropping milliseconds.
 */
#include "helpers/DateTime.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr std::int64_t kDayMs = 86400000;

// Rounds down where plain division rounds toward zero. For -1 ms that gives day -1, 1969-12-31,
// instead of day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

year_month_day Ymd(std::int64_t ms) {
    return year_month_day{sys_days{days{FloorDiv(ms, kDayMs)}}};
}

// Pairs with FloorDiv: -1 ms becomes 86399999, so the time reads 23:59:59.999 on the day before
// the epoch.
std::int64_t MsOfDay(std::int64_t ms) {
    const std::int64_t r = ms % kDayMs;
    return r < 0 ? r + kDayMs : r;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const sys_days d =
        year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // The time parts are simply added, so hour 24 lands on the next day's midnight. Range checks
    // are left to the caller, as Parse does.
    return DateTime(static_cast<std::int64_t>(d.time_since_epoch().count()) * kDayMs +
                    ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond);
}

DateTime DateTime::MinValue() {
    return FromParts(1, 1, 1);
}

int DateTime::Year() const {
    return static_cast<int>(Ymd(m_ms).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(m_ms).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(m_ms).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MsOfDay(m_ms) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>(MsOfDay(m_ms) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MsOfDay(m_ms) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MsOfDay(m_ms) % 1000);
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{days{FloorDiv(m_ms, kDayMs)}}}.c_encoding());
}
DateTime DateTime::Date() const {
    // The first day of the range has no midnight within it: it keeps the smallest value.
    return DateTime(SaturatingSub(m_ms, MsOfDay(m_ms)));
}

std::string DateTime::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string s(text);
    int a = 0, b = 0, c = 0, h = 0, mi = 0, se = 0;
    char sep1 = 0, sep2 = 0;
    int consumed = 0;
    // %n does not add to the returned count, hence 8 for nine outputs. Comparing consumed with the
    // full size rejects trailing text.
    if (std::sscanf(s.c_str(), "%d%c%d%c%d %d:%d:%d%n", &a, &sep1, &b, &sep2, &c, &h, &mi, &se, &consumed) !=
            8 ||
        consumed != static_cast<int>(s.size()) || sep1 != sep2)
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    // With slashes, a first number up to 12 is taken as the month: 03/04/2024 is 4 March, while
    // 2024/3/4 starts with the year. Dashes always put the year first.
    if (sep1 == '/' && a <= 12) {
        month = a, day = b, year = c;
    } else if (sep1 == '/' || sep1 == '-') {
        year = a, month = b, day = c;
    } else {
        return std::nullopt;
    }
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects days the month lacks, such as 30 February, which FromParts would not report.
    if (!ymd.ok() || year < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
        return std::nullopt;
    return FromParts(year, month, day, h, mi, se);
}
