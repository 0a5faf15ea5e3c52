#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/DateTime.h"

// Class-wide time helpers: the device clock, the device's time zone and duration texts. The
// device clock and the zone go through NowUtcMilliseconds and LocalOffsetSeconds only, so tests
// can pin both.
class TimeUtility {
public:
    struct Units {
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        std::int32_t seconds = 0;
        std::int32_t deciSeconds = 0;
        std::int32_t centiSeconds = 0;
        std::int32_t milliSeconds = 0;
    };

    // The device clock: milliseconds since 1970-01-01 in universal time.
    static std::int64_t NowUtcMilliseconds();
    // Seconds east of universal time of the device's zone at that moment.
    static std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds);
    // Tests: a fixed device clock and a fixed zone; nullopt goes back to the real ones.
    static void PinClock(std::optional<std::int64_t> utcMilliseconds);
    static void PinTimeZone(std::optional<std::int64_t> offsetSeconds);

    // The device's local date of a universal moment, and back.
    static DateTime UtcToLocal(std::int64_t utcMilliseconds);
    static std::int64_t LocalToUtcMilliseconds(const DateTime& local);
    // 1970-01-01 00:00 UTC as a local date.
    static DateTime LocalEpoch();
    static DateTime Now();

    // Whole seconds since 1970-01-01 in universal time.
    static std::int64_t ToTimestamp(const DateTime& local);
    static std::int64_t nowToTimestamp();
    // The next whole hour of the device clock.
    static std::int64_t nextWholeTimestamp();

    static Units TimeToUnits(float seconds);
    static float UnitsToSeconds(const Units& units);
    static std::string TimeToString(float timeInSeconds, bool showHours, bool showMinutes, bool showSeconds,
                                    std::string_view delimiter);
    static std::string TimeToStr(std::int64_t timeInSeconds);
    static std::string TimeToChineseString(std::int64_t timeInSeconds);
    static Units SystemTimeToUnits(const DateTime& systemTime);
    static Units SystemTimeToUnits();
    static float SystemTimeToSeconds(const DateTime& systemTime);
    static float SystemTimeToSeconds();
};
