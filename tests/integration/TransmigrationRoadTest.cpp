#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

// The real client carried onto the transmigration copy's map: its panel counts down, asks the
// server to begin (32060), and shows round 1 of 5; once the round's three monsters fall, round 2.
TEST(TransmigrationRoadTest, OnTheCopysMap_TheFirstRoundCleared_TheSecondBegins) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waittext 回合:1/5 60\n"
           << "waittext 回合:2/5 30\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = roadPtr->Run("transmigrate", script.str(), 4000, 200000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    });
    bool started = false;
    if (server.WaitForCount("recv game 25007", 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000 / SpedClockRate()));
        server.Command("transfer 2013");
        started = server.WaitForCount("recv game 32060", 1, 60000) >= 1;
        if (started) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2000 / SpedClockRate()));
            // The round's three monsters fall to the role.
            server.Command("slay 20001 3");
        }
    }
    player.join();
    ASSERT_TRUE(started) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 2013")) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string round;
    const std::string label = "/Transmigration/Round";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.size() > label.size() &&
            path.compare(path.size() - label.size(), label.size(), label) == 0 &&
            e.value("activeInHierarchy", false))
            round = e.value("label", std::string());
    }
    EXPECT_EQ(round, "回合:2/5");
}

}  // namespace
