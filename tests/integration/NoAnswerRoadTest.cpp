#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace {

// The real client against a local server that loses one request: the social window's nearby tab
// asks for the players nearby, no answer comes, and the player is told so within the wait the
// client gives every request instead of looking at an empty list for ever.
TEST(NoAnswerRoadTest, ATappedRequestTheServerLoses_EndsInAMessage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("ignore 23024");
    ASSERT_FALSE(server.WaitFor("ok ignore 23024", 5000).empty());
    ScriptedRoad road{server, {}};
    const std::string social = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\n"
           << "wait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Settings/Friend 30\n"
           << "waitfor " << social << "Friend/Options/Nearby 20\n"
           << "wait 1\n"
           << "tap " << social << "Friend/Options/Nearby\n"
           << "waittext 服务器没有回应 30\n"
           << "quit\n";
    const ClientRun run = road.Run("noanswer", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 23024", 1, 1000), 1);
}

// The leaderboard asks for its first board as it opens, with no tap on the request itself; the
// lost answer is told all the same, within the wait, and not left as an empty board.
TEST(NoAnswerRoadTest, ARequestAWindowSendsAsItOpens_EndsInAMessage) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("ignore 28001");
    ASSERT_FALSE(server.WaitFor("ok ignore 28001", 5000).empty());
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Rank\n"
           << "waitfor " << kUiAnchors
           << "Anchor(Center)/UIRankingList/UIRankingList(Clone)/Tabs 20\n"
           // The wait is 15 s; the board's next refresh (30 s) would come too late.
           << "waittext 服务器没有回应 25\n"
           << "quit\n";
    const ClientRun run = road.Run("rankwait", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_GE(server.WaitForCount("recv game 28001", 1, 1000), 1);
}

}  // namespace
