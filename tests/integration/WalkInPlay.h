#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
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
// window's root and a text it holds), and the name its faults are kept under (the layout, or the
// layout "@" the name for a window another walk opens too).
struct State {
    Window window;
    std::string anchor;
    std::string reach;
    std::function<void(DevServerProcess&)> serve;
    std::string leave;
    std::vector<std::pair<std::string, std::string>> reads = {};
    std::string name = {};

    std::string KeptAs() const {
        return name.empty() ? std::string(window.layout) : std::string(window.layout) + "@" + name;
    }
};

// The client run's set-up.
struct Road {
    std::string tag;                       // the run's and the pictures' name
    std::vector<std::string> server = {};  // the local server's arguments
    std::vector<std::string> sets = {};    // the client's --set name=value, beyond the screen
};

// A look at a page beyond the rules: the dump, its state, the tab tapped ("" for the first page).
using Look = std::function<void(const nlohmann::json&, const State&, const std::string&)>;

struct Step {
    std::size_t state;
    std::string page, tap, dump;
};

// The whole run's script; `steps` the pages it takes, `marks` the file each state's server part
// waits for (the previous state's last page).
inline std::string Script(const std::vector<State>& states, const fs::path& dir, const std::string& tag,
                          const std::string& size, std::vector<Step>& steps,
                          std::vector<std::string>& marks) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\ndump "
      << (dir / "start.json").string() << "\n";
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
                std::string file =
                    st.KeptAs() + "@" + tag + (page.empty() ? "" : "-" + page) + "-" + size + ".png";
                std::replace(file.begin(), file.end(), '/', '_');
                s << "picture " << (fs::path(pictures) / file).string() << "\n";
            }
        };
        // A mark in the client's output where the state's road begins: a tap on nothing, which
        // the client reports.
        const std::string mark = kUiAnchors + "walk-" + tag + "-" + std::to_string(i);
        s << "tapif " << mark << " 0.1\n" << st.reach;
        take("", mark + " not shown");
        for (const Tab& t : w.tabs) {
            s << "tap " << RootAt(st.anchor, w.layout) << t.tap << " 10\nwait 1.5\nwaitstill " << st.anchor
              << w.layout << " 10\n";
            take(t.tap, "tap " + RootAt(st.anchor, w.layout) + t.tap);
        }
        s << st.leave;
    }
    s << "quit\n";
    return s.str();
}

// Every state at one screen: each page as the player sees it breaks no rule but those the to-mend
// list names, reads what its state says it reads, and each entry of the list for these pages still
// fails.
inline void Walk(const Screen& r, const Road& road, const std::vector<State>& states, const Look& look = {}) {
    const std::string size = SizeOf(r);
    DevServerProcess server(road.server);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad scripted{server, {}};
    std::vector<Step> steps;
    std::vector<std::string> marks;
    const std::string script = Script(states, scripted.client.dataDir(), road.tag, size, steps, marks);
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    for (const std::string& set : road.sets)
        extra.insert(extra.end(), {"--set", set});
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (scripted.client.dataDir() / "end.png").string()});
    const auto start = std::chrono::steady_clock::now();
    ClientRun run;
    std::thread player([&] {
        run = scripted.Run("walk" + road.tag + std::to_string(r.width), script,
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
    std::ofstream(scripted.client.dataDir() / "client.log") << run.output;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "walk " << road.tag << " at " << size << ": " << steps.size() << " pages in " << seconds
              << " s\n";
    const std::string tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    ASSERT_TRUE(run.Printed("input script: quit")) << tail;

    Judge judge(size);
    std::size_t from = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const State& st = states[step.state];
        std::ifstream in(step.dump);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << st.window.layout << " " << step.page << " left no dump";
        ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
        judge.Page(dump, st.window, step.page, st.anchor);
        if (step.page.empty())
            for (const auto& [widget, text] : st.reads) {
                const nlohmann::json* label = DumpEntry(dump, RootAt(st.anchor, st.window.layout) + widget);
                EXPECT_TRUE(label && label->value("label", std::string()).find(text) != std::string::npos)
                    << st.window.layout << " at " << size << ": " << widget << " reads \""
                    << (label ? label->value("label", std::string()) : std::string("<none>")) << "\", not "
                    << text;
            }
        if (look)
            look(dump, st, step.page);
        judge.Complaints(
            st.window, step.page,
            ComplaintsOfPage(run.output, step.tap, k + 1 < steps.size() ? steps[k + 1].tap : "", from));
    }

    // A layout walked in two states of this road keeps the faults of each under its state's name;
    // one judge per road keeps a layout's faults once, under the name of the state that found them.
    std::set<std::string> names;
    std::map<std::string, std::string> keptAs;
    for (const State& st : states) {
        names.insert(st.KeptAs());
        keptAs.emplace(st.window.layout, st.KeptAs());
    }
    Verdict verdict(size, names);
    verdict.Of(judge, [&](const std::string& layout) {
        const auto it = keptAs.find(layout);
        return it == keptAs.end() ? layout : it->second;
    });
    verdict.Give();
}

}  // namespace walk::play
