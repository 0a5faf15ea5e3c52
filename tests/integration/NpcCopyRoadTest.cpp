#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"

namespace npc_copy_road {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
const std::string kCopyPanel = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/";

// The label at `path` as drawn; empty when it is not shown.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : std::string();
}

// The top-right treasure-hunt button opens the copy NPC's page with no NPC at hand: its words,
// its copies (the one a new player may enter chosen, the deeper one greyed), that copy's rewards
// with their names; the enter button takes the player into the copy, whose panel counts down the
// copy's time and offers to leave.
TEST(NpcCopyRoadTest, TheTreasureHuntButton_ShowsTheCopies_AndEntersTheChosenOne) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto page = road.client.dataDir() / "npc.json";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/DaBao 30\n"
           << "waitfor " << kWindow << "Text/Enter 30\nwait 1\n"
           << "dump " << page.string() << "\n"
           << "tap " << kWindow << "Text/Enter 30\n"
           << "waittext 剩余时间:09: 60\nwait 1\nquit\n";
    const ClientRun run = road.Run("npccopy", script.str(), 5000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    for (const std::string& line : ComplaintsSince(run.output))
        ADD_FAILURE() << line;

    std::ifstream in(page);
    const nlohmann::json npc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(npc.is_discarded()) << run.output;
    EXPECT_EQ(Shown(npc, kWindow + "Text/Title"), NpcName(100355));
    EXPECT_NE(Shown(npc, kWindow + "Text/Talk"), "");
    EXPECT_EQ(Shown(npc, kWindow + "Text/Toggles/0/Label"), "暗殿一层");
    EXPECT_EQ(Shown(npc, kWindow + "Text/Toggles/1/Label"), "暗殿二层");
    EXPECT_EQ(Shown(npc, kWindow + "Text/Cost"), "");
    // The first copy's three rewards, each under its name; the fourth icon stays hidden.
    EXPECT_NE(Shown(npc, kWindow + "Text/Rewards/Reward0/Name").find("铁剑"), std::string::npos);
    EXPECT_NE(Shown(npc, kWindow + "Text/Rewards/Reward2/Name").find("升星石"), std::string::npos);
    EXPECT_EQ(Shown(npc, kWindow + "Text/Rewards/Reward2/Count"), "2");
    const nlohmann::json* fourth = DumpEntry(npc, kWindow + "Text/Rewards/Reward3");
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->value("activeInHierarchy", true));
    const auto marks = layout_geometry::Marks::Load(std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    for (const std::string& fault : layout_fit::CaptionsOffTheirButtons(npc, marks, {}, "UINpcFunc"))
        ADD_FAILURE() << fault;

    EXPECT_TRUE(run.Printed("arrived on map 2008")) << run.output;
    const nlohmann::json copy = road.ReadDump();
    ASSERT_FALSE(copy.is_discarded()) << run.output;
    EXPECT_EQ(Shown(copy, kCopyPanel + "Info/CopyBg/Name"), "暗殿一层");
    EXPECT_EQ(Shown(copy, kCopyPanel + "Info/LeaveBtn/Label"), "离开");
}

}  // namespace npc_copy_road
