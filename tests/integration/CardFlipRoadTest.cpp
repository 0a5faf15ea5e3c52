#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
const std::string kPage = kWindow + "Pages/DrawCardPanel/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// The real client against the local server: the time-limited window has the card-flip tab the
// server announces; its board is dealt, a card tapped and flipped for gold (32314) comes back
// face up in the pop-up, its prize named, and the gold is spent.
TEST(CardFlipRoadTest, TheCardFlipTab_ACardFlipped_ShowsItsPrize) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit 60\n"
           << "waitfor " << kWindow << "Tabs/Grid/Tab9013 30\n"
           << "wait 1\n"
           << "tap " << kWindow << "Tabs/Grid/Tab9013 10\n"
           << "waitfor " << kPage << "Board/03 20\n"
           << "wait 1\n"
           << "tap " << kPage << "Board/03 10\n"
           << "waitfor " << kPage << "PopOne/Draw 10\n"
           << "tap " << kPage << "PopOne/Draw 10\n"
           << "waitfor " << kHint << "Right 10\n"
           << "tap " << kHint << "Right 10\n"
           << "waitfor " << kPage << "PopOne/OK 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("cardflip", script.str(), 3000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_EQ(server.WaitForCount("recv game 32312", 1, 1000), 1) << "the board is asked for";
    EXPECT_EQ(server.WaitForCount("recv game 32314", 1, 1000), 1) << "one card flipped";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto shown = [&tree](const std::string& path) {
        const nlohmann::json* e = DumpEntry(tree, path);
        return e && e->value("activeInHierarchy", false);
    };
    // The pop-up's card, named by its place as the board's are, shows its face and its prize.
    std::string prize;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kPage + "PopOne/", 0) == 0 && e.value("activeInHierarchy", false) &&
            path.size() > 11 && path.compare(path.size() - 11, 11, "/Front/Name") == 0)
            prize = e.value("label", std::string());
    }
    // The third card of the sample deal: the server deals its pool round in turn.
    EXPECT_NE(prize.find("木剑"), std::string::npos) << "the flipped card's prize: " << prize;
    // Each dealt card is named by its place on the board.
    EXPECT_TRUE(shown(kPage + "Board/03/Front")) << "and it lies face up on the board";
}

}  // namespace
