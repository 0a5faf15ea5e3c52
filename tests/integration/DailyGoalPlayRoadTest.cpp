#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "protocol/MessageId.h"

namespace {

namespace fs = std::filesystem;
namespace P = ProtoNetWorkMessage;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

constexpr int kGoalUpdate = static_cast<int>(P::GameCode::cmd_gs2c_daily_goal_info_update);
constexpr int kClaim = static_cast<int>(P::GameCode::cmd_c2gs_get_liveness_award);
constexpr int kClaimed = static_cast<int>(P::GameCode::cmd_gs2c_get_liveness_award);
// The boss goal (挑战首领) and the copy goal, which a personal boss won counts; the tower's row.
constexpr int kBossGoal = 11, kCopyGoal = 2, kTowerGoal = 33;
// The guard goal, which the guard NPC's copy counts, and the quiz goal, which nothing plays.
constexpr int kGuardGoal = 7, kQuizGoal = 21;

// The coins the bag window reads.
long long Coins(const DumpTree& bag) {
    const std::string text = bag.Text(Root("UIBagPanel") + "Top/BindCoin");
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos ? std::stoll(text) : -1;
}

// A road's local server (given `more` after its frame log's arguments) and the client that drives it.
struct GoalRoad {
    explicit GoalRoad(const std::vector<std::string>& more = {})
        : log(probe.dataDir()), server(Args(log, more)), road{server, {}} {}
    static std::vector<std::string> Args(const FrameLogFile& log, const std::vector<std::string>& more) {
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    ClientProcess probe;
    FrameLogFile log;
    DevServerProcess server;
    ScriptedRoad road;
};

// A script step that waits for the page to settle and dumps it as `name`; with WALK_PICTURES set,
// its picture too.
void PageStep(std::ostream& s, const fs::path& dir, const std::string& name, int width) {
    s << kPageSettles << "dump " << (dir / (name + ".json")).string() << "\n";
    if (const char* pictures = std::getenv("WALK_PICTURES"))
        s << "picture "
          << (fs::path(pictures) / ("daily-" + name + "-" + std::to_string(width) + ".png")).string() << "\n";
}

// A fresh role in the real client earns its first liveness by play: the daily hall reads 0 and the
// boss goal 0/3; the boss hub's personal boss is challenged and won (one completion each of the copy and boss
// goals, 10 each); back in the town the hall reads 20, the boss goal 1/3 and the first box (20) claimable.
// The box is claimed: the bag's coins rise by its 1000 and the box shows opened. Nothing is earned through
// the server's control.
class DailyGoalPlayRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DailyGoalPlayRoadTest, PersonalBossWon_TheHallReadsTheGoalAndLiveness_TheFirstBoxClaimed) {
    const int width = GetParam().first, height = GetParam().second;
    GoalRoad fixture;
    FrameLogFile& log = fixture.log;
    ASSERT_GT(fixture.server.httpPort(), 0);
    ScriptedRoad& road = fixture.road;
    const fs::path dir = road.client.dataDir();
    const char* pictures = std::getenv("WALK_PICTURES");
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string hall = Root("UIAllPlayActivity"), hub = Root("UIWorldBoss"), bag = Root("UIBagPanel");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const std::string copyInfo = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/";
    std::ostringstream s;
    const auto page = [&](const std::string& name) { PageStep(s, dir, name, width); };
    const auto openHall = [&] {
        s << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kBossGoal << "/progress 30\nwait 1\n";
    };
    const auto openBag = [&] {
        s << "tap " << bottom << "HpMp/back 10\nwait 1\ntap " << bottom
          << "BottomBtn/GameObject/BagButton 10\n"
          << "waitfor " << bag << "Top/BindCoin 30\nwait 1\n";
    };
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    openHall();
    page("fresh");
    s << "tap " << hall << "PanelFrame/BtnClose 10\nwait 1\n"
      << kPageSettles << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
      << "waitfor " << hub << "LeftTabs/TabList/Grid/PersonBossButton 30\nwait 1\n"
      << kPageSettles << "tap " << hub << "LeftTabs/TabList/Grid/PersonBossButton 10\n"
      << "waitfor " << hub << "RightContent/PersonBoss/BottomInfos/GoPKButton 20\nwait 1\n"
      << kPageSettles << "tap " << hub
      << "RightContent/PersonBoss/BottomInfos/GoPKButton 10\n"
      // Auto fight fells the boss; its reward taken, the role is back in the town.
      << "waitfor " << copyInfo << "OneBtn 90\nwait 1\n";
    page("won");
    s << "tap " << copyInfo << "OneBtn 10\nwaitfor " << grid << "DailyGoals 60\nwait 2\n";
    openBag();
    page("bag-before");
    s << "tap " << bag << "Top/Close 10\nwait 1\n";
    openHall();
    page("done");
    s << "tap " << hall << "Liveness/Box 10\nanswered 2\nwait 1\n";
    page("claimed");
    // The tower's row stands below the list's fold.
    s << "drag " << rows << "4 0 100\nwait 1.5\n";
    page("slid");
    s << "tap " << hall << "PanelFrame/BtnClose 10\nwait 1\n";
    openBag();
    page("bag-after");
    s << "quit\n";
    std::vector<std::string> extra;
    if (pictures)
        extra = {"--screenshot", (dir / "end.png").string()};
    const ClientRun run = road.RunAt("dailyplay", s.str(), 12000, 300000, width, height, extra);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << OutputTail(run);

