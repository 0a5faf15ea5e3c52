#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"

namespace {

using namespace std::chrono_literals;

const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kRecent = kUiAnchors + "Anchor(Center)/UIRecentServer/UIRecentServer(Clone)/";
const std::string kSkillBar = kUiAnchors + "Anchor(BottomRight)/SkillButton";
// The retry hint of the login server, and the network hint of the game server.
const std::string kLoginRetry = "连接登录服务器失败";
const std::string kConnectionLost = "与服务器的连接已断开";

// The real client against the local server turned hostile: each road that used to end with the
// player waiting for ever, or sent back without a word, ends in a window with its message, and a
// peer that floods and stops reading leaves the frames their pace.
class NetworkFaultRoadTest : public ::testing::Test {
protected:
    // The client without --auto: the desktop channel logs in and the player stops at the
    // recent-server window, where the script takes over.
    ClientRun RunManual(DevServerProcess& server, const std::string& script, int frames, int timeoutMs) {
        const auto file = client.dataDir() / "script.txt";
        std::ofstream(file) << script;
        return client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set", "mShowLog=true",
             "--account", "fault" + std::to_string(::getpid()), "--input-script", file.string(), "--ui-dump",
             Dump().string(), "--frames", std::to_string(frames)},
            timeoutMs);
    }
    std::filesystem::path Dump() const { return client.dataDir() / "ui.json"; }
    // The texts of the shown labels under `prefix`.
    std::vector<std::string> ShownLabels(const std::filesystem::path& dump, const std::string& prefix) const {
        std::ifstream in(dump);
        const auto tree = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> texts;
        if (tree.is_discarded())
            return texts;
        for (const auto& o : tree["objects"])
            if (o.value("activeInHierarchy", false) && o.contains("label") &&
                o.value("path", "").rfind(prefix, 0) == 0)
                texts.push_back(o["label"].get<std::string>());
        return texts;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const auto& t : texts)
            if (t.find(part) != std::string::npos)
                return true;
        return false;
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    // The player enters the world by itself; at its first heartbeat the local server takes the
    // `controls` and drops the game connection. The run ends as soon as `endText` shows (the
    // automatic player would answer the hint half a second later), 80 s after the arrival at most.
    struct DropRun {
        ClientRun run;
        bool inWorld = false;
        std::chrono::duration<double> ended{};    // from the drop to the end of the run
        std::vector<double> gameLoginsAfterDrop;  // seconds after the drop
        // The account logins after the drop: the automatic re-login's, then the login window's.
        std::vector<double> accountLoginsAfterDrop;
        std::vector<std::string> hintLabels;  // of the common hint as the run left it
    };
    DropRun DropInTheWorld(DevServerProcess& server, const std::string& account,
                           const std::vector<std::string>& controls, const std::string& endText) {
        ScriptedRoad road{server, {}};
        DropRun out;
        std::atomic<bool> done{false};
        std::thread player([&] {
            out.run = road.Run(account, "waitfor " + kSkillBar + " 120\nwaittext " + endText + " 80\nquit\n",
                               4200, 180000);
            done = true;
        });
        out.inWorld = !server.WaitFor("recv game 20029", 150000).empty();
        const auto dropped = std::chrono::steady_clock::now();
        if (out.inWorld) {
            for (const auto& control : controls) {
                server.Command(control);
                server.WaitFor("ok ", 3000);
            }
            server.Command("drop game");
            while (!done) {
                const double at =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - dropped).count();
                for (const auto& line : server.Lines()) {
                    if (line.rfind("recv game 25001", 0) == 0)
                        out.gameLoginsAfterDrop.push_back(at);
                    if (line.rfind("recv login 10001", 0) == 0)
                        out.accountLoginsAfterDrop.push_back(at);
                }
                std::this_thread::sleep_for(20ms);
            }
            for (const double at : out.accountLoginsAfterDrop)
                std::printf("%s: account login at +%.1f s\n", account.c_str(), at);
            for (const double at : out.gameLoginsAfterDrop)
                std::printf("%s: game login at +%.1f s\n", account.c_str(), at);
            std::printf("%s: ended at +%.1f s\n", account.c_str(),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - dropped).count());
        }
        player.join();
        out.ended = std::chrono::steady_clock::now() - dropped;
        out.hintLabels = ShownLabels(road.Dump(), kHint);
        return out;
    }

    ClientProcess client;
};

