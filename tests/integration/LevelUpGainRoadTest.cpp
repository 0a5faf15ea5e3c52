#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// Experience that carries the role over a level reads as what it gained, the level's rest and
// every level passed over counted in, never as experience lost: the new level comes before the
// smaller figure of experience it leaves.
namespace level_up_gain {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;

struct Gain {
    long long exp;      // what the server gives
    const char* reads;  // the floating word the player reads for it
};

TEST(LevelUpGainRoadTest, AGainOverALevelReadsAsGained_NeverAsLost) {
    // Level 1 needs 100, level 2 400, level 3 900: 60 fills part of level 1 (the bar then holds
    // more than what the level-up leaves), 90 ends it with 50 over, 2250 ends level 2 (350) and
    // level 3 (900) with 1000 over.
    const std::vector<Gain> gains{{60, "获得经验60"}, {90, "获得经验90"}, {2250, "获得经验2250"}};
    ClientProcess client;
    const fs::path dir = client.dataDir();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    // Each gain once the script has read the word of the one before.
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 90\n"
           << kLoginNoticesGone << "dump " << (dir / "ready.json").string() << "\n";
    for (std::size_t i = 0; i < gains.size(); ++i)
        script << "waittext " << gains[i].reads << " 30\ndump "
               << (dir / ("gain" + std::to_string(i) + ".json")).string() << "\n";
    script << "wait 1\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    const std::vector<std::string> args{
        "--server-list",  server.HttpBase() + "/world/worldInfo.php",
        "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
        "--set",          "autoLogin=true",
        "--set",          "autoFight=false",
        "--account",      "levelgain" + std::to_string(::getpid()),
        "--input-script", (dir / "script.txt").string(),
        "--frames",       "6000"};
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = client.Run(args, 180000);
        ended = true;
    });
    std::size_t given = 0;
    for (fs::path await = dir / "ready.json"; given < gains.size() && AwaitFile(await, ended); ++given) {
        server.Command("exp " + std::to_string(gains[given].exp));
        if (server.WaitFor("ok exp", 5000).empty())
            break;
        await = dir / ("gain" + std::to_string(given) + ".json");
    }
    player.join();
    EXPECT_EQ(given, gains.size()) << OutputTail(run);
    EXPECT_FALSE(run.Printed("was not shown")) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);
    for (std::size_t i = 0; i < gains.size(); ++i) {
        std::ifstream in(dir / ("gain" + std::to_string(i) + ".json"));
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(page.empty()) << gains[i].reads << " was never read";
        EXPECT_EQ(page.find("失去经验"), std::string::npos)
            << "after " << gains[i].exp << " the player reads a loss";
    }
}

}  // namespace level_up_gain
