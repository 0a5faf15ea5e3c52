#include <gtest/gtest.h>

#include <string>

#include "DailyActivityServer.h"

// A namespace of its own: the test shares a batched unit with the other server tests.
namespace daily_rounds {
namespace {

using DevServer::DailyActivityServer;

// The guild battlefield's round keeps one end for every entry until it passes: the table's window
// (21:00 to 21:30) long, from a minute before the first entry. Once it has passed the battle is over,
// and the next entry opens a new round.
TEST(DailyRoundsTest, ARoundKeepsItsEnd_ItsLengthIsTheTablesWindow_ThenANewOneOpens) {
    DailyActivityServer& daily = DailyActivityServer::Instance();
    std::string error;
    ASSERT_TRUE(daily.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    constexpr int kBattle = 2401;
    constexpr std::int32_t kNow = 2'100'000'000;  // past any round a test of real time opened
    const auto first = daily.RoundOf(kBattle, kNow);
    EXPECT_EQ(first.start, kNow - 60);
    EXPECT_EQ(first.end - first.start, 30 * 60);
    EXPECT_FALSE(daily.Over(DailyActivityServer::kGuildBattle, kNow + 600));
    const auto later = daily.RoundOf(kBattle, kNow + 600);
    EXPECT_EQ(later.end, first.end) << "a later entry is told the same end";
    EXPECT_TRUE(daily.Over(DailyActivityServer::kGuildBattle, first.end));
    const auto next = daily.RoundOf(kBattle, first.end + 5);
    EXPECT_EQ(next.start, first.end + 5 - 60);
    EXPECT_FALSE(daily.Over(DailyActivityServer::kGuildBattle, first.end + 5));
}

}  // namespace
}  // namespace daily_rounds
