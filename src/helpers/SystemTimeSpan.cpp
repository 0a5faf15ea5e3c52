#include "helpers/SystemTimeSpan.h"

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"

std::string SystemTimeSpan::s_str;

SystemTimeSpan::SystemTimeSpan(std::int32_t time) : m_dt(TimeUtility::LocalEpoch().AddSeconds(time)) {}

std::int64_t SystemTimeSpan::GetKick() const {
    return (TimeUtility::LocalToUtcMilliseconds(m_dt) - TimeUtility::NowUtcMilliseconds()) * 10000;
}

void SystemTimeSpan::LoadText() {
    if (s_str.empty())
        s_str = GameHelpers::Language(900347);
}

double SystemTimeSpan::GetTimeMinutes() const {
    LoadText();
    return static_cast<double>(GetKick()) / 600000000.0;
}

std::string SystemTimeSpan::GetTimeString() const {
    LoadText();
    const std::int64_t ms = GetTime(GetKick());
    return Format(s_str, ms / 3600000 % 24, ms / 60000 % 60);
}
