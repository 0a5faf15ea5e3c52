#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServerProcess.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_320xx.pb.h"

// The walk over the copies and fights a player enters at level 80: the daily hall's arena and
// tower entries, a tower floor cleared and the next one failed, the treasure-hunt copy with its
// panel and its end, the guild boss and guild battlefield maps with their panels and a challenge's
// result, an arena fight and its finish, a task's pop-up and the 'ba' suit road of the HUD. Each state is
// reached as a player reaches it, the server's controls and pushes standing in where play brings it (a map
// change, a copy's end); each page is judged as the other walks in play judge theirs (WalkInPlay.h),
// with the same to-mend list. The copy's panel, which moves itself under the top-left anchor, is
// judged as the part of its window it is.
namespace walk::copies {

namespace P = ProtoNetWorkMessage;
using play::State;

constexpr int kRing = 1, kGuildBossMap = 2005, kGuildBattleMap = 2017, kTown = 1001;
constexpr int kArenaGoal = 32, kTowerGoal = 33, kWorshipGoal = 20, kArrived = 13056;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kTopLeft = kUiAnchors + "Anchor(TopLeft)/";
const std::string kCopyPanel = kTopLeft + "CopyMapInfo/Tween/";

// The copy panel's two tabs, the info tab tapped again last: the panel's buttons are on its page.
const std::vector<Tab> kCopyTabs = {{"CopyMapInfo/Tween/InfoBtn", "", kChosen},
                                    {"CopyMapInfo/Tween/TeamBtn", ""},
                                    {"CopyMapInfo/Tween/InfoBtn", ""}};

std::string TopLeft(const std::string& layout) {
    return kTopLeft + layout + "/" + layout + "(Clone)/";
}

void Complete(DevServerProcess& server) {
    server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_copy_complete), P::gs2c_copy_complete{});
}

// The client's arrivals on a map so far, as the server counts them: the client asks its private
// boss cooldown at the end of every arrival.
int Arrivals(DevServerProcess& server) {
    return server.CountSeen("recv game " + std::to_string(kArrived));
}

// A wait until the client arrives once more than `seen`, and settles.
void AfterArrival(DevServerProcess& server, int seen) {
    server.WaitForCount("recv game " + std::to_string(kArrived), seen + 1, 90000);
    std::this_thread::sleep_for(std::chrono::seconds(4));
}

void AfterTheNextArrival(DevServerProcess& server) {
    AfterArrival(server, Arrivals(server));
}

void Transfer(DevServerProcess& server, int map) {
    server.Command("transfer " + std::to_string(map));
}

