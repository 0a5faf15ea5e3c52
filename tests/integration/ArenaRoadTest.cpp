#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "protocol/MessageId.h"
#include "protocol/block_30xxx.pb.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kEnterMap = 25007;
constexpr int kStart = static_cast<int>(P::GameCode::cmd_c2gs_start_arena);
constexpr int kStarted = static_cast<int>(P::GameCode::cmd_gs2c_start_arena);
constexpr int kEnd = static_cast<int>(P::GameCode::cmd_gs2c_end_arena);
constexpr int kBegin = static_cast<int>(P::GameCode::cmd_gs2c_begin_start_arena);
constexpr int kChallenge = static_cast<int>(P::GameCode::cmd_c2gs_begin_start_arena);
constexpr int kLook = 14006;
constexpr int kMirrorMove = static_cast<int>(P::GameCode::cmd_c2gs_mirror_move);
constexpr int kMirrorStop = static_cast<int>(P::GameCode::cmd_c2gs_mirror_stop_move);
constexpr int kMirrorCast = static_cast<int>(P::GameCode::cmd_c2gs_mirror_use_skill);
constexpr int kUnitCast = 12018;
constexpr int kUnitHpSync = 12011;
constexpr int kOwnProperty = 12010;
constexpr int kOpened = static_cast<int>(P::GameCode::cmd_gs2c_open_arena);

struct Logged {
    std::string dir;
    int id = 0;
    long long ms = 0;
    nlohmann::json fields;
};

std::vector<Logged> ReadLog(const std::filesystem::path& file) {
    std::vector<Logged> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains("id") && j.value("server", "") == "game")
            out.push_back({j.value("dir", ""), j.value("id", 0), j.value("ms", 0LL),
                           j.value("fields", nlohmann::json::object())});
    }
    return out;
}

