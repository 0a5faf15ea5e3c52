#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace task_panel_return_road {

constexpr int kEnterMap = 25007;
constexpr int kShoesCommit = 12041;
constexpr int kTown = 1001;
// The sample's copy map (map type 2) and guild boss map (type 22): both hide the task panel.
constexpr int kCopyMap = 2001;
constexpr int kGuildBossMap = 2005;

const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party";
const std::string kLine = kParty + "/Task/View/Grid/Line0";

std::string Tail(const std::string& output) {
    return output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
}

// The local server moves the player onto a map that hides the task and team panel and then back
// to town (auto play may walk it out of a copy first, onto the field): the panel goes on the first
// map and shows again, with its task line, on the next.
class TaskPanelReturnRoadTest : public ::testing::TestWithParam<int> {};

TEST_P(TaskPanelReturnRoadTest, HiddenOnTheMap_ShownAgainBackInTown) {
    const int away = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << kLine << " 60\n"
           << "waitgone " << kParty << " 90\n"
           << "waitfor " << kLine << " 90\n"
           << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("taskback", script.str(), 6000, 240000); });
    bool moved = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        server.Command("transfer " + std::to_string(away));
        moved = server.WaitForCount("recv game " + std::to_string(kShoesCommit), 1, 30000) >= 1;
        if (moved) {
            std::this_thread::sleep_for(std::chrono::seconds(6));
            server.Command("transfer " + std::to_string(kTown));
        }
    }
    player.join();
    ASSERT_TRUE(moved) << Tail(run.output);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(away))) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not go")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << Tail(run.output);
    bool panel = false, line = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kParty)
            panel = e.value("activeInHierarchy", false);
        if (path == kLine)
            line = e.value("activeInHierarchy", false);
    }
    EXPECT_TRUE(panel) << "the task and team panel is back in the world";
    EXPECT_TRUE(line) << "with its task line";
}

INSTANTIATE_TEST_SUITE_P(Maps, TaskPanelReturnRoadTest, ::testing::Values(kCopyMap, kGuildBossMap),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kCopyMap ? std::string("Copy") : std::string("GuildBoss");
                         });

}  // namespace task_panel_return_road
