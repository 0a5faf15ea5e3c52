// The player's values the helper object answers directly, and the role's day counts.
#include <algorithm>

#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"

namespace {

std::int32_t PlayerInt(PlayerValue value) {
    return static_cast<std::int32_t>(HelperHooks::Player()(value));
}

// Local midnight of the creation day.
DateTime CreationMidnight() {
    const DateTime created = GameHelpers::CreateTime();
    // Taking off the time of day leaves the date: for 14:30:05 that is 50400 + 1800 + 5 = 52205
    // seconds.
    return created.AddSeconds(-(created.Hour() * 3600 + created.Minute() * 60 + created.Second()));
}

}  // namespace

std::int32_t GameHelpers::level() {
    return PlayerInt(PlayerValue::Level);
}
std::int32_t GameHelpers::ZSLevel() {
    return PlayerInt(PlayerValue::ZSLevel);
}
std::int32_t GameHelpers::VIPLevel() {
    return PlayerInt(PlayerValue::VIPLevel);
}
std::int32_t GameHelpers::Sex() {
    return PlayerInt(PlayerValue::Sex);
}

// The stacks are summed in 64 bits and the total is capped at INT32_MAX, so a huge amount cannot
// wrap to a negative number.
std::int32_t GameHelpers::GetPileNumber(std::int32_t itemId) {
    std::int64_t total = 0;
    for (const auto& stack : HelperHooks::BagStacks()(itemId))
        total += HelperHooks::FactsOf()(*stack).number;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::string GameHelpers::TransmigrationLevel() const {
    return GetTransmigrationLevel(level(), true);
}

DateTime GameHelpers::CreateTime() {
    // The low 32 bits as a signed count, as the day counts have always read it.
    const auto low =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(HelperHooks::Player()(PlayerValue::CreateTime)));
    return GetDateTime(low);
}

// Measured from the exact creation moment, so the count moves on at that time of day.
std::int32_t GameHelpers::LoginDayCount() {
    return static_cast<std::int32_t>(WholeDays(DTServerTime().milliseconds() - CreateTime().milliseconds()) +
                                     1);
}

// Measured from midnight of the creation day, so the count moves on at midnight whatever hour the
// role was made.
std::int32_t GameHelpers::LoginDayCountIgorenHour() {
    return static_cast<std::int32_t>(
        WholeDays(DTServerTime().milliseconds() - CreationMidnight().milliseconds()) + 1);
}

// The deadline is needDay days after the creation day's midnight: a role made at 15:00 with a
// needDay of 3 runs out as the third day after begins. Only a passed deadline gives the fixed
// text; exactly 0 left still gives a countdown. Part seconds are dropped, 1999 ms counting as 1.
std::string GameHelpers::GetCountDownByDay(int needDay) {
    const std::int64_t leftMs =
        CreationMidnight().AddDays(needDay).milliseconds() - DTServerTime().milliseconds();
    if (leftMs < 0)
        return Language(100501004);
    return CountdownText(leftMs / 1000);
}
