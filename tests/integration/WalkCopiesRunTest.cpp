#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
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
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_320xx.pb.h"

// The walk over the copies and fights a player enters at level 80: the daily hall's arena and
// tower entries, a tower floor cleared, the treasure-hunt copy with its panel and its end, the
// guild boss and guild battlefield maps with their panels and a challenge's result, an arena fight
// and its finish, a task's pop-up and the 'ba' suit road of the HUD. Each state is reached as a
// player reaches it, the server's controls and pushes standing in where play brings it (a map
// change, a copy's end); each page is judged as WalkStatesRunTest judges its states, with the same
// to-mend list. A window another state of this walk opens too is named with its state
// ("UICopyInterFace@arena").
namespace walk::copies {

namespace fs = std::filesystem;
namespace P = ProtoNetWorkMessage;

constexpr int kRing = 1, kGuildBossMap = 2005, kGuildBattleMap = 2006, kTown = 1001;
constexpr int kArenaGoal = 32, kTowerGoal = 33, kWorshipGoal = 20, kEnterMap = 25007;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kTopLeft = kUiAnchors + "Anchor(TopLeft)/";
const std::string kCopyPanel = kTopLeft + "CopyMapInfo/Tween/";

std::string TopLeft(const std::string& layout) {
    return kTopLeft + layout + "/" + layout + "(Clone)/";
}

// One state: the window walked in it (under `anchor`), the lines that reach it and open the window
// (they end once it shows), the state's name where another state opens the window too, what the
// server does first (once the previous state's pages are taken), and the lines that close it.
struct State {
    Window window;
    std::string state;
    std::string reach;
    std::function<void(DevServerProcess&)> serve;
    std::string leave;
    std::string anchor = kCenter;
};

void Complete(DevServerProcess& server) {
    server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_copy_complete), P::gs2c_copy_complete{});
}

// The server's count of a line it logged, then a wait until it logs one more: the client's next
// arrival on a map.
void AfterTheNextArrival(DevServerProcess& server) {
    const int seen = server.CountSeen("recv game " + std::to_string(kEnterMap));
    server.WaitForCount("recv game " + std::to_string(kEnterMap), seen + 1, 90000);
    std::this_thread::sleep_for(std::chrono::seconds(4));
}

void Transfer(DevServerProcess& server, int map) {
    server.Command("transfer " + std::to_string(map));
}

