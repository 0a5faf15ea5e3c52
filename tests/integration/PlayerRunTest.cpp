#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "SpedClock.h"

namespace {

// The skill bar stands under the UI root's bottom-right anchor once the map is entered.
const std::string kBar = "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/SkillButton";

struct Frame {
    std::int64_t ms = 0;
    std::string dir;
    int id = 0;
    nlohmann::json fields;
};

struct Point {
    double x = 0, z = 0;
};

Point Wire(const nlohmann::json& fields) {
    return {fields.value("pos_x", 0) / 100000.0, fields.value("pos_y", 0) / 100000.0};
}

// The real client walking and dying on the local server, driven by an input script on its command
// line; what it sent is read back from the server's frame log.
class PlayerRunTest : public ::testing::Test {
protected:
    PlayerRunTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
        m_account = "walker" + std::to_string(::getpid()) +
                    std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    }
    ~PlayerRunTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }

    std::vector<Frame> Frames() const {
        std::vector<Frame> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.contains("id"))
                continue;
            out.push_back({j.value("ms", std::int64_t{0}), j.value("dir", ""), j.value("id", 0),
                           j.value("fields", nlohmann::json::object())});
        }
        return out;
    }

    // One run of the client through the login road, not fighting by itself, with the script.
    ClientRun Run(DevServerProcess& server, const std::string& script, int frames) {
        const auto file = client.dataDir() / "script.txt";
        std::ofstream(file) << script;
        return client.Run(
            WithSpedClock({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                           "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                           "--set", "autoFight=false", "--account", m_account, "--input-script",
                           file.string(), "--world-report", "1000000", "--frames", std::to_string(frames)},
                          ClockOf(server)),
            150000);
    }

    // The own unit's last reported position ("unit <id> self x y z").
    static std::optional<Point> Self(const ClientRun& run) {
        std::optional<Point> last;
        std::size_t at = 0;
        while ((at = run.output.find(" self ", at)) != std::string::npos) {
            double x = 0, y = 0, z = 0;
            if (std::sscanf(run.output.c_str() + at, " self %lf %lf %lf", &x, &y, &z) == 3)
                last = Point{x, z};
            ++at;
        }
        return last;
    }

    ClientProcess client;
    std::filesystem::path m_log;
    std::string m_account;
};

