#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"
#include "protocol/block_14xxx.pb.h"

namespace castle_transport_road {

namespace P = ProtoNetWorkMessage;
constexpr int kStart = static_cast<int>(P::GameCode::cmd_c2gs_newsabac_start_trans);
constexpr int kStartReply = static_cast<int>(P::GameCode::cmd_gs2c_newsabac_start_trans);
constexpr int kLookNpc = static_cast<int>(P::GameCode::cmd_gs2c_look_info_npc);
constexpr int kEnterMap = 25007;
constexpr int kEnterWar = static_cast<int>(P::GameCode::cmd_c2gs_enter_map_activity);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_c2gs_newsabac_trans_complete);
constexpr int kTeleport = static_cast<int>(P::GameCode::cmd_gs2c_teleport);
// The sample pack's castle-war transport NPC, beside the war map's entry; the town's birth point.
constexpr int kTransportNpc = 10007;
constexpr int kBornX = 20, kBornZ = 20;

// A castle-war transport NPC appears where the new role stands; the local server refuses the start
// (no war runs). The client asks once and then waits for the player to leave the NPC: standing by it
// for seconds sends no more requests.
TEST(CastleTransportRoadTest, RefusedStart_StandingByTheNpcAsksOnce) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 14\nquit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("transport", script.str(), 5000, 200000); });
    bool pushed = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        P::gs2c_look_info_npc look;
        look.set_id(990001);
        look.set_npc_data_id(kTransportNpc);
        look.set_x(kBornX * 100000);
        look.set_y(kBornZ * 100000);
        look.set_hp(1);
        server.PushGame(kLookNpc, look);
        pushed = true;
    }
    player.join();
    ASSERT_TRUE(pushed);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const auto asked = log.Of("recv", kStart);
    ASSERT_GE(asked.size(), 1u) << "the player stands by the NPC: " << run.output;
    EXPECT_LE(asked.size(), 2u) << "a refused start is not asked again while the player stays";
    EXPECT_EQ(FrameLogFile::Int(asked[0], "npc_data_id"), kTransportNpc);
    EXPECT_EQ(log.Of("send", kStartReply).size(), asked.size());
    log.Finish(HasFailure());
}

// The new castle war running (its Wednesday evening), a new guild's leader enters its map from the
// war window's 进入沙城 and steps onto the transport envoy beside the entry: the start is granted, the
// three-second channel runs, and its completion carries the role to the palace's steps (30, 40).
TEST(CastleTransportRoadTest, InTheWar_StandingByTheEnvoyCarriesTheRoleToThePalace) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // 2027-01-06 20:10 UTC, ten minutes into the war.
    args.insert(args.end(), {"--clock", "1799266200000"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string window = kUiAnchors + "Anchor(Center)/UINewShaBaKe/UINewShaBaKe(Clone)/";
    std::ostringstream script;
    script << FoundGuildScript("Envoys") << "tap " << kGuildWindow << "Close 10\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe 10\n"
           << "waitfor " << window << "ShaCheng/Enter 20\nwait 1\n"
           << "tap " << window << "ShaCheng/Enter 5\n"
           << "wait 14\nquit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("envoy", script.str(), 6000, 200000); });
    // Once the war's map is entered, the role walks onto the envoy at (12, 12).
    const bool entered = server.WaitForCount("recv game " + std::to_string(kEnterWar), 1, 150000) >= 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.Command("teleport 0 12.3 12");
    }
    player.join();
    ASSERT_TRUE(entered) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 2025")) << "进入沙城 enters the war's map";

    const auto started = log.Of("send", kStartReply);
    ASSERT_GE(started.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(started[0], "ret_code"), 1)
        << "beside the envoy in the war, the start is granted";
    const auto asked = log.Of("recv", kStart);
    ASSERT_GE(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "npc_data_id"), kTransportNpc);
    const auto done = log.Of("recv", kComplete);
    ASSERT_EQ(done.size(), 1u) << "the channel runs out and reports once";
    long long askedMs = 0, doneMs = 0;
    for (const auto& f : log.Frames()) {
        if (f.dir == "recv" && f.id == kStart && askedMs == 0)
            askedMs = f.ms;
        if (f.dir == "recv" && f.id == kComplete)
            doneMs = f.ms;
    }
    EXPECT_GE(doneMs - askedMs, 2700) << "a three-second channel";
    const auto moved = log.Of("send", kTeleport);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(FrameLogFile::Int(moved.back(), "pos_x"), 3000000);
    EXPECT_EQ(FrameLogFile::Int(moved.back(), "pos_y"), 4000000);
    log.Finish(HasFailure());
}

}  // namespace castle_transport_road
