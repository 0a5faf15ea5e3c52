#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"
#include "support/ShippedText.h"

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
           << "dump " << (road.client.dataDir() / "none.json").string() << "\n"
           << "tap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << kUiAnchors << "Anchor(Center)/UITeam 20\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("team", script.str(), 6000, 180000);
    // With no team the tab says so, and its 附近队伍 stands clear of the panel's 展开.
    {
        const DumpTree none = road.Page("none.json");
        ASSERT_FALSE(none.tree.is_discarded()) << run.output;
        EXPECT_EQ(none.Text(kParty + "Team/None"), ShippedText(760015));
        const std::vector<float> near = none.Rect(kParty + "Team/None/NearTeam"),
                                 see = none.Rect(kParty + "OpenBtn");
        ASSERT_EQ(near.size(), 4u);
        ASSERT_EQ(see.size(), 4u);
        EXPECT_TRUE(near[2] <= see[0] || see[2] <= near[0] || near[3] <= see[1] || see[3] <= near[1])
            << "附近队伍 lies under 展开";
    }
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

// The real client in a team looks at the team window's 附近队伍 and then its 快速组队: the nearby
// page lists the team standing by, the quick page every team the server knows, oldest first (one
// out on another map before the one nearby); both put 招募 then 离开队伍 where 我的队伍 has them.
TEST(TeamPanelRoadTest, QuickPageListsAllTeams_NearbyPageOnlyTheNearOne) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kParty << "TeamBtn\n"
           << "wait 1\n"
           << "tap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << team << "Tabs/NearTeam 20\n"
           << "wait 1\ntap " << team << "Tabs/NearTeam\nwait 2\n"
           << "tap " << team << "Tabs/QuickTeam\nwait 2\nquit\n";
    const ClientRun run = road.Run("quickteam", script.str(), 6000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    const DumpTree dump{road.ReadDump()};
    ASSERT_FALSE(dump.tree.is_discarded()) << run.output;
    // The leaders of the rows a page filled (their labels stay when the page is left).
    const auto leaders = [&](const std::string& page) {
        std::vector<std::string> out;
        const std::string grid = team + "Content/" + page + "/Rows/Grid/";
        for (const auto& e : dump.tree["objects"]) {
            const std::string path = e.value("path", "");
            if ((path == grid + "Row/Leader" || path == grid + "Row(Clone)/Leader") &&
                !e.value("label", std::string()).empty())
                out.push_back(e.value("label", std::string()));
        }
        return out;
    };
    EXPECT_EQ(leaders("NearTeam"), (std::vector<std::string>{"Oak"}));
    EXPECT_EQ(leaders("QuickTeam"), (std::vector<std::string>{"柳如烟", "Oak"}));
    const std::vector<float> recruit = dump.Rect(team + "Content/QuickTeam/Recruit");
    const std::vector<float> leave = dump.Rect(team + "Content/QuickTeam/Exit");
    ASSERT_EQ(recruit.size(), 4u);
    ASSERT_EQ(leave.size(), 4u);
    EXPECT_LT(recruit[2], leave[0]) << "招募 stands left of 离开队伍, as on 我的队伍";
    // 我的队伍 has its 离开队伍 at the window's right, 950 to 1050 at 1280x720.
    EXPECT_NEAR(leave[0], 950, 1);
    EXPECT_NEAR(leave[2], 1050, 1);
}