// The real client fights the arena on the local server. The HUD's grid keeps its arena button out
// of reach of a scripted tap, so the first fight is asked as the window's challenge would ask it
// (the server sends its answer); the map change commits with the fight's start, the mirror arrives
// as a player unit, waits for the countdown and then chases and casts, each report reaching the
// server. The first rival on offer holds a better place and is two levels above the new role: the
// player's blows take its health down, its own take the player's to nothing, and the fight is lost.
// The finish panel says so, the place stands, and leaving reopens the arena window, whose challenge
// button then asks for the next fight.
TEST(ArenaRoadTest, AStrongerMirrorWins_TheFinishPanelSaysLost_ThePlaceStands_LeavingReopensTheArena) {
    ScriptedRoad* roadPtr = nullptr;
    ClientProcess probe;
    const std::filesystem::path logFile =
        probe.dataDir().parent_path() / (probe.dataDir().filename().string() + "-arena-frames.jsonl");
    std::filesystem::remove(logFile);
    DevServerProcess server(WithSpedClock({"--log", logFile.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    roadPtr = &road;
    const std::string hud = kUiAnchors + "Anchor(Bottom)/HpMp/back";
    const std::string finish =
        kUiAnchors + "Anchor(Center)/UICopyInterFace/UICopyInterFace(Clone)/FinishFace/";
    const std::string arena = kUiAnchors + "Anchor(Center)/UIArena/UIArena(Clone)/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    // On the arena's map the HP/MP orb's bar toggle is refused, in words that name the arena.
    script << "waitfor " << hud << " 120\n"
           << "waittext 竞技场 60\ntap " << hud << "\nwaittext 竞技场内无法进行此操作 5\n"
           << "waitfor " << finish << "Lose 120\n"
           << "wait 1\ndump " << dir << "lost.json\n"
           << "tap " << finish << "LeaveBtn\n"
           << "waitfor " << arena << "Opponents/Slot0/Challenge 60\n"
           << "wait 2\ndump " << dir << "arena.json\n"
           << "tap " << arena << "Opponents/Slot0/Challenge\n"
           << "wait 3\nquit\n";
    ClientRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        run = roadPtr->Run("arena", script.str(), 9000, 240000);
        done = true;
    });
    bool pushed = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000 / SpedClockRate()));
        P::gs2c_begin_start_arena begin;
        begin.set_map_data_id(2003);
        begin.set_x(600000);
        begin.set_y(600000);
        server.PushGame(kBegin, begin);
        pushed = true;
    }
    player.join();
    ASSERT_TRUE(pushed);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + finish + "LeaveBtn")) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("was not shown")) << "the bar toggle's refusal in the arena: " << run.output;

    // What the player read: the fight lost, in the game's words.
    const DumpTree lost = road.Page("lost.json");
    ASSERT_FALSE(lost.tree.is_discarded());
    EXPECT_EQ(lost.Text(finish + "Lose/Label"), "挑战失败");
    EXPECT_FALSE(lost.Shown(finish + "Win"));

    const auto frames = ReadLog(logFile);
    long long startedMs = -1, firstReportMs = -1;
    int mirrorLooks = 0, reports = 0, echoed = 0, ends = 0, challenges = 0, begins = 0, starts = 0;
    std::int64_t mirror = 0;
    int mirrorSex = -1, mirrorMaxHp = 0, lowestMirrorHp = -1, lastOwnHp = -1;
    nlohmann::json end, reopened;
    for (const Logged& f : frames) {
        if (f.dir == "recv" && f.id == kStart)
            ++starts;
        if (f.dir == "send" && f.id == kStarted && startedMs < 0)
            startedMs = f.ms;
        if (f.dir == "send" && f.id == kLook && f.fields.value("id", 0LL) >= 7000000000LL) {
            ++mirrorLooks;
            mirror = f.fields.value("id", 0LL);
            mirrorSex = f.fields.value("sex", 0);
            mirrorMaxHp = f.fields.value("hpmax", 0);
        }
        if (f.dir == "send" && f.id == kUnitHpSync && f.fields.value("player_id", 0LL) == mirror &&
            f.fields.value("type", 0) == 6 && ends == 0)
            lowestMirrorHp = f.fields.value("value", 0);
        if (f.dir == "send" && f.id == kOwnProperty && f.fields.value("type", 0) == 6 && mirror != 0 &&
            ends == 0)
            lastOwnHp = f.fields.value("value", 0);
        if (f.dir == "recv" && (f.id == kMirrorMove || f.id == kMirrorStop || f.id == kMirrorCast)) {
            ++reports;
            if (firstReportMs < 0)
                firstReportMs = f.ms;
        }
        if (f.dir == "send" && f.id == kUnitCast && f.fields.value("casterid", 0LL) >= 7000000000LL)
            ++echoed;
        if (f.dir == "send" && f.id == kEnd) {
            ++ends;
            end = f.fields;
        }
        if (f.dir == "send" && f.id == kOpened && ends > 0 && reopened.is_null())
            reopened = f.fields;
        if (f.dir == "recv" && f.id == kChallenge)
            ++challenges;
        if (f.dir == "send" && f.id == kBegin)
            ++begins;
    }
    EXPECT_GE(starts, 1) << run.output;
    EXPECT_GE(mirrorLooks, 1);
    ASSERT_GE(startedMs, 0) << run.output;
    ASSERT_GE(firstReportMs, 0) << run.output;
    // The countdown plays for about four seconds before the mirror may act.
    EXPECT_GE(firstReportMs - startedMs, 3000);
    EXPECT_GE(reports, 3);
    EXPECT_GE(echoed, 3);
    // A fight: the mirror's health fell under the player's blows, the player's to nothing.
    EXPECT_GT(mirrorMaxHp, 0);
    EXPECT_GE(lowestMirrorHp, 0) << "the player's blows reach the mirror";
    EXPECT_LT(lowestMirrorHp, mirrorMaxHp);
    EXPECT_EQ(lastOwnHp, 0) << "the fight ends when the player has no health left";
    ASSERT_EQ(ends, 1);
    EXPECT_EQ(end["msg"].value("win", 0), 0);
    EXPECT_EQ(end["msg"].value("rank", 0), 0) << "a lost fight moves no place";
    // The reopened window: the place stands, the fight is in the log, and the rival shown is the
    // figure of the mirror fought (its sex as the mirror's).
    ASSERT_FALSE(reopened.is_null()) << run.output;
    EXPECT_EQ(reopened.value("my_rank", 0), 20);
    ASSERT_TRUE(reopened.contains("players"));
    EXPECT_EQ(reopened["players"][0].value("name", std::string()),
              end["msg"].value("mirror_name", std::string()));
    EXPECT_EQ(reopened["players"][0].value("sex", 0), mirrorSex);
    const DumpTree window = road.Page("arena.json");
    EXPECT_EQ(window.Text(arena + "MyReward/Rank"), "20");
    // The reopened window's challenge: asked by the client, answered with the next arena entry.
    EXPECT_EQ(challenges, 1) << run.output;
    // The pushed first entry and the answer to the challenge.
    EXPECT_EQ(begins, 2);
    if (!HasFailure())
        std::filesystem::remove(logFile);
    else
        std::cerr << "frame log kept: " << logFile << "\n";
}

}  // namespace
