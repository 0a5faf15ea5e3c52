#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The label at `path` as drawn; empty when it is not shown.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : std::string();
}

// The transmigration messenger in town: a touch opens his page, which tells what the trial is and
// offers to enter; the enter button asks for the trial's copy, the server grants it, and the client
// arrives on its map, where the trial's panel counts down and round 1 of 5 begins.
TEST(TransmigrationRoadTest, TheMessengerInTown_EntersTheTrial_AndItsFirstRoundBegins) {
    constexpr int kMessenger = 100430;
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string page = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
    const std::string messenger = NpcName(kMessenger);
    ASSERT_FALSE(messenger.empty());
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           // He stands at the town's east side, a few steps off the arrival point.
           << "move 1 0\nwait 4\nstop\nwait 1\n"
           << "tapunit " << messenger << " 120\n"
           << "waitfor " << page << "Text/Enter 120\n"
           << "wait 1\n"
           << "dump " << (dir / "messenger.json").string() << "\n"
           << "picture " << (dir / "messenger.png").string() << "\n"
           << "tap " << page << "Text/Enter 10\n"
           << "waittext 回合:1/5 120\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run(
        "trialnpc", script.str(), 6000, 240000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 2013")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 32060", 1, 2000), 1) << "the trial was asked to begin";

    const nlohmann::json shown = ReadJson(dir / "messenger.json");
    ASSERT_FALSE(shown.is_discarded()) << run.output;
    EXPECT_EQ(Shown(shown, page + "Text/Title"), messenger);
    EXPECT_NE(Shown(shown, page + "Text/Talk"), "");
    EXPECT_NE(Shown(shown, page + "Text/Talk"), "0");
    EXPECT_NE(Shown(shown, page + "Text/Enter/Label"), "");
}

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

// The transmigration copy can be lost, at both screens: on the copy's map round 1 begins with the
// guarded monster standing beside the role, so the panel's guard bar reads its experience; the
// challenge's time (cut short here to 4 s) runs out with the round not cleared, and the local server
// answers the failure (32064 with 0): the result window says 挑战失败 and counts down to leaving.
TEST(TransmigrationRoadTest, OnTheCopysMap_TheGuardStands_TheTimeRunsOut_TheChallengeIsLost) {
    constexpr int kGuard = 300000;
    const std::string panel = "/Transmigration/";
    const std::string result = kUiAnchors + "Anchor(Center)/UITransResult/UITransResult(Clone)/Content/";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = SpedServerArgs();
        for (const std::string& a : log.ServerArgs())
            args.push_back(a);
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        ScriptedRoad* roadPtr = &road;
        const auto dir = road.client.dataDir();
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const std::string size = std::to_string(width);
        const auto shot = [&](const std::string& name) {
            return "dump " + (dir / (name + ".json")).string() + "\npicture " +
                   (pictures / ("Transmigration-" + name + "-" + size + ".png")).string() + "\n";
        };
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
               << "waittext 回合:1/5 60\n"
               << "wait 3\n"
               << shot("round") << "waitfor " << result << "Lose 60\n"
               << "wait 0.5\n"
               << shot("lost") << "quit\n";
        ClientRun run;
        const int w = width, h = height;
        std::thread player([&] {
            run = roadPtr->RunAt("translost", script.str(), 6000, 200000, w, h,
                                 {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                                  (dir / "end.png").string()});
        });
        bool started = false;
        if (server.WaitForCount("recv game 25007", 1, 120000) >= 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3000 / SpedClockRate()));
            server.Command("copy-time 4");
            server.Command("transfer 2013");
            started = server.WaitForCount("recv game 32060", 1, 60000) >= 1;
        }
        player.join();
        ASSERT_TRUE(started) << run.output;
        ASSERT_TRUE(PlayedThrough(run));

        const DumpTree round = road.Page("round.json");
        EXPECT_EQ(round.Text(kUiAnchors + "Anchor(TopLeft)/Mission_Party/Target/Transmigration/Round"),
                  "回合:1/5");
        const DumpTree lost = road.Page("lost.json");
        std::string exp, seen;
        for (const auto& e : lost.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.find(panel) != std::string::npos)
                seen += path + "=" + e.value("label", std::string()) + "; ";
            if (path.ends_with(panel + "GuardExp") && e.value("activeInHierarchy", false))
                exp = e.value("label", std::string());
        }
        EXPECT_NE(exp.find('/'), std::string::npos) << "the guard bar reads the guard's experience: " << seen;
        bool guardShown = false;
        for (const auto& look : log.Of("send", 14007))
            guardShown = guardShown || look.value("monster_data_id", 0) == kGuard;
        EXPECT_TRUE(guardShown) << "the guarded monster stands in the copy";

        const auto results = log.Of("send", 32064);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].value("ret_code", 0), 0) << "lost";
        EXPECT_TRUE(lost.Shown(result + "Lose"));
        EXPECT_FALSE(lost.Shown(result + "Win"));
        EXPECT_EQ(lost.Text(result + "Lose/Label"), "挑战失败");
        log.Finish(HasFailure());
    }
}

}  // namespace
