#pragma once

#include <cstdint>
#include <string>

#include "helpers/DateTime.h"

// The time left until a given second since 1970, against the device clock.
class SystemTimeSpan {
public:
    explicit SystemTimeSpan(std::int32_t time);

    // Time left in ticks of 100 ns; negative once passed.
    std::int64_t GetKick() const;
    // A span of ticks, as milliseconds.
    static std::int64_t GetTime(std::int64_t ticks) { return ticks / 10000; }
    double GetTimeMinutes() const;
    // The format text filled with the hours (0 to 23) and minutes of the time left.
    std::string GetTimeString() const;

    static std::string s_str;
    DateTime m_dt;

private:
    static void LoadText();
};
