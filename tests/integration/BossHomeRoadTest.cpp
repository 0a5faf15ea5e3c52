#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "protocol/MessageId.h"

namespace boss_home_road {

namespace P = ProtoNetWorkMessage;
constexpr int kBuy = static_cast<int>(P::GameCode::cmd_c2gs_buy_boss_home);
constexpr int kBought = static_cast<int>(P::GameCode::cmd_gs2c_buy_boss_home);
constexpr int kStatus = static_cast<int>(P::GameCode::cmd_gs2c_boss_home_status);

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";
const std::string kLeader = kHub + "RightContent/LeaderBoss/OtherInfos/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// The leader boss tab and its labels as the run left them: the purchases left and the time held.
struct LeaderTab {
    std::string left, time;
};
LeaderTab ReadLeaderTab(const nlohmann::json& tree) {
    LeaderTab tab;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kLeader + "LeftCount")
            tab.left = e.value("label", std::string());
        if (path == kLeader + "SpriteTime/Time")
            tab.time = e.value("label", std::string());
    }
    return tab;
}

// The leader boss tab of the boss hub offers the boss-home time to a player who holds none; the
// purchase is confirmed by the local server, and the tab's count of purchases left drops by one,
// with the time bought shown from the server's status. The same role's next login that day reads
// the same count and time. `serverArgs` go to the local server.
void PurchaseThenLoginAgain(const std::string& account, const std::vector<std::string>& serverArgs) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), serverArgs.begin(), serverArgs.end());
    DevServerProcess server(WithSpedClock(args, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 10\n"
           << "waitfor " << kLeader << "GoPKButton 20\n"
           << "wait 2\n"
           << "tap " << kLeader << "GoPKButton 10\n"
           << "waitfor " << kHint << "Right 20\n"
           << "wait 1\n"
           << "tap " << kHint << "Right 10\n"
           << "wait 4\nquit\n";
    const ClientRun run = road.Run(account, script.str(), 5000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    ASSERT_EQ(log.Of("recv", kBuy).size(), 1u) << run.output;
    const auto bought = log.Of("send", kBought);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(bought[0], "ret_code"), 0);
    const auto statuses = log.Of("send", kStatus);
    ASSERT_FALSE(statuses.empty());
    // Thirty minutes from the purchase; a status asked again a second or two later (a loaded
    // machine) holds a little less.
    const auto rest = FrameLogFile::Int(statuses.back(), "rest_time");
    EXPECT_LE(rest, 30 * 60);
    EXPECT_GE(rest, 30 * 60 - 30);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const LeaderTab first = ReadLeaderTab(tree);
    EXPECT_NE(first.left.find("2/3"), std::string::npos) << first.left << ": one of three purchases made";
    EXPECT_TRUE(first.time.find("30") != std::string::npos || first.time.find("29") != std::string::npos)
        << first.time << ": thirty minutes held";

    // The time bought took the player into the boss home; a copy is not kept over a logout, so the
    // same account and role on the same device logs in again where it entered it from, and looks at
    // the tab.
    std::ostringstream again;
    again << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
          << "waitfor " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 120\n"
          << "wait 2\n"
          << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
          << "waitfor " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 30\n"
          << "wait 2\n"
          << "tap " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 10\n"
          << "waitfor " << kLeader << "GoPKButton 20\n"
          << "wait 2\nquit\n";
    const ClientRun second = road.Run(account, again.str(), 6000, 200000);
    ASSERT_FALSE(second.timedOut) << second.output;
    ASSERT_TRUE(second.Printed("input script: quit"))
        << second.output.substr(second.output.size() > 4000 ? second.output.size() - 4000 : 0);
    EXPECT_FALSE(second.Printed("did not appear")) << second.output;
    EXPECT_TRUE(second.Printed("arrived on map 1001")) << second.output;
    EXPECT_FALSE(second.Printed("arrived on map 2007")) << second.output;
    EXPECT_EQ(log.Of("recv", kBuy).size(), 1u) << "nothing bought at the second login";
    const nlohmann::json later = road.ReadDump();
    ASSERT_FALSE(later.is_discarded()) << second.output;
    const LeaderTab next = ReadLeaderTab(later);
    EXPECT_NE(next.left.find("2/3"), std::string::npos) << next.left << ": the purchase still counts";
    EXPECT_TRUE(next.time.find("30") != std::string::npos || next.time.find("29") != std::string::npos ||
                next.time.find("28") != std::string::npos)
        << next.time << ": the time held, from the server";
    log.Finish(::testing::Test::HasFailure());
}

TEST(BossHomeRoadTest, LeaderBossTab_PurchaseCounted_TimeHeldFromTheServer_BothKeptAtTheNextLogin) {
    PurchaseThenLoginAgain("bosshome", {});
}

// The same with the server's clock nine days behind the device's: the count is the server's day's.
TEST(BossHomeRoadTest, ServerClockDaysAway_PurchaseStillCountedAtTheNextLogin) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    PurchaseThenLoginAgain("bosshomeskew", {"--clock", std::to_string(now - 9LL * 86400000)});
}

}  // namespace boss_home_road
