/*
 * Plays a scripted client against a local server, then judges the run from three records: the
 * client's printed output, the UI dumps its script wrote on the way, and the server's log of
 * frames received and sent. The first test runs the client on a second thread, because the main
 * thread has to fell monsters on the server halfway through; a dump file appearing on disk is the
 * signal between the two. The second test needs no such step and runs the client in line. In both,
 * the frame log is built before the server, which is started with its arguments, and the records
 * are checked only once the client has ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kWindow = kUiAnchors + "Anchor(Center)/UIMoHun/UIMoHun(Clone)/";
const std::string kPage = kWindow + "Pages/moYuPanel(Clone)/";
const std::string kLeave = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/LeaveCorner/LeaveBtn";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
// 2027 serves both as the copy_id of the entry request and as the map number in the client's
// arrival line. Only kSoldier and kKing are felled below; kGeneral is merely checked to be
// standing.
constexpr int kCopyMap = 2027, kSoldier = 20801, kGeneral = 20802, kKing = 20803;

// The ghost window's 魔域 page as a new role meets it: 进入魔域 takes one of its three entries and
// carries the role into the first level's copy, where the page's three grades stand; each one
// felled adds the score the page names at once; 离开 leads back to town, and the page then reads
// the entry spent, its recovery counting down, and the score earned.
class MoYuCopyRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MoYuCopyRoadTest, TheEntryLeadsIntoTheCopy_ItsMonstersScore_AndThePageReadsIt) {
    const int width = GetParam().first, height = GetParam().second;
    // The probe only lends its data directory to the frame log. The client that plays is
    // road.client, and its directory takes the dumps and pictures.
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    // Used before the entry and again after the return, so both readings of the page follow the
    // same taps. Waiting for Enter makes sure the page is there before it is dumped or tapped.
    const auto openPage = [&](std::ostringstream& s) {
        s << "tap " << kGrid << "MoHun 10\n"
          << "waitfor " << kWindow << "Tabs/MoYu 20\nwait 1\n"
          << "tap " << kWindow << "Tabs/MoYu 5\nwaitfor " << kPage << "Enter 10\nwait 1.5\n";
    };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
    openPage(script);
    // The dumps mark the stages: before is the untouched page, inside the copy on arrival, slay
    // the signal to the main thread, told the moment the result text shows. The script waits for
    // LeaveBtn to appear as proof of being in the copy, and for it to go as proof of having left.
    script << "dump " << dir << "before.json\npicture " << dir << "before.png\n"
           << "tap " << kPage << "Enter 5\n"
           << "waitfor " << kLeave << " 60\nwait 2\n"
           << "dump " << dir << "inside.json\npicture " << dir
           << "inside.png\n"
           // A soldier and the lord fall here (the test slays them at this mark).
           << "dump " << dir << "slay.json\nsettle 3\n"
           << "tap " << kLeave << " 5\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
           << "tap " << kHint << "Right 5\nwaittext 积分+110，剩余2次 60\n"
           << "dump " << dir << "told.json\npicture " << dir << "told.png\n"
           << "waitgone " << kLeave << " 60\nwait 3\n";
    // The page is opened anew in town, so after.json shows what it reads once the run is over.
    openPage(script);
    script << "dump " << dir << "after.json\npicture " << dir << "after.png\nquit\n";
    // The player thread writes run, and nothing reads it until the join. The ended flag is read
    // while that thread is still running, so it is atomic.
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run =
            road.RunAt("moyu", script.str(), 9000, 300000, width, height, {"--screenshot", dir + "end.png"});
        ended = true;
    });
    // The outcome is kept here and asserted after the join: a failing ASSERT returns from the test
    // at once, and destroying a thread that is still joinable terminates the whole process.
    bool slain = false;
    // slay.json is written only when the script has reached its mark inside the copy, so the kills
    // cannot come before the role is there.
    if (AwaitFile(dir + "slay.json", ended)) {
        server.Command("slay " + std::to_string(kSoldier));
        slain = !server.WaitFor("ok slay", 5000).empty();
        server.Command("slay " + std::to_string(kKing));
        slain = slain && !server.WaitFor("ok slay", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    EXPECT_EQ(before.Text(kPage + "LevelName1"), "魔域一层");
    EXPECT_EQ(before.Text(kPage + "Entries/Count"), "3");
    // Full and Time are opposites: with 3 entries left Full shows and Time is hidden, and after
    // one is spent the checks at the end expect the reverse.
    EXPECT_TRUE(before.Shown(kPage + "Entries/Full"));
    EXPECT_FALSE(before.Shown(kPage + "Entries/Time"));
    EXPECT_EQ(before.Text(kPage + "Score"), "100");

    // One entry asked, of the first level's copy, granted onto its map.
    const auto asked = frames.Of("recv", 13014);
    // The size is asserted first because asked[0] is read next; it also proves that one tap sent
    // one request.
    ASSERT_EQ(asked.size(), 1u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "copy_id"), kCopyMap);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "enter_type"), 33);
    const auto granted = frames.Of("send", 13015);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(granted[0], "ret"), 1);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kCopyMap)));
    const DumpTree inside = road.Page("inside.json");
    EXPECT_EQ(inside.Text(kUiAnchors + "Anchor(TopRight)/Map/Name"), "魔域一层");
    // A monster may be sent more than once, so the ids go into a set and only their presence
    // counts.
    std::set<int> standing;
    for (const auto& look : frames.Of("send", 14007))
        standing.insert(static_cast<int>(FrameLogFile::Int(look, "monster_data_id")));
    for (int grade : {kSoldier, kGeneral, kKing})
        EXPECT_TRUE(standing.count(grade)) << "grade " << grade << " stands in the copy";

    // The run is told as the role leaves: one entry spent, the two kills' 10 and 100 earned.
    ASSERT_TRUE(slain);
    std::vector<std::pair<int, int>> inRun, atLeave;  // rest_times, score
    bool left = false, entered = false;
    // The walk relies on the frames being in the order they were logged. Frames 32413 before the
    // entry request (13014) are ignored, those between it and the leave request (13019) go to
    // inRun, and later ones to atLeave.
    for (const FrameLogFile::Frame& f : frames.Frames()) {
        if (f.dir == "recv" && f.id == 13014)
            entered = true;
        else if (f.dir == "recv" && f.id == 13019)
            left = true;
        else if (entered && f.dir == "send" && f.id == 32413)
            (left ? atLeave : inRun)
                .emplace_back(static_cast<int>(FrameLogFile::Int(f.fields, "rest_times")),
                              static_cast<int>(FrameLogFile::Int(f.fields, "score")));
    }
    EXPECT_TRUE(inRun.empty()) << "nothing told inside the run";
    ASSERT_FALSE(atLeave.empty()) << "the run told as it ends";
    // Three entries less one leaves 2. The score is the total, not the gain: the 100 read before
    // plus 10 and 100 makes 210, while the text on screen names only the 110 earned.
    EXPECT_EQ(atLeave.front(), std::make_pair(2, 210));
    EXPECT_TRUE(run.Printed("arrived on map 1001")) << "离开 leads back to town";

    bool said = false;
    // The text is looked for by its label over all objects, whatever its path, and counts only if
    // the object is active, since a dump can also list hidden ones.
    const DumpTree toldPage = road.Page("told.json");
    for (const auto& e : toldPage.tree["objects"])
        said = said || (e.value("activeInHierarchy", false) && e.value("label", "") == "积分+110，剩余2次");
    EXPECT_TRUE(said) << "the run's score and the entries left, as the role leaves";

    const DumpTree after = road.Page("after.json");
    EXPECT_EQ(after.Text(kPage + "Entries/Count"), "2");
    EXPECT_FALSE(after.Shown(kPage + "Entries/Full"));
    // Time must be shown before its text means anything. The check below compares only the start
    // of the text, so any number of seconds passes, but the page has to be read while 59 whole
    // minutes remain.
    ASSERT_TRUE(after.Shown(kPage + "Entries/Time"));
    // The hour's recovery counts down from its start.
    EXPECT_EQ(after.Text(kPage + "Entries/Time").rfind("0小时59分", 0), 0u)
        << after.Text(kPage + "Entries/Time");
    EXPECT_EQ(after.Text(kPage + "Score"), "210");
    frames.Finish(HasFailure());
}

// With its three entries spent, 进入魔域 is refused by the local server with its reason, and the
// role stays where it stands.
TEST(MoYuCopyEntriesRoadTest, TheFourthEntryOfTheHour_IsRefusedWithItsReason) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
    // Four rounds against three entries: rounds 0 to 2 enter and leave again, and round 3 taps
    // Enter with none left.
    for (int run = 0; run < 4; ++run) {
        script << "tap " << kGrid << "MoHun 10\n"
               << "waitfor " << kWindow << "Tabs/MoYu 20\nwait 1\n"
               << "tap " << kWindow << "Tabs/MoYu 5\nwaitfor " << kPage << "Enter 10\nwait 1\n"
               << "tap " << kPage << "Enter 5\n";
        // The last round has no leaving steps, because a refused role never gets a LeaveBtn to
        // wait for; the script waits for the refusal text instead.
        if (run < 3)
            script << "waitfor " << kLeave << " 60\nwait 1\n"
                   << "tap " << kLeave << " 5\nwaitfor " << kHint << "Right 10\nwait 0.5\n"
                   << "tap " << kHint << "Right 5\nwaitgone " << kLeave << " 60\nwait 2\n";
    }
    script << "waittext 挑战次数不足 20\ndump " << dir << "refused.json\npicture " << dir
           << "refused.png\nsettle 2\nquit\n";
    const ClientRun run = road.RunAt("moyuspent", script.str(), 12000, 300000, 1280, 720,
                                     {"--set", "autoFight=false", "--screenshot", dir + "end.png"});
    ASSERT_TRUE(PlayedThrough(run));
    const auto answers = frames.Of("send", 13015);
    // The refusal is answered too, so four answers are expected, and answers[3] is the one that
    // must differ from 1.
    ASSERT_EQ(answers.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FrameLogFile::Int(answers[i], "ret"), 1) << i;
    EXPECT_NE(FrameLogFile::Int(answers[3], "ret"), 1) << "the fourth is refused";
    const DumpTree refused = road.Page("refused.json");
    EXPECT_EQ(refused.Text(kPage + "Entries/Count"), "0");
    int arrivals = 0;
    // Each search starts one character past the last match, so every arrival line is counted once;
    // the loop ends when find returns npos.
    for (std::size_t at = run.output.find("arrived on map 2027"); at != std::string::npos;
         at = run.output.find("arrived on map 2027", at + 1))
        ++arrivals;
    EXPECT_EQ(arrivals, 3) << "the refused entry leaves the role in town";
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, MoYuCopyRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             // Names each case by its screen size, such as 1280x720, in place of
                             // the default index.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
