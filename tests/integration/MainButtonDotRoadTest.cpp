#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

// A feature's main button follows the news of its tabs while its window stays closed: the
// samsara button's dot goes out when the six-path boss has no challenge left and the secret realm
// no boss alive, and comes back when a challenge recovers.
namespace main_button_dot {

using walk::kLoginNoticesGone;

const std::string kDot = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara/Red";
constexpr int kBossInfo = 32388, kRealmInfo = 32390;

TEST(MainButtonDotRoadTest, TheSamsaraButton_FollowsItsBossTabs_WithItsWindowClosed) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::filesystem::path dir = road.client.dataDir();
    const auto at = [&](const char* file) { return (dir / file).string(); };
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
      << kLoginNoticesGone << "answered 3\ndump " << at("start.json") << "\nwait 2\nanswered 3\n"
      << "dump " << at("spent.json") << "\nwait 2\nanswered 3\ndump " << at("recovered.json") << "\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("mainbuttondot", s.str(), 4000, 200000, 1280, 720);
        ended = true;
    });
    // No challenge left and all six realm bosses dead, as the server reports them; then one
    // challenge comes back with the hour.
    if (AwaitFile(dir / "start.json", ended)) {
        server.Command("push game " + std::to_string(kBossInfo));
        server.Command("push game " + std::to_string(kRealmInfo) + " 0a06010203040506");
    }
    if (AwaitFile(dir / "spent.json", ended))
        server.Command("push game " + std::to_string(kBossInfo) + " 0801");
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_FALSE(road.Page("spent.json").Shown(kDot)) << "nothing left to do in samsara at level 1";
    EXPECT_TRUE(road.Page("recovered.json").Shown(kDot)) << "a six-path challenge to take";
}

}  // namespace main_button_dot