std::vector<State> States() {
    const std::string road = Root("UIBaEquipRoad"), hall = Root("UIAllPlayActivity"), arena = Root("UIArena");
    const std::string tower = Root("UIEndlessPurgatory"), won = Root("UIPurgatorySuccess");
    const std::string npc = Root("UINpcFunc"), copy = Root("UICopyInterFace");
    const std::string result = Root("UIChallengeResult"), worship = Root("UINewSabacWorship");
    const std::string ghost = Root("UIMoHun"), gain = Root("UICommonGainReward");
    const std::string hub = Root("UIWorldBoss"), hint = Root("UICommonHint");
    const std::string boss = TopLeft("UIGuildBossInfo"), battle = TopLeft("UIGuildPVPInfo");
    const std::string home = TopLeft("UIBossHome");
    const std::string rows = hall + "PlayInfos/bg/ScrollView/Grid/";
    const auto goal = [&](int id, const std::string& shows) {
        return "tap " + kGrid + "DailyGoals 10\nwaitfor " + rows + std::to_string(id) +
               "/finish 30\nwait 1\ntap " + rows + std::to_string(id) + "/finish 10\nwaitfor " + shows +
               " 30\nwait 2\n";
    };
    const auto close = [](const std::string& button) {
        return "tap " + button + " 10\nwaitgone " + button + " 10\nwait 1\n";
    };
    std::vector<State> out;
    // At level 80 the HUD's 'ba' suit road opens.
    out.push_back({{"C", "UIBaEquipRoad", "", "Close", {}},
                   "",
                   "tap " + kGrid + "BaEquipRoad 30\nwaitfor " + road + "Close 30\nwait 2\n",
                   nullptr,
                   close(road + "Close")});
    // A ring the server reports lit: its pop-up, shown for three seconds.
    out.push_back({{"C", "UIPopup", "", "", {}},
                   "",
                   "wait 1.5\n",
                   [](DevServerProcess& server) {
                       P::gs2c_special_ring_activate lit;
                       lit.mutable_data()->set_id(kRing);
                       lit.mutable_data()->set_level(1);
                       server.PushGame(static_cast<int>(P::GameCode::cmd_gs2c_special_ring_activate), lit);
                   },
                   "wait 3\n"});
    // The daily hall's arena entry, and its castle-lord worship.
    out.push_back({{"C", "UIArena", "", "Frame/BtnClose", {}},
                   "",
                   goal(kArenaGoal, arena + "Opponents/Slot0/Challenge"),
                   nullptr,
                   close(arena + "Frame/BtnClose")});
    out.push_back({{"C", "UINewSabacWorship", "", "PanelFrame/BtnClose", {}},
                   "",
                   // Below the daily rows: the list slid up first.
                   "tap " + kGrid + "DailyGoals 10\nwaitfor " + rows + "4 30\nwait 1\ndrag " + rows +
                       "4 0 300\nwait 1.5\ntap " + rows + std::to_string(kWorshipGoal) +
                       "/finish 10\nwaitfor " + worship + "PanelFrame/BtnClose 30\nwait 2\n",
                   nullptr,
                   close(worship + "PanelFrame/BtnClose")});
    // The ghost wheel's draw: the prize gained.
    out.push_back({{"C", "UICommonGainReward", "", "Gain", {}},
                   "",
                   "tap " + kGrid + "MoHun 10\nwaitfor " + ghost + "Tabs/MoPan 30\nwait 1\ntap " + ghost +
                       "Tabs/MoPan 10\nwaitfor " + ghost + "Pages/moPanPanel(Clone)/Draw 20\nwait 1\ntap " +
                       ghost + "Pages/moPanPanel(Clone)/Draw 10\nwaitfor " + gain + "Gain 40\nwait 2\n",
                   nullptr,
                   close(gain + "Gain") + close(ghost + "Close")});
    // The leader boss tab's boss-home time bought: the boss home.
    out.push_back({{"C", "UIBossHome", "", "Left/TeamButton", {}},
                   "",
                   "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\nwaitfor " +
                       hub + "LeftTabs/TabList/Grid/LeaderBossButton 30\nwait 2\ntap " + hub +
                       "LeftTabs/TabList/Grid/LeaderBossButton 10\nwaitfor " + hub +
                       "RightContent/LeaderBoss/OtherInfos/GoPKButton 20\nwait 2\ntap " + hub +
                       "RightContent/LeaderBoss/OtherInfos/GoPKButton 10\nwaitfor " + hint +
                       "Right 20\nwait 1\ntap " + hint + "Right 10\nwaitfor " + home +
                       "Left/TeamButton 60\nwait 3\n",
                   nullptr,
                   "",
                   kTopLeft});
    // Back in the town, the daily hall's tower entry, and a floor cleared.
    out.push_back({{"C", "UIEndlessPurgatory", "", "PanelFrame/BtnClose", {}},
                   "",
                   "waitgone " + home + " 90\nwait 3\n" + goal(kTowerGoal, tower + "Challenge"),
                   [](DevServerProcess& server) { Transfer(server, kTown); },
                   "tap " + tower + "Challenge 10\n"});
    out.push_back({{"C", "UIPurgatorySuccess", "", "Content/LeaveBtn", {}},
                   "",
                   "waitfor " + won + "Content/LeaveBtn 120\nwait 2\n",
                   [](DevServerProcess& server) {
                       AfterTheNextArrival(server);
                       Complete(server);
                   },
                   // It moves on to the next floor by itself after its countdown.
                   "waitgone " + won + "Content/LeaveBtn 40\nwait 5\n"});
    // The treasure-hunt copy: its panel (moved to the top left), then its end.
    out.push_back({{"C", "UICopyInterFace", "", "", {}},
                   "",
                   "waitfor " + kGrid + "DaBao 90\nwait 2\ntap " + kGrid + "DaBao 30\nwaitfor " + npc +
                       "Text/Enter 30\nwait 1\ntap " + npc + "Text/Enter 30\nwaitfor " + kCopyPanel +
                       "Info/LeaveBtn 90\nwait 3\n",
                   // Once the countdown took the player to the next floor.
                   [](DevServerProcess& server) {
                       AfterTheNextArrival(server);
                       Transfer(server, kTown);
                   },
                   ""});
    // Its single reward taken, the player is back in the town.
    out.push_back({{"C", "UICopyInterFace", "", "", {}},
                   "over",
                   "waitfor " + kCopyPanel + "Info/OneBtn 30\nwait 2\n",
                   Complete,
                   "tap " + kCopyPanel + "Info/OneBtn 10\nwaitgone " + kCopyPanel +
                       "Info/OneBtn 30\nwaitfor " + kGrid + "DaBao 90\nwait 3\n"});
    // The guild boss map, its panel, and a challenge's end there.
    out.push_back({{"C", "UIGuildBossInfo", "", "", {}},
                   "",
                   "waitfor " + boss + "par/trans/timeLabel 90\nwait 2\n",
                   // Once the reward taken brought the player back to the town and its HUD showed.
                   [](DevServerProcess& server) {
                       std::this_thread::sleep_for(std::chrono::seconds(10));
                       Transfer(server, kGuildBossMap);
                   },
                   "",
                   kTopLeft});
    out.push_back({{"C", "UIChallengeResult", "", "Leave", {}},
                   "",
                   "waitfor " + result + "Leave 30\nwait 2\n",
                   Complete,
                   close(result + "Leave") + "wait 2\n"});
    out.push_back({{"C", "UIGuildPVPInfo", "", "", {}},
                   "",
                   "waitfor " + battle + "par/bossTrans/rankInfo 90\nwait 2\n",
                   [](DevServerProcess& server) { Transfer(server, kGuildBattleMap); },
                   "",
                   kTopLeft});
    // Back in the town, an arena fight: the server's first entry, the fight, its finish.
    out.push_back({{"C", "UICopyInterFace", "", "", {}},
                   "arena",
                   "waitfor " + copy + "FinishFace/Win 180\nwait 2\n",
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
                       "Opponents/Slot0/Challenge 60\nwait 2\n"});
    return out;
}

