#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/WrapInt.h"

// A calendar date and time of day as a wall clock shows it, with no zone attached, to the
// millisecond. Local dates of the device are made from second counts by TimeUtility.
class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromMilliseconds(std::int64_t ms) { return DateTime(ms); }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // 0001-01-01 00:00, the smallest date.
    static DateTime MinValue();

    // Milliseconds since 1970-01-01 00:00 of the same wall clock.
    constexpr std::int64_t milliseconds() const { return m_ms; }

    // A sum past either end of the range stops at that end.
    DateTime AddMilliseconds(std::int64_t ms) const { return DateTime(Sum(m_ms, ms, 1)); }
    DateTime AddSeconds(std::int64_t s) const { return DateTime(Sum(m_ms, s, 1000)); }
    DateTime AddDays(std::int64_t d) const { return DateTime(Sum(m_ms, d, 86400000)); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const;

    // "MM/dd/yyyy HH:mm:ss", the form the local save file keeps.
    std::string ToString() const;
    // The form ToString writes; "yyyy-MM-dd HH:mm:ss" and "yyyy/M/d H:mm:ss" are also read.
    static std::optional<DateTime> Parse(std::string_view text);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    constexpr explicit DateTime(std::int64_t ms) : m_ms(ms) {}
    static constexpr std::int64_t Sum(std::int64_t base, std::int64_t count, std::int64_t unit) {
        return SaturatingAdd(base, SaturatingMul(count, unit));
    }
    std::int64_t m_ms = 0;
};

// Whole days of a span of milliseconds, truncated toward zero.
constexpr std::int64_t WholeDays(std::int64_t ms) {
    return ms / 86400000;
}