    const DumpTree fresh = road.Page("fresh.json");
    ASSERT_FALSE(fresh.tree.is_discarded());
    EXPECT_EQ(fresh.Text(hall + "PanelFrame/Title"), "日常玩法");
    EXPECT_EQ(fresh.Text(hall + "Liveness/Number"), "0");
    EXPECT_EQ(fresh.Text(rows + std::to_string(kBossGoal) + "/progress"), "0/3");
    EXPECT_EQ(fresh.Text(rows + std::to_string(kBossGoal) + "/name"), "挑战首领");
    EXPECT_EQ(fresh.Text(hall + "Liveness/Box/Number"), "20") << "the first box, not yet reached";
    // A newcomer can play the boss goal, so its row calls with its dot; the tower opens at level 30.
    EXPECT_TRUE(fresh.Shown(rows + std::to_string(kBossGoal) + "/finish/reddot"))
        << "no goal a newcomer meets";
    EXPECT_FALSE(fresh.Shown(rows + std::to_string(kTowerGoal) + "/finish/reddot"));

    // The copy's end counted both goals, the server's own pushes.
    bool boss = false, copy = false;
    for (const auto& update : log.Of("send", kGoalUpdate)) {
        const auto& info = update.value("goal_info", nlohmann::json::object());
        boss = boss || (info.value("goal_id", 0) == kBossGoal && info.value("done_goal_cnt", 0) == 1);
        copy = copy || (info.value("goal_id", 0) == kCopyGoal && info.value("done_goal_cnt", 0) == 1);
    }
    EXPECT_TRUE(boss && copy) << OutputTail(run);

