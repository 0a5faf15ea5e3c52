#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// The client playing by itself past the entry: from the town it routes to map 1002 through the
// portal and fights there; what it asked for is read back from the server's frame log.
class AutoFightRoadTest : public ::testing::Test {
protected:
    AutoFightRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    ~AutoFightRoadTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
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

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(AutoFightRoadTest, NewRoleInTown_RoutesToTheAutoMapAndPrintsTheSummary) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "fight" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--frames", "1500"},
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
}

TEST_F(AutoFightRoadTest, KillsPickUpsPotionsDeathAndRevive) {
    GTEST_SKIP()
        << "needs the player's slotted skills from the property message and the local server's "
           "combat (casts, damage, kills, drops, monster strikes, potion use), which are not built yet";
}

}  // namespace
