#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "SpedClock.h"
#include "UnitIds.h"

namespace {

// The printed lines holding `text`.
std::vector<std::string> LinesWith(const std::string& output, const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos)
            out.push_back(line);
    return out;
}

// The client playing by itself past the entry: from the town it routes to map 1002 through the
// portal and fights there; what it asked for is read back from the server's frame log.
class AutoFightRoadTest : public ::testing::Test {
protected:
    AutoFightRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    // A failed run keeps the server's log for a look.
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure())
            std::filesystem::remove(m_log, ec);
        else
            std::cerr << "frame log kept: " << m_log << "\n";
    }

    // The client's requests (id, fields) in the order the server received them.
    std::vector<std::pair<int, nlohmann::json>> Received() const {
        std::vector<std::pair<int, nlohmann::json>> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("dir", "") == "recv")
                out.emplace_back(j.value("id", 0), j.value("fields", nlohmann::json::object()));
        }
        return out;
    }

    // Lines the server sent of one id.
    int Sent(int id) const {
        int n = 0;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            n += !j.is_discarded() && j.value("dir", "") == "send" && j.value("id", 0) == id;
        }
        return n;
    }
    // Deaths (effect type 5) the server reported of units of one kind.
    int Deaths(DevServer::UnitKind kind) const {
        int n = 0;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || j.value("dir", "") != "send" || j.value("id", 0) != 12020)
                continue;
            for (const auto& entry : j["fields"].value("effectlist", nlohmann::json::array())) {
                const auto target = entry.value("targetid", nlohmann::json());
                if (!target.is_number() ||
                    (target.get<std::int64_t>() >> DevServer::kKindShift) != static_cast<std::int64_t>(kind))
                    continue;
                for (const auto& e : entry.value("effects", nlohmann::json::array()))
                    n += e.value("effect_type", 0) == 5;
            }
        }
        return n;
    }
    int Kills() const { return Deaths(DevServer::UnitKind::Monster); }
    // The player's deaths: by a blow, or by the hurt when the monsters had already taken the rest
    // of its HP (a loaded machine fights longer before the hurt); the server then sends the dead
    // state alone.
    int PlayerDeaths() const {
        int n = Deaths(DevServer::UnitKind::Player);
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || j.value("dir", "") != "send" || j.value("id", 0) != 12010)
                continue;
            const auto& f = j["fields"];
            const auto value = f.value("value", nlohmann::json(0));
            const long long v =
                value.is_string() ? std::stoll(value.get<std::string>()) : value.get<long long>();
            n += f.value("type", 0) == kPropertyState && (v & kDeadBit) != 0;
        }
        return n;
    }
    // The player's last reported position on a map, in world units.
    std::optional<std::pair<double, double>> LastMoveOn(int mapId) const {
        std::optional<std::pair<double, double>> at;
        for (const auto& [id, fields] : Received())
            if ((id == 14001 || id == 14003) && fields.value("map_data_id", 0) == mapId)
                at = std::make_pair(fields.value("pos_x", 0) / 100000.0, fields.value("pos_y", 0) / 100000.0);
        return at;
    }
    // The first drink of the HP potion (the MP potion is drunk from the first casts on).
    static int HpPotion(const std::vector<std::pair<int, nlohmann::json>>& frames) {
        for (int i = 0; i < static_cast<int>(frames.size()); ++i)
            if (frames[static_cast<std::size_t>(i)].first == 16009 &&
                frames[static_cast<std::size_t>(i)].second.value("item_data_id", 0) == kHpPotion)
                return i;
        return -1;
    }
    // After the revive, the map change back to the field.
    static bool RoutedBack(const std::vector<std::pair<int, nlohmann::json>>& frames) {
        const int revive = Index(frames, 12023);
        if (revive < 0)
            return false;
        for (int i = revive + 1; i < static_cast<int>(frames.size()); ++i)
            if (frames[static_cast<std::size_t>(i)].first == 13004 &&
                frames[static_cast<std::size_t>(i)].second.value("map_data_id", 0) == 1002)
                return true;
        return false;
    }
    static int Index(const std::vector<std::pair<int, nlohmann::json>>& frames, int id) {
        for (int i = 0; i < static_cast<int>(frames.size()); ++i)
            if (frames[static_cast<std::size_t>(i)].first == id)
                return i;
        return -1;
    }

    // The boss row: one blow kills a new role.
    static constexpr int kBoss = 20004;
    // Takes a new role under its potion line, not to its death.
    static constexpr int kHurt = 60;
    // More than any new role's HP.
    static constexpr int kFinish = 1000000;
    static constexpr int kHpPotion = 50000000;
    static constexpr int kPropertyState = 9;
    static constexpr int kDeadBit = 128;
    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(AutoFightRoadTest, NewRoleInTown_RoutesToTheAutoMapAndPrintsTheSummary) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "fight" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--frames", std::to_string(SpedFrames(1500)),
                    SpedClientArgs()[0], SpedClientArgs()[1]},
                   150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 1001")) << run.output;
    EXPECT_TRUE(run.Printed("auto play: routing to map 1002")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 1002")) << run.output;
    // The portal's two requests, in order, for the two maps.
    const auto frames = Received();
    int pre = -1, change = -1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        const auto& [id, fields] = frames[static_cast<std::size_t>(i)];
        if (id == 13002 && pre < 0) {
            pre = i;
            EXPECT_EQ(fields.value("map_data_id", 0), 1001);
        }
        if (id == 13004 && change < 0) {
            change = i;
            EXPECT_EQ(fields.value("map_data_id", 0), 1002);
        }
    }
    ASSERT_GE(pre, 0) << run.output;
    EXPECT_GT(change, pre);
    // Walks on the new map are reported there; the one summary line closes the run.
    bool movedOn1002 = false;
    for (const auto& [id, fields] : frames)
        movedOn1002 = movedOn1002 || (id == 14001 && fields.value("map_data_id", 0) == 1002);
    EXPECT_TRUE(movedOn1002);
    const std::string summary = "auto play: kills ";
    const auto first = run.output.find(summary);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(summary, first + 1), std::string::npos) << run.output;
    EXPECT_TRUE(run.Printed(", level 1")) << run.output;
    // The channel's start is a success, not an error.
    for (const std::string& line : LinesWith(run.output, "SDK初始化成功"))
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// Carried far from the monsters (to the field's far corner, as a crowd once left a few), the role
// has nothing within its fight's reach: it walks back to them and kills again, as a player would.
TEST_F(AutoFightRoadTest, CarriedFarFromTheMonsters_WalksBackAndKillsAgain) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    // The server is this test's own: the process id keeps the account apart from any other.
    const std::string account = "carried" + std::to_string(::getpid());
    ClientRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        run = client.Run(
            WithSpedClock({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                           "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                           "--auto-map", "1002", "--account", account, "--frames", "9000"},
                          SpedClientArgs()),
            600000);
        done = true;
    });
    // The first group of the field's monsters, where auto play fights.
    constexpr double kGroupX = 30, kGroupZ = 40;
    enum class Stage { Fighting, Carried, Back } stage = Stage::Fighting;
    int killsCarried = 0;
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (stage == Stage::Fighting && Kills() >= 1 && LastMoveOn(1002)) {
            server.Command("teleport 0 1 110.9");
            if (!server.WaitFor("ok teleport", 3000).empty()) {
                killsCarried = Kills();
                stage = Stage::Carried;
            }
        } else if (stage == Stage::Carried && Kills() > killsCarried) {
            const auto at = LastMoveOn(1002);
            if (at && std::hypot(at->first - kGroupX, at->second - kGroupZ) < 25) {
                client.RequestStop();
                stage = Stage::Back;
            }
        }
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(stage, Stage::Back) << "the role did not come back to the monsters and kill\n" << run.output;
}

