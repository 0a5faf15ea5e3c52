#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"

namespace {

namespace fs = std::filesystem;
namespace P = ProtoNetWorkMessage;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

constexpr int kTowerGoal = 33, kTowerFail = 13030, kLeaveCopy = 13019;

// The real client at level 80 on the local server: a failure pushed in the town shows nothing; the
// tower's first floor, entered from the daily hall, runs out of time (the server's copy-time
// control makes its ten minutes two seconds, the client fighting nothing), the server fails the
// floor and the client shows the floor-failed window over the main view: its caption, its countdown
// and its leave button. The countdown leaves the tower by itself; back in the town the tower window
// stands again, the first floor still the one to challenge.
TEST(TowerFailRoadTest, FloorTimeRunsOut_TheFailedWindowCountsDown_AndLeavesToTheTowerWindow) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "80"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string hall = Root("UIAllPlayActivity"), tower = Root("UIEndlessPurgatory"),
                      failed = Root("UIPurgatoryFail");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const fs::path mark = dir / "town.json";
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "dump " << mark.string()
      << "\n"
      // The push the test sends in the town has come and its moment passed, on the real clock.
      << "settle 3\n"
      << kPageSettles << "dump " << (dir / "town-after.json").string()
      << "\n"
      // The tower's row lies below the list's fold for a role with no goal done yet.
      << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kTowerGoal << "/finish 30\nwait 1\n"
      << "drag " << rows << "4 0 100\nwait 1.5\ntap " << rows << kTowerGoal << "/finish 10\nwaitfor " << tower
      << "Challenge 30\nwait 2\n"
      << "tap " << tower << "Challenge 10\n"
      << "waitfor " << failed << "Content/LeaveBtn 120\n"
      << kPageSettles << "dump " << (dir / "failed.json").string()
      << "\n"
      // Nobody presses: the countdown leaves.
      << "waitgone " << failed << "Content/LeaveBtn 60\n"
      << "waitfor " << tower << "PanelFrame/BtnClose 90\nwait 2\n"
      << kPageSettles << "dump " << (dir / "back.json").string() << "\nquit\n";
    server.Command("copy-time 2");
    std::atomic<bool> ended{false};
    std::thread town([&] {
        if (AwaitFile(mark, ended))
            server.PushGame(kTowerFail, P::gs2c_tower_fail{});
    });
    // The client fights nothing by itself: the floor's boss stands until the time is up.
    const ClientRun run =
        road.RunAt("towerfail", s.str(), 9000, 300000, 1280, 720, {"--set", "autoFight=false"});
    ended = true;
    town.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << OutputTail(run);

    const DumpTree inTown = road.Page("town-after.json");
    ASSERT_FALSE(inTown.tree.is_discarded());
    EXPECT_FALSE(inTown.Shown(failed + "Content/LeaveBtn")) << "a failure outside the tower shows nothing";

    EXPECT_TRUE(run.Printed("arrived on map 2002")) << OutputTail(run);
    EXPECT_EQ(log.Of("send", kTowerFail).size(), 2u) << "the test's push in the town and the floor's own";
    const DumpTree f = road.Page("failed.json");
    ASSERT_FALSE(f.tree.is_discarded());
    EXPECT_EQ(f.Text(failed + "Content/Title/Banner1/Caption"), "挑战失败");
    EXPECT_EQ(f.Text(failed + "Content/LeaveBtn/Label"), "离开");
    const std::string count = f.Text(failed + "Content/Line/Banner2/Count");
    ASSERT_FALSE(count.empty());
    ASSERT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << count;
    EXPECT_LE(std::stoi(count), 10) << "the floor-failed wait of the sample's tunables";
    EXPECT_TRUE(f.Text(failed + "Content/Line/Banner2/Unit").find("秒") != std::string::npos)
        << "the countdown says what it counts";
    // Over the main view: its corners stand beside the window, the map titled as the tower's.
    EXPECT_TRUE(f.Shown(bottom + "HpMp/back"));
    EXPECT_EQ(f.Text(kUiAnchors + "Anchor(TopRight)/Map/Name"), "无尽炼狱");
    // The banners have slid home: every line lies inside the window, the count beside its words.
    const auto back = ShownRect(f.tree, failed + "Content/Back");
    ASSERT_TRUE(back);
    std::vector<std::array<float, 4>> lines;
    for (const char* part : {"Content/Title/Banner1", "Content/Line/Banner2/Count",
                             "Content/Line/Banner2/Unit", "Content/LeaveBtn"}) {
        const auto r = ShownRect(f.tree, failed + part);
        ASSERT_TRUE(r) << part;
        EXPECT_TRUE(RectWithin(*r, *back)) << part << " lies outside the window";
        lines.push_back(*r);
    }
    EXPECT_FALSE(RectsMeet(lines[1], lines[2])) << "the count over its words";
    EXPECT_FALSE(RectsMeet(lines[0], lines[1]) || RectsMeet(lines[1], lines[3])) << "the count over a banner";

    EXPECT_EQ(log.Of("recv", kLeaveCopy).size(), 1u) << "the countdown left once";
    const DumpTree returned = road.Page("back.json");
    ASSERT_FALSE(returned.tree.is_discarded());
    EXPECT_FALSE(returned.Shown(failed + "Content/LeaveBtn"))
        << "the failed window does not follow into the town";
    EXPECT_TRUE(returned.Shown(tower + "PanelFrame/BtnClose"));
    EXPECT_EQ(returned.Text(tower + "Challenge/Label"), "挑战")
        << "the failed floor is still the one to challenge";
    const std::string arrivals = run.output.substr(run.output.find("arrived on map 2002"));
    EXPECT_NE(arrivals.find("arrived on map 1001"), std::string::npos) << "left the tower for the town";
}

}  // namespace