// In the world the game connection drops, the reconnect is refused and the full re-login's login
// server says nothing: the client gives the silent server its answer time, goes back to the login
// window, whose own connect brings the retry hint, all within 40 s of the drop.
TEST_F(NetworkFaultRoadTest, RefusedReconnectWithASilentLoginServer_EndsAtTheLoginWindowWithItsHint) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ClientRun run;
    std::thread player([&] {
        run = road.Run("relogin",
                       "waitfor " + kSkillBar + " 120\nwaittext " + kLoginRetry + " 60\nwait 0.5\nquit\n",
                       9000, 240000);
    });
    // The first heartbeat: the player is in the world.
    const bool inWorld = !server.WaitFor("recv game 20029", 150000).empty();
    const auto dropped = std::chrono::steady_clock::now();
    if (inWorld) {
        server.Command("reconnect-code 1");
        server.Command("silent login on");
        server.WaitFor("ok silent", 3000);
        server.Command("drop game");
    }
    player.join();
    const auto took = std::chrono::steady_clock::now() - dropped;
    ASSERT_TRUE(inWorld) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: text shown (line 2)")) << run.output;
    EXPECT_LT(took, 40s) << run.output;
    // The reconnect was asked for and refused; the re-login's and the login window's connects
    // each waited their answer time.
    EXPECT_GE(server.CountSeen("recv game 25013"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "the login server has not answered for 8 s"), 2u) << run.output;
    EXPECT_TRUE(run.Printed("GameState -> Login")) << run.output;
    EXPECT_TRUE(Holds(ShownLabels(road.Dump(), kHint), kLoginRetry)) << run.output;
}

// The automatic re-login's game side, each way it can end in nothing: it is met by a game server
// that stays silent, that breaks its framing at each game login after refusing the reconnect, or
// that takes new connections only to close them. Each falls back to the login window (whose own
// road, played on by the player, ends in the network hint) well within 80 s of the drop, with no
// loop of game logins.
TEST_F(NetworkFaultRoadTest, SilentGameServerMeetsTheAutomaticReLogin_TheLoginWindowThenTheHint) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const DropRun r = DropInTheWorld(server, "silentgame", {"silent game on"}, kConnectionLost);
    ASSERT_TRUE(r.inWorld) << r.run.output;
    ASSERT_FALSE(r.run.timedOut) << r.run.output;
    EXPECT_TRUE(r.run.Printed("input script: text shown (line 2)")) << r.run.output;
    EXPECT_LT(r.ended, 80s) << r.run.output;
    // The re-login's game login timed out, then the one of the login window, which brings the hint.
    EXPECT_EQ(Count(r.run.output, "the game server has not answered the game login for 8 s"), 2u)
        << r.run.output;
    EXPECT_TRUE(r.run.Printed("GameState -> Login")) << r.run.output;
    EXPECT_LE(r.accountLoginsAfterDrop.size(), 2u) << r.run.output;
    EXPECT_TRUE(Holds(r.hintLabels, kConnectionLost)) << r.run.output;
}

TEST_F(NetworkFaultRoadTest, RefusedReconnectAndAGameLoginThatBreaksTheFraming_TheLoginWindowThenTheHint) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const DropRun r = DropInTheWorld(server, "brokengame", {"reconnect-code 1", "game-login-fault length"},
                                     kConnectionLost);
    ASSERT_TRUE(r.inWorld) << r.run.output;
    ASSERT_FALSE(r.run.timedOut) << r.run.output;
    EXPECT_TRUE(r.run.Printed("input script: text shown (line 2)")) << r.run.output;
    EXPECT_LT(r.ended, 80s) << r.run.output;
    EXPECT_LE(r.gameLoginsAfterDrop.size(), 2u) << r.run.output;
    EXPECT_EQ(server.CountSeen("recv game 25013"), 1) << r.run.output;
    EXPECT_EQ(Count(r.run.output, "game-server connection lost during the automatic re-login"), 1u)
        << r.run.output;
    EXPECT_TRUE(r.run.Printed("GameState -> Login")) << r.run.output;
    EXPECT_LE(r.accountLoginsAfterDrop.size(), 2u) << r.run.output;
    EXPECT_TRUE(Holds(r.hintLabels, kConnectionLost)) << r.run.output;
}

TEST_F(NetworkFaultRoadTest, GameServerRefusesNewConnectionsAfterTheDrop_TheLoginWindowThenTheHint) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const DropRun r = DropInTheWorld(server, "refusedgame", {"refuse game on"}, kConnectionLost);
    ASSERT_TRUE(r.inWorld) << r.run.output;
    ASSERT_FALSE(r.run.timedOut) << r.run.output;
    EXPECT_TRUE(r.run.Printed("input script: text shown (line 2)")) << r.run.output;
    EXPECT_LT(r.ended, 80s) << r.run.output;
    EXPECT_EQ(Count(r.run.output, "game-server connection lost during the automatic re-login"), 1u)
        << r.run.output;
    EXPECT_TRUE(r.run.Printed("GameState -> Login")) << r.run.output;
    EXPECT_LE(r.accountLoginsAfterDrop.size(), 2u) << r.run.output;
    EXPECT_TRUE(Holds(r.hintLabels, kConnectionLost)) << r.run.output;
}

