#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedRoad.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "protocol/block_12xxx.pb.h"

// The walk over the task tracker's goal list, the daily hall's rune goal and the palace feast, at
// level 40 on a day pinned at 12:10, while the feast runs: once a VIP's day of daily tasks is done,
// the tracker's goal line opens the goal list; the daily hall's 符文 row opens the stand-alone rune
// window, each of its slots chosen in turn, a rune's upgrade and its showcase; the activity hall's
// feast row flies the player to the feast's steward, whose 进入 takes the player into the feast map,
// where the feast panel's 购买多倍 opens the reward choice. Each page is judged as the other walks
// judge theirs, with the same to-mend list.
namespace walk::feast {

using play::State;

// 2026-12-21, a Monday, 12:10 UTC: the sample's feast (12:00-12:30 every day) is running.
constexpr std::int64_t kPinned = 1'797'811'200'000 + (12 * 60 + 10) * 60'000;
// The feast's row, the daily hall's rune goal, and the transmit ring that lets the hall fly the
// player to the feast's steward.
constexpr int kFeast = 801, kRuneGoal = 34, kTransmitRing = 3;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
const std::string kTracker = kParty + "Task/View/Grid";

std::vector<State> States() {
    const std::string daily = Root("UIAllPlayActivity") + "PlayInfos/bg/ScrollView/Grid/";
    const std::string lobby = Root("UILobbyActivity") + "PlayInfos/ScrollView/Grid/" + std::to_string(kFeast);
    const std::string rune = Root("UIRuneStone") + "RuneControl/UIRuneControl(Clone)/";
    const std::string npc = Root("UINpcFunc"), choose = Root("UIFeastRewardChoose");
    const std::string buy = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Target/Feast/Buy";
    const std::string goal = daily + std::to_string(kRuneGoal) + "/finish";
    const std::string goals = Root("UIGuideGoal");
    const auto close = [](const std::string& button) {
        return "tapif " + button + " 5\nwaitgone " + button + " 10\nwait 1\n";
    };
    std::vector<State> out;
    // A VIP's whole day of daily tasks handed in and the guard's copy played out: the tracker's goal
    // line (its third, under the main task and the daily one) opens the goal list; a tap outside it
    // closes it.
    out.push_back(
        {{"F", "UIGuideGoal", "", "", {}},
         kCenter,
         "waittext 变强之路 60\nwait 2\ntapat " + kTracker + " 0 -120\nwaitfor " + goals +
             "Buttons/Button0/Label 20\nwait 2\n",
         [](DevServerProcess& server) {
             ProtoNetWorkMessage::gs2c_player_single_property vip;
             vip.set_type(18);
             vip.set_value(1);
             server.PushGame(12010, vip);
             // The guard's copy played out, its line leaves the tracker to the goals.
             server.Command("guard-done");
             server.Command("daily-done 11 1");
         },
         "tap " + kParty + "TaskBtn 10\nwaitgone " + goals + "Buttons 10\nwait 1\n",
         {{"Buttons/Button0/Label", "挑战首领"}, {"Buttons/Button0(Clone)/Label", "黄金装备礼包"}}});
    // The daily hall's rune goal (above the rows the list opens on: the list slid down first): the
    // rune window on the weapon's slot; each slot chosen, a rune's upgrade and its showcase. The
    // slots' runes stand at levels of their own.
    out.push_back({{"F",
                    "UIRuneStone",
                    "",
                    "RuneControl/UIRuneControl(Clone)/Main/Background/Close",
                    {{"RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/2", ""},
                     {"RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/3", ""},
                     {"RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/4", ""},
                     {"RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/1", ""},
                     {"RuneControl/UIRuneControl(Clone)/Main/Runes/Circle/1", ""},
                     {"RuneControl/UIRuneControl(Clone)/Leveling/LevelUp/Check", ""}}},
                   kCenter,
                   "tap " + kGrid + "DailyGoals 30\nwaitfor " + daily + "4 30\nwait 1\ndrag " + daily +
                       "4 0 300\nwait 1.5\ntap " + goal + " 10\nwaitfor " + rune +
                       "Main/Background/Close 30\nwait 2\n",
                   // A level-40 player has raised some slots' runes: each slot shows its own.
                   [](DevServerProcess& server) {
                       server.Command("rune-levels 2 2,2,2,2,2");
                       server.Command("rune-levels 3 3,3,3,3,3");
                       server.Command("rune-levels 4 3,2,1,2,3");
                   },
                   close(rune + "Showing/Frame/Close") + close(rune + "Leveling/Frame/Close") +
                       close(rune + "Main/Background/Close"),
                   {{"RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/1/Name", "武器"},
                    {"RuneControl/UIRuneControl(Clone)/Main/Overview/Line0", "生命:"},
                    {"RuneControl/UIRuneControl(Clone)/Main/Overview/Line1", "物防:"},
                    {"RuneControl/UIRuneControl(Clone)/Main/Overview/Line3", "攻击:"},
                    {"RuneControl/UIRuneControl(Clone)/Main/Overview/Line4", "经验:"}}});
    // The activity hall's feast: a flight to the feast's steward, whose 进入 takes the player into
    // the feast map; its panel's 购买多倍.
    out.push_back({{"F", "UIFeastRewardChoose", "", "BtnClose", {}},
                   kCenter,
                   "tap " + kGrid + "ActivityLobby 30\nwaitfor " + lobby + "/goBtn 30\nwait 1\ntap " + lobby +
                       "/goBtn 10\nwaitfor " + npc + "Text/Enter 60\nwait 1\ntap " + npc +
                       "Text/Enter 10\nwaitfor " + buy + " 90\nwait 3\ntap " + buy + " 10\nwaitfor " +
                       choose + "BtnClose 30\nwait 2\n",
                   nullptr,
                   close(choose + "BtnClose"),
                   {{"Infos/FeastBtnGrid/Title", "多倍奖励"}, {"BtnClose/Caption", "关闭"}}});
    return out;
}

class WalkFeastRunTest : public ::testing::TestWithParam<Screen> {};

// The rune window and the feast's reward choice at one screen: each page as the player sees it
// breaks no rule but those the to-mend list names, reads what its state says, and each entry of
// the list for these pages still fails.
const bool kJudged = Judges("WalkFeastRunTest", [] { return play::LayoutsOf(States()); });

TEST_P(WalkFeastRunTest, RuneAndFeastPages_ReadAsAPlayerSeesThem) {
    // The script steers the role: fighting by itself it would walk off from the halls.
    play::Walk(GetParam(),
               {"feast",
                {"--start-level", "40", "--lit-rings", std::to_string(kTransmitRing), "--clock",
                 std::to_string(kPinned)},
                {"autoFight=false"}},
               States());
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkFeastRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::feast
