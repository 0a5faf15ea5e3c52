#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "protocol/block_14xxx.pb.h"

namespace {

// The real client in the world: a monster the server announces shows in its world report where
// the server put it, and leaves it with the server's disappear list.
TEST(WorldReportTest, UnitsTheServerAnnouncesAreReportedWhereTheServerPutThem) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             "report" + std::to_string(::getpid()), "--frames", "750", "--world-report", "30"},
            120000);
    });
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ProtoNetWorkMessage::gs2c_look_info_monster look;
        look.set_id(777);
        look.set_monster_data_id(20001);
        look.set_hp(30);
        look.set_hpmax(30);
        look.set_x(500000);
        look.set_y(300000);
        server.PushGame(14007, look);
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
        gone.add_id_list(777);
        server.PushGame(14012, gone);
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("unit 777 monster 5.00 0.00 3.00")) << run.output;
    // The last report, after the disappear list, has no such unit.
    const std::string last = run.output.substr(run.output.rfind("world "));
    EXPECT_EQ(last.find("unit 777"), std::string::npos) << last;
}

// A trap the server lays shows in the report where the server put it, and its disappear list
// (the id's kind bits saying trap) takes it out of the scene again.
TEST(WorldReportTest, TrapTheServerLaysLeavesWithItsDisappearList) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             "trap" + std::to_string(::getpid()), "--frames", "750", "--world-report", "30"},
            120000);
    });
    const std::int64_t trapId = (std::int64_t{12} << 47) | 5;
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ProtoNetWorkMessage::gs2c_look_info_trap look;
        look.set_id(trapId);
        look.set_trap_data_id(1);
        look.set_x(400000);
        look.set_y(200000);
        server.PushGame(14010, look);
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
        gone.add_id_list(trapId);
        server.PushGame(14012, gone);
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string shown = "unit " + std::to_string(trapId) + " trap 4.00 0.00 2.00";
    EXPECT_TRUE(run.Printed(shown)) << run.output;
    const std::string last = run.output.substr(run.output.rfind("world "));
    EXPECT_EQ(last.find("unit " + std::to_string(trapId)), std::string::npos) << last;
}

}  // namespace

namespace {

// The units a report lists, by id, with their kind.
std::map<std::int64_t, std::string> ReportedUnits(const std::string& report) {
    std::map<std::int64_t, std::string> units;
    std::istringstream in(report);
    std::string word, kind;
    long long id = 0;
    while (in >> word)
        if (word == "unit" && in >> id >> kind)
            units[id] = kind;
    return units;
}

// The real client beside the server's own monsters and an escort carriage the server gives it:
// every monster and carriage of its last report is one the server's frame log shows it was sent
// (a look not followed by a disappear list), each listed once.
TEST(WorldReportTest, ReportedUnitsAreThoseTheServerLogShows) {
    char folder[] = "/tmp/orrin-world-report-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string log = std::string(folder) + "/frames.jsonl";
    DevServerProcess server({"--empty-bulletin", "--log", log});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             "units" + std::to_string(::getpid()), "--frames", "750", "--world-report", "750"},
            120000);
    });
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    std::string carriage;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Command("carriage 0");
        carriage = server.WaitFor("ok carriage ", 5000);
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(carriage.empty());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto at = run.output.rfind("world ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string last = run.output.substr(at);
    const auto units = ReportedUnits(last);
    const std::int64_t carriageId = std::atoll(carriage.c_str() + 12);
    ASSERT_TRUE(units.count(carriageId)) << last;
    EXPECT_EQ(units.at(carriageId), "carriage");

    // What the server sent: looks add a unit, disappear lists remove it.
    std::set<std::int64_t> sent;
    std::ifstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("dir", "") != "send" || !j.contains("fields"))
            continue;
        const int id = j.value("id", 0);
        const auto& f = j["fields"];
        if (id == 14007 && f.contains("id"))
            sent.insert(f["id"].is_string() ? std::stoll(f["id"].get<std::string>())
                                            : f["id"].get<std::int64_t>());
        if (id == 14012 && f.contains("id_list"))
            for (const auto& gone : f["id_list"])
                sent.erase(gone.is_string() ? std::stoll(gone.get<std::string>()) : gone.get<std::int64_t>());
    }
    int checked = 0;
    for (const auto& [id, kind] : units)
        if (kind == "monster" || kind == "carriage") {
            EXPECT_TRUE(sent.count(id)) << "unit " << id << " " << kind << " the server never sent\n" << last;
            ++checked;
        }
    EXPECT_GE(checked, 1);
    // Each unit once: as many unit lines as distinct ids.
    std::istringstream count(last);
    std::string header;
    int listed = 0;
    count >> header >> listed;
    EXPECT_EQ(static_cast<std::size_t>(listed), units.size()) << last;
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// Where the server last put each unit it showed one connection: a look adds it (at the end of
// the walk it carries, if any), a move sends it to its walk's end, a stop puts it down, a
// disappear list removes it. Ground coordinates, in world units.
struct ServerUnit {
    double x = 0;
    double z = 0;
    int moves = 0;
};

