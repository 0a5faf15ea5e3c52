#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyActivityServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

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

// Within ten minutes of one of its table's windows an activity's round is that window, announced
// ahead (the entry's push names it after the rounds already running, so the main view's notice
// counts down to it); further off the round opens on demand, as before.
TEST(DailyRoundsTest, AWindowDueWithinTheLeadInIsAnnouncedAhead_LastInTheEntrysPush) {
    DailyActivityServer& daily = DailyActivityServer::Instance();
    std::string error;
    ASSERT_TRUE(daily.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    // Days past any round another test opened; the sample's rows run every day of the week.
    constexpr std::int32_t kDay = 2'100'038'400, kNextDay = kDay + 86'400;
    const auto at = [](std::int32_t day, int h, int m, int s = 0) { return day + (h * 60 + m) * 60 + s; };
    struct Case {
        int activity;
        std::int32_t now, start, end;
    };
    const Case cases[] = {
        {1001, at(kDay, 11, 55), at(kDay, 12, 0), at(kDay, 12, 10)},               // the siege, 12:00-12:10
        {2601, at(kDay, 19, 50), at(kDay, 20, 0), at(kDay, 20, 30)},               // just ten minutes ahead
        {2201, at(kDay, 19, 49, 59), at(kDay, 19, 48, 59), at(kDay, 20, 18, 59)},  // on demand
        {801, at(kNextDay, 12, 5), at(kNextDay, 12, 4), at(kNextDay, 12, 34)},     // running: on demand
    };
    for (const Case& c : cases) {
        const auto round = daily.RoundOf(c.activity, c.now);
        EXPECT_EQ(round.start - c.now, c.start - c.now) << c.activity;
        EXPECT_EQ(round.end - c.now, c.end - c.now) << c.activity;
    }
    const auto siege = daily.RoundOf(1001, at(kDay, 12, 10, 5));
    EXPECT_EQ(siege.start, at(kDay, 12, 9, 5)) << "past its window the siege runs on demand again";

    // An entry at 11:55 of a new day: the siege and the feast (12:00) come last.
    std::vector<std::pair<int, std::int32_t>> pushed;
    const auto send = [&](int id, const google::protobuf::Message& m) {
        if (id != static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_active_info))
            return;
        for (const auto& e : static_cast<const ProtoNetWorkMessage::gs2c_active_info&>(m).ids())
            pushed.emplace_back(e.id(), e.start_time());
    };
    const std::int32_t entry = at(kNextDay + 86'400, 11, 55);
    daily.PushAfterEntry(7'300'002, static_cast<std::int64_t>(entry) * 1000 - DailyActivityServer::ClockMs(0),
                         send);
    ASSERT_GE(pushed.size(), 3u);
    const std::int32_t noon = at(kNextDay + 86'400, 12, 0);
    EXPECT_EQ(pushed[pushed.size() - 2], std::make_pair(801, noon));
    EXPECT_EQ(pushed.back(), std::make_pair(1001, noon));
    for (std::size_t i = 0; i + 2 < pushed.size(); ++i)
        EXPECT_LE(pushed[i].second, entry) << pushed[i].first;
}

// A role on the feast's map earns every 3 s what the feast's panel counts on (at level 1: 999
// experience, 9 coin), times the multiplier once one is bought, and is told the totals; off the
// map the steps stop, and back on it they start a step later.
TEST(DailyRoundsTest, TheFeastPaysEachStepAtItsMultiplier_AndStopsOffItsMap) {
    DailyActivityServer& daily = DailyActivityServer::Instance();
    std::string error;
    ASSERT_TRUE(daily.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    constexpr std::int64_t kRole = 7'300'001, kMs = 1'000'000;
    std::vector<std::pair<std::int64_t, std::int64_t>> paid;
    std::vector<int> totals;
    const auto pay = [&](std::int64_t exp, std::int64_t coin) { paid.emplace_back(exp, coin); };
    const auto send = [&](int id, const google::protobuf::Message& m) {
        if (id != static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_variant_data_set))
            return;
        for (const auto& v : static_cast<const ProtoNetWorkMessage::gs2c_variant_data_set&>(m).variant_list())
            if (v.index() == 27)
                totals.push_back(v.value());
    };
    daily.FeastStep(kRole, true, 1, kMs, pay, send);  // arrived: the first step is 3 s on
    daily.FeastStep(kRole, true, 1, kMs + 2999, pay, send);
    daily.FeastStep(kRole, true, 1, kMs + 3000, pay, send);
    ProtoNetWorkMessage::c2gs_buy_map_exp buy;
    buy.set_times(2);
    daily.Handle(kRole, static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_map_exp),
                 buy.SerializeAsString(), kMs, [](int, const google::protobuf::Message&) {});
    daily.FeastStep(kRole, true, 1, kMs + 6000, pay, send);
    daily.FeastStep(kRole, false, 1, kMs + 9000, pay, send);
    daily.FeastStep(kRole, true, 1, kMs + 12000, pay, send);
    daily.FeastStep(kRole, true, 1, kMs + 14000, pay, send);
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{999, 9}, {1998, 18}};
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(totals, (std::vector<int>{999, 2997}));
}

