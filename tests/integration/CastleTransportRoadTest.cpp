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
// The sample pack's castle-war transport NPC, on no map of its own; the town's birth point.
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

}  // namespace castle_transport_road
