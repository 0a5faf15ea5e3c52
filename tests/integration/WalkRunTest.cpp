#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "SpedClock.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/LayoutWalk.h"

// The walk: the real client on the local server opens every window a player reaches from the main
// view and every tab of it, takes the UI dump of each page as the player sees it and judges it by
// every rule of support/Layout*.h, with the warnings and errors the client printed while it opened.
// The manifest (WalkManifest.h) names each layout of data/UI with its road; the faults not mended
// yet are its to-mend list, which only shrinks: a fault it does not name fails, and so does an entry
// that no longer fails. With WALK_PICTURES set to a folder, a picture of each page is left there;
// with WALK_FAULTS set, each run prints the faults it found as to-mend entries, and those the list
// names as KNOWN lines with their rectangles.
namespace walk {

namespace fs = std::filesystem;

// The input script's lines that open a window from the main view, walk its tabs and close it.
struct Step {
    const Window* window;
    std::string page;  // "" for the page it opens on
    std::string tap;   // the script's tap that leads to it (its printed line marks where it starts)
    std::string dump;
};

std::string Script(const std::vector<const Window*>& windows, const fs::path& dir, const std::string& size,
                   std::vector<Step>& steps) {
    const char* pictures = std::getenv("WALK_PICTURES");
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    int n = 0;
    auto take = [&](const Window& w, const std::string& page, const std::string& tap) {
        const std::string name = std::to_string(n++);
        steps.push_back({&w, page, tap, (dir / (name + ".json")).string()});
        s << kPageSettles << "dump " << steps.back().dump << "\n";
        if (pictures) {
            std::string file = std::string(w.layout) + (page.empty() ? "" : "-" + page) + "-" + size + ".png";
            std::replace(file.begin(), file.end(), '/', '_');
            s << "picture " << (fs::path(pictures) / file).string() << "\n";
        }
    };
    for (const Window* w : windows) {
        const std::string root = Root(w->layout);
        const std::string hud = kUiAnchors + w->hud;
        // Some windows fold the bottom bar as they open, some leave it open: it is folded, then
        // unfolded for each.
        if (std::string(w->hud).rfind("Anchor(Bottom)/BottomBtn/", 0) == 0)
            s << "tapif " << bottom << "BottomBtn/Close 1\nwait 1\ntap " << bottom
              << "HpMp/back 10\nwait 1\n";
        // Each page is taken once the window has come to rest: a window or page that slides or
        // fades in is judged where it stops, not on its way.
        const std::string still = "waitstill " + kCenter + w->layout + " 10\n";
        s << "tap " << hud << " 10\nwaitfor " << root << w->close << " 20\nwait 2\n" << still;
        take(*w, "", "tap " + hud);
        const Window* open = w;
        for (const Tab& t : w->tabs) {
            // The tab chosen as the window opens takes no tap: its page is the opening one.
            if (std::string(t.opens) == kChosen)
                continue;
            s << BeforeTheTap(t, root) << "tap " << root << t.tap << " 10\n"
              << AfterTheTap(t, kUiAnchors, root);
            if (*t.opens) {
                // The tab opens another window in its place: that one's page is judged, and closed.
                const auto other = std::find_if(kWindows.begin(), kWindows.end(), [&](const Window& x) {
                    return std::string(x.layout) == t.opens;
                });
                if (other == kWindows.end())
                    break;
                open = &*other;
                s << "waitfor " << Root(open->layout) << open->close << " 20\nwait 2\nwaitstill " << kCenter
                  << open->layout << " 10\n";
                take(*open, std::string("from ") + w->layout + " " + t.tap, "tap " + root + t.tap);
                break;
            }
            // A locked tab: its hint, taken once it has faded in, gone before the next tap so that it lies
            // over no other page.
            if (*t.locked && std::string(t.marked) == t.locked) {
                // The tab writes the hint's text on itself: the hint is waited in and out by its
                // time (it stands 3.5 s, fades and is gone 8 s after it came).
                s << "wait 1\n";
                take(*w, t.tap, "tap " + root + t.tap);
                s << "wait 8.5\n";
                continue;
            }
            if (*t.locked) {
                s << "waittext " << t.locked << " 10\nwait 0.6\n";
                take(*w, t.tap, "tap " + root + t.tap);
                s << "waittextgone " << t.locked << " 30\n";
                continue;
            }
            s << "wait 1.5\n" << still;
            take(*w, t.tap, "tap " + root + t.tap);
        }
        s << "tap " << Root(open->layout) << open->close << " 10\nwaitgone " << Root(open->layout)
          << open->close << " 10\nwait 1\n";
    }
    s << "quit\n";
    return s.str();
}

struct Walk {
    const char* group;
    int width, height;
};

void PrintTo(const Walk& r, std::ostream* os) {
    *os << r.group << " " << r.width << "x" << r.height;
}

std::vector<Walk> Walks() {
    std::vector<Walk> out;
    std::set<std::string> groups;
    for (const Window& w : kWindows)
        if (groups.insert(w.group).second) {
            out.push_back({w.group, 1280, 720});
            out.push_back({w.group, 2340, 1080});
        }
    return out;
}

// A bag of every kind for the group that walks the bag: an equipment, a material and a prop beside
// the potions, so that each of its tabs shows what is its own.
const char* const kEveryKind = "10010003,1;2100101,2;40000019,2";

std::vector<std::string> ServerFor(const std::string& group) {
    if (group == "A")
        return {"--start-items", kEveryKind};
    return {};
}

class WalkRunTest : public ::testing::TestWithParam<Walk> {};

// Every window of one group, each of its tabs, at one screen: each page as the player sees it
// breaks no rule but those the to-mend list names, and each entry of the list for these pages
// still fails.
TEST_P(WalkRunTest, EveryPage_ReadsAsAPlayerSeesIt) {
    const Walk r = GetParam();
    const std::string size = std::to_string(r.width) + "x" + std::to_string(r.height);
    std::vector<const Window*> windows;
    for (const Window& w : kWindows)
        if (std::string(w.group) == r.group)
            windows.push_back(&w);
    DevServerProcess server(WithSpedClock(ServerFor(r.group), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::vector<Step> steps;
    // WALK_DUMPS keeps the dumps in a folder of that name, to read what a page holds.
    fs::path dumps = road.client.dataDir();
    if (const char* keep = std::getenv("WALK_DUMPS"))
        fs::create_directories(dumps = fs::path(keep) / (std::string(r.group) + "-" + size));
    const std::string script = Script(windows, dumps, size, steps);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (road.client.dataDir() / "end.png").string()});
    // Frames enough for the login and each page's waits; a script that ends early is not waited out.
    const int frames = 2400 + 240 * static_cast<int>(steps.size());
    const ClientRun run =
        road.Run(std::string("walk") + r.group + std::to_string(r.width), script, frames, 300000, extra);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "walk " << r.group << " at " << size << ": " << steps.size() << " pages in " << seconds
              << " s\n";
    ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    Judge judge(size);
    std::size_t from = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        std::ifstream in(step.dump);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << step.window->layout << " " << step.page << " left no dump";
        ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
        judge.Page(dump, *step.window, step.page);
        // What the client printed from this page's tap to the next page's.
        judge.Complaints(
            *step.window, step.page,
            ComplaintsOfPage(run.output, step.tap, k + 1 < steps.size() ? steps[k + 1].tap : "", from));
    }

