#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "support/LayoutWalk.h"

namespace {

const std::string kBag = kUiAnchors + "Anchor(Center)/UIMoHun/UIMoHun(Clone)/Bag/";
const std::string kResolve = kBag + "Resolve/";

// The ghost resolve page as a new role meets it, holding its three starting ghosts: select-all puts
// each in the selected row, read by name clear of its upgrade arrow, and totals their one reward
// (1 + 1 + 2 羽翼灵石); the resolve takes the three and gives exactly those four stones.
class GhostResolveRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GhostResolveRoadTest, SelectAllTotalsTheRewards_AndTheResolveGivesThem) {
    const auto [width, height] = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/MoHun 10\n"
           << "waitfor " << kBag << "ResolveBtn 20\nwait 1\n"
           << "tap " << kBag << "ResolveBtn\nwait 1\n"
           << "tap " << kResolve << "All\nwait 1\n"
           << "dump " << dir << "all.json\npicture " << dir << "all.png\n"
           << "tap " << kResolve << "Go\nanswered 20\nwait 1\n"
           << "dump " << dir << "after.json\nquit\n";
    const ClientRun run = road.RunAt("ghostresolve", script.str(), 6000, 240000, width, height,
                                     {"--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree all = road.Page("all.json");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(all.Shown(kResolve + "Selected/Cell" + std::to_string(i) + "/Num")) << i;
    EXPECT_EQ(all.Text(kResolve + "Rewards/Reward0/Num"), "4");
    EXPECT_EQ(layout_walk::MarksOverCaptions(all.tree, layout_walk::Marks(), {}, "UIMoHun"),
              std::vector<std::string>{});

    const auto asked = frames.Of("recv", 32407);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(frames.Of("send", 32408).at(0), "ret_code"), 0);
    // The new role's three stones (bag cell 2) become seven; nothing else in the bag moves.
    const auto changes = frames.Of("send", 16002);
    ASSERT_FALSE(changes.empty());
    for (const auto& c : changes)
        EXPECT_EQ(FrameLogFile::Int(c, "index"), 2) << c.dump();
    EXPECT_EQ(changes.back()["changes"][0].value("value", 0), 7);
}

INSTANTIATE_TEST_SUITE_P(Screens, GhostResolveRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
