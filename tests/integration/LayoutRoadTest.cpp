#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/SpriteCaptionsToMend.h"

namespace {

struct Screen {
    int width, height;
};

class LayoutRoadTest : public ::testing::TestWithParam<Screen> {};

// The demo's road at a reference screen: the real client enters the world on the local server by
// itself, the task tracker filled by the server's task list, and plays a while; what its UI shows
// then has nothing cut at the screen's edge, no label over another and no tap taken by another
// widget; every control says what it is and shows against what it lies on, every window draws
// its own background, and no control of the main view lies over the world around the player.
TEST_P(LayoutRoadTest, TheMainViewInPlay_StaysOnTheScreen_WithNoLabelOrTapOverAnother) {
    const Screen screen = GetParam();
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string line =
        "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
    std::ofstream(script) << "waitfor " << line << "/Name 60\nwait 8\nquit\n";
    const ClientRun run = client.Run(
        WithSpedClock(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set",
             "screenWidth=" + std::to_string(screen.width), "--set",
             "screenHeight=" + std::to_string(screen.height), "--auto", "--auto-map", "1002", "--account",
             "layout" + std::to_string(::getpid()) + "w" + std::to_string(screen.width), "--input-script",
             script.string(), "--ui-dump", dump.string(), "--frames", "3000"},
            ClockOf(server)),
        120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    ASSERT_EQ(tree["screen"][0].get<int>(), screen.width);
    bool tracked = false;
    for (const auto& e : tree["objects"])
        tracked = tracked || (e.value("path", "") == line + "/Name" && e.contains("rect"));
    EXPECT_TRUE(tracked) << "the tracker shows no task line";
    const auto layouts = std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    for (const std::string& fault : layout_geometry::Check(tree, marks))
        ADD_FAILURE() << fault;
    for (const std::string& fault :
         layout_geometry::CheckControls(tree, marks, layout_geometry::FloatingLayouts(layouts)))
        if (!SpriteCaptionToMend(fault))
            ADD_FAILURE() << fault;
    for (const std::string& fault : layout_fit::HudOverThePlayer(tree, marks))
        ADD_FAILURE() << fault;
}

// Where the windows are opened from, and what shows once each is filled.
const std::string kCenter = kUiAnchors + "Anchor(Center)/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kTopRight = kUiAnchors + "Anchor(TopRight)/";

struct Opened {
    std::string name;   // the dump's file name
    std::string steps;  // the script's lines that open it, ending once it is filled
    std::string close;  // what closes it again
};

std::vector<Opened> WindowsFromTheHud() {
    const std::string rank = kCenter + "UIRankingList/UIRankingList(Clone)/";
    const std::string bag = kCenter + "UIBagPanel/UIBagPanel(Clone)/";
    const std::string house = kCenter + "UIWareHouse/UIWareHouse(Clone)/";
    const std::string social = kCenter + "UISocial/UISocial(Clone)/";
    const std::string guild = kGuildWindow;
    const std::string auction = kCenter + "UIAuctionHouse/UIAuctionHouse(Clone)/";
    return {
        {"rankings", "tap " + kTopRight + "Map/Rank 10\nwaitfor " + rank + "Scroll/Fighting/Row 20\nwait 3\n",
         "tap " + rank + "Frame/BtnClose 5\nwait 1\n"},
        {"bag", "tap " + kBottom + "HpMp/Bag 10\nwaitfor " + bag + "Top/Gold 20\nwait 2\n", ""},
        // The bag hides the HUD while it is open: it is closed with the warehouse.
        {"warehouse", "tap " + bag + "Top/WHouse 5\nwaitfor " + house + "Close 20\nwait 2\n",
         "tap " + house + "Close 5\nwait 1\ntap " + bag + "Top/Close 5\nwait 1\n"},
        {"friends",
         "tap " + kTopRight + "TopRightButtons/Settings/Friend 10\nwaitfor " + social +
             "Frame/BtnClose 20\nwait 2\n",
         ""},
        {"mail", "tap " + social + "Tabs/MailTab 5\nwait 2\n",
         "tap " + social + "Frame/BtnClose 5\nwait 1\n"},
        {"guild",
         "tap " + kBottom + "HpMp/back 10\nwait 1\ntap " + kBottom +
             "BottomBtn/GameObject/LeagueButton 20\nwaitfor " + guild + "Find/List/Scroll/Row 60\nwait 2\n",
         "tap " + guild + "Close 5\nwait 1\n"},
        {"auction",
         "tap " + kBottom + "BottomBtn/Auction 10\nwaitfor " + auction +
             "Browse/Goods/Grid/Row0 30\nwait 2\n",
         "tap " + auction + "Close 5\nwait 1\n"},
    };
}

// The faults both checks find in one dump.
std::vector<std::string> Faults(const nlohmann::json& tree) {
    const auto marks = layout_geometry::Marks::Load(std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    std::vector<std::string> faults = layout_fit::Check(tree, marks);
    for (std::string& f : layout_geometry::Check(tree, marks))
        faults.push_back(std::move(f));
    return faults;
}

// The real client on the local server opens the login window, then the rankings, the bag, the
// warehouse, the friends and mail pages, the guild list and the auction house from the HUD, each
// filled as the server fills it; in each every caption is on its button, every row's label in its
// row, every cell in its clip and no label over another window's (support/LayoutFit.h), with
// nothing cut at the screen's edge and no label over another (support/LayoutGeometry.h). With
// LAYOUT_ROAD_PICTURES set to a folder, a picture of each is left there.
TEST_P(LayoutRoadTest, TheLoginWindowAndTheListWindowsFromTheHud_ShowEachLabelInItsPlace) {
    const Screen screen = GetParam();
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const char* keep = std::getenv("LAYOUT_ROAD_PICTURES");
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::filesystem::path dir = road.client.dataDir();
    auto take = [&](const std::string& name) {
        std::string lines = "dump " + (dir / (name + ".json")).string() + "\n";
        if (keep)
            lines +=
                "picture " + (std::filesystem::path(keep) / (name + "-" + size + ".png")).string() + "\n";
        return lines;
    };
    const std::vector<std::string> screenArgs{"--set", "screenWidth=" + std::to_string(screen.width), "--set",
                                              "screenHeight=" + std::to_string(screen.height)};
    std::vector<std::string> extra = screenArgs;
    if (keep)
        extra.insert(extra.end(), {"--screenshot", (dir / "end.png").string()});

    // The login window, before anyone logs in.
    {
        ClientProcess client;
        const auto script = client.dataDir() / "script.txt";
        std::ofstream(script) << "waitfor " << kCenter
                              << "UIRecentServer/UIRecentServer(Clone)/Server/Name 60\nwait 1\n"
                              << take("login") << "quit\n";
        std::vector<std::string> args{
            "--server-list",  server.HttpBase() + "/world/worldInfo.php",
            "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
            "--input-script", script.string(),
            "--frames",       "1800"};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const std::string& a : ClockOf(server))
            args.push_back(a);
        const ClientRun run = client.Run(args, 120000);
        ASSERT_FALSE(run.timedOut) << run.output;
        ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    }

    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 3\n";
    const std::vector<Opened> windows = WindowsFromTheHud();
    for (const Opened& w : windows)
        script << w.steps << take(w.name) << w.close;
    script << "quit\n";
    const ClientRun run = road.Run("fit" + std::to_string(screen.width), script.str(), 9000, 300000, extra);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("was not shown")) << run.output;

    std::vector<std::string> names{"login"};
    for (const Opened& w : windows)
        names.push_back(w.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream in(dir / (name + ".json"));
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << name << " left no dump";
        ASSERT_EQ(tree["screen"][0].get<int>(), screen.width);
        for (const std::string& fault : Faults(tree))
            ADD_FAILURE() << name << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, LayoutRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
