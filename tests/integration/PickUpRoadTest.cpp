#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The client playing by itself on the field map: it kills, walks to what drops and picks it up;
// the server's frame log tells what was asked and answered.
class PickUpRoadTest : public ::testing::Test {
protected:
    PickUpRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-pickups.jsonl");
        std::filesystem::remove(m_log);
    }
    ~PickUpRoadTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }
    struct Logged {
        std::string dir;
        int id = 0;
        nlohmann::json fields;
    };
    std::vector<Logged> Frames() const {
        std::vector<Logged> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.contains("id"))
                out.push_back(
                    {j.value("dir", ""), j.value("id", 0), j.value("fields", nlohmann::json::object())});
        }
        return out;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(PickUpRoadTest, AutoPlayKillsWalksToTheDropAndPicksItUp_OneRequestPerDrop) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "pick" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--frames", "3000"},
                   200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto frames = Frames();
    std::map<long long, int> asked;  // drop id -> pick-up requests
    std::map<long long, int> dropped;
    // Each pick-up is followed by the bag's push: a new cell or a stack's new count.
    int picked = 0, added = 0;
    bool awaitingBag = false;  // shop purchases add to the bag too: count only the push after a pick-up
    for (const Logged& f : frames) {
        if (awaitingBag && f.dir == "send" && (f.id == 16007 || f.id == 16002)) {
            ++added;
            awaitingBag = false;
        }
        if (f.dir == "send" && f.id == 14009)
            ++dropped[Int(f.fields.value("id", nlohmann::json(0)))];
        if (f.dir == "recv" && f.id == 16001)
            ++asked[Int(f.fields.value("item_id", nlohmann::json(0)))];
        if (f.dir == "send" && f.id == 16017 && Int(f.fields.value("ret_code", nlohmann::json(0))) == 0) {
            ++picked;
            awaitingBag = true;
        }
    }
    ASSERT_FALSE(dropped.empty()) << run.output;
    ASSERT_FALSE(asked.empty()) << run.output;
    for (const auto& [id, n] : asked) {
        EXPECT_EQ(n, 1) << "drop " << id;
        EXPECT_TRUE(dropped.count(id)) << "drop " << id;
    }
    EXPECT_GE(picked, 1) << run.output;
    EXPECT_EQ(added, picked);
    EXPECT_TRUE(run.Printed("pick-ups ")) << run.output;
}

}  // namespace