// A login server that takes the connection, never answers and pushes the quick-registration
// switch every few seconds: the pushes answer no request, and the retry hint comes all the same.
TEST_F(NetworkFaultRoadTest, LoginServerThatOnlyPushes_TheRetryHintAtTheAnswerTime) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("silent login on");
    ASSERT_FALSE(server.WaitFor("ok silent", 3000).empty());
    ScriptedRoad road{server, {}};
    ClientRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        run = road.Run("pushed", "waittext " + kLoginRetry + " 40\nwait 0.5\nquit\n", 3000, 120000);
        done = true;
    });
    int pushed = 0;
    while (!done) {
        server.Command("hide 1");
        pushed += server.WaitFor("ok hide", 1000).empty() ? 0 : 1;
        std::this_thread::sleep_for(3s);
    }
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_GE(pushed, 2) << run.output;
    EXPECT_TRUE(run.Printed("input script: text shown (line 1)")) << run.output;
    EXPECT_TRUE(run.Printed("the login server has not answered for 8 s")) << run.output;
    EXPECT_TRUE(Holds(ShownLabels(road.Dump(), kHint), kLoginRetry)) << run.output;
}

// A role-creation answer with a code this client does not know: the player at the role-creation
// window reads the common failure text with the code, not nothing.
TEST_F(NetworkFaultRoadTest, UnknownRoleCreationCode_TheFailureTextWithTheCode) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    server.Command("create-code 9");
    ASSERT_FALSE(server.WaitFor("ok create-code", 3000).empty());
    ScriptedRoad road{server, {}};
    const ClientRun run = road.Run("newrole", "waittext 登录失败（9） 60\nquit\n", 2400, 120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_GE(server.CountSeen("recv game 25003"), 1) << run.output;
    EXPECT_TRUE(run.Printed("input script: text shown (line 1)")) << run.output;
    EXPECT_TRUE(Holds(ShownLabels(road.Dump(), kHint), "登录失败（9）")) << run.output;
}

// Hundreds of roles on one server take most of the names the table rolls. A create refused as
// taken tells the player so; the client playing by itself names the role anew at once (rolls, then
// names with digits of its own, which no roll has taken) and is in the world after a few tries.
TEST_F(NetworkFaultRoadTest, NamesRefusedAsTaken_TheReasonIsShown_AutoPlayNamesItsOwnAndEnters) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    server.Command("create-code 3 5");
    ASSERT_FALSE(server.WaitFor("ok create-code", 3000).empty());
    ScriptedRoad road{server, {}};
    const ClientRun run =
        road.Run("takenname", "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\nwait 0.5\nquit\n",
                 4500, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("GameState -> Game_Play")) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map ")) << run.output;
    EXPECT_EQ(server.CountSeen("recv game 25003"), 6) << run.output;
    EXPECT_EQ(Count(run.output, "auto: pressing Center (名字已被使用)"), 5u) << run.output;
    EXPECT_EQ(Count(run.output, "auto: pressing Roll"), 3u) << run.output;
    EXPECT_EQ(Count(run.output, "auto: typing the name "), 2u) << run.output;
}

// A game server that meets the game login with a frame of length -1, with random bytes, or by
// closing the connection: the player, at the recent-server window, gets the network hint at once,
// as for a game server that never answers, instead of being sent back without a word.
TEST_F(NetworkFaultRoadTest, GameServerBreaksTheFramingAtTheGameLogin_TheNetworkHint) {
    for (const std::string fault : {"length", "random", "close"}) {
        SCOPED_TRACE(fault);
        DevServerProcess server({"--empty-bulletin"});
        ASSERT_GT(server.httpPort(), 0);
        server.Command("game-login-fault " + fault);
        ASSERT_FALSE(server.WaitFor("ok game-login-fault", 3000).empty());
        const ClientRun run = RunManual(server,
                                        "waitfor " + kRecent + "Server/Name 60\nwait 4\ntap " + kRecent +
                                            "Enter 30\nwaittext " + kConnectionLost + " 40\nwait 0.5\nquit\n",
                                        3600, 180000);
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_GE(server.CountSeen("recv game 25001"), 1) << run.output;
        EXPECT_TRUE(run.Printed("input script: text shown (line 4)")) << run.output;
        EXPECT_TRUE(run.Printed("game-server connection lost before the world")) << run.output;
        EXPECT_TRUE(Holds(ShownLabels(Dump(), kHint), kConnectionLost)) << run.output;
        EXPECT_EQ(server.CountSeen("recv game 25013"), 0) << run.output;  // no reconnect attempts
    }
}