    // The copy's panel names the personal boss entered, not another that shares its map, and
    // counts its time down from the copy's own ten minutes.
    const auto entries = log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map));
    ASSERT_FALSE(entries.empty());
    const int copyId = entries.back().value("copy_id", 0);
    const std::map<int, std::string> names{{5101, "个人首领"}, {5111, "银尊守将"}, {5112, "金尊鬼将"}};
    ASSERT_TRUE(names.contains(copyId)) << copyId;
    const DumpTree won = road.Page("won.json");
    EXPECT_EQ(won.Text(copyInfo + "CopyBg/Name"), names.at(copyId));
    const std::string left = won.Text(copyInfo + "CopyBg/Time");
    EXPECT_TRUE(left.starts_with("剩余时间:0") && left.size() > std::string("剩余时间:0").size()) << left;
    EXPECT_NE(left.find(':', std::string("剩余时间:").size()), std::string::npos) << left;

    const DumpTree done = road.Page("done.json");
    ASSERT_FALSE(done.tree.is_discarded());
    EXPECT_EQ(done.Text(hall + "Liveness/Number"), "20");
    EXPECT_EQ(done.Text(rows + std::to_string(kBossGoal) + "/progress"), "1/3");
    EXPECT_EQ(done.Text(hall + "Liveness/Box/Number"), "[09e127]20[-]") << "the first box reached";
    EXPECT_TRUE(done.Shown(hall + "Liveness/Box/Effect")) << "and offered";

    const auto claims = log.Of("recv", kClaim);
    ASSERT_EQ(claims.size(), 1u) << OutputTail(run);
    EXPECT_EQ(claims[0].value("liveness_id", 0), 1);
    const auto answers = log.Of("send", kClaimed);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value("ret_code", 0), 0);
    const DumpTree claimed = road.Page("claimed.json");
    ASSERT_FALSE(claimed.tree.is_discarded());
    EXPECT_TRUE(claimed.Shown(hall + "Liveness/Box/Opened")) << "the box's claimed mark";
    EXPECT_FALSE(claimed.Shown(hall + "Liveness/Box/Closed"));
    EXPECT_FALSE(claimed.Shown(hall + "Liveness/Box/Effect"));
    EXPECT_EQ(claimed.Sprite(hall + "Liveness/Box/Opened"), "Box_1_2");

    const DumpTree slid = road.Page("slid.json");
    ASSERT_FALSE(slid.tree.is_discarded());
    const nlohmann::json* list = slid.At(hall + "PlayInfos/bg/ScrollView");
    const auto tower = ShownRect(slid.tree, rows + std::to_string(kTowerGoal) + "/name");
    ASSERT_TRUE(list && list->contains("clipRegion") && tower);
    const auto& clip = list->at("clipRegion");
    const std::array<float, 4> view{clip.at(0).get<float>(), clip.at(1).get<float>(), clip.at(2).get<float>(),
                                    clip.at(3).get<float>()};
    const auto freshTower = ShownRect(fresh.tree, rows + std::to_string(kTowerGoal) + "/name");
    ASSERT_TRUE(freshTower);
    EXPECT_FALSE(RectWithin(*freshTower, view)) << "below the fold at first";
    EXPECT_TRUE(RectWithin(*tower, view)) << "the tower's row slid into the list's view";

    const long long before = Coins(road.Page("bag-before.json"));
    ASSERT_GE(before, 0);
    EXPECT_EQ(Coins(road.Page("bag-after.json")), before + 1000) << "the first box's coins";
    log.Finish(HasFailure());
}