TEST_F(AutoFightRoadTest, Quiet_PrintsOnlyTheSummary) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "quiet" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const ClientRun run = client.Run(
        {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
         "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
         account, "--frames", "900", "--quiet", SpedClientArgs()[0], SpedClientArgs()[1]},
        120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // It did play: into the world.
    EXPECT_GE(Received().size(), 3u) << run.output;
    EXPECT_EQ(LinesWith(run.output, "auto play: kills ").size(), 1u) << run.output;
    EXPECT_FALSE(run.Printed("[message]")) << run.output;
    EXPECT_FALSE(run.Printed("[warning]")) << run.output;
    EXPECT_FALSE(run.Printed("arrived on map")) << run.output;
}

TEST_F(AutoFightRoadTest, KillsPickUpsPotionsDeathAndRevive) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "hunt" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    ClientRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        run = client.Run(
            WithSpedClock({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                           "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                           "--auto-map", "1002", "--account", account, "--frames", "18000"},
                          SpedClientArgs()),
            900000);
        done = true;
    });
    // The run ends once the last event the test looks for is seen (below); its frames bound it
    // if that never comes, and the time limit is only a last guard for a loaded machine.
    // Once three monsters have died the role is hurt under its potion line; once it has drunk, a
    // monster far stronger than a new role is put beside it, whose first blow kills. On a loaded
    // machine the role may walk off before the monster reaches it; the hurt then finishes it, so
    // the revive road is always run.
    enum class Stage { Fighting, Hurt, Spawned, Finished, Done } stage = Stage::Fighting;
    bool spawned = false;
    auto spawnedAt = std::chrono::steady_clock::now();
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (stage == Stage::Fighting && Kills() >= 3 && LastMoveOn(1002)) {
            server.Command("hurt " + std::to_string(kHurt));
            if (!server.WaitFor("ok hurt", 3000).empty())
                stage = Stage::Hurt;
        } else if (stage == Stage::Hurt && HpPotion(Received()) >= 0) {
            const auto at = LastMoveOn(1002);
            if (!at)
                continue;
            server.Command("spawn " + std::to_string(kBoss) + " " + std::to_string(at->first + 0.5) + " " +
                           std::to_string(at->second) + " 1002");
            spawned = !server.WaitFor("ok spawn ", 3000).empty();
            if (spawned) {
                stage = Stage::Spawned;
                spawnedAt = std::chrono::steady_clock::now();
            }
        } else if (stage == Stage::Spawned && PlayerDeaths() == 0 &&
                   std::chrono::steady_clock::now() - spawnedAt >
                       std::chrono::milliseconds(10000 / SpedClockRate())) {
            server.Command("hurt " + std::to_string(kFinish));
            if (!server.WaitFor("ok hurt", 3000).empty())
                stage = Stage::Finished;
        } else if (stage == Stage::Spawned && PlayerDeaths() > 0) {
            stage = Stage::Finished;
        } else if (stage == Stage::Finished && RoutedBack(Received())) {
            // Everything the test looks for has happened: end the run rather than wait out its frames.
            client.RequestStop();
            stage = Stage::Done;
        }
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(spawned) << run.output;
    const auto frames = Received();
    // In town, through the portal to the field.
    const int firstRoute = Index(frames, 13002);
    ASSERT_GE(firstRoute, 0) << run.output;
    EXPECT_EQ(frames[static_cast<std::size_t>(firstRoute)].second.value("map_data_id", 0), 1001);
    EXPECT_GT(Index(frames, 13004), firstRoute);
    // Three cast series that each ended in a kill.
    EXPECT_GE(Kills(), 3) << run.output;
    // HP fell under its line: the HP potion of the bag is drunk.
    EXPECT_GE(HpPotion(frames), 0) << run.output;
    // The strong monster's blow killed the player (or the hurt finished it).
    EXPECT_GE(PlayerDeaths(), 1) << run.output;
    // At least two drops picked up, each answered by the server.
    EXPECT_GE(Sent(16017), 2) << run.output;
    const auto at = run.output.find("auto play: kills ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string summary = run.output.substr(at, run.output.find('\n', at) - at);
    int kills = 0, picks = 0, potions = 0, deaths = 0, level = 0;
    ASSERT_EQ(
        std::sscanf(summary.c_str(), "auto play: kills %d, pick-ups %d, potions %d, deaths %d, level %d",
                    &kills, &picks, &potions, &deaths, &level),
        5)
        << summary;
    EXPECT_GE(kills, 3) << summary;
    EXPECT_GE(deaths, 1) << summary;
    EXPECT_GE(level, 1) << summary;
    // Every blow that landed showed its hit effect (the sample skills and the monsters' bite each
    // name one): the first of each kind as a unit while its model loads, the rest from the packed
    // list.
    int hits = 0, packed = 0;
    const auto tally = summary.find("; hit effects: ");
    ASSERT_NE(tally, std::string::npos) << summary;
    ASSERT_EQ(std::sscanf(summary.c_str() + tally, "; hit effects: %d played, %d packed", &hits, &packed), 2)
        << summary;
    EXPECT_GE(hits, kills) << summary;
    EXPECT_GE(packed, 1) << summary;
    EXPECT_LT(packed, hits) << summary;
    // The road told as it went, a line each: every kill with the monster's name, every pick-up,
    // the death and the revive.
    const auto killed = LinesWith(run.output, "auto play: killed ");
    EXPECT_EQ(static_cast<int>(killed.size()), kills) << run.output;
    for (const std::string& line : killed)
        EXPECT_EQ(line.find("a monster"), std::string::npos) << line;
    EXPECT_TRUE(run.Printed("auto play: killed 鸡 (kill 1)")) << run.output;
    EXPECT_EQ(static_cast<int>(LinesWith(run.output, "auto play: picked up ").size()), picks) << run.output;
    EXPECT_TRUE(run.Printed("auto play: died on map 1002 (death 1)")) << run.output;
    EXPECT_TRUE(run.Printed("auto play: revived on map ")) << run.output;
    // The window's countdown revive in town, and the route back to the field.
    const int revive = Index(frames, 12023);
    ASSERT_GE(revive, 0) << run.output;
    EXPECT_EQ(frames[static_cast<std::size_t>(revive)].second.value("recover_type", 0), 4);
    EXPECT_TRUE(RoutedBack(frames)) << run.output;
}

}  // namespace