std::vector<State> States() {
    const std::string road = Root("UIBaEquipRoad"), hall = Root("UIAllPlayActivity"), arena = Root("UIArena");
    const std::string tower = Root("UIEndlessPurgatory"), won = Root("UIPurgatorySuccess"),
                      failed = Root("UIPurgatoryFail");
    const std::string npc = Root("UINpcFunc"), copy = Root("UICopyInterFace");
    const std::string result = Root("UIChallengeResult"), worship = Root("UINewSabacWorship");
    const std::string ghost = Root("UIMoHun"), gain = Root("UICommonGainReward");
    const std::string hub = Root("UIWorldBoss"), hint = Root("UICommonHint");
    const std::string boss = TopLeft("UIGuildBossInfo"), battle = TopLeft("UIGuildPVPInfo");
    const std::string home = TopLeft("UIBossHome");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const auto goal = [&](int id, const std::string& shows) {
        // The tower's row lies below the list's fold for a role with no goal done yet: the list
        // slid up one row first.
        const std::string slide = id == kTowerGoal ? "drag " + rows + "4 0 100\nwait 1.5\n" : "";
        return "tap " + kGrid + "DailyGoals 10\nwaitfor " + rows + std::to_string(id) +
               "/finish 30\nwait 1\n" + slide + "tap " + rows + std::to_string(id) + "/finish 10\nwaitfor " +
               shows + " 30\nwait 2\n";
    };
    // A goal done today: its row, marked done, has moved to the list's end; its mark still opens it.
    const auto doneGoal = [&](int id, const std::string& shows) {
        return "tap " + kGrid + "DailyGoals 10\nwaitfor " + rows + std::to_string(id) +
               "/Finish 30\nwait 1\n" + "drag " + rows + "4 0 1200\nwait 1.5\ntap " + rows +
               std::to_string(id) + "/Finish 10\nwaitfor " + shows + " 30\nwait 2\n";
    };
    const auto close = [](const std::string& button) {
        return "tap " + button + " 10\nwaitgone " + button + " 10\nwait 1\n";
    };
    std::vector<State> out;
    // At level 80 the HUD's 'ba' suit road opens.
    out.push_back({{"C", "UIBaEquipRoad", "", "Close", {}},
                   kCenter,
                   "tap " + kGrid + "BaEquipRoad 30\nwaitfor " + road + "Close 30\nwait 2\n",
                   nullptr,
                   close(road + "Close")});
    // A ring the server reports lit: its pop-up, shown for three seconds, taken as soon as it
    // stands (a fixed wait outlived it: the push comes while the state before is being left).
    out.push_back({{"C", "UIPopup", "", "", {}},
                   kCenter,
                   "waitfor " + Root("UIPopup") + "UIMessagePopup 10\nwait 0.4\n",
                   [](DevServerProcess& server) {
                       P::gs2c_special_ring_activate lit;
                       lit.mutable_data()->set_id(kRing);
                       lit.mutable_data()->set_level(1);
                       server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_special_ring_activate), lit);
                   },
                   "wait 3\n",
                   {{"UIMessagePopup/UImessagePopup(Clone)/Label", "激活成功"}}});
    // The daily hall's arena entry, and its castle-lord worship.
    out.push_back({{"C", "UIArena", "", "Frame/BtnClose", {}},
                   kCenter,
                   goal(kArenaGoal, arena + "Opponents/Slot0/Challenge"),
                   nullptr,
                   close(arena + "Frame/BtnClose")});
    out.push_back({{"C", "UINewSabacWorship", "", "PanelFrame/BtnClose", {}},
                   kCenter,
                   // Below the daily rows: the list slid up first.
                   "tap " + kGrid + "DailyGoals 10\nwaitfor " + rows + "4 30\nwait 1\ndrag " + rows +
                       "4 0 300\nwait 1.5\ntap " + rows + std::to_string(kWorshipGoal) +
                       "/finish 10\nwaitfor " + worship + "PanelFrame/BtnClose 30\nwait 2\n",
                   nullptr,
                   close(worship + "PanelFrame/BtnClose")});
    // The ghost wheel's draw: the prize gained.
    out.push_back({{"C", "UICommonGainReward", "", "Gain", {}},
                   kCenter,
                   "tap " + kGrid + "MoHun 10\nwaitfor " + ghost + "Tabs/MoPan 30\nwait 1\ntap " + ghost +
                       "Tabs/MoPan 10\nwaitfor " + ghost + "Pages/moPanPanel(Clone)/Draw 20\nwait 1\ntap " +
                       ghost + "Pages/moPanPanel(Clone)/Draw 10\nwaitfor " + gain + "Gain 40\nwait 2\n",
                   nullptr,
                   close(gain + "Gain") + close(ghost + "Close")});
    // The leader boss tab's boss-home time bought: the boss home.
    out.push_back({{"C",
                    "UIBossHome",
                    "",
                    "Left/TeamButton",
                    {{"Left/InfoButton", "", kChosen}, {"Left/TeamButton", ""}}},
                   kTopLeft,
                   "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\nwaitfor " +
                       hub + "LeftTabs/TabList/Grid/LeaderBossButton 30\nwait 2\ntap " + hub +
                       "LeftTabs/TabList/Grid/LeaderBossButton 10\nwaitfor " + hub +
                       "RightContent/LeaderBoss/OtherInfos/GoPKButton 20\nwait 2\ntap " + hub +
                       "RightContent/LeaderBoss/OtherInfos/GoPKButton 10\nwaitfor " + hint +
                       "Right 20\nwait 1\ntap " + hint + "Right 10\nwaitfor " + home +
                       "Left/TeamButton 60\nwait 3\n",
                   nullptr,
                   "",
                   // The fold button and the slide arrow say what they do, as the copy panel's arrow.
                   {{"Left/Display/Label", "折叠"}, {"Left/HideBtn/Label", "收起"}}});
    // Back in the town, the daily hall's tower entry, and a floor cleared. The floor's arrival is
    // the second after the town's: the challenge is tapped before the next state's part begins,
    // and the client may have arrived by then.
    const auto beforeTown = std::make_shared<int>(0);
    out.push_back({{"C", "UIEndlessPurgatory", "", "PanelFrame/BtnClose", {}},
                   kCenter,
                   "waitgone " + home + " 90\nwait 3\n" + goal(kTowerGoal, tower + "Challenge"),
                   [beforeTown](DevServerProcess& server) {
                       *beforeTown = Arrivals(server);
                       Transfer(server, kTown);
                   },
                   "tap " + tower + "Challenge 10\n"});
    out.push_back({{"C", "UIPurgatorySuccess", "", "Content/LeaveBtn", {}},
                   kCenter,
                   "waitfor " + won + "Content/LeaveBtn 120\nwait 2\n",
                   // The floor's boss stands beside the arrival: auto play fells it, and the
                   // server ends the floor itself. Once the client stands in it, the next floor's
                   // time is cut to nothing (the failed floor below): the cut must be in before the
                   // client is back, which its back-to-back frames make quick.
                   [beforeTown](DevServerProcess& server) {
                       server.WaitForCount("recv game " + std::to_string(kArrived), *beforeTown + 2, 90000);
                       server.Command("copy-time 0");
                       std::this_thread::sleep_for(std::chrono::seconds(4));
                   },
                   // Left for the town, where the tower window stands again; it is closed (the next
                   // floor's boss would fall to auto play as this one did).
                   "tap " + won + "Content/LeaveBtn 10\nwaitfor " + tower +
                       "PanelFrame/BtnClose 90\nwait 2\ntap " + tower + "PanelFrame/BtnClose 10\nwaitgone " +
                       tower + "PanelFrame/BtnClose 30\nwait 2\n",
                   // The floor's rewards, which the server has put in the bag.
                   {{"Content/Rewards/P0/Count", "5"}, {"Content/Rewards/P1/Count", "1"}}});
    // The next floor, whose time runs out at once (cut while the floor before was fought): the
    // floor-failed window over the main view, counting down; its leave button takes the player to
    // the town, where the tower window stands again and is closed. The floor cleared has done the
    // tower's goal for the day.
    out.push_back({{"C", "UIPurgatoryFail", "", "Content/LeaveBtn", {}},
                   kCenter,
                   doneGoal(kTowerGoal, tower + "Challenge") + "tap " + tower + "Challenge 10\nwaitfor " +
                       failed + "Content/LeaveBtn 120\nwait 1\n",
                   nullptr,
                   "tap " + failed + "Content/LeaveBtn 10\nwaitfor " + tower +
                       "PanelFrame/BtnClose 90\nwait 2\ntap " + tower + "PanelFrame/BtnClose 10\nwaitgone " +
                       tower + "PanelFrame/BtnClose 30\nwait 2\n",
                   {{"Content/Title/Banner1/Caption", "挑战失败"},
                    {"Content/Line/Banner2/Unit", "秒后自动离开"},
                    {"Content/LeaveBtn/Label", "离开"}}});
    // The treasure-hunt copy: its panel (moved to the top left) on its info tab and its team tab,
    // then its end.
    out.push_back({{"C", "UICopyInterFace", "", "", kCopyTabs},
                   kCenter,
                   "waitfor " + kGrid + "DaBao 90\nwait 2\ntap " + kGrid + "DaBao 30\nwaitfor " + npc +
                       "Text/Enter 30\nwait 1\ntap " + npc + "Text/Enter 30\nwaitfor " + kCopyPanel +
                       "Info/LeaveBtn 90\nwait 3\n",
                   nullptr,
                   "",
                   {},
                   "",
                   "",
                   {{kTopLeft + "CopyMapInfo", "CopyMapInfo"}}});
    // Its single reward taken, the player is back in the town; only then does the server send it
    // on to the guild boss map (the arrivals are counted before the copy ends).
    const auto before = std::make_shared<int>(0);
    out.push_back(
        {{"C", "UICopyInterFace", "", "", kCopyTabs},
         kCenter,
         "waitfor " + kCopyPanel + "Info/OneBtn 30\nwait 2\n",
         [before](DevServerProcess& server) {
             *before = Arrivals(server);
             Complete(server);
         },
         "tap " + kCopyPanel + "Info/OneBtn 10\nwaitgone " + kCopyPanel + "Info/OneBtn 30\nwait 2\n",
         {},
         "over",
         "",
         {{kTopLeft + "CopyMapInfo", "CopyMapInfo"}}});
    // The guild boss map, its panel, and a challenge's end there.
    out.push_back({{"C",
                    "UIGuildBossInfo",
                    "",
                    "",
                    {{"par/trans/top/guideBtn", "", kChosen}, {"par/trans/top/persionBtn", ""}}},
                   kTopLeft,
                   "waitfor " + boss + "par/trans/timeLabel 120\nwait 2\n",
                   [before](DevServerProcess& server) {
                       AfterArrival(server, *before);
                       Transfer(server, kGuildBossMap);
                   },
                   ""});
    out.push_back({{"C", "UIChallengeResult", "", "Leave", {}},
                   kCenter,
                   "waitfor " + result + "Leave 30\nwait 2\n",
                   Complete,
                   close(result + "Leave") + "wait 2\n"});
    // The battlefield's boards: the guilds' (as it opens), the players' and the rules.
    out.push_back({{"C",
                    "UIGuildPVPInfo",
                    "",
                    "",
                    {{"par/bossTrans/top/persionBtn", ""},
                     {"par/bossTrans/top/guideBtn", ""},
                     {"par/bossTrans/top/ruleBtn", ""}}},
                   kTopLeft,
                   "waitfor " + battle + "par/bossTrans/rankInfo 90\nwait 2\n",
                   [](DevServerProcess& server) { Transfer(server, kGuildBattleMap); },
                   ""});
    // Back in the town, an arena fight: the server's first entry, the fight, its finish (a win, or
    // a loss when its countdown runs out first).
    out.push_back({{"C", "UICopyInterFace", "", "", {}},
                   kCenter,
                   "waitfor " + copy + "FinishFace/LeaveBtn 180\nwait 2\n",
                   [](DevServerProcess& server) {
                       // An hour on hook before the next login.
                       server.Command("onhook-away 3600");
                       Transfer(server, kTown);
                       AfterTheNextArrival(server);
                       P::gs2c_begin_start_arena begin;
                       begin.set_map_data_id(2003);
                       begin.set_x(600000);
                       begin.set_y(600000);
                       server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_begin_start_arena), begin);
                   },
                   "tap " + copy + "FinishFace/LeaveBtn 10\nwaitfor " + arena +
                       "Opponents/Slot0/Challenge 60\nwait 2\n",
                   {},
                   "arena",
                   "",
                   {{kTopLeft + "CopyMapInfo", "CopyMapInfo"}}});
    return out;
}

