#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkInPlay.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "protocol/block_320xx.pb.h"

// The walk over the windows a player reaches in play rather than from the main view: a role at
// level 60 meets the escort master and the village chief, taps an empty quick slot, gains a title,
// opens every page of the character window (the rebirth and talent pages open at that level) and
// the hero window, makes a team, founds a guild, draws the lottery and dies. Each state is set up
// as a player reaches it, through the local server's controls where play brings it (a title
// pushed, a blow); each page is judged as WalkRunTest judges the main view's windows, with the
// same to-mend list. A window the main-view walk also opens is named here with its state
// ("UIGuild@guild"), so that the faults of each state stay apart.
namespace walk::states {

namespace fs = std::filesystem;

constexpr int kChief = 10001, kEscortMaster = 103201, kTitle = 3001;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";

// The main-view walk's entry of a window.
const Window& Walked(const std::string& layout) {
    return *std::find_if(kWindows.begin(), kWindows.end(),
                         [&](const Window& w) { return w.layout == layout; });
}

// The script's lines that unfold the bottom bar, whatever it showed.
std::string BottomBar() {
    return "tapif " + kBottom + "BottomBtn/Close 1\nwait 1\ntap " + kBottom + "HpMp/back 10\nwait 1\n";
}

// One state: the window walked in it, the lines that reach it and open the window (they end once
// it shows), the state's name where the main-view walk opens the window too, what the server does
// first (once the previous state's pages are taken), and the lines that close it.
struct State {
    Window window;
    std::string state;
    std::string reach;
    std::function<void(DevServerProcess&)> serve;
    std::string leave;
};

std::vector<State> States() {
    const std::string carriage = Root("UICarriage"), talk = Root("UINPCTalk"), title = Root("UITitle");
    const std::string role = Root("UIMainCharacter"), hero = Root("UIHero"), team = Root("UITeam");
    const std::string guild = Root("UIGuild"), revive = Root("UIReviveHint"), quick = Root("UIQuickItem");
    const std::string lottery = Root("UILottery"), award = Root("UILotteryAward");
    const std::string master = NpcName(kEscortMaster), chief = NpcName(kChief);
    std::vector<State> out;
    // Born beside the escort master, who stands under the bottom bar: a few steps away.
    out.push_back(
        {{"S",
          "UICarriage",
          "",
          "PanelFrame/BtnClose",
          // The escort's rules slide in over the page, and out again.
          {{"Carriage/RuleBtn", ""}, {"RulePanel/Button", ""}}},
         "",
         "wait 4\nmove 0.7 -0.7\nwait 1.5\nstop\nwait 1\ntapunit " + master + " 60\nwait 1\ntapunit " +
             master + " 30\nwaitfor " + carriage + "Carriage/Btn 120\nwait 1\n",
         nullptr,
         "tap " + carriage + "PanelFrame/BtnClose 10\nwaitgone " + carriage + "Carriage/Btn 10\nwait 1\n"});
    // The chief offers a task: its row opens the task's own view, its talk, rewards and buttons.
    out.push_back({{"S", "UINPCTalk", "", "Close", {{"TaskList/Row0", ""}}},
                   "",
                   "tapunit " + chief + " 120\nwait 1\ntapunit " + chief + " 30\nwaitfor " + talk +
                       "Close 120\nwait 1\n",
                   nullptr,
                   "tap " + talk + "Close 10\nwaitgone " + talk + "Close 10\nwait 1\n"});
    // An empty quick slot of the main view: its tap opens the chooser of what to put there.
    out.push_back({{"S", "UIQuickItem", "", "Close", {}},
                   "",
                   "tap " + kUiAnchors + "Anchor(BottomRight)/RightButtons/Quick1 30\nwaitfor " + quick +
                       "Close 20\nwait 1\n",
                   nullptr,
                   "tap " + quick + "Close 10\nwaitgone " + quick + "Close 10\nwait 1\n"});
    // A title gained: the server pushes it, the tip offers it.
    out.push_back({{"S", "UITitle", "", "TipTitle/UseBtn", {}},
                   "",
                   "waitfor " + title + "TipTitle/UseBtn 60\nwait 1\n",
                   [](DevServerProcess& server) {
                       ProtoNetWorkMessage::gs2c_get_title gain;
                       gain.set_title_id(kTitle);
                       server.PushGame(32007, gain);
                   },
                   "tap " + title + "TipTitle/UseBtn 10\nwaitgone " + title + "TipTitle 10\nwait 1\n"});
    // At level 60 the rebirth and talent pages open; every page of the window is walked again there.
    std::vector<Tab> open = Walked("UIMainCharacter").tabs;
    for (Tab& t : open)
        t.locked = "";
    // The rebirth page's two pills, each bought (the role has the gold): the quick buy each opens is
    // closed, and the page shows the one chosen marked.
    const auto rebirth = std::find_if(open.begin(), open.end(), [](const Tab& t) {
        return std::string(t.tap) == "Right/Tabs/Scroll/Rebirth";
    });
    const char* quickBuy = "Anchor(Center)/UIQuickBuy/UIQuickBuy(Clone)/Panel/Cancel";
    open.insert(rebirth + 1, {{"Right/RebirthPanel(Clone)/Pills/Buy1", "", "", "", "", quickBuy},
                              {"Right/RebirthPanel(Clone)/Pills/Buy2", "", "", "", "", quickBuy}});
    out.push_back({{"S", "UIMainCharacter", "", "Right/Close", open},
                   "60",
                   BottomBar() + "tap " + kBottom + "BottomBtn/GameObject/RoleButton 10\nwaitfor " + role +
                       "Right/Close 20\nwait 2\n",
                   nullptr,
                   "tap " + role + "Right/Close 10\nwaitgone " + role + "Right/Close 10\nwait 1\n"});
    out.push_back({{"S", "UIHero", "", "Close", {}},
                   "",
                   "tap " + kBottom + "HeroButtons/Master 10\nwaitfor " + hero + "Operation 30\nwait 2\n",
                   nullptr,
                   "tap " + hero + "Close 10\nwaitgone " + hero + "Operation 10\nwait 1\n"});
    // In a team: the HUD's my-team button makes one with the server's companion.
    out.push_back({{"S",
                    "UITeam",
                    "",
                    "Close",
                    {{"Tabs/NearTeam", ""},
                     {"Tabs/InvitationTeam", ""},
                     {"Content/InvitationTeam/Sources/Friend", ""},
                     {"Content/InvitationTeam/Sources/Guild", ""},
                     {"Content/InvitationTeam/Sources/NearPlayer", ""},
                     {"Tabs/QuickTeam", ""},
                     {"Tabs/MyTeam", ""},
                     // The leader's recruit list: the channels to call players from.
                     {"Content/MyTeam/HaveTeam/Recruit", ""}}},
                   "team",
                   "tap " + kParty + "TeamBtn 10\nwait 1\ntap " + kParty + "Team/None/MyTeam 10\nwaitfor " +
                       team + "Close 20\nwait 2\n",
                   nullptr,
                   "tap " + team + "Close 10\nwaitgone " + team + "Close 10\nwait 1\n"});
    // In a guild of its own founding.
    out.push_back({{"S",
                    "UIGuild",
                    "",
                    "Close",
                    {{"Join/Tabs/TaskButton", ""},
                     {"Join/Tabs/BuildButton", ""},
                     {"Join/Build/Buttons/CopyFaceBtn", ""},
                     {"Join/Build/Buttons/GuildMallBtn", ""},
                     {"Join/Build/Buttons/GuildJuanxianBtn", ""},
                     {"Join/Build/Buttons/GuildMembersBtn", ""},
                     {"Join/Build/Buttons/GuildWarehouseBtn", ""},
                     {"Join/Build/Buttons/GuildFlagBtn", ""},
                     {"Join/Build/Buttons/GuildPurgatoryBtn", ""},
                     {"Join/Build/Buttons/GuildRedPacketBtn", ""},
                     {"Join/Tabs/SandButton", ""},
                     {"Join/Tabs/InfoButton", ""}}},
                   "guild",
                   BottomBar() + "tap " + kBottom + "BottomBtn/GameObject/LeagueButton 20\nwaitfor " + guild +
                       "Find/List/Scroll/Row 60\nwait 1\ntap " + guild + "Find/Create 30\ntap " + guild +
                       "Find/CreateFace/Name 30\ntype Walkers\ntap " + guild +
                       "Find/CreateFace/CreateBtn 30\nwaitfor " + guild + "Join/Info 60\nwait 2\n",
                   nullptr,
                   "tap " + guild + "Close 10\nwaitgone " + guild + "Close 10\nwait 1\n"});
    // A draw's award: ten draws of the lottery (after the guild, whose founding takes the gold).
    out.push_back({{"S", "UILotteryAward", "", "Content/Accept", {}},
                   "",
                   "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/Lottery 30\nwaitfor " +
                       lottery + "RightContent/Lottery/Ten 30\nwait 1\ntap " + lottery +
                       "RightContent/Lottery/Ten 10\nwaitfor " + award +
                       "Content/Prizes/Grid/Cell 30\nwait 2\n",
                   nullptr,
                   "tap " + award + "Content/Accept 10\nwaitgone " + award + "Content 10\ntap " + lottery +
                       "PanelFrame/BtnClose 10\nwaitgone " + lottery + "PanelFrame/BtnClose 10\nwait 1\n"});
    // Dead: a blow takes every point of health.
    out.push_back({{"S", "UIReviveHint", "", "Center", {}},
                   "",
                   "waitfor " + revive + "Center 60\nwait 2\n",
                   [](DevServerProcess& server) { server.Command("hurt 100000000"); },
                   "tap " + revive + "Center 10\nwaitgone " + revive + "Center 20\nwait 2\n"});
    return out;
}

// The chief's equipment task under way: its tracker line opens the make-strong guide and, over
// it, the task's own shortcuts to where equipment is had; a tap beside them closes them.
State EquipTaskShortcuts() {
    const std::string line = kParty + "Task/View/Grid/Line0", talk = Root("UINPCTalk");
    const std::string list = Root("UITaskEquipButtonList"), strong = Root("UIStrong");
    return {{"S", "UITaskEquipButtonList", "", "Buttons/Button0", {}},
            "",
            "waitfor " + line + " 60\nwait 2\ntap " + line + "\nwaitfor " + talk +
                "Specific/Accept 60\nwait 1\ntap " + talk + "Specific/Accept\nanswered 1\nwaitgone " + talk +
                "Specific/Accept 20\nwait 3\ntap " + line + "\nwaitfor " + list +
                "Buttons/Button0 30\nwait 1\n",
            nullptr,
            "tap " + strong + "Close 10\nwaitgone " + list + "Buttons 10\nwait 1\n"};
}

const bool kJudged = Judges("WalkStatesRunTest", [] {
    std::vector<std::string> out;
    for (const State& st : States())
        out.emplace_back(st.window.layout);
    out.emplace_back(EquipTaskShortcuts().window.layout);
    return out;
});

class WalkStatesRunTest : public ::testing::TestWithParam<Screen> {};

// Every state at one screen: each page as the player sees it breaks no rule but those the to-mend
// list names, and each entry of the list for these pages still fails.
TEST_P(WalkStatesRunTest, EveryStatePage_ReadsAsAPlayerSeesIt) {
    const std::string size = SizeOf(GetParam());
    std::vector<play::State> states;
    for (const State& st : States())
        states.push_back({st.window, kCenter, st.reach, st.serve, st.leave, {}, st.state});
    // The guild's shop offers its goods by name, each with its price in guild contribution.
    const play::Look guildShop = [&](const nlohmann::json& dump, const play::State& st,
                                     const std::string& page) {
        // The title worn through the gained title's tip: the title page opens on it, marked worn
        // in its list and in its detail, which offers to take it off.
        if (st.window.layout == std::string("UIMainCharacter") && page == "Right/Tabs/Scroll/Title") {
            const std::string titles = Root("UIMainCharacter") + "Right/CurrentTitle(Clone)/";
            const auto shown = [&](const std::string& path) {
                const nlohmann::json* e = DumpEntry(dump, titles + path);
                return e && e->value("activeInHierarchy", false);
            };
            EXPECT_TRUE(shown("Detail/Worn")) << size << ": the worn title's detail has no worn mark";
            EXPECT_TRUE(shown("Detail/Down")) << size << ": the worn title cannot be taken off";
            EXPECT_FALSE(shown("Detail/Up")) << size << ": the worn title is offered to be worn";
            int marks = 0;
            for (const auto& o : dump.at("objects")) {
                const std::string p = o.value("path", "");
                marks += p.rfind(titles + "Categories/Table/", 0) == 0 && p.size() > 5 &&
                         p.compare(p.size() - 5, 5, "/Worn") == 0 && o.value("activeInHierarchy", false);
            }
            EXPECT_EQ(marks, 1) << size << ": the title list marks the worn title";
            return;
        }
        if (st.window.layout != std::string("UIGuild") || page != "Join/Build/Buttons/GuildMallBtn")
            return;
        const std::string goods = Root("UIGuild") + "Join/Build/GuildMall/Goods/Scroll/";
        std::vector<std::string> names, prices;
        const auto ends = [](const std::string& p, const std::string& end) {
            return p.size() > end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0;
        };
        for (const auto& o : dump.at("objects")) {
            const std::string p = o.value("path", "");
            if (p.rfind(goods, 0) != 0 || !o.value("activeInHierarchy", false))
                continue;
            if (ends(p, "/Name"))
                names.push_back(o.value("label", std::string()));
            else if (ends(p, "/PriceWord"))
                prices.push_back(o.value("label", std::string()));
        }
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [](const std::string& n) { return n.find("太阳水") != std::string::npos; }))
            << size << ": the guild shop shows " << names.size() << " goods";
        EXPECT_EQ(prices.size(), names.size()) << size << ": a good's price stands without its word";
        for (const std::string& word : prices)
            EXPECT_EQ(word, "贡献") << size;
    };
    play::Walk(GetParam(), {"states", {"--start-level", "60"}}, states, guildShop);
}

// The equipment task's shortcuts, for a role whose next task is the chief's equipment task.
TEST_P(WalkStatesRunTest, EquipTaskShortcuts_ReadAsAPlayerSeesThem) {
    const State st = EquipTaskShortcuts();
    const std::vector<play::State> states{{st.window, kCenter, st.reach, st.serve, st.leave, {}, st.state}};
    play::Walk(GetParam(), {"equiptask", {"--start-task", "1003"}, {"autoFight=false"}}, states);
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkStatesRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::states
