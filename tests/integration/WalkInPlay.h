#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "WalkJudge.h"
#include "WalkManifest.h"

// A walk over states reached in play, one client run a screen: each state's lines reach it and
// open its window, the server does its part once the pages before are taken, each tab's page is
// dumped and judged, and the lines that close the window end the state. WalkShopsRunTest.cpp walks
// the shops and prompts this way; a new road of states writes its states and one call of Walk.
namespace walk::play {

namespace fs = std::filesystem;

inline std::string RootAt(const std::string& anchor, const std::string& layout) {
    return anchor + layout + "/" + layout + "(Clone)/";
}

// One state: the window walked in it, the anchor it opens under, the lines that reach it and open
// the window (they end once it shows), what the server does first (once the previous state's pages
// are taken), the lines that close it, what the player reads on its first page (a label below the
// window's root and a text it holds), the name its faults are kept under (the layout, or the
// layout "@" the name for a window another walk opens too), the window under the same anchor it
// opens over as a dialog (its face judged against that window's), and the parts the window moves
// under another part of the screen (their path there, their path below the window's root), judged
// as the window's own.
struct State {
    Window window;
    std::string anchor;
    std::string reach;
    std::function<void(DevServerProcess&)> serve;
    std::string leave;
    std::vector<std::pair<std::string, std::string>> reads = {};
    std::string name = {};
    std::string over = {};
    std::vector<std::pair<std::string, std::string>> moves = {};
    // The tabs that open a panel inside the window (the tap, the panel's path below the root): the
    // page they show is the panel's, judged on its own and as a dialog over the window.
    std::vector<std::pair<std::string, std::string>> panels = {};
    // For a run's first state whose window opens by itself at the entry, over the HUD (the on-hook
    // reward after a time away): the path the run's first line waits for instead of the HUD, which
    // shows under such a window, if at all, only in the frames before the window's layout is in.
    std::string entry = {};

    std::string KeptAs() const {
        return name.empty() ? std::string(window.layout) : std::string(window.layout) + "@" + name;
    }
};

// The layouts a road of states judges, for the manifest's check the other way (Judges).
inline std::vector<std::string> LayoutsOf(const std::vector<State>& states) {
    std::vector<std::string> out;
    for (const State& st : states)
        out.emplace_back(st.window.layout);
    return out;
}

// The client run's set-up.
struct Road {
    std::string tag;                       // the run's and the pictures' name
    std::vector<std::string> server = {};  // the local server's arguments
    std::vector<std::string> sets = {};    // the client's --set name=value, beyond the screen
    int frames = 2400;                     // the client's frames, beyond 300 a page
    int timeoutMs = 330000;                // the time a client run may take
    // Frames paced on the real clock throughout: a road whose server acts on its own clock between
    // a state's lines (arrivals, fights) waits for it in pauses as a player would.
    bool paced = false;
    // The client's clock and the server's sped together: for roads whose every page has shown
    // whole a sped moment after its tap, run after run (on some roads a page's later requests are
    // not all answered by the sooner echo of a sped server).
    bool spedClock = false;
};

// A look at a page beyond the rules: the dump, its state, the tab tapped ("" for the first page).
using Look = std::function<void(const nlohmann::json&, const State&, const std::string&)>;

struct Step {
    std::size_t state;
    std::string page, tap, dump;
};

// The whole run's script; `steps` the pages it takes, `marks` the file each state's server part
// waits for (the previous state's last page); `prefix` names the run's dumps and marks apart from
// another run's.
inline std::string Script(const std::vector<State>& states, const fs::path& dir, const std::string& tag,
                          const std::string& size, std::vector<Step>& steps, std::vector<std::string>& marks,
                          const std::string& prefix = "") {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    const std::string entry =
        states.empty() || states[0].entry.empty() ? kUiAnchors + "Anchor(Bottom)/HpMp/back" : states[0].entry;
    s << "waitfor " << entry << " 120\nwait 2\n"
      << kLoginNoticesGone << "dump " << (dir / (prefix + "start.json")).string() << "\n";
    std::string last = (dir / (prefix + "start.json")).string();
    int n = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const State& st = states[i];
        const Window& w = st.window;
        marks.push_back(last);
        auto take = [&](const std::string& page, const std::string& tap) {
            steps.push_back({i, page, tap, (dir / (prefix + std::to_string(n++) + ".json")).string()});
            s << kPageSettles << "dump " << steps.back().dump << "\n";
            last = steps.back().dump;
            if (pictures) {
                std::string file =
                    st.KeptAs() + "@" + tag + (page.empty() ? "" : "-" + page) + "-" + size + ".png";
                std::replace(file.begin(), file.end(), '/', '_');
                s << "picture " << (fs::path(pictures) / file).string() << "\n";
            }
        };
        // A mark in the client's output where the state's road begins: a tap on nothing, which
        // the client reports.
        const std::string mark = kUiAnchors + "walk-" + tag + "-" + prefix + std::to_string(i);
        s << "tapif " << mark << " 0.1\n";
        // The server does its part a moment after the pages before are taken, on the real clock:
        // the state's road waits for it so.
        if (st.serve)
            s << "settle 2\n";
        s << st.reach;
        take("", mark + " not shown");
        for (const Tab& t : w.tabs) {
            // The tab chosen as the window opens takes no tap: its page is the first one.
            if (std::string(t.opens) == kChosen)
                continue;
            // A tab of a part the window moved away (the copy panel's) is tapped where it stands.
            std::string at = RootAt(st.anchor, w.layout) + t.tap;
            for (const auto& [there, home] : st.moves)
                if (std::string(t.tap).rfind(home + "/", 0) == 0)
                    at = there + std::string(t.tap).substr(home.size());
            s << BeforeTheTap(t, RootAt(st.anchor, w.layout)) << "tap " << at << " 10\n";
            if (*t.settles)
                s << "waitfor " << RootAt(st.anchor, w.layout) << t.settles << " 20\n";
            s << AfterTheTap(t, kUiAnchors) << "wait 1.5\nwaitstill " << st.anchor << w.layout << " 10\n";
            take(t.tap, "tap " + at);
        }
        s << st.leave;
    }
    s << "quit\n";
    return s.str();
}