double Angle(Point a, Point b) {
    const double la = std::hypot(a.x, a.z), lb = std::hypot(b.x, b.z);
    if (la == 0 || lb == 0)
        return 0;
    return std::acos(std::clamp((a.x * b.x + a.z * b.z) / (la * lb), -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

TEST_F(PlayerRunTest, WalkTurnAndStop_ReportedAndKeptForTheNextRun) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const ClientRun walk = Run(server,
                               "waitfor " + kBar +
                                   " 90\nwait 1\nmove 0 1\nwait 2\nmove 1 0\nwait 1\nstop\n"
                                   "wait 1\nquit\n",
                               3600);
    ASSERT_FALSE(walk.timedOut) << walk.output;
    EXPECT_EQ(walk.exitCode, 0) << walk.output;
    ASSERT_TRUE(walk.Printed("input script: stop")) << walk.output;

    std::vector<Frame> moves, stops;
    for (const Frame& f : Frames()) {
        if (f.dir != "recv")
            continue;
        if (f.id == 14001)
            moves.push_back(f);
        else if (f.id == 14003)
            stops.push_back(f);
    }
    ASSERT_GE(moves.size(), 5u) << "3 s of walking reports about every 0.4 s";
    ASSERT_EQ(stops.size(), 1u);
    // Each report's heading: towards the point a second ahead.
    auto heading = [](const Frame& f) {
        const Point at = Wire(f.fields);
        const auto ahead = f.fields.value("pos_infos", nlohmann::json::object());
        return Point{ahead.value("x", 0) / 100000.0 - at.x, ahead.value("y", 0) / 100000.0 - at.z};
    };
    const Point first = heading(moves.front());
    std::size_t turn = 0;
    for (std::size_t i = 1; i < moves.size() && turn == 0; ++i)
        if (Angle(first, heading(moves[i])) > 45)
            turn = i;
    ASSERT_GT(turn, 0u) << "a report at the turn";
    EXPECT_NEAR(Angle(first, heading(moves.back())), 90, 20);
    // Before the turn the reports come on the 0.4 s timer (the stepped game time trails the
    // wall clock a little on a busy machine); the turn's own report comes when it happens.
    for (std::size_t i = 1; i < turn; ++i) {
        const std::int64_t gap = moves[i].fields.value("time", std::int64_t{0}) -
                                 moves[i - 1].fields.value("time", std::int64_t{0});
        EXPECT_GE(gap, 250) << "report " << i;
        EXPECT_LE(gap, 800) << "report " << i;
    }
    EXPECT_LE(moves[turn].fields.value("time", std::int64_t{0}) -
                  moves[turn - 1].fields.value("time", std::int64_t{0}),
              800);
    EXPECT_GE(stops.front().ms, moves.back().ms);
    const Point stopped = Wire(stops.front().fields);
    const auto self = Self(walk);
    ASSERT_TRUE(self) << walk.output;
    EXPECT_NEAR(self->x, stopped.x, 0.02);
    EXPECT_NEAR(self->z, stopped.z, 0.02);

    // The next run starts where the stop left the role.
    const ClientRun again = Run(server, "waitfor " + kBar + " 90\nwait 1\nquit\n", 3600);
    ASSERT_FALSE(again.timedOut) << again.output;
    const auto start = Self(again);
    ASSERT_TRUE(start) << again.output;
    EXPECT_NEAR(start->x, stopped.x, 0.02);
    EXPECT_NEAR(start->z, stopped.z, 0.02);
}

TEST_F(PlayerRunTest, HeldDead_DeadAtMapLoad_CountdownRevivesInTown) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ClientRun first;
    std::thread player([&] { first = Run(server, "waitfor " + kBar + " 90\nwait 2\nquit\n", 3600); });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Command("hurt 1000000");
    }
    player.join();
    ASSERT_TRUE(entered) << first.output;
    ASSERT_FALSE(first.timedOut) << first.output;

    // A new run: dead on arrival; the revive window's 30 s countdown revives it in town, after
    // which it walks again.
    const std::size_t before = Frames().size();
    const ClientRun dead =
        Run(server, "waitfor " + kBar + " 90\nwait 40\nmove 0 1\nwait 1\nstop\nwait 1\nquit\n", 4500);
    ASSERT_FALSE(dead.timedOut) << dead.output;
    EXPECT_EQ(dead.exitCode, 0) << dead.output;
    const std::vector<Frame> frames = Frames();
    std::int64_t entry = 0;
    std::optional<Frame> request, answer;
    bool walkedAfter = false;
    bool townMap = false;
    for (std::size_t i = before; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.dir == "recv" && f.id == 25007 && entry == 0)
            entry = f.ms;
        if (f.dir == "recv" && f.id == 12023 && !request)
            request = f;
        if (f.dir == "send" && f.id == 12024 && !answer)
            answer = f;
        if (answer && f.dir == "recv" && f.id == 14001)
            walkedAfter = true;
        if (answer && f.dir == "send" && f.id == 13001 && f.fields.value("map_id", 0) == 1001)
            townMap = true;
        EXPECT_FALSE(!answer && f.dir == "recv" && f.id == 14001) << "a dead role does not walk";
    }
    ASSERT_TRUE(request) << dead.output;
    EXPECT_EQ(request->fields.value("recover_type", 0), 4);
    EXPECT_GE(request->ms - entry, 30000) << "after the 2 s delay and the 30 s countdown";
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->fields.value("ret_code", 0), 0);  // a zero field is not written
    // In town: sent to the home map of the map it died on (the town is its own home).
    EXPECT_TRUE(dead.Printed("arrived on map 1001")) << dead.output;
    EXPECT_TRUE(townMap);
    EXPECT_TRUE(walkedAfter) << "alive and idle again, the joystick walks it";
}

}  // namespace
