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
        {{"S", "UICarriage", "", "PanelFrame/BtnClose", {}},
         "",
         "wait 4\nmove 0.7 -0.7\nwait 1.5\nstop\nwait 1\ntapunit " + master + " 60\nwait 1\ntapunit " +
             master + " 30\nwaitfor " + carriage + "Carriage/Btn 120\nwait 1\n",
         nullptr,
         "tap " + carriage + "PanelFrame/BtnClose 10\nwaitgone " + carriage + "Carriage/Btn 10\nwait 1\n"});
    out.push_back({{"S", "UINPCTalk", "", "Close", {}},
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
    out.push_back(
        {{"S",
          "UITeam",
          "",
          "Close",
          {{"Tabs/NearTeam", ""}, {"Tabs/InvitationTeam", ""}, {"Tabs/QuickTeam", ""}, {"Tabs/MyTeam", ""}}},
         "",
         "tap " + kParty + "TeamBtn 10\nwait 1\ntap " + kParty + "Team/None/MyTeam 10\nwaitfor " + team +
             "Close 20\nwait 2\n",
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

struct Step {
    std::size_t state;
    std::string page, tap, dump;
};

// The whole run's script; `steps` the pages it takes, `marks` the file each state's server part
// waits for (the previous state's last page).
std::string Script(const std::vector<State>& states, const fs::path& dir, const std::string& size,
                   std::vector<Step>& steps, std::vector<std::string>& marks) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ndump " << (dir / "start.json").string() << "\n";
    std::string last = (dir / "start.json").string();
    int n = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const State& st = states[i];
        const Window& w = st.window;
        marks.push_back(last);
        auto take = [&](const std::string& page, const std::string& tap) {
            steps.push_back({i, page, tap, (dir / (std::to_string(n++) + ".json")).string()});
            s << "dump " << steps.back().dump << "\n";
            last = steps.back().dump;
            if (pictures) {
                std::string file = std::string(w.layout) + (st.state.empty() ? "" : "@" + st.state) +
                                   (page.empty() ? "" : "-" + page) + "-" + size + ".png";
                std::replace(file.begin(), file.end(), '/', '_');
                s << "picture " << (fs::path(pictures) / file).string() << "\n";
            }
        };
        // A mark in the client's output where the state's road begins: a tap on nothing, which
        // the client reports.
        const std::string mark = kUiAnchors + "walk-state-" + std::to_string(i);
        s << "tapif " << mark << " 0.1\n" << st.reach;
        take("", mark + " not shown");
        for (const Tab& t : w.tabs) {
            s << "tap " << Root(w.layout) << t.tap << " 10\nwait 1.5\nwaitstill " << kCenter << w.layout
              << " 10\n";
            take(t.tap, "tap " + Root(w.layout) + t.tap);
        }
        s << st.leave;
    }
    s << "quit\n";
    return s.str();
}

struct Screen {
    int width, height;
};

void PrintTo(const Screen& r, std::ostream* os) {
    *os << r.width << "x" << r.height;
}

class WalkStatesRunTest : public ::testing::TestWithParam<Screen> {};

// Every state at one screen: each page as the player sees it breaks no rule but those the to-mend
// list names, and each entry of the list for these pages still fails.
TEST_P(WalkStatesRunTest, EveryStatePage_ReadsAsAPlayerSeesIt) {
    const Screen r = GetParam();
    const std::string size = std::to_string(r.width) + "x" + std::to_string(r.height);
    DevServerProcess server({"--start-level", "60"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::vector<State> states = States();
    std::vector<Step> steps;
    std::vector<std::string> marks;
    const std::string script = Script(states, road.client.dataDir(), size, steps, marks);
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (road.client.dataDir() / "end.png").string()});
    const auto start = std::chrono::steady_clock::now();
    ClientRun run;
    std::thread player([&] {
        run = road.Run("walkstates" + std::to_string(r.width), script,
                       2400 + 300 * static_cast<int>(steps.size()), 330000, extra);
    });
    // The server's part of each state, once the pages before it are taken.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].serve)
            continue;
        bool there = false;
        for (int k = 0; k < 2400 && !there; ++k) {
            there = fs::exists(marks[i]);
            if (!there)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!there)
            break;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        states[i].serve(server);
    }
    player.join();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "walk in play at " << size << ": " << steps.size() << " pages in " << seconds << " s\n";
    const std::string tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    ASSERT_TRUE(run.Printed("input script: quit")) << tail;

    Judge judge(size);
    std::size_t from = 0;
    // The layout each fault is kept under: the state's name goes with a window the main-view walk
    // opens too.
    std::map<std::string, std::string> renamed;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const State& st = states[step.state];
        std::ifstream in(step.dump);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << st.window.layout << " " << step.page << " left no dump";
        ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
        judge.Page(dump, st.window, step.page);
        // The guild's shop offers its goods by name, each with its price in guild contribution.
        if (st.window.layout == std::string("UIGuild") && step.page == "Join/Build/Buttons/GuildMallBtn") {
            const std::string goods = Root("UIGuild") + "Join/Build/GuildMall/Goods/Scroll/";
            std::vector<std::string> names;
            for (const auto& o : dump.at("objects")) {
                const std::string p = o.value("path", "");
                if (p.rfind(goods, 0) == 0 && p.size() > 5 && p.compare(p.size() - 5, 5, "/Name") == 0 &&
                    o.value("activeInHierarchy", false))
                    names.push_back(o.value("label", std::string()));
            }
            EXPECT_TRUE(
                std::any_of(names.begin(), names.end(),
                            [](const std::string& n) { return n.find("太阳水") != std::string::npos; }))
                << size << ": the guild shop shows " << names.size() << " goods";
        }
        const std::size_t begin = run.output.find("input script: " + step.tap, from);
        const std::size_t end = k + 1 < steps.size() && begin != std::string::npos
                                    ? run.output.find("input script: " + steps[k + 1].tap, begin + 1)
                                    : std::string::npos;
        if (begin != std::string::npos) {
            judge.Complaints(
                st.window, step.page,
                ComplaintsSince(run.output.substr(begin, end == std::string::npos ? end : end - begin)));
            from = begin + 1;
        }
        if (!st.state.empty())
            renamed[st.window.layout] = std::string(st.window.layout) + "@" + st.state;
    }

    std::set<std::string> layouts;
    for (const State& st : states)
        layouts.insert(st.state.empty() ? std::string(st.window.layout)
                                        : std::string(st.window.layout) + "@" + st.state);
    std::map<std::string, bool> toMend;
    for (const ToMend& m : kToMend)
        if (layouts.count(m.layout) &&
            (std::string(m.screens) == "both" || m.screens == size || std::string(m.screens) == kUnsteady))
            toMend[Key(m.layout, m.rule, m.widget)] = std::string(m.screens) == kUnsteady;
    const bool print = std::getenv("WALK_FAULTS") != nullptr;
    for (const std::string& found : judge.order()) {
        std::string key = found;
        const std::string layout = key.substr(0, key.find(" | "));
        if (const auto it = renamed.find(layout); it != renamed.end())
            key = it->second + key.substr(layout.size());
        if (const auto it = toMend.find(key); it != toMend.end()) {
            it->second = true;
            if (print)
                std::cout << "KNOWN " << size << " " << judge.found().at(found) << "\n";
            continue;
        }
        if (print) {
            std::vector<std::string> part;
            for (std::size_t at = 0;;) {
                const std::size_t bar = key.find(" | ", at);
                part.push_back(key.substr(at, bar == std::string::npos ? bar : bar - at));
                if (bar == std::string::npos)
                    break;
                at = bar + 3;
            }
            std::cout << "TOMEND " << size << " {\"" << part[0] << "\", \"" << judge.PageOf(found) << "\", \""
                      << part[1] << "\", \"" << std::regex_replace(part[2], std::regex("\""), "\\\"")
                      << "\", \"" << size << "\"},\n";
        }
        ADD_FAILURE() << judge.found().at(found);
    }
    for (const auto& [key, failed] : toMend)
        if (!failed)
            ADD_FAILURE() << "mended, strike it from the to-mend list: " << key;
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkStatesRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::states