// The leader picks the team's target from the target list: the row shows its tick, the window's
// target button names it, and closing the list sends it; the server keeps it, so the window opened
// again from the HUD names it still. The same row tapped again clears the target: 无目标.
TEST(TeamPanelRoadTest, ATargetPickedFromTheList_IsSentOnClose_AndTheWindowNamesIt) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    const std::string list = team + "Content/TargetList/";
    const std::string row = list + "Rows/Grid/Row(Clone)";
    const auto dir = road.client.dataDir();
    const auto dump = [&dir](const char* name) { return "dump " + (dir / name).string() + "\n"; };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kParty << "TeamBtn\nwait 1\ntap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << team << "Target 20\nwait 2\n"
           << dump("none.json") << "tap " << team << "Target\nwaitfor " << row << " 10\nwait 1\n"
           << "tap " << row << "\nwait 1\n"
           << dump("picked.json") << "picture " << (dir / "picked.png").string() << "\n"
           << "tap " << list << "Close\nwait 2\n"
           << "tap " << team << "Close\nwait 1\n"
           << "tap " << kParty << "Team/View/Grid/Row0\nwaitfor " << team << "Target 20\nwait 2\n"
           << dump("again.json") << "tap " << team << "Target\nwaitfor " << row << " 10\nwait 1\n"
           << dump("listagain.json") << "tap " << row << "\nwait 1\n"
           << "tap " << list << "Close\nwait 2\n"
           << dump("cleared.json") << "quit\n";
    const ClientRun run = road.Run(
        "teamtarget", script.str(), 6000, 240000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));
    const std::string none = ShippedText(100054);
    const DumpTree before = road.Page("none.json"), picked = road.Page("picked.json"),
                   again = road.Page("again.json"), listAgain = road.Page("listagain.json"),
                   cleared = road.Page("cleared.json");
    EXPECT_EQ(before.Text(team + "Target/Label"), none);
    EXPECT_EQ(picked.Text(row + "/Name"), "沃玛教主");
    EXPECT_TRUE(picked.Shown(row + "/Selected")) << "the picked row shows its mark";
    EXPECT_EQ(picked.Sprite(row + "/Selected"), "check_tick") << "a tick, not an empty box";
    EXPECT_EQ(picked.Text(team + "Target/Label"), "沃玛教主");
    EXPECT_EQ(again.Text(team + "Target/Label"), "沃玛教主") << "the server kept the target";
    EXPECT_TRUE(listAgain.Shown(row + "/Selected")) << "the list opens on the target, marked";
    EXPECT_EQ(cleared.Text(team + "Target/Label"), none);
    const auto sent =
        log.Of("recv", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_team_target_id_change));
    ASSERT_EQ(sent.size(), 2u) << "one request each time the list closes" << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(sent[0], "target_id"), 1);
    EXPECT_EQ(FrameLogFile::Int(sent[1], "target_id"), 0);
    const auto answered =
        log.Of("send", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_target_id_change));
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "target_id"), 1);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "ret_code"), 0);
    log.Finish(HasFailure());
}

// The real client in a team of its own is hurt: the local server tells the team its new HP, and
// the HUD's team row reads what the role has left of its most, not a figure made from its level.
TEST(TeamPanelRoadTest, AMemberHurt_TheTeamRowReadsItsHpLeft) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kParty << "TeamBtn\n"
           << "wait 1\n"
           << "tap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << team << "Close 20\n"
           << "wait 1\ntap " << team << "Close\n"
           << "waitgone " << team << "Close 20\n"
           << "wait 6\n"
           << "picture " << (dir / "hurt.png").string() << "\n"
           << "wait 1\nquit\n";
    // Little enough that the role drinks no potion over it.
    constexpr int kHurt = 5;
    std::atomic<bool> hurt{false};
    std::thread blow([&] {
        if (server.WaitForCount("recv game 23018", 1, 60000) < 1)
            return;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.Command("hurt " + std::to_string(kHurt));
        hurt = !server.WaitFor("ok hurt", 5000).empty();
    });
    const ClientRun run = road.Run("teamhp", script.str(), 6000, 180000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    blow.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    ASSERT_TRUE(hurt.load()) << run.output;

    const DumpTree dump{road.ReadDump()};
    ASSERT_FALSE(dump.tree.is_discarded()) << run.output;
    // The role leads, so its row is the first; the HUD's own bar reads the same HP.
    const std::string row = kParty + "Team/View/Grid/Row0/";
    const std::string shown = dump.Text(row + "Hp");
    const auto slash = shown.find('/');
    ASSERT_NE(slash, std::string::npos) << shown;
    const int hp = std::atoi(shown.substr(0, slash).c_str()),
              most = std::atoi(shown.substr(slash + 1).c_str());
    EXPECT_GT(most, 0) << shown;
    EXPECT_EQ(hp, most - kHurt) << "the row reads " << shown;
    const auto* bar = DumpEntry(dump.tree, row + "HpBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->value("fillAmount", 1.0), 1.0) << "the row's bar moved with it";
    bool told = false;
    for (const auto& line : log.Of("send", 23017))
        told = told || (FrameLogFile::Int(line, "type") == 6 && FrameLogFile::Int(line, "value") == hp);
    EXPECT_TRUE(told) << "the team was told the HP left";
    log.Finish(HasFailure());
}

}  // namespace
