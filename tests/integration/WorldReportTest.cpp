#include <gtest/gtest.h>

#include <chrono>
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

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
        server.Command("push game 14007 " + Hex(look.SerializeAsString()));
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
        gone.add_id_list(777);
        server.Command("push game 14012 " + Hex(gone.SerializeAsString()));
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