// The role on hook an hour before its next login: the on-hook reward greets it; its 规则 opens the
// on-hook rules over it (judged as a dialog over the window, their title and the rule itself read),
// and its close, while on hook, asks whether to take the earnings now.
std::vector<State> LaterStates() {
    const std::string onhook = Root("UIOnhookReward"), hint = Root("UICommonHint"),
                      rules = Root("UIRuleTips");
    // Its experience books: the list of the books that multiply the earnings, and back.
    std::vector<State> states{
        {{"C",
          "UIOnhookReward",
          "",
          "PanelFrame/BtnClose",
          {{"AdditionInfos/EXpEarnings/ExpButton", ""}, {"UIExpBookList/BackBtn", ""}}},
         kCenter,
         "waitfor " + onhook + "PanelFrame/BtnClose 60\nwait 2\n",
         nullptr,
         ""},
        {{"C", "UIRuleTips", "", "RuleCloseBtn", {}},
         kCenter,
         "tap " + onhook + "RuleBtn 10\nwaitfor " + rules + "RuleCloseBtn 20\nwait 1.5\n",
         nullptr,
         "tap " + rules + "RuleCloseBtn 10\nwaitgone " + rules + "RuleCloseBtn 10\nwait 1\n",
         {{"TitleLabel", "挂机规则"}, {"RuleScrollView/RuleTipsLabel", "离线期间也会累计收益"}},
         "",
         "UIOnhookReward"},
        {{"C", "UIOnhookReward", "", "PanelFrame/BtnClose", {{"PanelFrame/BtnClose", ""}}},
         kCenter,
         "",
         nullptr,
         "tap " + hint + "Right 10\nwaitgone " + onhook + "PanelFrame/BtnClose 20\nwait 2\n"}};
    // The reward opens by itself at the entry, over the HUD: the run begins on it.
    states.front().entry = onhook + "PanelFrame/BtnClose";
    return states;
}

