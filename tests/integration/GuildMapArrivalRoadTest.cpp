#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace guild_map_arrival_road {

constexpr int kEnterMap = 25007;
constexpr int kShoesCommit = 12041;
constexpr int kCreateGuild = 29003;
// The sample maps of the guild boss (map type 22) and the guild battlefield (type 24).
constexpr int kGuildBossMap = 2005;
constexpr int kGuildBattleMap = 2017;

// A role founds a guild; the local server then moves it onto the guild boss map and then onto the
// guild battlefield: each arrival opens its map's information panel from its layout, with the
// boards the server sends (the guilds' rows, the guild's own place, the time left of the running
// activity), and the second one deletes the first panel.
TEST(GuildMapArrivalRoadTest, GuildBossThenBattlefield_EachArrivalOpensItsPanel_TheNextDeletesIt) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string boss = kUiAnchors + "Anchor(TopLeft)/UIGuildBossInfo";
    const std::string battle = kUiAnchors + "Anchor(TopLeft)/UIGuildPVPInfo";
    std::ostringstream script;
    script << FoundGuildScript("Boardmen") << "wait 1\n"
           << "waitfor " << boss
           << "/UIGuildBossInfo(Clone)/par/trans/timeLabel 90\n"
           // The guild's place among the sample guilds by the damage of their members.
           << "waittext 我的行会排名:3 20\n"
           << "waitfor " << battle << "/UIGuildPVPInfo(Clone) 90\n"
           << "waitgone " << boss << " 10\n"
           << "wait 1\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("guildmaps", script.str(), 7000, 300000); });
    bool moved = false;
    if (server.WaitForCount("recv game " + std::to_string(kCreateGuild), 1, 180000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(6000 / SpedClockRate()));
        server.Command("transfer " + std::to_string(kGuildBossMap));
        if (server.WaitForCount("recv game " + std::to_string(kShoesCommit), 1, 30000) >= 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(6000 / SpedClockRate()));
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
    EXPECT_FALSE(run.Printed("was not shown")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kGuildBossMap))) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kGuildBattleMap))) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool battleShown = false, bossLeft = false;
    std::string rank, score, time, timeWord, rows;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == battle + "/UIGuildPVPInfo(Clone)")
            battleShown = e.value("activeInHierarchy", false);
        if (path == battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/rankInfo")
            rank = e.value("label", std::string());
        if (path == battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/scoreLabel")
            score = e.value("label", std::string());
        if (path == battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/timeLabel")
            time = e.value("label", std::string());
        if (path == battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/timeWord" &&
            e.value("activeInHierarchy", false))
            timeWord = e.value("label", std::string());
        if (path.rfind(battle + "/UIGuildPVPInfo(Clone)/par/bossTrans/infoPanel/Grid/", 0) == 0 &&
            e.value("activeInHierarchy", false) && !e.value("label", std::string()).empty())
            rows += e.value("label", std::string()) + "|";
        if (path.rfind(boss, 0) == 0)
            bossLeft = true;
    }
    EXPECT_TRUE(battleShown) << "the battlefield's panel";
    // The guild's place and score among the sample guilds (a new guild has earned nothing yet:
    // the last of six), and the battle's time left.
    EXPECT_EQ(rank, "行会排名:6");
    EXPECT_EQ(score, "0");
    EXPECT_FALSE(time.empty());
    EXPECT_NE(time, "0:00");
    EXPECT_EQ(timeWord, "剩余时间：") << "the time left is worded, not a bare figure";
    for (const char* row : {"龙腾|", "Boardmen|", "500|", "0|"})
        EXPECT_NE(rows.find(row), std::string::npos) << rows;
    EXPECT_FALSE(bossLeft) << "the guild boss panel was deleted on the way";
    // Every column worded, the names' by whose they are; the board stands clear of the HUD's chat.
    const DumpTree dump{tree};
    const std::string board = battle + "/UIGuildPVPInfo(Clone)/par/bossTrans";
    EXPECT_EQ(dump.Text(board + "/Heads/Name"), "行会名");
    const std::vector<float> panel = dump.Rect(board);
    const std::vector<float> chat = dump.Rect(kUiAnchors + "Anchor(TopLeft)/MinChat/Back");
    ASSERT_EQ(panel.size(), 4u);
    ASSERT_EQ(chat.size(), 4u);
    EXPECT_GE(panel[1], chat[3] - 1) << "the board lies over the HUD's chat";
}

}  // namespace guild_map_arrival_road
