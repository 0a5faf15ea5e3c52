#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";

// The real client switches the HUD's left panel to the team, presses its my-team button with no
// team: the team window opens and asks for a team, the local server makes one with its scripted
// companion, and the HUD panel lists the role first (the leader) and the companion after.
TEST(TeamPanelRoadTest, MyTeamButtonCreatesATeam_TheHudPanelListsTheLeaderFirst) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kParty << "TeamBtn\n"
           << "wait 1\n"
           << "tap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << kUiAnchors << "Anchor(Center)/UITeam 20\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("team", script.str(), 6000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 23018", 1, 1000), 1) << "the team was asked for";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    // The names of the rows turned on (row 0 and its copies, "Row0(Clone)"), in the tree's order.
    // The team window shields the main view, so the rows' own flags tell what the panel shows.
    const std::string row = kParty + "Team/View/Grid/Row0";
    const std::string copy = row + "(Clone)";
    std::vector<std::string> names;
    bool rowOn = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == row || path == copy)
            rowOn = e.value("active", false);
        else if ((path == row + "/Name" || path == copy + "/Name") && rowOn)
            names.push_back(e.value("label", std::string()));
    }
    ASSERT_EQ(names.size(), 2u) << run.output;
    EXPECT_NE(names[0], "云中客");
    EXPECT_EQ(names[1], "云中客");
}

}  // namespace