// The copy's panel moves itself under the top-left anchor: judged as the part of its window.
void Rejoin(nlohmann::json& dump) {
    const std::string moved = kTopLeft + "CopyMapInfo", home = Root("UICopyInterFace") + "CopyMapInfo";
    for (auto& o : dump["objects"]) {
        const std::string p = o.value("path", "");
        if (p == moved || p.rfind(moved + "/", 0) == 0)
            o["path"] = home + p.substr(moved.size());
    }
}

struct Step {
    std::size_t state;
    std::string page, tap, dump;
};

// The whole run's script; `steps` the pages it takes, `marks` the file each state's server part
// waits for (the previous state's last page).
std::string Script(const std::vector<State>& states, const fs::path& dir, const std::string& size,
                   std::vector<Step>& steps, std::vector<std::string>& marks, const std::string& prefix) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ndump " << (dir / (prefix + "start.json")).string()
      << "\n";
    std::string last = (dir / (prefix + "start.json")).string();
    int n = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const State& st = states[i];
        const Window& w = st.window;
        marks.push_back(last);
        auto take = [&](const std::string& page, const std::string& tap) {
            steps.push_back({i, page, tap, (dir / (prefix + std::to_string(n++) + ".json")).string()});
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
            s << "tap " << st.anchor << w.layout << "/" << w.layout << "(Clone)/" << t.tap
              << " 10\nwait 1.5\n";
            take(t.tap, "tap " + st.anchor + w.layout + "/" + w.layout + "(Clone)/" + t.tap);
        }
        s << st.leave;
    }
    s << "quit\n";
    return s.str();
}

