/*
 * Runs the real client against a development server and judges the visit from two sides: the text
 * the client prints and the frame log the server writes. The fixture chooses the log path and the
 * server fills it. The test follows the client's progress through the server's output, and
 * Frames() reads the log back once the client has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// The client program playing by itself logs in, enters the town and stays in the world: its
// heartbeats are answered, and a fly-shoe reply the server pushes takes it to the field map.
class WorldStayTest : public ::testing::Test {
protected:
    WorldStayTest() {
        // The name is taken from the client's data folder but the log sits beside it. An earlier
        // log under the same name is removed first, or its frames would be counted as this run's.
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    ~WorldStayTest() override {
        // With an error code, a failed removal is ignored and does not throw out of the
        // destructor.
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
            // Parsing without exceptions yields a discarded value for a broken line, such as one
            // cut off in mid-write, which is then skipped.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.contains("id") && j.contains("dir"))
                out.push_back(
                    {j.value("dir", ""), j.value("id", 0), j.value("fields", nlohmann::json::object())});
        }
        return out;
    }
    static long long Int(const nlohmann::json& v) {
        // Protobuf's JSON form writes 64-bit integers as strings and smaller ones as numbers, so
        // both are read. Any other kind of value counts as 0.
        if (v.is_string())
            return std::stoll(v.get<std::string>());
        return v.is_number() ? v.get<long long>() : 0;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(WorldStayTest, EntersTheTown_StaysThroughHeartbeats_TransferTakesItToTheField) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const std::string account = "stay" + std::to_string(::getpid());
    ClientRun run;
    // 20 s of paced frames: the road in, two heartbeats 10 s apart, and the transfer.
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", account, "--frames", "600"},
                         90000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 30000) == 1;
    const bool beats = entered && server.WaitForCount("recv game 20029", 2, 15000) >= 2;
    if (beats) {
        server.Command("transfer 1002");
        server.WaitForCount("recv game 12041", 1, 5000);
    }
    // Joined before the first ASSERT: a failing ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the program. The thread also writes run, which may be
    // read only after this.
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(beats) << run.output;
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 1001 (Map_Town) at (")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map 1002 (Map_Field) at (8, 0, 8)")) << run.output;

    const auto frames = Frames();
    int answered = 0;
    // frames.size() stands for "not found", so only the first 12041 received is checked and
    // remembered.
    std::size_t commit = frames.size();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].dir == "send" && frames[i].id == 20074)
            ++answered;
        if (frames[i].dir == "recv" && frames[i].id == 12041 && commit == frames.size()) {
            EXPECT_EQ(Int(frames[i].fields.value("map_data_id", nlohmann::json(0))), 1002);
            commit = i;
        }
    }
    EXPECT_GE(answered, 2);
    ASSERT_LT(commit, frames.size());
    bool confirmed = false;
    // The search starts after the commit, so a 13001 sent earlier cannot pass for the transfer's
    // confirmation.
    for (std::size_t i = commit + 1; i < frames.size() && !confirmed; ++i)
        confirmed = frames[i].dir == "send" && frames[i].id == 13001 &&
                    Int(frames[i].fields.value("map_id", nlohmann::json(0))) == 1002;
    EXPECT_TRUE(confirmed);
}

}  // namespace