std::int64_t JsonId(const nlohmann::json& v) {
    return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<std::int64_t>();
}

double FromWire(const nlohmann::json& fields, const char* key) {
    return fields.value(key, 0) / 100000.0;
}

// `conn` < 0: every connection of the game server.
std::map<std::int64_t, ServerUnit> ServerMonsters(const std::string& logPath, int conn) {
    std::map<std::int64_t, ServerUnit> units;
    std::ifstream lines(logPath);
    std::string line;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("server", "") != "game" || j.value("dir", "") != "send" ||
            !j.contains("fields") || (conn >= 0 && j.value("conn", -1) != conn))
            continue;
        const auto& f = j["fields"];
        switch (j.value("id", 0)) {
            case 14007:  // look
                if (f.contains("id")) {
                    ServerUnit& u = units[JsonId(f["id"])];
                    const bool walking = f.contains("posinfos") && !f["posinfos"].empty();
                    const auto& at = walking ? f["posinfos"].back() : f;
                    u.x = FromWire(at, "x");
                    u.z = FromWire(at, "y");
                }
                break;
            case 14014:  // move
                if (f.contains("id") && units.count(JsonId(f["id"])) && f.contains("pos_infos")) {
                    ServerUnit& u = units[JsonId(f["id"])];
                    u.x = FromWire(f["pos_infos"], "x");
                    u.z = FromWire(f["pos_infos"], "y");
                    ++u.moves;
                }
                break;
            case 14013:  // stop
                if (f.contains("id") && units.count(JsonId(f["id"]))) {
                    ServerUnit& u = units[JsonId(f["id"])];
                    u.x = FromWire(f, "pos_x");
                    u.z = FromWire(f, "pos_y");
                }
                break;
            case 14012:  // disappear
                if (f.contains("id_list"))
                    for (const auto& gone : f["id_list"])
                        units.erase(JsonId(gone));
                break;
            default:
                break;
        }
    }
    return units;
}

// The connection the game server took the client's reconnect on (-1: none).
int ReconnectConn(const std::string& logPath) {
    std::ifstream lines(logPath);
    std::string line;
    int conn = -1;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("server", "") == "game" && j.value("dir", "") == "recv" &&
            j.value("id", 0) == 25013)
            conn = j.value("conn", -1);
    }
    return conn;
}

struct ReportedUnit {
    std::string kind;
    double x = 0;
    double z = 0;
};

// The last report's units by id, and how many unit lines it had.
std::map<std::int64_t, ReportedUnit> LastReport(const std::string& output, int& lines) {
    std::map<std::int64_t, ReportedUnit> units;
    lines = 0;
    const auto at = output.rfind("world ");
    if (at == std::string::npos)
        return units;
    std::istringstream in(output.substr(at));
    std::string word;
    while (in >> word)
        if (word == "unit") {
            long long id = 0;
            ReportedUnit u;
            double y = 0;
            if (in >> id >> u.kind >> u.x >> y >> u.z) {
                units[id] = u;
                ++lines;
            }
        }
    return units;
}

// A run of the real client that logs in by itself and then stands still: no auto fight moves
// it or the monsters it would hit.
class StandingClientRun {
public:
    StandingClientRun(DevServerProcess& server, const std::string& account, int reportEvery = 900) {
        m_thread = std::thread([this, &server, account, reportEvery] {
            m_run =
                m_client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                              "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set",
                              "autoLogin=true", "--account", account + std::to_string(::getpid()), "--frames",
                              "900", "--world-report", std::to_string(reportEvery)},
                             120000);
        });
    }
    const ClientRun& Join() {
        m_thread.join();
        return m_run;
    }

private:
    ClientProcess m_client;
    ClientRun m_run;
    std::thread m_thread;
};

// Every monster of the report is one the server shows the connection, within 1 unit of where the
// server last put it; the report lists each once.
void ExpectReportMatchesServer(const std::string& output, const std::map<std::int64_t, ServerUnit>& server,
                               int& checked, int& moved) {
    int lines = 0;
    const auto units = LastReport(output, lines);
    EXPECT_EQ(static_cast<std::size_t>(lines), units.size()) << "a unit listed twice";
    checked = moved = 0;
    for (const auto& [id, u] : units) {
        if (u.kind != "monster")
            continue;
        const auto it = server.find(id);
        if (it == server.end()) {
            ADD_FAILURE() << "monster " << id << " the server does not show";
            continue;
        }
        EXPECT_LE(std::hypot(u.x - it->second.x, u.z - it->second.z), 1.0)
            << "monster " << id << " at " << u.x << " " << u.z << ", the server's at " << it->second.x << " "
            << it->second.z;
        ++checked;
        moved += it->second.moves > 0 ? 1 : 0;
    }
}

class WorldReportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(::mkdtemp(folder), nullptr);
        log = std::string(folder) + "/frames.jsonl";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Town monsters roam beyond a standing player's sight: three more wander beside it.
    static void SpawnBeside(DevServerProcess& server) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const char* at : {"24 20", "20 25", "16 17"}) {
            server.Command(std::string("spawn 20001 ") + at);
            EXPECT_FALSE(server.WaitFor("ok spawn ", 5000).empty());
        }
    }
    // Monsters wander a few seconds, then the server holds them where they are, so that the
    // client's last report is taken with every one at rest.
    static void WanderThenHold(DevServerProcess& server, int wanderMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(wanderMs));
        server.Command("hold on");
        server.WaitFor("ok hold", 5000);
    }

    char folder[40] = "/tmp/orrin-world-run-XXXXXX";
    std::string log;
};

TEST_F(WorldReportRunTest, MonstersMovingInTown_ReportedWithinOneUnitOfTheServersPositions) {
    DevServerProcess server({"--empty-bulletin", "--log", log});
    ASSERT_GT(server.httpPort(), 0);
    StandingClientRun client(server, "places");
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    if (entered) {
        SpawnBeside(server);
        WanderThenHold(server, 6000);
    }
    const ClientRun& run = client.Join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    int checked = 0, moved = 0;
    ExpectReportMatchesServer(run.output, ServerMonsters(log, -1), checked, moved);
    EXPECT_GE(checked, 3) << run.output.substr(run.output.rfind("world "));
    EXPECT_GE(moved, 1) << "no monster walked before the hold";
}

TEST_F(WorldReportRunTest, DroppedConnection_Reconnects_SameUnitsNoDuplicates) {
    DevServerProcess server({"--empty-bulletin", "--log", log});
    ASSERT_GT(server.httpPort(), 0);
    StandingClientRun client(server, "redrop");
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    bool reconnected = false;
    if (entered) {
        SpawnBeside(server);
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        server.Command("drop game");
        reconnected = server.WaitForCount("recv game 25013", 1, 15000) >= 1;
        WanderThenHold(server, 3000);
    }
    const ClientRun& run = client.Join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(reconnected) << run.output;
    // Taken back by the reconnect, not by a second entry.
    EXPECT_EQ(server.CountSeen("recv game 25005"), 1);
    const int conn = ReconnectConn(log);
    ASSERT_GE(conn, 0);
    const auto shown = ServerMonsters(log, conn);
    int checked = 0, moved = 0;
    ExpectReportMatchesServer(run.output, shown, checked, moved);
    EXPECT_GE(checked, 3);
    // And every monster the new connection shows is in the report.
    int lines = 0;
    const auto units = LastReport(run.output, lines);
    for (const auto& [id, u] : shown)
        EXPECT_TRUE(units.count(id)) << "monster " << id << " shown after the reconnect is not reported";
}

TEST_F(WorldReportRunTest, RefusedReconnect_NoUnitsLeft_BackAtTheLoginState) {
    DevServerProcess server({"--empty-bulletin", "--log", log});
    ASSERT_GT(server.httpPort(), 0);
    StandingClientRun client(server, "refused", 60);
    const bool entered = server.WaitForCount("recv game 25005", 1, 60000) >= 1;
    bool refused = false;
    if (entered) {
        SpawnBeside(server);
        std::this_thread::sleep_for(std::chrono::milliseconds(4500));
        // The reconnect is refused, and so is the login the client then tries by itself.
        server.Command("reconnect-code 1");
        server.WaitFor("ok reconnect-code", 5000);
        server.Command("login-code 5");
        server.WaitFor("ok login-code", 5000);
        server.Command("drop game");
        refused = server.WaitForCount("recv game 25013", 1, 15000) >= 1;
    }
    const ClientRun& run = client.Join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(refused) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The server's answer was the refusal.
    bool refusal = false;
    std::ifstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("dir", "") == "send" && j.value("id", 0) == 25014 &&
            j.contains("fields"))
            refusal = j["fields"].value("ret_code", 0) == 1;
    }
    EXPECT_TRUE(refusal);
    // Monsters were in the world before the drop.
    EXPECT_TRUE(run.Printed(" monster ")) << run.output;
    const auto at = run.output.rfind("world ");
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(at, run.output.find('\n', at) - at), "world 0 units")
        << run.output.substr(at);
    // The client went back to the login road after the refusal.
    EXPECT_TRUE(run.Printed("GameState -> Login")) << run.output;
}

}  // namespace