// A part the window moves under another part of the screen, put back below the window's root.
inline void Rejoin(nlohmann::json& dump, const State& st) {
    for (const auto& [there, home] : st.moves) {
        const std::string root = RootAt(st.anchor, st.window.layout) + home;
        for (auto& o : dump["objects"]) {
            const std::string p = o.value("path", "");
            if (p == there || p.rfind(there + "/", 0) == 0)
                o["path"] = root + p.substr(there.size());
        }
    }
}

// One client run's states, its pages and what the client printed.
struct Walked {
    const std::vector<State>* states;
    std::vector<Step> steps;
    ClientRun run;
};

// Every state of `runs` at one screen, each run a client of its own one after the other, the same
// role logging in again (a later login): each page as the player sees it breaks no rule but those
// the to-mend list names, reads what its state says it reads, and each entry of the list for these
// pages still fails.
inline void Walk(const Screen& r, const Road& road, const std::vector<std::vector<State>>& runs,
                 const Look& look = {}) {
    const std::string size = SizeOf(r);
    DevServerProcess server(road.spedClock ? WithSpedClock(road.server, SpedServerArgs()) : road.server);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad scripted{server, {}};
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    if (!road.paced)
        for (const std::string& a : BackToBack())
            extra.push_back(a);
    for (const std::string& set : road.sets)
        extra.insert(extra.end(), {"--set", set});
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (scripted.client.dataDir() / "end.png").string()});
    const auto start = std::chrono::steady_clock::now();
    std::vector<Walked> walked;
    walked.reserve(runs.size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::vector<State>& states = runs[k];
        Walked& w = walked.emplace_back(Walked{&states, {}, {}});
        std::vector<std::string> marks;
        const std::string prefix = k == 0 ? "" : "run" + std::to_string(k) + "-";
        const std::string script =
            Script(states, scripted.client.dataDir(), road.tag, size, w.steps, marks, prefix);
        std::atomic<bool> ended{false};
        // The frames a script's pauses take, and those its waits for the server may take: a
        // waiting frame comes one frame period of the machine's clock after the last, faster by
        // the clock's rate, so the run's time bound gives them all. A loaded machine makes the
        // waits long, and the frame count must not end the run before its time does.
        const int frames = road.frames + 300 * static_cast<int>(w.steps.size()) +
                           static_cast<int>(road.timeoutMs / 1000 * 30 * server.clockRate());
        std::thread player([&] {
            w.run = scripted.Run("walk" + road.tag + std::to_string(r.width), script, frames, road.timeoutMs,
                                 extra);
            ended = true;
        });
        // The server's part of each state, once the pages before it are taken.
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!states[i].serve)
                continue;
            bool there = false;
            for (int t = 0; t < 2400 && !there && !ended; ++t) {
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
        std::ofstream(scripted.client.dataDir() / (prefix + "client.log")) << w.run.output;
        // How near the run came to its frame bound, which a loaded machine's long waits use up.
        if (const auto at = w.run.output.find(") at frame "); at != std::string::npos)
            std::cout << "walk " << road.tag << " run " << k << ": quit at frame "
                      << std::atoi(w.run.output.c_str() + at + 11) << " of " << frames << "\n";
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::size_t pages = 0;
    for (const Walked& w : walked)
        pages += w.steps.size();
    std::cout << "walk " << road.tag << " at " << size << ": " << pages << " pages in " << seconds << " s\n";
    for (const Walked& w : walked) {
        const std::string tail =
            w.run.output.substr(w.run.output.size() > 6000 ? w.run.output.size() - 6000 : 0);
        ASSERT_FALSE(w.run.timedOut) << tail;
        ASSERT_TRUE(w.run.Printed("input script: quit")) << tail;
    }

    Judge judge(size);
    for (const Walked& w : walked) {
        std::size_t from = 0;
        for (std::size_t k = 0; k < w.steps.size(); ++k) {
            const Step& step = w.steps[k];
            const State& st = (*w.states)[step.state];
            std::ifstream in(step.dump);
            nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(dump.is_discarded()) << st.window.layout << " " << step.page << " left no dump";
            ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
            Rejoin(dump, st);
            const auto panel = std::find_if(st.panels.begin(), st.panels.end(),
                                            [&](const auto& p) { return p.first == step.page; });
            if (panel != st.panels.end())
                judge.Within(st.window.layout, panel->second);
            judge.Page(dump, st.window, step.page, st.anchor);
            if (panel != st.panels.end()) {
                const std::string root = RootAt(st.anchor, st.window.layout);
                judge.Dialog(dump, st.window.layout, root + panel->second, root.substr(0, root.size() - 1),
                             step.page);
            }
            if (!st.over.empty()) {
                const std::string dialog = RootAt(st.anchor, st.window.layout),
                                  parent = RootAt(st.anchor, st.over);
                judge.Dialog(dump, st.window.layout, dialog.substr(0, dialog.size() - 1),
                             parent.substr(0, parent.size() - 1), step.page);
            }
            if (step.page.empty())
                for (const auto& [widget, text] : st.reads) {
                    const nlohmann::json* label =
                        DumpEntry(dump, RootAt(st.anchor, st.window.layout) + widget);
                    EXPECT_TRUE(label && label->value("label", std::string()).find(text) != std::string::npos)
                        << st.window.layout << " at " << size << ": " << widget << " reads \""
                        << (label ? label->value("label", std::string()) : std::string("<none>"))
                        << "\", not " << text;
                }
            if (look)
                look(dump, st, step.page);
            judge.Complaints(st.window, step.page,
                             ComplaintsOfPage(w.run.output, step.tap,
                                              k + 1 < w.steps.size() ? w.steps[k + 1].tap : "", from));
            judge.Within("", "");
        }
    }

    // A layout walked in two states of this road keeps its faults once, under the name of the first
    // state that walks it.
    std::set<std::string> names;
    std::map<std::string, std::string> keptAs;
    for (const std::vector<State>& states : runs)
        for (const State& st : states) {
            names.insert(st.KeptAs());
            keptAs.emplace(st.window.layout, st.KeptAs());
            for (const auto& [tap, part] : st.panels)
                names.insert(std::string(st.window.layout) + "/" + part);
        }
    Verdict verdict(size, names);
    verdict.Of(judge, [&](const std::string& layout) {
        const auto it = keptAs.find(layout);
        return it == keptAs.end() ? layout : it->second;
    });
    verdict.Give();
}

// Every state of one client run at one screen.
inline void Walk(const Screen& r, const Road& road, const std::vector<State>& states, const Look& look = {}) {
    Walk(r, road, std::vector<std::vector<State>>{states}, look);
}

}  // namespace walk::play