    // The to-mend list of these windows at this screen.
    std::set<std::string> layouts;
    for (const Window* w : windows)
        layouts.insert(w->layout);
    Verdict verdict(size, layouts);
    verdict.Of(judge);
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Groups, WalkRunTest, ::testing::ValuesIn(Walks()), [](const auto& info) {
    return std::string(info.param.group) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
});

// The manifest names every layout the client ships, each once, and no layout that is not there.
TEST(WalkManifestTest, NamesEveryLayout_WithItsRoad) {
    const fs::path ui = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ui))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.insert(fs::relative(entry.path(), ui).replace_extension().generic_string());
    std::map<std::string, int> named;
    for (const Window& w : kWindows)
        ++named[w.file ? w.file : w.layout];
    for (const Named& n : kNamed)
        ++named[n.file];
    for (const std::string& file : files)
        EXPECT_TRUE(named.count(file)) << "data/UI/" << file << ".xml is not named in the walk's manifest";
    for (const auto& [file, times] : named) {
        EXPECT_TRUE(files.count(file)) << file << " is named in the walk's manifest but not shipped";
        EXPECT_EQ(times, 1) << file << " is named " << times << " times";
    }
    for (const Named& n : kNamed)
        EXPECT_GT(std::string(n.road).size(), 8u) << n.file << " names no road or reason";
}

