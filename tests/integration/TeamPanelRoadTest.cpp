#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kParty = kAnchors + "Anchor(TopLeft)/Mission_Party/";

// The real client switches the HUD's left panel to the team, presses its my-team button with no
// team: the team window opens and asks for a team, the local server makes one with its scripted
// companion, and the HUD panel lists the role first (the leader) and the companion after.
TEST(TeamPanelRoadTest, MyTeamButtonCreatesATeam_TheHudPanelListsTheLeaderFirst) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "team" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << kParty << "TeamBtn\n"
                          << "wait 1\n"
                          << "tap " << kParty << "Team/None/MyTeam\n"
                          << "waitfor " << kAnchors << "Anchor(Center)/UITeam 20\n"
                          << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "6000"},
            180000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 23018", 1, 1000), 1) << "the team was asked for";

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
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
    EXPECT_NE(names[0], "Ally");
    EXPECT_EQ(names[1], "Ally");
}

}  // namespace
