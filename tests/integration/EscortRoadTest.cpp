#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

constexpr int kInfo = 26020, kInfoReply = 26021, kEscort = 26022, kEscortReply = 26023;
constexpr int kPrize = 26024, kPrizeReply = 26025, kMonsterLook = 14007;
constexpr int kStartNpc = 103201, kEndNpc = 103202, kCarriageRow = 20005, kSenior = 2;
// 03:00 UTC, outside the double-prize hours of the escort's activity row: starting asks first.
constexpr std::int64_t kPinned = 1798426800000;

const auto Int = FrameLogFile::Int;

// The real client on the local server: the input script touches the escort master in the town;
// his click opens the escort window, which asks for the escort info and shows two escorts left.
// The senior carriage is chosen and, outside the double hours, started after the confirmation.
// The server puts the carriage into the world beside the role and reports the escort under way
// with that carriage's id. When the server then ends the escort, the client walks the role to the
// end NPC by itself and opens his dialogue with the claim button; the server reports the escort
// done and grants the claim, and the client offers the one escort left.
TEST(EscortRoadTest, StartNpc_SeniorEscort_CarriageInTheWorld_ClaimAtTheEndNpc) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> serverArgs = log.ServerArgs();
    serverArgs.insert(serverArgs.end(), {"--clock", std::to_string(kPinned)});
    DevServerProcess server(WithSpedClock(serverArgs, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string startNpc = NpcName(kStartNpc);
    ASSERT_FALSE(startNpc.empty());
    ASSERT_FALSE(NpcName(kEndNpc).empty());
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UICarriage/UICarriage(Clone)/";
    const std::string talk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string escortButton = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Buttons/Carriage";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 8\n"
           << "tapunit " << startNpc << " 30\n"
           << "waitfor " << window << "Carriage/Btn 60\n"
           << "waittext [00ff00]2/2 20\n"
           << "wait 1\n"
           << "tap " << window << "Carriage/CarriageGrid/Carriage2\n"
           << "wait 1\n"
           << "tap " << window << "Carriage/Btn\n"
           << "waitfor " << hint << "Right 10\n"
           << "wait 1\n"
           << "tap " << hint << "Right\n"
           << "waitgone " << window
           << "Carriage/Btn 20\n"
           // The HUD's escort button follows the state the server reports.
           << "waitfor " << escortButton << " 20\n"
           << "wait 2\ndump " << (road.client.dataDir() / "escorting.json").string()
           << "\n"
           // The server ends the escort meanwhile; the client routes to the end NPC.
           << "waitfor " << talk << "BeginPkBtn 120\n"
           << "wait 1\n"
           << "tap " << talk << "BeginPkBtn\n"
           << "waittext 今日还可护送1次 20\n"
           << "waitgone " << escortButton << " 10\n"
           << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("escort", script.str(), 7500, 330000, {"--set", "autoFight=false"});
    });
    bool arrived = false;
    if (server.WaitForCount("recv game " + std::to_string(kEscort), 1, 200000) >= 1) {
        // Long enough for the carriage to come into view and the client to follow it a little.
        std::this_thread::sleep_for(std::chrono::milliseconds(5000 / SpedClockRate()));
        server.Command("escort-arrive 0");
        arrived = !server.WaitFor("ok escort-arrive", 10000).empty();
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: tapunit " + startNpc)) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;
    ASSERT_TRUE(arrived) << run.output;

    // The window asked for the info before anything was started.
    const auto frames = log.Frames();
    int firstInfo = -1, firstEscort = -1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        if (frames[i].dir == "recv" && frames[i].id == kInfo && firstInfo < 0)
            firstInfo = i;
        if (frames[i].dir == "recv" && frames[i].id == kEscort && firstEscort < 0)
            firstEscort = i;
    }
    ASSERT_GE(firstInfo, 0) << run.output;
    ASSERT_GT(firstEscort, firstInfo);
    ASSERT_FALSE(log.Of("send", kInfoReply).empty());
    EXPECT_EQ(Int(log.Of("send", kInfoReply).front(), "finishnum"), 0);

    // One escort of the chosen kind, accepted with no queue.
    const auto escorts = log.Of("recv", kEscort);
    ASSERT_EQ(escorts.size(), 1u);
    EXPECT_EQ(Int(escorts[0], "type"), kSenior);
    const auto accepted = log.Of("send", kEscortReply);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(Int(accepted[0], "result"), 0);
    // The senior carriage's price, its row's 50 ingots, taken once from the new role's 1000.
    std::vector<long long> paid;
    for (const auto& f : log.Of("send", 16015))
        if (Int(f, "change_reason") == kEscort)
            paid.push_back(Int(f, "money_type") * 100000 + Int(f, "money_value"));
    EXPECT_EQ(paid, (std::vector<long long>{2 * 100000 + 950})) << "money type and what is left";

    // The info after the request: under way, with the id of the carriage unit the role was shown.
    std::int64_t carriage = 0;
    std::vector<int> states;
    for (const auto& f : log.Of("send", kInfoReply)) {
        states.push_back(static_cast<int>(Int(f, "carstate")));
        if (Int(f, "carstate") == 1) {
            EXPECT_EQ(Int(f, "state"), kSenior);
            carriage = Int(f, "carid");
        }
    }
    ASSERT_NE(carriage, 0) << run.output;
    bool shown = false;
    for (const auto& look : log.Of("send", kMonsterLook))
        if (Int(look, "id") == carriage) {
            EXPECT_EQ(Int(look, "monster_data_id"), kCarriageRow);
            EXPECT_FALSE(look.value("owner_name", std::string()).empty());
            shown = true;
        }
    EXPECT_TRUE(shown);
    // Under way, over with the prize waiting, and ended with the claim.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(std::vector<int>(states.end() - 3, states.end()), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Int(log.Of("send", kInfoReply).back(), "finishnum"), 1);

    // Under way, the task list's escort line names its kind in words and shows no type-name image
    // (its kind has none), and nothing asked the atlas for a sprite that is not there.
    {
        std::ifstream in(road.client.dataDir() / "escorting.json");
        const nlohmann::json escorting = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(escorting.is_discarded()) << run.output;
        std::string line;
        for (const auto& e : escorting["objects"]) {
            const std::string path = e.value("path", "");
            if (e.value("activeInHierarchy", false) && path.ends_with("/Type") &&
                path.find("Mission_Party/Task/View/Grid/Line") != std::string::npos &&
                e.value("label", std::string()) == "护送")
                line = path.substr(0, path.size() - std::string("/Type").size());
        }
        ASSERT_FALSE(line.empty()) << "the escort's task line reads 护送";
        const nlohmann::json* image = DumpEntry(escorting, line + "/taskTypeNameSprite");
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->value("activeInHierarchy", true)) << "no type-name image for an escort";
        EXPECT_FALSE(run.Printed("is not in atlas")) << run.output;
    }

    // The claim from the end NPC's dialogue, granted.
    ASSERT_EQ(log.Of("recv", kPrize).size(), 1u) << run.output;
    const auto prize = log.Of("send", kPrizeReply);
    ASSERT_EQ(prize.size(), 1u);
    EXPECT_EQ(Int(prize[0], "result"), 0);

    // The dialogue closed with the claim, and the offer of another escort stands open.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool talkOpen = false, offer = false;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == talk + "BeginPkBtn" && e.value("activeInHierarchy", false))
            talkOpen = true;
        if (path.rfind(hint, 0) == 0 && e.value("activeInHierarchy", false) &&
            e.value("label", std::string()).find("今日还可护送1次") != std::string::npos)
            offer = true;
    }
    EXPECT_FALSE(talkOpen);
    EXPECT_TRUE(offer);
    log.Finish(::testing::Test::HasFailure());
}

}  // namespace
