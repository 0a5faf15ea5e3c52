#include <gtest/gtest.h>

#include <vector>

#include "net/AnswerWatch.h"
#include "platform/Time.h"
#include "protocol/GameCode.h"

namespace answer_watch {
namespace {

using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// A tapped request waits for the answer the server's manifest names, for the wait mask's time:
// the answer ends the wait, its absence ends it in the player's message, once; a request the
// manifest names no answer for (a one-way report) is never waited for.
TEST(AnswerWatchTest, ARequestWithoutItsAnswer_EndsInOneMessageAtTheWaitsEnd) {
    std::vector<int> told;
    AnswerWatch::NoAnswer().Set([&](int request) { told.push_back(request); });
    AnswerWatch::Clear();
    const int list = Id(GameCode::cmd_c2gs_get_league_list);
    const int nearby = Id(GameCode::cmd_c2gs_team_player_list_nearby);
    ASSERT_EQ(AnswerWatch::AnswerOf(list), Id(GameCode::cmd_gs2c_get_league_list));
    EXPECT_EQ(AnswerWatch::AnswerOf(Id(GameCode::cmd_c2gs_player_move)), 0) << "a report waits for nothing";

    AnswerWatch::Watch(list, 100);
    AnswerWatch::Watch(nearby, 100);
    AnswerWatch::Watch(list, 101);  // a second tap, answered too
    AnswerWatch::Watch(Id(GameCode::cmd_c2gs_player_move), 100);
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_get_league_list));
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_get_league_list));
    AnswerWatch::TickAt(100 + AnswerWatch::kWaitSeconds - 0.1);
    EXPECT_TRUE(told.empty());
    AnswerWatch::TickAt(100 + AnswerWatch::kWaitSeconds);
    EXPECT_EQ(told, std::vector<int>{nearby});
    AnswerWatch::TickAt(200);
    EXPECT_EQ(told.size(), 1u);

    // A dropped connection forgets what was waited for: its own hint tells the player.
    AnswerWatch::Watch(nearby, 300);
    AnswerWatch::Clear();
    AnswerWatch::TickAt(400);
    EXPECT_EQ(told.size(), 1u);
    AnswerWatch::NoAnswer().Set(nullptr);
}

// However a request was sent (a window asking as it opens, an answer that asks on, outside any
// tap), it waits for its answer the same way and ends in the same message.
TEST(AnswerWatchTest, ARequestSentOutsideATap_IsWatchedTheSame) {
    std::vector<int> told;
    AnswerWatch::NoAnswer().Set([&](int request) { told.push_back(request); });
    AnswerWatch::Clear();
    const int board = Id(GameCode::cmd_c2gs_rank_open);
    ASSERT_EQ(AnswerWatch::AnswerOf(board), Id(GameCode::cmd_gs2c_rank_open));
    const double now = Engine::Time::realTimeAsDouble();
    AnswerWatch::Sent(board);
    AnswerWatch::TickAt(now + AnswerWatch::kWaitSeconds - 0.1);
    EXPECT_TRUE(told.empty());
    AnswerWatch::TickAt(now + AnswerWatch::kWaitSeconds);
    EXPECT_EQ(told, std::vector<int>{board});
    // Answered in time, it is not told.
    AnswerWatch::Sent(board);
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_rank_open));
    AnswerWatch::TickAt(now + 2 * AnswerWatch::kWaitSeconds);
    EXPECT_EQ(told.size(), 1u);
    AnswerWatch::NoAnswer().Set(nullptr);
}

// Two requests waiting on the same answer (a second tap before the first answer) wait for one
// answer each: the first answer ends the older wait, and the other, never answered, still ends in
// the player's message.
TEST(AnswerWatchTest, OneAnswer_EndsOneOfTwoWaitsForIt_TheOldest) {
    std::vector<int> told;
    AnswerWatch::NoAnswer().Set([&](int request) { told.push_back(request); });
    AnswerWatch::Clear();
    const int list = Id(GameCode::cmd_c2gs_get_league_list), rank = Id(GameCode::cmd_c2gs_rank_open);
    AnswerWatch::Watch(list, 100);
    AnswerWatch::Watch(rank, 100.5);
    AnswerWatch::Watch(list, 101);
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_get_league_list));
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_rank_open));
    AnswerWatch::TickAt(100 + AnswerWatch::kWaitSeconds);
    EXPECT_TRUE(told.empty()) << "the older tap's wait was the one answered";
    AnswerWatch::TickAt(101 + AnswerWatch::kWaitSeconds);
    EXPECT_EQ(told, std::vector<int>{list}) << "the second tap, never answered";
    // Both answered: neither is told.
    AnswerWatch::Watch(list, 200);
    AnswerWatch::Watch(list, 200);
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_get_league_list));
    AnswerWatch::Heard(Id(GameCode::cmd_gs2c_get_league_list));
    AnswerWatch::TickAt(300);
    EXPECT_EQ(told.size(), 1u);
    AnswerWatch::NoAnswer().Set(nullptr);
}

}  // namespace
}  // namespace answer_watch
