#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace boss_home_transfer_road {

constexpr int kEnterCopy = 13009;
constexpr int kBossHomeStatus = 13040;
constexpr int kShoesCommit = 12041;
constexpr int kTown = 1001;

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";
const std::string kLeader = kHub + "RightContent/LeaderBoss/OtherInfos/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kOverlay = kUiAnchors + "Anchor(TopLeft)/UIBossHome";
const std::string kHubButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss";

std::string Tail(const std::string& output) {
    return output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
}

// The player buys boss-home time and is inside the boss home when the local server moves it to
// town: the boss-home overlay goes, and the top-right panel unfolds again, so the hub button takes
// a tap and opens the boss hub; the task and team panel shows again. The level-1 role must leave
// before the boss it was sent to challenge strikes: its first blow kills, the role arrives in town
// dead, and the revive prompt two seconds later closes every window, the hub among them.
TEST(BossHomeTransferRoadTest, TransferredToTown_OverlayGone_HubButtonOpensTheHub) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kHubButton << " 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 10\n"
           << "waitfor " << kLeader << "GoPKButton 20\n"
           << "wait 2\n"
           << "tap " << kLeader << "GoPKButton 10\n"
           << "waitfor " << kHint << "Right 20\n"
           << "wait 1\n"
           << "tap " << kHint << "Right 10\n"
           << "waitfor " << kOverlay << "/UIBossHome(Clone)/Left/TeamButton 60\n"
           << "waitgone " << kOverlay << " 90\n"
           << "wait 2\n"
           << "tap " << kHubButton << " 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/LeaderBossButton 30\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = roadPtr->Run("bhtransfer", script.str(), 6000, 240000, {"--set", "autoFight=false"});
    });
    bool moved = false;
    // The overlay asks for the boss home's status as it opens. The challenge walks the role to the
    // boss, six seconds away, and the boss strikes back only once hit: two seconds after the
    // overlay the role is still on its way, whatever the machine's load.
    if (server.WaitForCount("recv game " + std::to_string(kEnterCopy), 1, 150000) >= 1 &&
        server.WaitForCount("recv game " + std::to_string(kBossHomeStatus), 1, 30000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.Command("transfer " + std::to_string(kTown));
        moved = server.WaitForCount("recv game " + std::to_string(kShoesCommit), 1, 30000) >= 1;
    }
    player.join();
    ASSERT_TRUE(moved) << Tail(run.output);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_TRUE(run.Printed("arrived on map 2007")) << Tail(run.output);
    EXPECT_TRUE(run.Printed("arrived on map 1001")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not go")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("auto play: died")) << Tail(run.output);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool overlayLeft = false, hubShown = false, taskPanel = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kUiAnchors + "Anchor(TopLeft)/Mission_Party")
            taskPanel = e.value("active", false);  // its anchor is shielded by the hub
        if (path.rfind(kOverlay, 0) == 0)
            overlayLeft = true;
        if (path == kHub + "LeftTabs/TabList/Grid/LeaderBossButton")
            hubShown = e.value("activeInHierarchy", false);
    }
    EXPECT_FALSE(overlayLeft) << "the boss-home overlay was deleted in town";
    EXPECT_TRUE(hubShown) << "the hub button opened the boss hub";
    EXPECT_TRUE(taskPanel) << "the task and team panel the boss home hid is back in town";
}

}  // namespace boss_home_transfer_road
