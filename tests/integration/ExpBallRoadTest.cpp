/*
 * Plays the exp ball's window through with the real client against a local server, once for each
 * way of receiving. The client follows a written input script on its own thread, while the test's
 * thread watches the server and fills the ball once the role has entered. The script goes on only
 * when the full ball shows on screen, so the two threads meet through the game itself. Afterwards
 * the window's dump is held against the row's expected words, and the server's frame log against
 * the expected gain.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// A VIP 1 role holds an exp ball (47100006, 1000 experience); the server fills it as kills do,
// the HUD's ball button shows, and the player receives it from the ball's window, the plain way
// or the VIP way. The window names what each way gives, and the server gives exactly that.
namespace exp_ball {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

// Takes a number logged either as JSON text or as a JSON number: "1000" and 1000 both give 1000.
// Any other kind, null included, gives 0, while text that does not start with a number makes stoll
// throw.
long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The name also goes into the account, the picture files and the test's own name, so it must be
// unique and made of letters, digits or underscores.
struct Way {
    const char* name;
    const char* choice;  // the window's row the player taps
    const char* reads;   // what that row reads
    long long exp;       // what the server gives for it
};

class ExpBallRoadTest : public ::testing::TestWithParam<Way> {};

TEST_P(ExpBallRoadTest, AFullBallReceivedFromItsWindow_GivesWhatItsRowReads) {
    const Way& way = GetParam();
    ClientProcess client;
    const fs::path dir = client.dataDir();
    const fs::path log = dir.parent_path() / (dir.filename().string() + "-frames.jsonl");
    // A log left under the same name must not pass for this run's frames.
    fs::remove(log);
    DevServerProcess server(
        {"--log", log.string(), "--start-level", "40", "--start-vip", "1", "--start-items", "47100006,1"});
    ASSERT_GT(server.httpPort(), 0);
    const std::string hudBall = Root("UIMain") + "ExpBallBtn", ball = Root("UIExpBall"),
                      hint = Root("UICommonHint");
    const char* keep = std::getenv("WALK_PICTURES");
    // The dump comes after the row is tapped and before ReceiveBtn, because the window is gone
    // once the ball is received.
    std::ostringstream script;
    script
        << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 90\n"
        << kLoginNoticesGone << "waitfor " << hudBall
        << " 60\n"
        // The kills that filled the ball tell the player so; the word is closed first.
        << "waittext 您的经验球已经存满，快去领取经验吧 20\nwait 1\n"
        << (keep
                ? "picture " +
                      (fs::path(keep) / ("ExpBallFull@" + std::string(way.name) + "-1280x720.png")).string() +
                      "\n"
                : std::string())
        << "tap " << hint << "Right 10\nwaitgone " << hint << "Right 10\nwait 1\ntap " << hudBall << " 10\n"
        << "waitfor " << ball << "ReceiveBtn 20\nwait 1\ntap " << ball << way.choice << " 10\nwait 1\n"
        << (keep ? "picture " +
                       (fs::path(keep) / ("UIExpBall@" + std::string(way.name) + "-1280x720.png")).string() +
                       "\n"
                 : std::string())
        << "dump " << (dir / "ball.json").string() << "\ntap " << ball << "ReceiveBtn 10\nwaitgone " << ball
        << "ReceiveBtn 10\nwait 3\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    std::vector<std::string> args{
        "--server-list",  server.HttpBase() + "/world/worldInfo.php",
        "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
        "--set",          "autoLogin=true",
        "--set",          "autoFight=false",
        "--account",      std::string("ball") + way.name + std::to_string(::getpid()),
        "--input-script", (dir / "script.txt").string(),
        "--frames",       "4000"};
    if (keep)
        args.insert(args.end(), {"--screenshot", (dir / "end.png").string()});
    ClientRun run;
    // Until the join the client's thread owns run. No ASSERT may stand in between: it would return
    // from the test with the thread still joinable, which ends the whole process. So the outcomes
    // are kept in flags and judged after the join.
    std::thread player([&] { run = client.Run(args, 180000); });
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    bool filled = false;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        server.Command("ball-exp 1000");
        filled = !server.WaitFor("ok ball-exp", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(entered) << OutputTail(run);
    ASSERT_TRUE(filled) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("was not shown")) << OutputTail(run);

    {
        std::ifstream in(dir / "ball.json");
        // Parsing without exceptions turns a missing or broken dump into a discarded value, which
        // the next line reports.
        const DumpTree page{nlohmann::json::parse(in, nullptr, false)};
        ASSERT_FALSE(page.tree.is_discarded());
        EXPECT_NE(page.Text(ball + way.choice + "/Label").find(way.reads), std::string::npos)
            << page.Text(ball + way.choice + "/Label");
    }

    // The experience the role held before the use and after it, as the server told the client.
    std::vector<std::string> lines;
    {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    // The first use splits the log in two, so its time is found in a pass of its own; 0 means none
    // was seen.
    long long useMs = 0;
    for (const std::string& line : lines) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("dir", "") == "recv" && j.value("id", 0) == 16009 && useMs == 0)
            useMs = j.value("ms", 0LL);
    }
    ASSERT_NE(useMs, 0) << "the ball was never used";
    // -1 means no value was seen, as 0 is a valid amount of experience.
    long long before = -1, after = -1;
    bool levelled = false;
    for (const std::string& line : lines) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("dir", "") != "send")
            continue;
        const auto& f = j.value("fields", nlohmann::json::object());
        // A frame in the same millisecond as the use counts as after it, so a quick answer is not
        // taken for the old value.
        const bool after_use = j.value("ms", 0LL) >= useMs;
        if (j.value("id", 0) == 12008 && !after_use)
            before = Int(f.value("exp", nlohmann::json(0)));
        if (j.value("id", 0) == 12010) {
            const long long type = Int(f.value("type", nlohmann::json(0)));
            const long long value = Int(f.value("value", nlohmann::json(0)));
            // Later values overwrite earlier ones, leaving the last before the use and the last
            // after it: 200 and then 1700 give 1500, the VIP way's gain.
            if (type == 5)
                (after_use ? after : before) = value;
            levelled |= after_use && type == 2;
        }
    }
    ASSERT_GE(before, 0);
    ASSERT_GE(after, 0) << "no experience came of the ball";
    // The difference is the gain only while the role stays within one level.
    EXPECT_FALSE(levelled);
    EXPECT_EQ(after - before, way.exp);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExpBallRoadTest,
                         ::testing::Values(Way{"plain", "Normal", "获得1000经验", 1000},
                                           Way{"vip", "Vip", "1.5倍，获得1500经验", 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace exp_ball
