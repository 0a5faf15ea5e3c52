#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The make-strong guide's 日常玩法 as a player of level 29 meets it: its 每日任务 row has a 前往 that
// takes the player to the town's daily envoy, whose offer of the day's task opens in the guide's
// place; without the ring that carries players the guide says what is missing.
namespace strong_daily_road {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

const std::string kStrong = Root("UIStrong");
const std::string kAccept = Root("UIDailyTaskAccept");
const std::string kRow = kStrong + "StrongList/infolist/Node/";

std::string OpenTheDailyList() {
    return "waitfor " + kUiAnchors + "Anchor(TopLeft)/HeadInfo/Strong 120\n" + kLoginNoticesGone + "tap " +
           kUiAnchors + "Anchor(TopLeft)/HeadInfo/Strong 10\nwaitfor " + kStrong +
           "StrongList/headlist/Node(Clone) 20\nwait 1\ntap " + kStrong +
           "StrongList/headlist/Node(Clone) 10\nwaittext 完成每日任务 10\nwait 1\n";
}

// Frames back to back, and the role kept from fighting off by itself.
std::vector<std::string> Args() {
    std::vector<std::string> args = BackToBack();
    args.insert(args.end(), {"--set", "autoFight=false"});
    return args;
}

TEST(StrongDailyRoadTest, TheDailyTaskRowsGo_TakesThePlayerToTheEnvoysOffer) {
    DevServerProcess server({"--start-level", "29", "--lit-rings", "3"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string script = OpenTheDailyList() + "dump " + (dir / "list.json").string() + "\ntap " + kRow +
                               "Go 10\nwaitfor " + kAccept + "Accept 30\nwait 2\nquit\n";
    const ClientRun run = road.Run("strongdaily", script, 6000, 240000, Args());
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);

    DumpTree list{nlohmann::json::parse(std::ifstream(dir / "list.json"), nullptr, false)};
    EXPECT_EQ(list.Text(kRow + "Name"), "每日任务");
    EXPECT_EQ(list.Text(kRow + "Go/Label"), "前往");
    DumpTree offer{road.ReadDump()};
    EXPECT_EQ(offer.Text(kAccept + "Accept/Label"), "接受任务");
    EXPECT_FALSE(offer.Shown(kStrong + "StrongList")) << "the offer opens in the guide's place";
}

TEST(StrongDailyRoadTest, WithoutTheCarryingRing_TheGoSaysWhatIsMissing) {
    DevServerProcess server({"--start-level", "29"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string script =
        OpenTheDailyList() + "tap " + kRow + "Go 10\nwaittext 开启传送 10\nwait 1\nquit\n";
    const ClientRun run = road.Run("strongnoring", script, 6000, 240000, Args());
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);
    DumpTree left{road.ReadDump()};
    EXPECT_TRUE(left.Shown(kStrong + "StrongList")) << "the guide stays open";
    EXPECT_FALSE(left.Shown(kAccept + "Accept"));
}

}  // namespace strong_daily_road
