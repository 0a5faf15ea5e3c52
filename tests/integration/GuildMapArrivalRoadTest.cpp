#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace guild_map_arrival_road {

constexpr int kEnterMap = 25007;
constexpr int kShoesCommit = 12041;
// The sample maps of the guild boss (map type 22) and the guild battlefield (type 24).
constexpr int kGuildBossMap = 2005;
constexpr int kGuildBattleMap = 2006;

// The local server moves the player onto the guild boss map and then onto the guild battlefield:
// each arrival opens its map's information panel from its layout, and the second one deletes the
// first panel.
TEST(GuildMapArrivalRoadTest, GuildBossThenBattlefield_EachArrivalOpensItsPanel_TheNextDeletesIt) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string boss = kUiAnchors + "Anchor(TopLeft)/UIGuildBossInfo";
    const std::string battle = kUiAnchors + "Anchor(TopLeft)/UIGuildPVPInfo";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "waitfor " << boss << "/UIGuildBossInfo(Clone)/par/trans/timeLabel 90\n"
           << "waitfor " << battle << "/UIGuildPVPInfo(Clone) 90\n"
           << "waitgone " << boss << " 10\n"
           << "wait 1\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("guildmaps", script.str(), 6000, 240000); });
    bool moved = false;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        server.Command("transfer " + std::to_string(kGuildBossMap));
        if (server.WaitForCount("recv game " + std::to_string(kShoesCommit), 1, 30000) >= 1) {
            std::this_thread::sleep_for(std::chrono::seconds(6));
            server.Command("transfer " + std::to_string(kGuildBattleMap));
            moved = server.WaitForCount("recv game " + std::to_string(kShoesCommit), 2, 30000) >= 2;
        }
    }
    player.join();
    ASSERT_TRUE(moved) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("did not go")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kGuildBossMap))) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kGuildBattleMap))) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool battleShown = false, bossLeft = false;
    std::string rank;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == battle + "/UIGuildPVPInfo(Clone)")
            battleShown = e.value("activeInHierarchy", false);
        if (path == battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/rankInfo")
            rank = e.value("label", std::string());
        if (path.rfind(boss, 0) == 0)
            bossLeft = true;
    }
    EXPECT_TRUE(battleShown) << "the battlefield's panel";
    // Without a score yet the guild's rank reads as a text, not as its bare id.
    EXPECT_FALSE(rank.empty());
    EXPECT_NE(rank.find_first_not_of("0123456789"), std::string::npos) << rank;
    EXPECT_FALSE(bossLeft) << "the guild boss panel was deleted on the way";
}

}  // namespace guild_map_arrival_road