// The guard goal (守卫神殿) is played at the town's gate guard: a new role of level 30, where the goal
// and the guard's copy open, reads it 0/3 in the hall, and the quiz goal, which nothing in this world
// asks or answers, is not listed; its 前往 flies the role to the guard (the role holds the transmit
// ring). The guard's waiting experience is claimed, then his copy entered
// from his page; its three siege soldiers fall to auto fight, each leaving level 30's guard experience
// (5000) with him. Back in the town the hall reads
// the guard goal 1/3 and the liveness of it and of the copy won (20), and the guard's page the
// experience earned.
TEST_P(DailyGoalPlayRoadTest, GuardCopyWon_TheHallReadsTheGuardGoal_TheGuardPaysItsExperience) {
    const int width = GetParam().first, height = GetParam().second;
    // The guard's copy opens at level 30, where the hall's guard goal calls too.
    // The transmit ring lets the hall's 前往 fly the role to the guard.
    GoalRoad fixture({"--start-level", "30", "--lit-rings", "3"});
    FrameLogFile& log = fixture.log;
    ASSERT_GT(fixture.server.httpPort(), 0);
    ScriptedRoad& road = fixture.road;
    const fs::path dir = road.client.dataDir();
    const char* pictures = std::getenv("WALK_PICTURES");
    const std::string guard = NpcName(100420);
    ASSERT_EQ(guard, "城门守将");
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string hall = Root("UIAllPlayActivity");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const std::string npc = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
    const std::string info = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/";
    std::ostringstream s;
    const auto page = [&](const std::string& name) { PageStep(s, dir, name, width); };
    const auto openHall = [&] {
        s << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kGuardGoal << "/progress 30\nwait 1\n";
    };
    // The first tap on the guard selects him, the second asks for his service.
    const auto askGuard = [&](const std::string& shown) {
        s << "tapunit " << guard << " 30\ntapunit " << guard << " 5\nwaitfor " << npc << shown
          << " 30\nwait 1\n";
    };
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    openHall();
    page("guard-fresh");
    // The guard's row, below the list's fold, flies the role to the guard and asks for his service.
    const auto goToGuard = [&](const std::string& shown) {
        s << "drag " << rows << "4 0 500\nwait 1.5\ntap " << rows << kGuardGoal << "/finish 10\nwaitfor "
          << npc << shown << " 30\nwait 1\n";
    };
    goToGuard("Guard/Enter");
    s << "tap " << npc << "Guard/Enter 10\nanswered 2\nwait 2\n";
    page("guard-claimed");
    openHall();
    goToGuard("Text/Enter");
    page("guard-offer");
    s << "tap " << npc << "Text/Enter 10\n";
    // Auto fight fells the three siege soldiers.
    s << "waitfor " << info << "OneBtn 120\nwait 1\n";
    page("guard-won");
    s << "tap " << info << "OneBtn 10\nwaitfor " << grid << "DailyGoals 60\nwait 3\n";
    openHall();
    // The guard's row stands below the list's fold.
    s << "drag " << rows << "4 0 500\nwait 1.5\n";
    page("guard-done");
    s << "tap " << hall << "PanelFrame/BtnClose 10\nwait 1\n";
    askGuard("Guard/Enter");
    page("guard-paid");
    s << "quit\n";
    std::vector<std::string> extra;
    if (pictures)
        extra = {"--screenshot", (dir / "end.png").string()};
    const ClientRun run = road.RunAt("guardgoal", s.str(), 16000, 300000, width, height, extra);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << OutputTail(run);

    // The hall lists the guard goal and leaves out the quiz.
    const DumpTree fresh = road.Page("guard-fresh.json");
    ASSERT_FALSE(fresh.tree.is_discarded());
    const std::string guardRow = rows + std::to_string(kGuardGoal) + "/";
    EXPECT_EQ(fresh.Text(guardRow + "name"), "守卫神殿");
    EXPECT_EQ(fresh.Text(guardRow + "progress"), "0/3");
    EXPECT_TRUE(fresh.Shown(guardRow + "finish/reddot")) << "a level-30 role can play it";
    EXPECT_EQ(fresh.At(rows + std::to_string(kQuizGoal)), nullptr) << "no row for the quiz";
    EXPECT_EQ(fresh.tree.dump().find("全民答题"), std::string::npos);

    // The hall's 前往 flew the role beside the guard, before the claim and after it.
    const auto flown = log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes));
    ASSERT_EQ(flown.size(), 2u) << OutputTail(run);
    for (const auto& flight : flown)
        EXPECT_EQ(flight.value("map_data_id", 0), 1001);
    // Its waiting experience claimed, the guard offers his copy.
    const DumpTree offer = road.Page("guard-offer.json");
    ASSERT_FALSE(offer.tree.is_discarded());
    EXPECT_EQ(offer.Text(npc + "Text/Title"), guard);
    EXPECT_TRUE(offer.Shown(npc + "Text/Enter"));
    const std::string offered = offer.Text(npc + "Text/Info");
    EXPECT_NE(offered.find("剩余次数:"), std::string::npos) << offered;
    EXPECT_NE(offered.find("30级开启"), std::string::npos) << offered;

    const DumpTree won = road.Page("guard-won.json");
    ASSERT_FALSE(won.tree.is_discarded());
    EXPECT_EQ(won.Text(info + "CopyBg/Name"), "守卫神殿");
    EXPECT_TRUE(won.Shown(info + "OneBtn"));
    // The soldiers strike there: the mini-map reads the place as one of danger.
    std::string flag = "<not shown>";
    for (const auto& e : won.tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("path", "").ends_with("/Map/Flag"))
            flag = e.value("label", "");
    EXPECT_EQ(flag, "危险区域");

    // The server counted the guard goal once, and the guard's experience grew by a soldier's worth
    // at each fall.
    bool counted = false;
    for (const auto& update : log.Of("send", kGoalUpdate)) {
        const auto& goal = update.value("goal_info", nlohmann::json::object());
        counted = counted || (goal.value("goal_id", 0) == kGuardGoal && goal.value("done_goal_cnt", 0) == 1);
    }
    EXPECT_TRUE(counted) << OutputTail(run);
    std::vector<long long> waiting;
    for (const auto& push : log.Of("send", static_cast<int>(P::GameCode::cmd_gs2c_guard_exp)))
        waiting.push_back(push.value("exp", 0LL));
    EXPECT_EQ(waiting, (std::vector<long long>{1000, 0, 5000, 10000, 15000}));

    const DumpTree done = road.Page("guard-done.json");
    ASSERT_FALSE(done.tree.is_discarded());
    EXPECT_EQ(done.Text(guardRow + "progress"), "1/3");
    const nlohmann::json* list = done.At(hall + "PlayInfos/bg/ScrollView");
    const auto row = ShownRect(done.tree, guardRow + "progress");
    ASSERT_TRUE(list && list->contains("clipRegion") && row);
    const auto& clip = list->at("clipRegion");
    EXPECT_TRUE(RectWithin(*row, {clip.at(0).get<float>(), clip.at(1).get<float>(), clip.at(2).get<float>(),
                                  clip.at(3).get<float>()}))
        << "the guard's count slid into the list's view";
    EXPECT_EQ(done.Text(hall + "Liveness/Number"), "20") << "the guard goal and the copy goal, 10 each";

    const DumpTree paid = road.Page("guard-paid.json");
    ASSERT_FALSE(paid.tree.is_discarded());
    // Still to earn: the soldiers' 100 life at level 30's 5000 each, less what waits.
    EXPECT_EQ(paid.Text(npc + "Guard/Exp"), "15000\n485000");
    log.Finish(HasFailure());
}

