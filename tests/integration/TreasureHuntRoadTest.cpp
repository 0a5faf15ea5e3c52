#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "protocol/MessageId.h"

namespace treasure_hunt_road {

namespace P = ProtoNetWorkMessage;
constexpr int kEnter = static_cast<int>(P::GameCode::cmd_c2gs_enter_map_activity);
constexpr int kTotals = static_cast<int>(P::GameCode::cmd_gs2c_activity_map_award);
constexpr int kGrown = static_cast<int>(P::GameCode::cmd_gs2c_activity_map_award_update);

const std::string kNpc = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
const std::string kPanel = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Target/FamTreasure/";

// The treasure hunt runs (the local server opens the day's activities around the entry): the
// town's treasure envoy's 进入 takes a new role into the hunt's map, whose panel names the hunt and
// its three prizes, none found; two chests opened there give the first two prizes, and the panel
// reads one of each.
TEST(TreasureHuntRoadTest, TheEnvoyLeadsIn_ThePanelCountsEachChestOpened) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    // At 15:00 of a Monday no row of the table is due within the hour: the hunt runs on demand.
    DevServerProcess server(
        WithSpedClock(WithSpedClock(log.ServerArgs(), {"--clock", "1797865200000"}), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors
           << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           // He stands south-east of the arrival point, clear of the crowd round the chief on
           // the big map: a few steps towards him bring him on screen (the view is turned by 45
           // degrees).
           << "move 0.25 -1\nwait 2\nstop\nwait 1\n"
           << "tapunit 寻宝使者 60\n"
           << "waitfor " << kNpc << "Text/Enter 60\nwait 1\ndump " << dir << "envoy.json\n"
           << "tap " << kNpc << "Text/Enter 10\n"
           << "waitfor " << kPanel << "Title 90\nwait 2\ndump " << dir << "arrived.json\n"
           << "wait 10\ndump " << dir << "opened.json\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("treasure", script.str(), 9000, 240000, {"--set", "autoFight=false"});
    });
    bool opened = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnter), 1, 150000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5000 / SpedClockRate()));
        server.Command("slay 20301 2");
        opened = !server.WaitFor("ok slay", 10000).empty();
    }
    player.join();
    ASSERT_TRUE(opened) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 2019")) << run.output;

    const DumpTree envoy = road.Page("envoy.json");
    ASSERT_FALSE(envoy.tree.is_discarded());
    EXPECT_EQ(envoy.Text(kNpc + "Text/Enter/Label"), "进入");

    const DumpTree arrived = road.Page("arrived.json");
    ASSERT_FALSE(arrived.tree.is_discarded());
    EXPECT_EQ(arrived.Text(kPanel + "Title"), "家族寻宝");
    for (const char* prize : {"P0", "P1", "P2"}) {
        EXPECT_TRUE(arrived.Shown(kPanel + "Rewards/" + prize)) << prize;
        EXPECT_EQ(arrived.Text(kPanel + "Rewards/" + prize + "/Count"), "0")
            << prize << ": nothing found yet";
    }
    EXPECT_NE(arrived.Text(kPanel + "Countdown").find("剩余时间"), std::string::npos);

    const DumpTree found = road.Page("opened.json");
    ASSERT_FALSE(found.tree.is_discarded());
    EXPECT_EQ(found.Text(kPanel + "Rewards/P0/Count"), "1");
    EXPECT_EQ(found.Text(kPanel + "Rewards/P1/Count"), "1");
    EXPECT_EQ(found.Text(kPanel + "Rewards/P2/Count"), "0");

    EXPECT_EQ(log.Of("send", kTotals).size(), 1u) << "the totals on arrival";
    EXPECT_EQ(log.Of("send", kGrown).size(), 2u) << "one total grown by each chest";
}

}  // namespace treasure_hunt_road