// A login server that stops reading and floods answers, each of which the client answers with a
// request: the requests fill the send buffer while the worker's write waits, and the main thread
// goes on at its pace, its longest frame far from the 1 s a send may wait; the full buffer is
// logged once per episode, not once per request.
TEST_F(NetworkFaultRoadTest, LoginPeerFloodsAndStopsReading_FramesKeepTheirPace_FullBufferLoggedOnce) {
    DevServerProcess server({"--empty-bulletin"});
    ASSERT_GT(server.httpPort(), 0);
    constexpr int kFrames = 600;
    ClientRun run;
    std::thread player([&] {
        run = RunManual(
            server, "waitfor " + kRecent + "Server/Name 60\nframes " + std::to_string(kFrames) + "\nquit\n",
            3000, 180000);
    });
    // The game-server list asked for: the client is at the recent-server window.
    const bool listed = !server.WaitFor("recv login 10004", 90000).empty();
    if (listed) {
        server.Command("deaf login on");
        server.WaitFor("ok deaf", 3000);
        server.Command("flood login 60000 10002");
    }
    player.join();
    ASSERT_TRUE(listed) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto at = run.output.find("input script: " + std::to_string(kFrames) + " frames in ");
    ASSERT_NE(at, std::string::npos) << run.output;
    double totalMs = 0, longestMs = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str() + at, "input script: %*d frames in %lf ms, the longest %lf ms",
                          &totalMs, &longestMs),
              2)
        << run.output;
    std::cout << "flood: " << kFrames << " frames in " << totalMs << " ms, the longest " << longestMs
              << " ms\n";
    EXPECT_LT(longestMs, 500.0) << run.output;
    EXPECT_LT(totalMs, kFrames * 1000.0 / 30 * 1.5) << run.output;
    EXPECT_TRUE(run.Printed("not sent: the send buffer is full")) << run.output;
    EXPECT_LE(Count(run.output, "not sent: the send buffer is full"), 3u) << run.output;
}

}  // namespace

// The player's retry after a login connection that broke at once: refused (the server closes it
// as it takes it, then takes the next) or met with a frame of length -1. The retry's connection
// sends the account login and the player reaches the recent-server window, where the broken
// connection's answer timer no longer ends the new one 8 s on.
TEST_F(NetworkFaultRoadTest, RetryAfterABrokenLoginConnection_LogsInToTheRecentServerWindow) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "frame of length -1");
        DevServerProcess server;
        ASSERT_GT(server.httpPort(), 0);
        server.Command(refused ? "refuse login on" : "break-next login");
        ASSERT_FALSE(server.WaitFor(refused ? "ok refuse" : "ok break-next", 3000).empty());
        const auto hinted = client.dataDir() / "hinted.json";
        std::filesystem::remove(hinted);
        ClientRun run;
        std::atomic<bool> done{false};
        std::thread player([&] {
            run = RunManual(server,
                            "waittext " + kLoginRetry + " 60\ndump " + hinted.string() + "\nwait 2\ntap " +
                                kHint + "Center 10\nwaitfor " + kRecent + " 40\nwait 10\nquit\n",
                            4000, 150000);
            done = true;
        });
        while (!done && !std::filesystem::exists(hinted))
            std::this_thread::sleep_for(20ms);
        const int loginsBefore = server.CountSeen("recv login 10001");
        if (refused) {
            server.Command("refuse login off");
            server.WaitFor("ok refuse", 3000);
        }
        player.join();
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_TRUE(Holds(ShownLabels(hinted, kHint), kLoginRetry)) << run.output;
        EXPECT_TRUE(run.Printed("input script: quit (line 7)")) << run.output;
        // The retry's connection is the one that logs in.
        EXPECT_GT(server.CountSeen("recv login 10001"), loginsBefore) << run.output;
        EXPECT_FALSE(run.Printed("the login server has not answered")) << run.output;
        EXPECT_FALSE(Holds(ShownLabels(Dump(), kHint), kLoginRetry)) << run.output;
        EXPECT_FALSE(ShownLabels(Dump(), kRecent).empty()) << run.output;
    }
}