// Without the transmit ring the guard's 前往 flies nowhere: a floating line says what opens the flight,
// and nothing is asked of the server.
TEST(DailyGoalGuardRowTest, WithoutTheTransmitRing_ThePagesGoSaysWhatOpensTheFlight) {
    GoalRoad fixture({"--start-level", "30"});
    FrameLogFile& log = fixture.log;
    ASSERT_GT(fixture.server.httpPort(), 0);
    ScriptedRoad& road = fixture.road;
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string rows = Root("UIAllPlayActivity") + "PlayInfos/bg/ScrollView/Grid/";
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kGuardGoal
      << "/progress 30\nwait 1\ndrag " << rows << "4 0 500\nwait 1.5\ntap " << rows << kGuardGoal
      << "/finish 10\nwaittext 特戒1级开启传送 10\nanswered 1\nquit\n";
    const ClientRun run = road.RunAt("guardring", s.str(), 8000, 200000, 1280, 720);
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);
    EXPECT_TRUE(log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes)).empty());
    log.Finish(HasFailure());
}

// A newcomer's hall: every row but the experience copy's shows a 前往 that leads somewhere. The boss
// goal's opens the boss hub; the material copy's flies to the material envoy and, without the
// transmit ring, says what opens the flight instead and asks nothing of the server.
class DailyGoalGoRowsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DailyGoalGoRowsTest, EveryGoLeadsSomewhere_TheBossRowOpensTheHub_TheMaterialRowNeedsTheRing) {
    const int width = GetParam().first, height = GetParam().second;
    const char* pictures = std::getenv("WALK_PICTURES");
    GoalRoad fixture;
    FrameLogFile& log = fixture.log;
    ASSERT_GT(fixture.server.httpPort(), 0);
    ScriptedRoad& road = fixture.road;
    const fs::path dir = road.client.dataDir();
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string hall = Root("UIAllPlayActivity"), hub = Root("UIWorldBoss");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    constexpr int kMaterialGoal = 9, kExpGoal = 10;
    std::ostringstream s;
    const auto picture = [&](const std::string& name) {
        if (pictures)
            s << "picture "
              << (fs::path(pictures) / ("daily-go-" + name + "-" + std::to_string(width) + ".png")).string()
              << "\n";
    };
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kBossGoal
      << "/progress 30\nwait 1\n"
      << kPageSettles << "dump " << (dir / "rows.json").string() << "\n"
      << "drag " << rows << "4 0 500\nwait 1.5\ntap " << rows << kMaterialGoal
      << "/finish 10\nwaittext 特戒1级开启传送 10\n";
    picture("ring");
    s << "wait 1\ndrag " << rows << kMaterialGoal << " 0 300\nwait 1.5\n";
    picture("end");
    s << "tap " << rows << kBossGoal << "/finish 10\n"
      << "waitfor " << hub << "LeftTabs/TabList/Grid/WorldBossButton 30\n"
      << kPageSettles << "dump " << (dir / "hub.json").string() << "\n";
    picture("hub");
    s << "quit\n";
    std::vector<std::string> extra;
    if (pictures)
        extra = {"--screenshot", (dir / "end.png").string()};
    const ClientRun run = road.RunAt("goalgo", s.str(), 8000, 200000, width, height, extra);
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);
    EXPECT_TRUE(log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes)).empty());

    const DumpTree fresh = road.Page("rows.json");
    ASSERT_FALSE(fresh.tree.is_discarded());
    // The double escort's runs only in its hour, which a fresh day's clock is not in.
    for (int goal : {4, 5, 34, 20, 7, kMaterialGoal, kBossGoal})
        EXPECT_TRUE(fresh.Shown(rows + std::to_string(goal) + "/finish")) << goal;
    EXPECT_EQ(fresh.Text(rows + std::to_string(kBossGoal) + "/name"), "挑战首领");
    EXPECT_EQ(fresh.Text(rows + std::to_string(kMaterialGoal) + "/name"), "材料副本");
    EXPECT_FALSE(fresh.Shown(rows + std::to_string(kExpGoal) + "/finish"));

    const DumpTree boss = road.Page("hub.json");
    ASSERT_FALSE(boss.tree.is_discarded());
    EXPECT_FALSE(boss.Shown(hall + "PanelFrame/BtnClose")) << "the hall closed on the way";
    EXPECT_EQ(boss.Text(hub + "LeftTabs/TabList/Grid/WorldBossButton/Caption"), "野外BOSS");
    EXPECT_TRUE(boss.Shown(hub + "LeftTabs/TabList/Grid/CanBeatBossButton/Select"))
        << "the bosses it can fell";
    log.Finish(HasFailure());
}