// What a play pushes: the goals' new counts (goal, done) and the liveness each variant push carries.
struct Pushed {
    std::vector<std::pair<int, int>> goals;
    std::vector<int> liveness;
    DailyActivityServer::Send Send() {
        return [this](int id, const google::protobuf::Message& m) {
            using ProtoNetWorkMessage::GameCode;
            if (id == static_cast<int>(GameCode::cmd_gs2c_daily_goal_info_update)) {
                const auto& info = static_cast<const ProtoNetWorkMessage::gs2c_daily_goal_info_update&>(m);
                goals.emplace_back(info.goal_info().goal_id(), info.goal_info().done_goal_cnt());
            } else if (id == static_cast<int>(GameCode::cmd_gs2c_variant_data_set)) {
                const auto& set = static_cast<const ProtoNetWorkMessage::gs2c_variant_data_set&>(m);
                for (const auto& v : set.variant_list())
                    if (v.index() == 68)
                        liveness.push_back(v.value());
            }
        };
    }
};

// Each play counts one completion of its goal, worth the goal's points, up to the goal's daily most;
// past it nothing is pushed. A copy won counts the copy goal and the goal of its kind (the guard's
// copy the guard goal); an escort counts the double escort's goal only in its hour.
TEST(DailyRoundsTest, APlayCountsItsGoal_HeldToItsMost_CopiesAndEscortsByKind) {
    DailyActivityServer& daily = DailyActivityServer::Instance();
    std::string error;
    ASSERT_TRUE(daily.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    using Play = DailyActivityServer::Play;
    constexpr std::int64_t kRole = 7'001, kOther = 7'002;
    Pushed pushed;
    // The tower's goal is done at one floor a day.
    daily.Played(kRole, Play::Tower, pushed.Send());
    daily.Played(kRole, Play::Tower, pushed.Send());
    EXPECT_EQ(pushed.goals, (std::vector<std::pair<int, int>>{{33, 1}}));
    EXPECT_EQ(pushed.liveness, (std::vector<int>{10}));
    EXPECT_EQ(daily.Liveness(kOther), 0) << "another role earned nothing";

    // Copies: 5402 the experience copy, 5401 a material copy of its map, 5101 a personal boss.
    pushed = {};
    daily.CopyWon(kRole, 5402, 2, 2014, pushed.Send());
    daily.CopyWon(kRole, 5401, 2, 2014, pushed.Send());
    daily.CopyWon(kRole, 5101, 20, 2004, pushed.Send());
    daily.CopyWon(kRole, 5201, 2, 2008, pushed.Send());
    EXPECT_EQ(pushed.goals,
              (std::vector<std::pair<int, int>>{{2, 1}, {10, 1}, {2, 2}, {9, 1}, {2, 3}, {11, 1}}))
        << "the copy goal's three a day, then nothing more of it";
    EXPECT_EQ(daily.Liveness(kRole), 70);
    // The guard NPC's copy counts the guard goal beside the copy goal.
    pushed = {};
    constexpr std::int64_t kGuard = 7'003;
    daily.CopyWon(kGuard, DailyActivityServer::kGuardCopy, 2, 2022, pushed.Send());
    EXPECT_EQ(pushed.goals, (std::vector<std::pair<int, int>>{{2, 1}, {7, 1}}));
    EXPECT_EQ(daily.Liveness(kGuard), 20);

    // 12:00 and 20:30 of a day on the server's clock.
    pushed = {};
    constexpr std::int64_t kDay = 1'797'811'200'000;
    DailyActivityServer::SetClockMs(kDay + 12 * 3'600'000, 0);
    daily.Escorted(kOther, 0, pushed.Send());
    DailyActivityServer::SetClockMs(kDay + 20 * 3'600'000 + 1'800'000, 0);
    daily.Escorted(kOther, 0, pushed.Send());
    DailyActivityServer::SetClockMs(0, 0);
    EXPECT_EQ(pushed.goals, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {16, 1}}));
    EXPECT_EQ(daily.Liveness(kOther), 30);
}

}  // namespace
}  // namespace daily_rounds
