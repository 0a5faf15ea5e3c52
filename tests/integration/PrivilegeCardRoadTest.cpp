#include <gtest/gtest.h>

#include <string>

#include "ScriptedRoad.h"

namespace {

// The real client asks for its privilege cards once the map has loaded, and plays on with the
// local server's answer (a role holding no card gets an empty list).
TEST(PrivilegeCardRoadTest, EnteringTheWorld_AsksForTheCards_AndTheServerAnswers) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string script = "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\nwait 3\nquit\n";
    const ClientRun run = road.Run("privilege-cards", script, 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_GE(server.WaitForCount("recv game 32176", 1, 1000), 1) << "the cards were asked for";
}

}  // namespace