// With the transmit ring the material copy's 前往 flies the role to the material envoy, whose page
// of the day's material copies opens on arrival.
TEST(DailyGoalRingRowTest, WithTheTransmitRing_TheMaterialRowOpensTheEnvoysCopies) {
    GoalRoad fixture({"--lit-rings", "3"});
    FrameLogFile& log = fixture.log;
    ASSERT_GT(fixture.server.httpPort(), 0);
    ScriptedRoad& road = fixture.road;
    const fs::path dir = road.client.dataDir();
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string rows = Root("UIAllPlayActivity") + "PlayInfos/bg/ScrollView/Grid/";
    const std::string npc = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << grid << "DailyGoals 10\nwaitfor " << rows << kBossGoal
      << "/progress 30\nwait 1\ndrag " << rows << "4 0 500\nwait 1.5\ntap " << rows << "9/finish 10\nwaitfor "
      << npc << "Mat/Heading 30\nwait 1\n"
      << kPageSettles << "dump " << (dir / "envoy.json").string() << "\nquit\n";
    const ClientRun run = road.RunAt("goalmat", s.str(), 8000, 200000, 1280, 720);
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);
    EXPECT_EQ(log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes)).size(), 1u);
    const DumpTree envoy = road.Page("envoy.json");
    ASSERT_FALSE(envoy.tree.is_discarded());
    EXPECT_EQ(envoy.Text(npc + "Mat/Heading"), "材料副本");
    EXPECT_FALSE(envoy.Shown(Root("UIAllPlayActivity") + "PanelFrame/BtnClose")) << "the hall closed";
    log.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyGoalPlayRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
INSTANTIATE_TEST_SUITE_P(Screens, DailyGoalGoRowsTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