// Read the other way: each layout the manifest names walked is judged by a walk that registers it.
TEST(WalkManifestTest, EachLayoutNamedWalked_IsJudgedByAWalk) {
    std::set<std::string> judged;
    for (const auto& [walk, layouts] : JudgingWalks())
        for (const std::string& layout : layouts())
            judged.insert(layout);
    EXPECT_GE(JudgingWalks().size(), 8u) << "a walk's file no longer registers what it judges";
    for (const std::string& f : WalkedUnjudged(kNamed, judged))
        ADD_FAILURE() << f;
}

// A planted layout named walked that no walk judges is found; one a walk judges, or named by
// another road, is not.
TEST(WalkManifestTest, Planted_ALayoutNamedWalkedThatNoWalkJudges_Fails) {
    const std::vector<Named> named = {{"UIPlanted", "walked: a window no road opens (WalkPlantedRunTest)"},
                                      {"UIJudged", "walked: a window a road judges (WalkPlantedRunTest)"},
                                      {"UIHud", "hud: a part of the main view"}};
    const std::vector<std::string> found = WalkedUnjudged(named, {"UIJudged"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("UIPlanted ", 0), 0u) << found[0];
}

}  // namespace walk

namespace walk {

// The main view and the bag at 1280x720 and at 2340x1080, two clients side by side: what the main
// view anchors to an edge keeps its distance from it, and a window as tall as the reference screen
// takes the wide screen's height; faults not mended yet are in the to-mend list (as "UIMain" and the
// window's layout, rule "anchors").
TEST(WalkRunTest, AtTheWideScreen_AnchoredPartsStayAtTheirEdge) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    struct Side {
        int width, height;
        ClientRun run;
        nlohmann::json hud, bag;
    };
    Side sides[2] = {{1280, 720, {}, {}, {}}, {2340, 1080, {}, {}, {}}};
    auto play = [&](Side& side) {
        ScriptedRoad road{server, {}};
        const fs::path dir = road.client.dataDir();
        const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
        std::ostringstream s;
        s << "waitfor " << bottom << "HpMp/back 120\nwait 3\ndump " << (dir / "hud.json").string() << "\n"
          << "tap " << bottom << "HpMp/back 10\nwait 1\ntap " << bottom
          << "BottomBtn/GameObject/BagButton 10\n"
          << "waitfor " << Root("UIBagPanel") << "Top/Close 20\nwait 2\ndump " << (dir / "bag.json").string()
          << "\nquit\n";
        side.run = road.Run("wide" + std::to_string(side.width), s.str(), 4000, 200000,
                            {"--set", "screenWidth=" + std::to_string(side.width), "--set",
                             "screenHeight=" + std::to_string(side.height)});
        std::ifstream hud(dir / "hud.json"), bag(dir / "bag.json");
        side.hud = nlohmann::json::parse(hud, nullptr, false);
        side.bag = nlohmann::json::parse(bag, nullptr, false);
    };
    std::thread wide([&] { play(sides[1]); });
    play(sides[0]);
    wide.join();
    for (const Side& side : sides) {
        ASSERT_FALSE(side.run.timedOut) << side.run.output;
        ASSERT_TRUE(side.run.Printed("input script: quit")) << side.run.output;
        ASSERT_FALSE(side.hud.is_discarded() || side.bag.is_discarded()) << side.run.output;
    }
    const auto marks = layout_geometry::Marks::Load(fs::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    Verdict verdict("2340x1080", {"UIMain", "UIBagPanel"}, true);
    for (const std::string& f : layout_walk::AnchorsKept(sides[0].hud, sides[1].hud, marks))
        verdict.Found(Key("UIMain", "anchors", WidgetOf(f)), "", f);
    for (const std::string& f : layout_walk::WindowsKeepTheScreensHeight(sides[0].bag, sides[1].bag, marks))
        verdict.Found(Key("UIBagPanel", "anchors", WidgetOf(f)), "", f);
    verdict.Give();
}

}  // namespace walk
