#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace castle_war_map_road {

const std::string kPanel = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Target/SandCityWar/";
const std::string kBoard = kPanel + "Score/BG/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kResult = kUiAnchors + "Anchor(Center)/UIChallengeResult/UIChallengeResult(Clone)/";
constexpr int kWarMap = 2024, kEnter = 31001, kEntered = 31002, kInfo = 29049, kTaken = 29050,
              kScores = 29051;
constexpr int kMiddleStatue = 210003;

struct Screen {
    int width, height;
};

class CastleWarMapRoadTest : public ::testing::TestWithParam<Screen> {};

// The castle war played in the real client against the local server: a new guild's leader opens
// the castle tab while the war runs and taps 进入沙城; the war's own map opens with its panel, which
// names each statue's holder (the castle's guild holds the first, the others nobody) and shows the
// guild's score and rank as none yet. The middle statue falls to the role: its line names the
// role's guild, the board lists the guild with the statue's points, and holding it the score goes
// on rising. The panel's leave asks first. At the winning score the war ends: the result names
// the win and the guild's score, and its button leads out of the war.
TEST_P(CastleWarMapRoadTest, TheGuildEntersTheWar_TakesAStatue_ItsScoreRises_AndItsWinEndsTheWar) {
    const Screen screen = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    // At 15:00 of a Monday no row of the table is due within the hour: the war runs on demand.
    DevServerProcess server(WithSpedClock(frames.ServerArgs(), {"--clock", "1797865200000"}));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string guild = "沙城勇士";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << FoundGuildScript(guild) << "tap " << kGuildWindow << "Join/Tabs/SandButton 10\n"
           << "waitfor " << kGuildWindow << "Join/Sand/JoinBtn 20\nwait 1\n"
           << "dump " << dir << "tab.json\npicture " << dir << "tab.png\n"
           << "tap " << kGuildWindow << "Join/Sand/JoinBtn 10\n"
           << "waitfor " << kPanel << "Honour0 60\nwait 2\nanswered 5\n"
           << "dump " << dir << "war.json\npicture " << dir
           << "war.png\n"
           // The middle statue falls (the test slays it at this mark).
           << "dump " << dir << "slay.json\nsettle 2\nanswered 5\n"
           << "dump " << dir << "taken.json\npicture " << dir << "taken.png\n"
           << "settle 7\n"
           << "dump " << dir << "held.json\npicture " << dir
           << "held.png\n"
           // The panel's own leave asks first; declined, the role stays.
           << "tap " << kPanel << "LeaveBtn 10\nwaitfor " << kHint << "Right 10\nwait 1\n"
           << "dump " << dir << "leave.json\ntap " << kHint
           << "Left 10\nwait 1\n"
           // The guild reaches the winning score (the test sets it at this mark): the war ends.
           << "dump " << dir << "win.json\nwaitfor " << kResult << "Leave 20\nwait 2\nanswered 5\n"
           << "dump " << dir << "result.json\npicture " << dir << "result.png\n"
           << "tap " << kResult << "Leave 10\nwaitgone " << kPanel << "Honour0 60\nwait 1\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("castlewarmap", script.str(), 20000, 300000, screen.width, screen.height,
                         {"--screenshot", dir + "end.png"});
        ended = true;
    });
    bool slain = false;
    if (AwaitFile(dir + "slay.json", ended)) {
        server.Command("slay " + std::to_string(kMiddleStatue));
        slain = !server.WaitFor("ok slay", 5000).empty();
    }
    bool won = false;
    if (AwaitFile(dir + "win.json", ended)) {
        server.Command("castle-war-score 1000");
        won = !server.WaitFor("ok castle-war-score", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(slain && won);

    // The tab's button enters the war by its kind; the answer leads to the war's map.
    EXPECT_EQ(road.Page("tab.json").Text(kGuildWindow + "Join/Sand/JoinBtn/Label"), "进入沙城");
    const auto asked = frames.Of("recv", kEnter);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "activity_id"), 27);
    const auto granted = frames.Of("send", kEntered);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(granted[0], "map_data_id"), kWarMap);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kWarMap)));

    // On arrival: who holds each statue, and the scores.
    ASSERT_EQ(frames.Of("send", kInfo).size(), 1u);
    EXPECT_GE(frames.Of("send", kScores).size(), 1u);
    const DumpTree war = road.Page("war.json");
    EXPECT_EQ(war.Text(kPanel + "Honour0"), "[url=0]左雕像:龙腾[/url]");
    EXPECT_EQ(war.Text(kPanel + "Honour1"), "[url=1]中雕像:无人占领[/url]");
    EXPECT_EQ(war.Text(kPanel + "Honour2"), "[url=2]右雕像:无人占领[/url]");
    EXPECT_TRUE(war.Shown(kPanel + "Score"));
    EXPECT_NE(war.Text(kPanel + "Countdown"), "");
    EXPECT_EQ(war.Text(kBoard + "myInfo/nowScore"), "0");
    EXPECT_EQ(war.Text(kBoard + "myInfo/nowRank"), "--");

    // The statue taken: the map is told its holder, the board the guild's points.
    const auto taken = frames.Of("send", kTaken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(taken[0], "id"), kMiddleStatue);
    EXPECT_EQ(taken[0].value("league_name", std::string()), guild);
    const DumpTree after = road.Page("taken.json");
    EXPECT_EQ(after.Text(kPanel + "Honour1"), "[url=1]中雕像:" + guild + "[/url]");
    const int score = std::atoi(after.Text(kBoard + "myInfo/nowScore").c_str());
    EXPECT_GE(score, 20);
    EXPECT_NE(after.Text(kBoard + "myInfo/nowRank"), "--");
    // Holding it, the guild scores on.
    const DumpTree held = road.Page("held.json");
    EXPECT_GT(std::atoi(held.Text(kBoard + "myInfo/nowScore").c_str()), score);
    EXPECT_EQ(held.Text(kBoard + "myInfo/ScoreCaption"), "行会积分");
    EXPECT_EQ(held.Text(kPanel + "LeaveBtn/Label"), "离开");
    // Its leave asks first.
    EXPECT_EQ(road.Page("leave.json").Text(kHint + "Text"), "确定要离开沙城争霸吗？");
    // The winning score ends the war: the result names the win and the guild's score, and its
    // button leads out (the panel's leave was declined before).
    EXPECT_EQ(frames.Of("send", 13022).size(), 1u);
    const DumpTree result = road.Page("result.json");
    EXPECT_TRUE(result.Shown(kResult + "Win"));
    EXPECT_FALSE(result.Shown(kResult + "Fail"));
    EXPECT_EQ(result.Text(kResult + "Score"), "行会积分:1000");
    EXPECT_EQ(frames.Of("recv", 13019).size(), 1u);
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, CastleWarMapRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace castle_war_map_road
