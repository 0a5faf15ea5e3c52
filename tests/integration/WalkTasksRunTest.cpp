#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"

// The walk over the ends of tasks a player meets in play, at level 29: the brave trials entered
// from the trials guide's dialog while they run and the elite challenge's offer once the guild's
// mining task is handed in. Each state is set up as a player reaches it, through the local server's
// controls where play brings it; each page is judged as WalkStatesRunTest judges its states, with
// the same to-mend list.
namespace walk::tasks {

using play::State;

constexpr int kTrailNpc = 10009, kDailyNpc = 10008;
// 2026-12-21, a Monday, 20:10 UTC: the brave trials (20:00-20:30 every day) are running.
constexpr long long kTrialsRunning = 1'797'811'200'000LL + (20 * 60 + 10) * 60'000LL;

std::vector<State> States() {
    const std::string npcTrail = Root("UIBraveTrailNpc");
    const std::string trails = play::RootAt(kUiAnchors + "Anchor(TopLeft)/", "UIBraveTrails");
    const std::string elite = Root("UIEliteChallengeAccept"), challenge = Root("UIEliteChallenge");
    const std::string hint = Root("UICommonHint");
    const std::string guideNpc = NpcName(kTrailNpc);
    const auto tapNpc = [](const std::string& name) { return "tapunit " + name + " 60\n"; };
    const std::string accept = Root("UIDailyTaskAccept"), finish = Root("UIDailyTaskFinish");
    const std::string envoy = NpcName(kDailyNpc);
    std::vector<State> out;
    // The day's task taken from the daily envoy and its wolves killed: the envoy hands it in.
    out.push_back({{"T", "UIDailyTaskFinish", "", "", {}},
                   kCenter,
                   tapNpc(envoy) + "waitfor " + accept + "Accept 30\nwait 1\ntap " + accept +
                       "Accept 10\nwaitgone " + accept + "Accept 20\nwaittext (10/10) 90\nwait 2\n" +
                       tapNpc(envoy) + "waitfor " + finish + "Normal 60\nwait 2\n",
                   [](DevServerProcess& server) {
                       const int taken = server.CountSeen("recv game 19019");
                       server.WaitForCount("recv game 19019", taken + 1, 120000);
                       std::this_thread::sleep_for(std::chrono::seconds(2));
                       server.Command("slay 20001 10");
                   },
                   "tap " + finish + "Close 10\nwaitgone " + finish + "Normal 20\nwait 2\n",
                   {{"Name", "野狼"}, {"Close/Caption", "关闭"}}});
    // The trials guide's 进入 while the trials run: the role arrives in the trial's map and its
    // panel shows at the top left; its 离开 asks first.
    out.push_back({{"T", "UIBraveTrails", "", "", {{"Info/RankingBtn", ""}}},
                   kUiAnchors + "Anchor(TopLeft)/",
                   tapNpc(guideNpc) + "waitfor " + npcTrail + "Content/Enter 30\nwait 1\ntap " + npcTrail +
                       "Content/Enter 10\nwaitfor " + trails + "Info/LeaveBtn 60\nwait 3\n",
                   nullptr,
                   "tap " + trails + "Info/LeaveBtn 10\nwaitfor " + hint + "Right 10\nwait 1\ntap " + hint +
                       "Right 10\nwaitgone " + trails + "Info/LeaveBtn 30\nwait 5\n",
                   {{"Info/Target", "勇者试炼"}, {"Info/LeaveBtn/Label", "离开"}}});
    // The guild's mining task dug and handed in: the elite challenge opens.
    out.push_back({{"T", "UIEliteChallengeAccept", "", "", {}},
                   kCenter,
                   FoundGuildScript("Elite") + "tap " + kGuildWindow +
                       "Join/Tabs/TaskButton 30\nwaittext 行会采矿 60\n" + "wait 1\ntap " + kGuildWindow +
                       "Join/Task/LeftList/Grid/ListItem(Clone) 30\nwait 1\ntap " + kGuildWindow +
                       "Join/Task/Right/Goto 30\nwaittext (3/3) 150\nwait 1\ntap " + kGuildWindow +
                       "Join/Task/LeftList/Grid/ListItem(Clone) 30\nwait 1\ntap " + kGuildWindow +
                       "Join/Task/Right/Goto 30\nwaitfor " + elite + "acceptBtn 30\nwait 2\n",
                   nullptr,
                   "tap " + elite + "acceptBtn 10\nwaitfor " + challenge +
                       "PanelFrame/BtnClose 20\nwait 1\ntap " + challenge +
                       "PanelFrame/BtnClose 10\nwait 1\ntapif " + kGuildWindow + "Close 3\nwait 1\n",
                   {{"des", "精英挑战"}, {"acceptBtn/Label", "前往"}, {"cancelBtn/Label", "取消"}}});
    return out;
}

class WalkTasksRunTest : public ::testing::TestWithParam<Screen> {};

// Every task's end at one screen: each page as the player sees it breaks no rule but those the
// to-mend list names, and each entry of the list for these pages still fails.
const bool kJudged = Judges("WalkTasksRunTest", [] { return play::LayoutsOf(States()); });

TEST_P(WalkTasksRunTest, EveryTaskEnd_ReadsAsAPlayerSeesIt) {
    // At level 29 the daily task and the guild are open. The script steers the role (fighting by
    // itself it would take the first touch on an NPC as the end of auto fight).
    play::Walk(GetParam(),
               {.tag = "tasks",
                .server = {"--start-level", "29", "--clock", std::to_string(kTrialsRunning)},
                .sets = {"autoFight=false"},
                .spedClock = true},
               States(), [](const nlohmann::json& dump, const State& state, const std::string& page) {
                   if (std::string(state.window.layout) != "UIBraveTrails" || page != "Info/RankingBtn")
                       return;
                   // The ranking opens under the trial's panel, which stays with its 离开: the heading, the
                   // columns' words and the player's own place, the player ranked first with no damage yet.
                   const std::string root = play::RootAt(state.anchor, "UIBraveTrails");
                   for (const auto& [widget, text] :
                        {std::pair<std::string, std::string>{"Ranking/Title", "伤害排行"},
                         {"Ranking/Head/rank", "排名"},
                         {"Ranking/Head/score", "伤害"},
                         {"Ranking/MineHead", "我的排名"},
                         {"Ranking/Mine/rank", "第1名"},
                         {"Info/LeaveBtn/Label", "离开"}}) {
                       const nlohmann::json* label = DumpEntry(dump, root + widget);
                       EXPECT_TRUE(label && label->value("activeInHierarchy", false) &&
                                   label->value("label", std::string()) == text)
                           << widget << " reads \""
                           << (label ? label->value("label", std::string()) : "<none>") << "\", not " << text;
                   }
                   // Beside the trial's panel, clear of the HUD's chat and HP box, its close on its own face.
                   const auto face = ShownRect(dump, root + "Ranking/Bg");
                   const auto close = ShownRect(dump, root + "Ranking/Close");
                   const auto chat = ShownRect(dump, kUiAnchors + "Anchor(TopLeft)/MinChat/Back");
                   const auto hp = ShownRect(dump, kUiAnchors + "Anchor(Bottom)/HpMp/back");
                   ASSERT_TRUE(face && close && chat && hp);
                   EXPECT_FALSE(RectsMeet(*face, *chat)) << "the ranking lies over the HUD's chat";
                   EXPECT_FALSE(RectsMeet(*face, *hp)) << "the ranking lies over the HP box";
                   EXPECT_TRUE(RectWithin(*close, *face)) << "the ranking's close juts past its face";
               });
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkTasksRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::tasks
