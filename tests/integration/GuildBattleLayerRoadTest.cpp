#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace guild_battle_layer_road {

constexpr int kShoesCommit = 12041;
constexpr int kCreateGuild = 29003;
constexpr int kNpcTransport = 13016;
constexpr int kFirstLayer = 2017, kSecondLayer = 2018;
constexpr int kFirstGuard = 100440, kSecondGuard = 100441;
constexpr int kFieldMonster = 20001;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The label at `path` as drawn; empty when it is not shown.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : std::string();
}

// Whether a shown widget of the dump reads `text`.
bool ShowsText(const nlohmann::json& tree, const std::string& text) {
    for (const auto& e : tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("label", std::string()) == text)
            return true;
    return false;
}

// A new guild's member on the battlefield's first layer: its guild has no score yet, so asking the
// layer's messenger to move on is refused with the second layer's need. Its kills there raise the
// guild's score (the local server counts them and tells the client) past the need; the messenger
// then sends the player to the second layer, where its guard says it is the last, and asking him
// to move on is refused with why.
TEST(GuildBattleLayerRoadTest, TheGuildsKillsEarnTheSecondLayer_WhereTheGuardHoldsTheLast) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const auto dir = road.client.dataDir();
    const std::string talk = kUiAnchors + "Anchor(Center)/UINPCTalk/UINPCTalk(Clone)/";
    const std::string battle = kUiAnchors + "Anchor(TopLeft)/UIGuildPVPInfo/UIGuildPVPInfo(Clone)";
    const std::string first = NpcName(kFirstGuard), second = NpcName(kSecondGuard);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    std::ostringstream script;
    script << FoundGuildScript("Layermen") << "wait 1\n"
           << "waitfor " << battle << " 120\n"
           << "wait 2\n"
           << "tapunit " << first << " 60\n"
           << "waitfor " << talk << "Transfer/" << kSecondGuard << " 30\n"
           << "wait 1\n"
           << "tap " << talk << "Transfer/" << kSecondGuard << " 10\n"
           << "waittext 行会积分达到200才能进入下一层 20\n"
           << "dump " << (dir / "short.json").string()
           << "\n"
           // The guild's kills meanwhile (the test's thread): its score on the board.
           << "wait 15\n"
           << "tapunit " << first << " 60\n"
           << "waitfor " << talk << "Transfer/" << kSecondGuard << " 30\n"
           << "wait 1\n"
           << "dump " << (dir / "messenger.json").string() << "\n"
           << "picture " << (dir / "messenger.png").string() << "\n"
           << "tap " << talk << "Transfer/" << kSecondGuard << " 10\n"
           << "waitgone " << battle << " 60\n"
           << "waitfor " << battle << " 60\n"
           << "wait 2\n"
           << "tapunit " << second << " 60\n"
           << "waitfor " << talk << "Transfer/" << kFirstGuard << " 30\n"
           << "wait 1\n"
           << "dump " << (dir / "guard.json").string() << "\n"
           << "picture " << (dir / "guard.png").string() << "\n"
           << "tap " << talk << "Transfer/" << kFirstGuard << " 10\n"
           << "waittext 已是最后一层战场 20\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = roadPtr->Run("battlelayer", script.str(), 7000, 300000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                            (dir / "end.png").string()});
        ended = true;
    });
    bool moved = false;
    if (server.WaitForCount("recv game " + std::to_string(kCreateGuild), 1, 180000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(6000 / SpedClockRate()));
        server.Command("transfer " + std::to_string(kFirstLayer));
        moved = server.WaitForCount("recv game " + std::to_string(kShoesCommit), 1, 30000) >= 1;
        // Forty of the field's monsters at five points each: the second layer's need.
        if (moved && AwaitFile(dir / "short.json", ended))
            server.Command("slay " + std::to_string(kFieldMonster) + " 40");
    }
    player.join();
    ASSERT_TRUE(moved) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kFirstLayer))) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kSecondLayer))) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game " + std::to_string(kNpcTransport), 1, 2000), 1)
        << "only the first layer's messenger sent the player on, once the score was met";
    // Short of the need, the player read why and stayed on the first layer.
    const nlohmann::json shortOf = ReadJson(dir / "short.json");
    ASSERT_FALSE(shortOf.is_discarded()) << run.output;
    EXPECT_TRUE(ShowsText(shortOf, "行会积分达到200才能进入下一层"));

    // The first layer's messenger: his word, and the second layer offered by name.
    const nlohmann::json messenger = ReadJson(dir / "messenger.json");
    ASSERT_FALSE(messenger.is_discarded()) << run.output;
    EXPECT_EQ(Shown(messenger, talk + "Title"), first);
    EXPECT_NE(Shown(messenger, talk + "Talk").find("下一层"), std::string::npos)
        << Shown(messenger, talk + "Talk");
    EXPECT_EQ(Shown(messenger, talk + "Transfer/Heading").empty(), false);
    EXPECT_NE(Shown(messenger, talk + "Transfer/" + std::to_string(kSecondGuard) + "/Label").find(second),
              std::string::npos);
    // The second layer's guard holds the last layer.
    const nlohmann::json guard = ReadJson(dir / "guard.json");
    ASSERT_FALSE(guard.is_discarded()) << run.output;
    EXPECT_EQ(Shown(guard, talk + "Title"), second);
    EXPECT_NE(Shown(guard, talk + "Talk").find("最后一层"), std::string::npos) << Shown(guard, talk + "Talk");
}

}  // namespace guild_battle_layer_road
