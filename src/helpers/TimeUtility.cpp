#include "helpers/TimeUtility.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "helpers/Format.h"
#include "platform/MovingClock.h"

namespace {

std::optional<std::int64_t> s_pinnedClock;
std::optional<std::int64_t> s_pinnedZone;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::int64_t TimeUtility::NowUtcMilliseconds() {
    if (s_pinnedClock)
        return *s_pinnedClock;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
           Engine::MovingClockRead();
}

std::int64_t TimeUtility::LocalOffsetSeconds(std::int64_t utcSeconds) {
    if (s_pinnedZone)
        return *s_pinnedZone;
    // The clock is read every frame and the zone's rules are the same within a second: one look-up
    // of them (a lock and the zone's transitions) a second, not one a frame. The last answer is
    // kept as one word, the second above kOffsetBits and the offset below, so that any thread may
    // read and write it.
    constexpr int kOffsetBits = 20;
    constexpr std::int64_t kBias = std::int64_t{1} << (kOffsetBits - 1);
    static std::atomic<std::uint64_t> last{0};  // 0: nothing kept
    const bool cacheable = utcSeconds >= 0 && utcSeconds < (std::int64_t{1} << (63 - kOffsetBits));
    if (cacheable) {
        const std::uint64_t kept = last.load(std::memory_order_relaxed);
        if (kept != 0 && static_cast<std::int64_t>(kept >> kOffsetBits) == utcSeconds)
            return static_cast<std::int64_t>(kept & ((std::uint64_t{1} << kOffsetBits) - 1)) - kBias;
    }
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    const std::int64_t offset = local.tm_gmtoff;
    if (cacheable && offset > -kBias && offset < kBias)
        last.store((static_cast<std::uint64_t>(utcSeconds) << kOffsetBits) |
                       static_cast<std::uint64_t>(offset + kBias),
                   std::memory_order_relaxed);
    return offset;
}

void TimeUtility::PinClock(std::optional<std::int64_t> utcMilliseconds) {
    s_pinnedClock = utcMilliseconds;
}

void TimeUtility::PinTimeZone(std::optional<std::int64_t> offsetSeconds) {
    s_pinnedZone = offsetSeconds;
}

DateTime TimeUtility::UtcToLocal(std::int64_t utcMilliseconds) {
    return DateTime::FromMilliseconds(utcMilliseconds +
                                      LocalOffsetSeconds(FloorDiv(utcMilliseconds, 1000)) * 1000);
}

std::int64_t TimeUtility::LocalToUtcMilliseconds(const DateTime& local) {
    // The offset that applies at the universal moment found with the offset of the wall time.
    const std::int64_t guess =
        local.milliseconds() - LocalOffsetSeconds(FloorDiv(local.milliseconds(), 1000)) * 1000;
    return local.milliseconds() - LocalOffsetSeconds(FloorDiv(guess, 1000)) * 1000;
}

DateTime TimeUtility::LocalEpoch() {
    return UtcToLocal(0);
}

DateTime TimeUtility::Now() {
    return UtcToLocal(NowUtcMilliseconds());
}

std::int64_t TimeUtility::ToTimestamp(const DateTime& local) {
    const std::int64_t ms = LocalToUtcMilliseconds(local);
    return ms / 1000;
}

std::int64_t TimeUtility::nowToTimestamp() {
    return ToTimestamp(Now());
}

std::int64_t TimeUtility::nextWholeTimestamp() {
    const DateTime now = Now();
    return ToTimestamp(now.AddSeconds(3600 - now.Second() - 60 * now.Minute()));
}

TimeUtility::Units TimeUtility::TimeToUnits(float seconds) {
    Units u;
    const auto n = static_cast<std::int32_t>(seconds);
    u.hours = n / 3600;
    u.minutes = n % 3600 / 60;
    u.seconds = n % 60;
    const float f = seconds - static_cast<float>(n);
    u.deciSeconds = static_cast<std::int32_t>(f * 10);
    u.centiSeconds = static_cast<std::int32_t>(f * 100);
    u.milliSeconds = static_cast<std::int32_t>(f * 1000);
    return u;
}

float TimeUtility::UnitsToSeconds(const Units& u) {
    return static_cast<float>(u.hours * 3600 + u.minutes * 60 + u.seconds) +
           static_cast<float>(u.deciSeconds) * 0.1f + static_cast<float>(u.centiSeconds / 100) +
           static_cast<float>(u.milliSeconds / 1000);
}

std::string TimeUtility::TimeToString(float timeInSeconds, bool showHours, bool showMinutes, bool showSeconds,
                                      std::string_view delimiter) {
    const Units u = TimeToUnits(timeInSeconds);
    const std::string d(delimiter);
    if (showHours)
        return PaddedText(u.hours, 2) + d + PaddedText(u.minutes, 2) + d + PaddedText(u.seconds, 2);
    if (showMinutes)
        return PaddedText(u.minutes, 2) + d + PaddedText(u.seconds, 2);
    if (showSeconds)
        return PaddedText(u.seconds, 2);
    return {};
}

namespace {

struct Parts {
    std::int64_t days, hours, minutes, seconds;
};

Parts Split(std::int64_t t) {
    return {t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60};
}

}  // namespace

std::string TimeUtility::TimeToStr(std::int64_t t) {
    const Parts p = Split(t);
    std::string s;
    if (p.days > 0)
        s += std::to_string(p.days) + ":";
    if (p.hours > 0)
        s += std::to_string(p.hours) + ":";
    if (p.minutes > 0)
        s += std::to_string(p.minutes) + ":";
    return s + std::to_string(p.seconds);
}

std::string TimeUtility::TimeToChineseString(std::int64_t t) {
    const Parts p = Split(t);
    std::string s;
    if (p.days > 0)
        s += PaddedText(p.days, 2) + "[d71212]天[-]";
    if (p.hours > 0)
        s += PaddedText(p.hours, 2) + "[d71212]时[-]";
    if (p.minutes > 0)
        s += PaddedText(p.minutes, 2) + "[d71212]分[-]";
    return s + PaddedText(p.seconds, 2) + "[d71212]秒[-]";
}

TimeUtility::Units TimeUtility::SystemTimeToUnits(const DateTime& t) {
    Units u;
    u.hours = t.Hour();
    u.minutes = t.Minute();
    u.seconds = t.Second();
    u.deciSeconds = t.Millisecond() / 100;
    u.centiSeconds = t.Millisecond() / 10;
    u.milliSeconds = t.Millisecond();
    return u;
}

TimeUtility::Units TimeUtility::SystemTimeToUnits() {
    return SystemTimeToUnits(Now());
}

float TimeUtility::SystemTimeToSeconds(const DateTime& t) {
    return UnitsToSeconds(SystemTimeToUnits(t));
}

float TimeUtility::SystemTimeToSeconds() {
    return SystemTimeToSeconds(Now());
}