class WalkCopiesRunTest : public ::testing::TestWithParam<Screen> {};

// Every copy and fight at one screen, then the next login after an hour on hook: each page as the
// player sees it breaks no rule but those the to-mend list names, reads what its state says, and
// each entry of the list for these pages still fails.
const bool kJudged = Judges("WalkCopiesRunTest", [] {
    std::vector<std::string> out = play::LayoutsOf(States());
    for (const std::string& l : play::LayoutsOf(LaterStates()))
        out.push_back(l);
    return out;
});

// The ring's pop-up stands drawn whole on the screen; the cleared floor's rewards show each item's
// picture, their row in the middle of the window.
void LookAtPopupAndRewards(const nlohmann::json& dump, const State& st, const std::string& page) {
    const std::string root = play::RootAt(st.anchor, st.window.layout);
    if (st.window.layout == std::string("UIGuildBossInfo")) {
        // Each column worded over its figures, the names' by whose they are; the board stands clear
        // of the HUD's chat and its two buttons.
        const bool players = page == "par/trans/top/persionBtn";
        const nlohmann::json* name = DumpEntry(dump, root + "par/trans/Heads/Name");
        const nlohmann::json* act = DumpEntry(dump, root + "par/trans/Heads/Act");
        ASSERT_TRUE(name && act);
        EXPECT_EQ(name->value("label", std::string()), players ? "名字" : "行会名") << page;
        EXPECT_EQ(act->value("activeInHierarchy", false), !players) << page;
        EXPECT_EQ(act->value("label", std::string()), "操作");
        const auto board = ShownRect(dump, root + "par/trans");
        ASSERT_TRUE(board);
        for (const char* hud : {"Back", "ChatBtn", "SetBtn"}) {
            const auto part = ShownRect(dump, kTopLeft + "MinChat/" + hud);
            ASSERT_TRUE(part) << hud;
            EXPECT_FALSE(RectsMeet(*board, *part)) << "the board lies over the HUD's chat's " << hud;
        }
        return;
    }
    if (!page.empty())
        return;
    if (st.window.layout == std::string("UICopyInterFace") && st.name.empty()) {
        // The panel opens on its info tab, marked as chosen; the team tab is not (the panel's
        // parts are judged under the window's root, where the walk puts them back).
        const nlohmann::json* info = DumpEntry(dump, root + "CopyMapInfo/Tween/InfoBtn/Selected");
        const nlohmann::json* team = DumpEntry(dump, root + "CopyMapInfo/Tween/TeamBtn/Selected");
        ASSERT_TRUE(info && team);
        EXPECT_TRUE(info->value("activeInHierarchy", false));
        EXPECT_FALSE(team->value("activeInHierarchy", true));
    }
    if (st.window.layout == std::string("UICopyInterFace")) {
        // The panel stands where the task panel stood, clear of the HUD's chat and its two buttons.
        // (the arena's fight shows no panel).
        const auto panel = ShownRect(dump, root + "CopyMapInfo/Tween/Back");
        ASSERT_TRUE(panel || !st.name.empty()) << "the copy's panel is shown";
        if (!panel)
            return;
        for (const char* hud : {"Back", "ChatBtn", "SetBtn"}) {
            const auto part = ShownRect(dump, kTopLeft + "MinChat/" + hud);
            ASSERT_TRUE(part) << hud;
            EXPECT_FALSE(RectsMeet(*panel, *part)) << "the copy panel lies over the HUD's chat's " << hud;
        }
    }
    const std::vector<int> screen = dump["screen"].get<std::vector<int>>();
    if (st.window.layout == std::string("UIPopup")) {
        const nlohmann::json* face = DumpEntry(dump, root + "UIMessagePopup/UImessagePopup(Clone)");
        ASSERT_NE(face, nullptr) << "the ring's pop-up is up when its picture is taken";
        EXPECT_TRUE(face->value("activeInHierarchy", false));
        EXPECT_GE((*face)["draw"][0].get<float>(), 0.9f) << "drawn whole, not faded";
        const std::vector<float> r = (*face)["rect"].get<std::vector<float>>();
        EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= screen[0] && r[3] <= screen[1]) << "on the screen";
    }
    if (st.window.layout == std::string("UIPurgatorySuccess")) {
        const std::vector<std::pair<std::string, std::string>> items = {{"P0", "item_10001"},
                                                                        {"P1", "item_40000019"}};
        for (const auto& [cell, sprite] : items) {
            const nlohmann::json* icon = DumpEntry(dump, root + "Content/Rewards/" + cell + "/Icon");
            ASSERT_NE(icon, nullptr) << cell;
            EXPECT_TRUE(icon->value("activeInHierarchy", false)) << cell;
            EXPECT_EQ(icon->value("sprite", std::string()), sprite) << cell;
        }
        const nlohmann::json* back = DumpEntry(dump, root + "Content/Back");
        const nlohmann::json* a = DumpEntry(dump, root + "Content/Rewards/P0");
        const nlohmann::json* b = DumpEntry(dump, root + "Content/Rewards/P1");
        ASSERT_TRUE(back && a && b);
        const float mid = ((*back)["rect"][0].get<float>() + (*back)["rect"][2].get<float>()) / 2,
                    row = ((*a)["rect"][0].get<float>() + (*b)["rect"][2].get<float>()) / 2;
        EXPECT_NEAR(row, mid, 2.0f) << "the rewards' row sits in the middle of the window";
    }
}

TEST_P(WalkCopiesRunTest, EveryCopyPage_ReadsAsAPlayerSeesIt) {
    play::Walk(GetParam(), {"copies", {"--start-level", "80"}, {}, 12000, 900000, false, true},
               {States(), LaterStates()}, LookAtPopupAndRewards);
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkCopiesRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::copies