// The role on hook an hour before its next login: the on-hook reward greets it.
std::vector<State> LaterStates() {
    const std::string onhook = Root("UIOnhookReward"), hint = Root("UICommonHint");
    // Its close, while on hook, asks whether to take the earnings now.
    return {{{"C", "UIOnhookReward", "", "PanelFrame/BtnClose", {{"PanelFrame/BtnClose", ""}}},
             "",
             "waitfor " + onhook + "PanelFrame/BtnClose 60\nwait 2\n",
             nullptr,
             "tap " + hint + "Right 10\nwaitgone " + onhook + "PanelFrame/BtnClose 20\nwait 2\n"}};
}

// One client run over `states`: their pages taken, the server's part of each played once the
// pages before it are taken.
struct Walked {
    std::vector<State> states;
    std::vector<Step> steps;
    ClientRun run;
};

Walked Walk(ScriptedRoad& road, DevServerProcess& server, std::vector<State> states, const std::string& size,
            const std::string& prefix, const std::string& account, const std::vector<std::string>& extra) {
    Walked out;
    out.states = std::move(states);
    std::vector<std::string> marks;
    const std::string script = Script(out.states, road.client.dataDir(), size, out.steps, marks, prefix);
    std::atomic<bool> ended{false};
    std::thread player([&] {
        out.run = road.Run(account, script, 12000 + 300 * static_cast<int>(out.steps.size()), 900000, extra);
        ended = true;
    });
    for (std::size_t i = 0; i < out.states.size(); ++i) {
        if (!out.states[i].serve)
            continue;
        bool there = false;
        for (int k = 0; k < 2400 && !there && !ended; ++k) {
            there = fs::exists(marks[i]);
            if (!there)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!there)
            break;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        out.states[i].serve(server);
    }
    player.join();
    return out;
}

class WalkCopiesRunTest : public ::testing::TestWithParam<Screen> {};

// Every copy and fight at one screen, then the next login after an hour on hook: each page as the
// player sees it breaks no rule but those the to-mend list names, and each entry of the list for
// these pages still fails.
TEST_P(WalkCopiesRunTest, EveryCopyPage_ReadsAsAPlayerSeesIt) {
    const Screen r = GetParam();
    const std::string size = SizeOf(r);
    DevServerProcess server({"--start-level", "80"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (road.client.dataDir() / "end.png").string()});
    const std::string account = "walkcopies" + std::to_string(r.width);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Walked> runs;
    runs.push_back(Walk(road, server, States(), size, "", account, extra));
    runs.push_back(Walk(road, server, LaterStates(), size, "later-", account, extra));
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::size_t pages = 0;
    for (const Walked& w : runs) {
        pages += w.steps.size();
        const std::string tail =
            w.run.output.substr(w.run.output.size() > 6000 ? w.run.output.size() - 6000 : 0);
        ASSERT_FALSE(w.run.timedOut) << tail;
        ASSERT_TRUE(w.run.Printed("input script: quit")) << tail;
    }
    std::cout << "walk of copies at " << size << ": " << pages << " pages in " << seconds << " s\n";

    // A judge of its own for each state, so that a window walked in two states keeps the faults
    // of each apart (under "layout@state").
    std::map<std::string, Judge> judges;
    for (const Walked& w : runs) {
        std::size_t from = 0;
        for (std::size_t k = 0; k < w.steps.size(); ++k) {
            const Step& step = w.steps[k];
            const State& st = w.states[step.state];
            const std::string name = st.state.empty() ? std::string(st.window.layout)
                                                      : std::string(st.window.layout) + "@" + st.state;
            Judge& judge = judges.try_emplace(name, size).first->second;
            std::ifstream in(step.dump);
            nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(dump.is_discarded()) << name << " " << step.page << " left no dump";
            ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
            if (std::string(st.window.layout) == "UICopyInterFace")
                Rejoin(dump);
            judge.Page(dump, st.window, step.page, st.anchor);
            const std::string& output = w.run.output;
            judge.Complaints(
                st.window, step.page,
                ComplaintsOfPage(output, step.tap, k + 1 < w.steps.size() ? w.steps[k + 1].tap : "", from));
        }
    }

    std::set<std::string> names;
    for (const auto& [name, judge] : judges)
        names.insert(name);
    Verdict verdict(size, names);
    for (const auto& [name, judge] : judges)
        verdict.Of(judge, [&name = name](const std::string&) { return name; });
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkCopiesRunTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::copies
