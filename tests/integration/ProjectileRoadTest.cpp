#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "SpedClock.h"

namespace {

// The real client fighting by itself on the field, with its message log on: each career's sample
// skill of effect type 1 flies to its target, and the server's damage of that cast is shown when
// the projectile arrives, not by the 3 s re-check.
TEST(ProjectileRoadTest, ProjectileDamageShownAtItsHit) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account =
        "bolt" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const ClientRun run =
        client.Run(WithSpedClock({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                                  "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                  "--auto", "--auto-map", "1002", "--account", account, "--frames",
                                  std::to_string(SpedFrames(1500)), "--set", "mShowLog=true"},
                                 ClockOf(server)),
                   150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.Printed("arrived on map 1002")) << run.output;
    // The projectile skills of the three careers.
    const std::regex shown(
        "cast of skill (10031|10032|20011|20012|30031|30032) by [0-9]+ shown (at its hit|by the re-check)");
    int atHit = 0, reChecked = 0;
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), shown), end; it != end; ++it)
        ((*it)[2] == "at its hit" ? atHit : reChecked) += 1;
    EXPECT_GE(atHit, 1) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_GT(atHit, reChecked);
}

}  // namespace
