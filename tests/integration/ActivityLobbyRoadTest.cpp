#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace activity_lobby_road {

// 2026-12-21, a Monday, 20:10 UTC: the sample's castle war (20:00-20:30 every day) is running.
constexpr std::int64_t kPinned = 1'797'811'200'000 + (20 * 60 + 10) * 60'000;
// The sample's castle-war row and the daily-tab row that ran at noon.
constexpr int kCastleWar = 2701;
constexpr int kNoonSiege = 1001;

// The real client on the local server: the top-right corner's hall button opens the activity
// hall, which lists the castle war with its go button and required level; tapping its row shows its
// detail, and its go button takes the player to the guild window (on the castle page) and closes the
// hall.
TEST(ActivityLobbyRoadTest, HallButton_CastleWarRow_GoOpensTheGuild) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> serverArgs = log.ServerArgs();
    serverArgs.insert(serverArgs.end(), {"--clock", std::to_string(kPinned)});
    DevServerProcess server(serverArgs);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string button = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityLobby";
    const std::string hall = kUiAnchors + "Anchor(Center)/UILobbyActivity/UILobbyActivity(Clone)";
    const std::string rows = hall + "/PlayInfos/ScrollView/Grid/";
    const std::string row = rows + std::to_string(kCastleWar);
    const std::string guild = kUiAnchors + "Anchor(Center)/UIGuild/UIGuild(Clone)";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 8\n"
           << "tap " << button << " 20\n"
           << "waitfor " << row << "/goBtn 20\n"
           << "wait 1\n"
           << "tap " << row << "\n"
           << "waittext 行会争夺沙城 10\n"
           << "wait 1\n"
           << "tap " << row << "/goBtn\n"
           << "waitfor " << guild << " 20\n"
           << "waitgone " << hall << " 10\n"
           << "wait 1\n"
           << "quit\n";
    const ClientRun run = road.Run("lobby", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool guildShown = false;
    bool hallShown = false;
    bool noonOver = false;
    bool selected = false;
    std::string detail, condition, needLevel;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == guild)
            guildShown = e.value("activeInHierarchy", false);
        if (path == hall)
            hallShown = e.value("activeInHierarchy", false);
        if (path == rows + std::to_string(kNoonSiege) + "/over")
            noonOver = e.value("active", false);
        if (path == row + "/select")
            selected = e.value("active", false);
        if (path == hall + "/DesInfo/Des")
            detail = e.value("label", std::string());
        if (path == row + "/condition")
            condition = e.value("label", std::string());
        if (path == hall + "/DesInfo/Level")
            needLevel = e.value("label", std::string());
    }
    // The hall, closed, keeps what it showed last.
    EXPECT_TRUE(noonOver) << "the noon siege is over at 20:10";
    EXPECT_TRUE(selected) << "the tapped castle-war row is the selected one";
    EXPECT_EQ(detail, "行会争夺沙城，战后守住皇宫的行会成为城主") << "the detail pane shows the castle war";
    // The castle war asks for level 1; its figure stands with its word, in the row and the pane.
    EXPECT_NE(condition.find("需要等级1"), std::string::npos) << condition;
    EXPECT_EQ(needLevel, "需要等级1");
    EXPECT_TRUE(guildShown) << "the castle war's go button opens the guild window";
    EXPECT_FALSE(hallShown) << "and closes the hall";
    log.Finish(HasFailure());
}

}  // namespace activity_lobby_road
