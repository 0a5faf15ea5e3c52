/*
 * Plays the same opening steps at two times of day, one with the hall open and one with it closed,
 * by starting the server with a chosen clock. The script splits after the tap on 前往: the open case
 * goes into the hall and out again, while the closed one only records the page. The checks split
 * in the same way, reading the saved dumps, the server's frame log and the client's printed
 * output.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kRefine = kUiAnchors + "Anchor(Center)/UIShenLianPanel/UIShenLian(Clone)/";
// Doubles as the sign of being in the hall: the script waits for it to appear after 前往 and to be
// gone after leaving.
const std::string kLeave = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/LeaveCorner/LeaveBtn";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
// 2026-12-21 at midnight UTC; the hall opens at 20:00 and closes at 20:30 every day.
constexpr long long kDay = 1'797'811'200'000LL;
constexpr int kHallMap = 2026, kHallBoss = 20004;

// One time of day with its expected outcome; the name also goes into the run's name and the test's
// suffix, which keeps the two cases apart.
struct Case {
    const char* name;
    int minute;  // after 20:00
    bool open;
};

class GodKingHallRoadTest : public ::testing::TestWithParam<Case> {};

// The god-refining window's 神王殿 page, as a new role meets it: inside the hall's half hour its
// 前往 carries the role onto the hall's own map, where the boss the page shows stands and 离开 leads
// back to town; outside it, 前往 says the hall is not open and asks the server nothing.
TEST_P(GodKingHallRoadTest, TheGoLeadsIntoTheHallInItsHalfHour_AndSaysWhyOutsideIt) {
    const Case c = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    // Minutes since midnight are turned into milliseconds: for minute 10, (1200 + 10) * 60000 =
    // 72600000 past kDay, which is 20:10.
    args.insert(args.end(), {"--clock", std::to_string(kDay + (20 * 60 + c.minute) * 60'000LL)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kGrid << "ShenLian 10\n"
           << "waitfor " << kRefine << "Tabs/T3 20\nwait 1\n"
           << "tap " << kRefine << "Tabs/T3 5\nwaittext 20:00-20:30 10\nwait 1\n"
           << "tap " << kRefine << "ShenWangDian/Go 5\n";
    if (c.open)
        script << "waitfor " << kLeave << " 60\nwait 2\n"
               << "dump " << dir << "after.json\npicture " << dir << "after.png\n"
               << "tap " << kLeave << " 5\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
               << "dump " << dir << "ask.json\n"
               << "tap " << kHint << "Right 5\nwaitgone " << kLeave << " 60\nwait 2\n";
    else
        script << "wait 0.5\ndump " << dir << "after.json\npicture " << dir << "after.png\nsettle 2\n";
    script << "quit\n";
    const ClientRun run = road.RunAt(std::string("hall") + c.name, script.str(), 6000, 240000, 1280, 720);
    ASSERT_TRUE(PlayedThrough(run));

    // Both cases write this dump under one name: the open one from inside the hall, the closed one
    // half a second after the tap.
    const DumpTree after = road.Page("after.json");
    const auto asked = frames.Of("recv", 31001);
    if (!c.open) {
        bool said = false;
        for (const auto& e : after.tree["objects"])
            said = said || (e.value("path", "").find("/UIMessage/") != std::string::npos &&
                            e.value("activeInHierarchy", false) && e.value("label", "") == "神王殿尚未开启");
        EXPECT_TRUE(said) << "the closed hall's words";
        EXPECT_TRUE(asked.empty()) << "a closed hall asks the server nothing";
        EXPECT_FALSE(run.Printed("arrived on map " + std::to_string(kHallMap)));
        frames.Finish(HasFailure());
        return;
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "activity_id"), 56);
    const auto answered = frames.Of("send", 31002);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "map_data_id"), kHallMap);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kHallMap)));
    EXPECT_EQ(after.Text(kUiAnchors + "Anchor(TopRight)/Map/Name"), "神王殿");
    bool bossSeen = false;
    // Other monsters may be announced too, so a single match is enough.
    for (const auto& look : frames.Of("send", 14007))
        bossSeen = bossSeen || FrameLogFile::Int(look, "monster_data_id") == kHallBoss;
    EXPECT_TRUE(bossSeen) << "the page's boss stands in the hall";
    bool asks = false;
    const DumpTree ask = road.Page("ask.json");
    for (const auto& e : ask.tree["objects"])
        asks = asks || (e.value("path", "").rfind(kHint, 0) == 0 && e.value("activeInHierarchy", false) &&
                        e.value("label", "") == "确定离开当前地图吗？");
    EXPECT_TRUE(asks) << "离开 asks first";
    // The search for the town starts at the arrival in the hall, so an earlier arrival there does
    // not count. If the hall was never reached, this is npos and the next search finds nothing
    // either.
    const std::size_t in = run.output.find("arrived on map " + std::to_string(kHallMap));
    EXPECT_NE(run.output.find("arrived on map 1001", in), std::string::npos) << "离开 leads back to town";
    frames.Finish(HasFailure());
}

// GoogleTest takes only letters, digits and underscores in these names, hence At20_10 and not
// 20:10.
INSTANTIATE_TEST_SUITE_P(Times, GodKingHallRoadTest,
                         ::testing::Values(Case{"At20_10", 10, true}, Case{"At20_40", 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
