#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "support/LayoutStates.h"

// The walk's taps: every page the walk opens from the main view, reached afresh, and on it every
// shown control that carries a caption tapped in turn (the client's tapeach), not only those the
// walk's road needs. A tap after which nothing follows (no window, page, text, mark, toggle,
// request or close) is a fault of the window's layout, rule "does nothing", weighed against the
// to-mend list as every walk's faults are.
namespace walk::taps {

namespace fs = std::filesystem;

// One visit: the window opened, the tabs before the page tapped again, then every control of it.
struct Visit {
    const Window* window;
    std::string page;
    std::string dump;  // the page as the taps begin
};

// The script of the visits from the `from`-th on; `visits` gets them.
std::string Script(const std::vector<const Window*>& windows, std::size_t from, const fs::path& dir,
                   std::vector<Visit>& visits) {
    std::size_t n = 0;
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    for (const Window* w : windows) {
        const std::string root = Root(w->layout);
        const std::string hud = kUiAnchors + w->hud;
        // The pages a visit reaches: the opening one, then each tab's that shows a page of this
        // window (a locked tab shows none, a tab that opens another window is that one's).
        std::vector<std::string> pages{""};
        std::vector<const Tab*> tabs{nullptr};
        for (const Tab& t : w->tabs)
            if (std::string(t.opens) != kChosen && !*t.opens && !*t.locked && !*t.typed && !*t.then &&
                !*t.settles) {
                pages.push_back(t.tap);
                tabs.push_back(&t);
            }
        for (const std::string& page : pages) {
            if (n++ < from)
                continue;
            if (std::string(w->hud).rfind("Anchor(Bottom)/BottomBtn/", 0) == 0)
                s << "tapif " << bottom << "BottomBtn/Close 1\nwait 1\ntap " << bottom
                  << "HpMp/back 10\nwait 1\n";
            s << "tap " << hud << " 10\nwaitfor " << root << w->close << " 20\nwait 1\n"
              << "waitstill " << kCenter << w->layout << " 10\n";
            // A window that keeps the tab its last visit left it on opens there again: its opening
            // tab brings it back first, so that the tabs below reach their pages without a new login.
            for (const Tab& t : w->tabs)
                if (std::string(t.opens) == kChosen)
                    s << "tapif " << root << t.tap << " 1\nwait 0.5\n";
            // The tabs before it, in the walk's order, so that a tab inside a tab's page is there.
            for (std::size_t b = 0; b < pages.size(); ++b) {
                const std::string& before = pages[b];
                if (page.empty())
                    break;
                if (before.empty())
                    continue;
                // A tab below its list's fold is slid into view first. The page's own tab may
                // stand chosen from the visit before, taking no tap: its page is shown already.
                s << BeforeTheTap(*tabs[b], root) << (before == page ? "tapif " : "tap ") << root << before
                  << (before == page ? " 3" : " 10") << "\nwait 0.5\n";
                if (before == page)
                    break;
            }
            const std::string dump = (dir / (std::to_string(n) + ".json")).string();
            s << kPageSettles << "dump " << dump << "\ntapeach " << root.substr(0, root.size() - 1)
              << " 0.6\n"
              << "tapif " << root << w->close << " 1\nwait 1\n";
            visits.push_back({w, page, dump});
        }
    }
    s << "quit\n";
    return s.str();
}

class WalkTapsRunTest : public ::testing::TestWithParam<std::string> {};

// Every page of one group's windows at 1280x720 (and a few groups at the wide screen too, the
// "_2340x1080" ones): each captioned control a player sees there does
// something when tapped, but those the to-mend list names, and each entry of the list for these
// windows still does nothing.
TEST_P(WalkTapsRunTest, EveryControlOfEveryPage_DoesSomethingWhenTapped) {
    const std::string param = GetParam();
    const std::size_t cut = param.find('_');
    const std::string group = param.substr(0, cut);
    const std::string size = cut == std::string::npos ? "1280x720" : param.substr(cut + 1);
    const std::string width = size.substr(0, size.find('x')), height = size.substr(size.find('x') + 1);
    std::vector<const Window*> windows;
    for (const Window& w : kWindows)
        if (w.group == group)
            windows.push_back(&w);
    DevServerProcess server(WithSpedClock(
        group == "A" ? std::vector<std::string>{"--start-items", "10010003,1;2100101,2;40000019,2"}
                     : std::vector<std::string>{},
        SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    std::vector<Visit> visits;
    const fs::path dir = fs::temp_directory_path() / ("walktaps-" + param + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Script(windows, 0, dir, visits);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> extra{"--set", "screenWidth=" + width, "--set", "screenHeight=" + height};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    Judge judge(size);
    const std::string nothing = "input script: tapeach: nothing follows a tap on ";
    // A tap that takes the role away from the main view (into a copy) ends the client's script: the
    // walk logs in afresh and goes on from the page it was at; a page that ends two runs is left.
    std::size_t k = 0, stuck = visits.size();
    int tapped = 0, runs = 0;
    std::string tail;
    while (k < visits.size() && runs++ < 16) {
        std::vector<Visit> rest;
        const std::string script = Script(windows, k, dir, rest);
        ScriptedRoad road{server, {}};
        const ClientRun run = road.Run("taps" + group + std::to_string(runs), script,
                                       4000 + 1500 * static_cast<int>(rest.size()), 600000, extra);
        tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
        ASSERT_FALSE(run.timedOut) << tail;
        // Each visit's tapeach ends in one summary line; the taps that did nothing come before it.
        std::istringstream lines(run.output);
        std::string line;
        const std::size_t from = k;
        std::set<std::string> chosen;
        std::size_t read = visits.size();
        // WALK_TAPS_LOG prints what followed each tap.
        const bool told = std::getenv("WALK_TAPS_LOG") != nullptr;
        while (std::getline(lines, line) && k < visits.size()) {
            if (line.find("input script: tapeach: ") == std::string::npos)
                continue;
            if (told)
                std::cout << line << "\n";
            const Visit& v = visits[k];
            if (read != k) {
                // The tabs the page's groups mark chosen, found by what they do: a tap on one again
                // has nothing left to do.
                read = k;
                chosen.clear();
                std::ifstream in(v.dump);
                const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
                const std::string root = Root(v.window->layout);
                if (!dump.is_discarded())
                    for (const layout_states::TabGroup& g :
                         layout_states::TabGroups(dump, root.substr(0, root.size() - 1)))
                        for (std::size_t m = 0; m < g.members.size(); ++m)
                            if (g.marked[m] && g.told)
                                chosen.insert(Plain(Unnumbered(g.members[m].substr(root.size()))));
            }
            if (line.find(" taps did something, ") != std::string::npos) {
                ++k;
                tapped += std::atoi(line.substr(line.find("tapeach: ") + 9).c_str());
                continue;
            }
            const std::size_t at = line.find(nothing);
            if (at == std::string::npos)
                continue;
            std::string path = line.substr(at + nothing.size());
            const std::string caption = path.substr(path.find(" (\""));
            path = path.substr(0, path.find(" (\""));
            // Below the window's root, as the manifest names its widgets.
            const std::size_t in = path.find(v.window->layout + std::string("(Clone)/"));
            const std::string widget = Unnumbered(
                in == std::string::npos ? path : path.substr(in + std::string(v.window->layout).size() + 8));
            // The tab of the page itself, tapped again, has nothing left to do; so has the tab the
            // window opens on (the first the manifest names) on the page it opens on.
            if (widget == Unnumbered(v.page) || chosen.count(Plain(widget)) ||
                (v.page.empty() && !v.window->tabs.empty() && widget == Unnumbered(v.window->tabs[0].tap)))
                continue;
            judge.Add(v.window->layout, v.page, kDoesNothing, Plain(widget),
                      std::string(v.window->layout) + " at " + size +
                          (v.page.empty() ? "" : " on " + v.page) + ": nothing follows a tap on " + widget +
                          caption + ": no window, page, text, mark, toggle or request");
        }
        if (run.Printed("input script: quit"))
            break;
        // Where the run ended, for the log.
        const std::size_t ended = run.output.rfind("; the script ends");
        if (ended != std::string::npos) {
            const std::size_t begin = run.output.rfind('\n', ended) + 1;
            std::cout << "walk taps " << group << ": run " << runs << " ended after page " << k << ": "
                      << run.output.substr(begin, ended - begin) << "\n";
        }
        if (k == from) {
            if (stuck == k) {
                ADD_FAILURE() << visits[k].window->layout << " " << visits[k].page
                              << ": the walk's taps cannot reach this page\n"
                              << tail;
                ++k;
            }
            stuck = k;
        }
    }
    fs::remove_all(dir);
    std::cout
        << "walk taps " << group << ": " << visits.size() << " pages in " << runs << " runs, "
        << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
        << " s\n";
    EXPECT_EQ(k, visits.size()) << "not every page's controls were tapped\n" << tail;
    EXPECT_GT(tapped, 0) << "no tap did anything: the taps do not reach the pages";
    std::set<std::string> layouts;
    for (const Window* w : windows)
        layouts.insert(w->layout);
    Verdict verdict(size, layouts, false, true);
    verdict.Of(judge);
    verdict.Give();
}

// Group A (the character window, the bag, the artifact) is not tapped yet: its taps leave a part
// open over the window that no close reaches (the worn pieces' lists), and each such page costs the
// walk a login of its own, past the time a walk has.
std::vector<std::string> Groups() {
    std::vector<std::string> out;
    for (const Window& w : kWindows)
        if (std::string(w.group) != "A" && std::find(out.begin(), out.end(), w.group) == out.end())
            out.push_back(w.group);
    // The auction house, the wing and the treasures at the wide screen as well.
    out.push_back("C_2340x1080");
    return out;
}

INSTANTIATE_TEST_SUITE_P(Groups, WalkTapsRunTest, ::testing::ValuesIn(Groups()),
                         [](const auto& info) { return info.param; });

}  // namespace walk::taps
