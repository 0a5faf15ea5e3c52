#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "GuildServer.h"
#include "ScriptedRoad.h"

namespace guild_purgatory_road {

constexpr int kCreateGuild = 29003, kEnterCopy = 13009;
constexpr int kWave = 29080, kAward = 29079;
const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";

// The real client: a role makes a team (the local server's companion joins it), founds a guild and
// starts the guild purgatory from its face as the team's leader; inside the copy the server puts
// each wave beside it and, as the waves fall, announces the next, then the award, which ends the
// run with the client's completion prompt.
TEST(GuildPurgatoryRoadTest, TeamLeaderStartsTheRun_FiveWavesFall_TheRunEndsWithItsAward) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string& window = kGuildWindow;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kParty << "TeamBtn\n"
           << "wait 1\n"
           << "tap " << kParty << "Team/None/MyTeam\n"
           << "waitfor " << kUiAnchors << "Anchor(Center)/UITeam/UITeam(Clone)/Close 20\n"
           << "wait 1\n"
           << "tap " << kUiAnchors << "Anchor(Center)/UITeam/UITeam(Clone)/Close 10\n"
           << "wait 1\n"
           << FoundGuildScript("Purgers") << "tap " << window << "Join/Tabs/BuildButton 10\n"
           << "tap " << window << "Join/Build/Buttons/GuildPurgatoryBtn 10\n"
           << "waitfor " << window << "Join/Build/GuildPurgatory/BeginBtn 10\n"
           << "wait 2\n"
           << "tap " << window << "Join/Build/GuildPurgatory/BeginBtn 10\n"
           << "tap " << kHint << "Right 10\n"
           << "waittext 5/5 90\n"
           << "waitfor " << kHint << "Center 60\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("purgatory", script.str(), 7000, 300000); });
    int cleared = 0;
    if (server.WaitForCount("recv game " + std::to_string(kCreateGuild), 1, 180000) >= 1 &&
        server.WaitForCount("recv game " + std::to_string(kEnterCopy), 1, 120000) >= 1) {
        // The waves fall as a strong team's blows would fell them: a role fresh from its creation
        // could not stand against them.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        for (const auto& layer : DevServer::GuildServer::kLayers) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            server.Command("slay " + std::to_string(layer.minion) + " " + std::to_string(layer.minions));
            server.Command("slay " + std::to_string(layer.boss) + " 1");
            ++cleared;
        }
    }
    player.join();
    EXPECT_EQ(cleared, 5) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("was not shown")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 2012")) << run.output;
    EXPECT_EQ(log.Of("send", kWave).size(), 5u);
    EXPECT_EQ(log.Of("send", kAward).size(), 1u);

    // The completion prompt: the run's minutes and its one button.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string text, button;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kHint + "Text")
            text = e.value("label", std::string());
        if (path == kHint + "Center/Label")
            button = e.value("label", std::string());
    }
    EXPECT_NE(text.find("分钟"), std::string::npos) << text;
    EXPECT_FALSE(button.empty());
    log.Finish(HasFailure());
}

}  // namespace guild_purgatory_road
