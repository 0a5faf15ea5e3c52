#include <gtest/gtest.h>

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

#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "WalkJudge.h"
#include "WalkManifest.h"

// The walk over the small windows and dialogs a player meets on the way: the refining window of
// the HUD, the function forecast (a role past level 85 with a function still to open), the rune
// page's tips, the menu a tap on another player's head opens, and what the bag's items open when
// used: the skill window (a skill pill), the rename dialog (a rename card), the loudspeaker (a
// loudspeaker) and a wing piece's tips. Each page is judged as the other walks judge theirs
// (WalkJudge.h), with the same to-mend list; all of it is one client run per screen.
namespace walk::dialogs {

namespace fs = std::filesystem;

constexpr int kSkillPill = 47100009, kRenameCard = 4040101, kLoudspeaker = 4040102, kWingPiece = 71100001;
const char* const kOther = "游侠";

// A path under the UI root's anchors: a window's layout root and below it.
std::string In(const std::string& object, const std::string& rest = "", const std::string& layout = "") {
    const std::string root = layout.empty() ? object : layout;
    return "Anchor(Center)/" + object + "/" + root + "(Clone)" + (rest.empty() ? "" : "/" + rest);
}

// A stop on the road: the tap, and the page it shows (or none).
struct Stop {
    // Under the UI root's anchors; "?PATH": a tap if it is shown; "!COMMAND": the local server's
    // control, given once the pages before it are taken; "=LINE": a script line as it stands.
    std::string tap;
    std::string layout;  // the layout judged ("": the tap leads on)
    std::string page;    // the page's name in the to-mend list
    std::string ready;   // a path under the anchors the page is ready with
    std::string object;  // the window's object, when not the layout's name
    std::string over;    // a dialog: the window it stands over (its root under the anchors)
    std::vector<Tab> tabs = {};
    // A panel inside the window (its path below the root), walked on its own: only its faults are
    // judged, the window's left to the window's own walk.
    std::string part = {};
};

Stop Lead(const std::string& tap, const std::string& ready = "") {
    return {tap, "", "", ready, "", ""};
}
Stop Page(const std::string& tap, const std::string& layout, const std::string& page,
          const std::string& ready, std::vector<Tab> tabs = {}) {
    return {tap, layout, page, ready, "", "", std::move(tabs)};
}
Stop DialogOver(const std::string& tap, const std::string& layout, const std::string& page,
                const std::string& ready, const std::string& over) {
    return {tap, layout, page, ready, "", over};
}

const std::string kBag = "Anchor(Bottom)/HpMp/Bag";
const std::string kBottomBar = "Anchor(Bottom)/BottomBtn/GameObject/";
const std::string kUseAlone = "?" + In("UIGoodsTips", "OtherGoodsTips/Btn3");

// The bag opened on a tab, an item's cell tapped and its tips' use button: the first of two
// (Btn1), or the only one (kUseAlone, after it).
std::vector<Stop> UseFromTheBag(const std::string& tab, int cell) {
    const std::string icon =
        In("UIBagPanel", "PackagePanel/Scroll/Grid/Box_1/PackageItem_" + std::to_string(cell) + "/Icon");
    return {Lead(kBag, In("UIBagPanel", "Top/Close")), Lead(In("UIBagPanel", "PackagePanel/Tabs/" + tab)),
            Lead(icon, In("UIGoodsTips", "OtherGoodsTips")),
            Lead("?" + In("UIGoodsTips", "OtherGoodsTips/Btn1"))};
}

Stop Inner(const std::string& tap, const std::string& layout, const std::string& part,
           const std::string& page) {
    return {tap, layout, page, In(layout, part), "", "", {}, part};
}

std::vector<Stop> Then(std::vector<Stop> a, const std::vector<Stop>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Stop>& Road() {
    static const std::vector<Stop> road = Then(
        Then(
            Then(
                Then(
                    Then(
                        {
                            Stop{"Anchor(TopRight)/TopRightButtons/Panel/Grid/ShenLian",
                                 "UIShenLian",
                                 "",
                                 In("UIShenLianPanel", "PanelFrame/BtnClose", "UIShenLian"),
                                 "UIShenLianPanel",
                                 "",
                                 {{"Tabs/T1", "ShenLian"},
                                  {"Tabs/T2", "ChuangTianGuan"},
                                  {"Tabs/T3", "ShenWangDian"}}},
                            Lead(In("UIShenLianPanel", "PanelFrame/BtnClose", "UIShenLian")),
                            // Its rules, over the refining page.
                            Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/ShenLian",
                                 In("UIShenLianPanel", "Tabs/T1", "UIShenLian")),
                            Lead(In("UIShenLianPanel", "Tabs/T1", "UIShenLian"),
                                 In("UIShenLianPanel", "ShenLian/RuleBtn", "UIShenLian")),
                            Stop{In("UIShenLianPanel", "ShenLian/RuleBtn", "UIShenLian"),
                                 "UIShenLian",
                                 "from 神炼's rule",
                                 In("UIShenLianPanel", "ShenLian/Rule", "UIShenLian"),
                                 "UIShenLianPanel",
                                 "",
                                 {},
                                 "ShenLian/Rule"},
                            Lead(In("UIShenLianPanel", "ShenLian/Rule", "UIShenLian")),
                            Lead(In("UIShenLianPanel", "PanelFrame/BtnClose", "UIShenLian")),
                            Lead("=waitfor " + kUiAnchors + In("UIMain", "ForecastPanel/YuGao") + " 75"),
                            Page(In("UIMain", "ForecastPanel/YuGao"), "UIYuGaoSystem", "from the forecast",
                                 In("UIYuGaoSystem", "Close")),
                            Lead(In("UIYuGaoSystem", "Close")),
                            Lead("?Anchor(Bottom)/BottomBtn/Close"),
                            Lead("Anchor(Bottom)/HpMp/back"),
                            Lead(kBottomBar + "ForgeButton", In("UIForge", "Forge/PanelFrame/BtnClose")),
                            Lead(In("UIForge", "Forge/Tabs/Rune")),
                            DialogOver(In("UIForge",
                                          "Forge/RuneControl/UIRuneControl(Clone)/Main/Background/TipsBtn"),
                                       "UITips", "from the rune page's tips", In("UITips", "(Exit)Button"),
                                       In("UIForge")),
                            Lead(In("UITips", "(Exit)Button")),
                            Lead(In("UIForge", "Forge/PanelFrame/BtnClose")),
                            // 神域 opens at level 70: its rules. The boss window leaves the bottom bar
                            // unfolded, which hides the skills' side and its target list: it is folded again.
                            Lead("Anchor(TopRight)/TopRightButtons/Panel/WorldBoss",
                                 In("UIWorldBoss", "LeftTabs/TabList/Grid/SYBossButton")),
                            Lead(In("UIWorldBoss", "LeftTabs/TabList/Grid/SYBossButton"),
                                 In("UIWorldBoss", "RightContent/SYBoss/RuleBtn")),
                            Inner(In("UIWorldBoss", "RightContent/SYBoss/RuleBtn"), "UIWorldBoss",
                                  "RightContent/SYBoss/RuleTips", "from 神域's rule"),
                            Lead(In("UIWorldBoss", "RightContent/SYBoss/RuleTips/Close")),
                            Lead(In("UIWorldBoss", "PanelFrame/BtnClose")),
                            Lead("?Anchor(Bottom)/BottomBtn/Close"),
                            Lead(std::string("!add-player ") + kOther),
                            // Chosen from the target list beside the skills, as a tap in the world chooses no
                            // one.
                            Lead("Anchor(BottomRight)/RightButtons/Target(Button)",
                                 "Anchor(BottomRight)/RightButtons/ChangeObj/PanelList/Grid/target0"),
                            Lead("Anchor(BottomRight)/RightButtons/ChangeObj/PanelList/Grid/target0",
                                 "Anchor(Top)/OtherHeadInfo"),
                            Page("Anchor(Top)/OtherHeadInfo", "UIButtonList", "from another player's head",
                                 In("UIButtonList", "Back")),
                            Lead("Anchor(Top)/OtherHeadInfo/Cancel"),
                        },
                        // The bag's first cell holds the potion every role starts with; the items the
                        // server hands out follow in their order.
                        Then(UseFromTheBag("All", 1),
                             {Page(kUseAlone, "UISkill", "from the skill pill", In("UISkill", "Close"),
                                   // At level 85 the passive tab is open: no lock on it.
                                   {{"Tabs/Active", ""},
                                    {"Tabs/Passive", "", "", "", "", "", "", "20级开启"},
                                    {"Tabs/Set", ""}}),
                              Lead(In("UISkill", "Close"))})),
                    Then(UseFromTheBag("All", 2),
                         {DialogOver(kUseAlone, "UIChangeName", "from the rename card",
                                     In("UIChangeName", "Form/Cancel"), In("UIBagPanel")),
                          Lead(In("UIChangeName", "Form/Cancel")),
                          Lead("?" + In("UIBagPanel", "Top/Close"))})),
                Then(UseFromTheBag("All", 3),
                     {DialogOver(kUseAlone, "UIDaLaBa", "from the loudspeaker", In("UIDaLaBa", "Form/Cancel"),
                                 In("UIBagPanel")),
                      Lead(In("UIDaLaBa", "Form/Cancel")), Lead("?" + In("UIBagPanel", "Top/Close"))})),
            {Lead(kBag, In("UIBagPanel", "Top/Close")), Lead(In("UIBagPanel", "PackagePanel/Tabs/Equip")),
             Page(In("UIBagPanel", "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon"), "WingGoodsTips",
                  "from the bag's wing piece", In("WingGoodsTips", "View/Close"))}),
        {
            Lead(In("WingGoodsTips", "View/Close")),
            Lead("?" + In("UIBagPanel", "Top/Close")),
        });
    return road;
}

struct Step {
    const Stop* stop;
    std::string tab;  // the tab tapped ("": the page the stop opens)
    std::string tap;  // the script's tap line, as the client prints it
    std::string dump;
};

std::string Script(const fs::path& dir, const std::string& size, std::vector<Step>& steps,
                   std::vector<std::pair<std::string, std::string>>& controls) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n" << kLoginNoticesGone;
    int n = 0;
    std::string last = (dir / "start.json").string();
    s << "dump " << last << "\n";
    auto take = [&](const Stop& stop, const std::string& tab, const std::string& tap) {
        steps.push_back({&stop, tab, tap, (dir / (std::to_string(n++) + ".json")).string()});
        s << kPageSettles << "dump " << steps.back().dump << "\n";
        last = steps.back().dump;
        if (pictures) {
            std::string file = "dlg-" + stop.layout + (stop.page.empty() ? "" : "-" + stop.page) +
                               (tab.empty() ? "" : "-" + tab) + "-" + size + ".png";
            std::replace(file.begin(), file.end(), '/', '_');
            std::replace(file.begin(), file.end(), ' ', '_');
            s << "picture " << (fs::path(pictures) / file).string() << "\n";
        }
    };
    for (const Stop& stop : Road()) {
        const std::string tap = "tap " + kUiAnchors + stop.tap;
        if (stop.tap[0] == '!') {
            // The server acts once the pages before are taken; the script waits for what it shows.
            controls.push_back({last, stop.tap.substr(1)});
            s << "wait 4\n";
            continue;
        }
        if (stop.tap[0] == '=') {
            s << stop.tap.substr(1) << "\nwait 1.5\n";
            continue;
        }
        if (stop.tap[0] == '@') {
            const std::size_t blank = stop.tap.rfind(' ', stop.tap.rfind(' ') - 1);
            s << "tapat " << kUiAnchors << stop.tap.substr(1, blank - 1) << stop.tap.substr(blank) << "\n";
        } else if (stop.tap[0] == '?') {
            s << "tapif " << kUiAnchors << stop.tap.substr(1) << " 1\n";
        } else {
            s << tap << " 10\n";
        }
        if (!stop.ready.empty())
            s << "waitfor " << kUiAnchors << stop.ready << " 20\n";
        s << "wait " << (stop.layout.empty() ? "1.5" : "2") << "\n";
        if (stop.layout.empty())
            continue;
        take(stop, "", tap);
        const std::string object = stop.object.empty() ? stop.layout : stop.object;
        for (const Tab& t : stop.tabs) {
            s << "tap " << kUiAnchors << In(object, t.tap, stop.layout) << " 10\nwait 1.5\n";
            take(stop, t.tap, "tap " + kUiAnchors + In(object, t.tap, stop.layout));
        }
    }
    s << "quit\n";
    return s.str();
}

const bool kJudged = Judges("WalkDialogsRunTest", [] {
    std::vector<std::string> out;
    for (const Stop& s : Road())
        if (!s.layout.empty() && s.part.empty())
            out.push_back(s.layout);
    return out;
});

class WalkDialogsRunTest : public ::testing::TestWithParam<Screen> {};

// Every stop at one screen: each window and dialog breaks no rule but those the to-mend list
// names, and each entry of the list for them still fails.
TEST_P(WalkDialogsRunTest, EveryDialogOnTheWay_ReadsAsAPlayerSeesIt) {
    const Screen r = GetParam();
    const std::string size = SizeOf(r);
    const std::string items = std::to_string(kSkillPill) + ",1;" + std::to_string(kRenameCard) + ",1;" +
                              std::to_string(kLoudspeaker) + ",1;" + std::to_string(kWingPiece) + ",1";
    DevServerProcess server(WithSpedClock({"--start-level", "85", "--start-items", items}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::vector<Step> steps;
    std::vector<std::pair<std::string, std::string>> controls;
    // WALK_DUMPS keeps the dumps in a folder of that name, to read what a page holds.
    fs::path dumps = road.client.dataDir();
    if (const char* keep = std::getenv("WALK_DUMPS"))
        fs::create_directories(dumps = fs::path(keep) / ("dialogs-" + size));
    const std::string script = Script(dumps, size, steps, controls);
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(r.width), "--set",
                                   "screenHeight=" + std::to_string(r.height)};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (road.client.dataDir() / "end.png").string()});
    const auto start = std::chrono::steady_clock::now();
    ClientRun run;
    std::thread player([&] {
        run = road.Run("walkdialogs" + std::to_string(r.width), script,
                       2400 + 200 * static_cast<int>(Road().size()), 330000, extra);
    });
    for (const auto& [mark, control] : controls) {
        bool there = false;
        for (int k = 0; k < 2400 && !there; ++k) {
            there = fs::exists(mark);
            if (!there)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!there)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Command(control);
    }
    player.join();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "walk of the dialogs at " << size << ": " << steps.size() << " pages in " << seconds
              << " s\n";
    const std::string tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    // The pages reached are judged even when a tap finds nothing to tap.
    EXPECT_FALSE(run.timedOut) << tail;
    EXPECT_TRUE(run.Printed("input script: quit")) << tail;

    Judge judge(size);
    std::set<std::string> names;
    // The window's object, where it is not the layout's: its faults go under the layout's name.
    std::map<std::string, std::string> renamed;
    std::size_t from = 0;
    int refinePages = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Stop& stop = *steps[k].stop;
        std::ifstream in(steps[k].dump);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_discarded()) {
            ADD_FAILURE() << stop.layout << " " << stop.page << " " << steps[k].tab << " left no dump";
            continue;
        }
        ASSERT_EQ(dump["screen"][0].get<int>(), r.width);
        const std::string object = stop.object.empty() ? stop.layout : stop.object;
        if (!stop.object.empty()) {
            renamed[stop.object] = stop.layout;
            judge.Holds(stop.object, stop.layout);
        }
        // A panel inside a window of the main view: the window's tabs as its walk names them.
        std::vector<Tab> tabs = stop.tabs;
        if (!stop.part.empty())
            for (const Window& w : kWindows)
                if (stop.layout == w.layout)
                    tabs = w.tabs;
        // Or as this road walked them, for a window outside the main view.
        if (!stop.part.empty() && tabs.empty())
            for (const Stop& walked : Road())
                if (walked.layout == stop.layout && !walked.tabs.empty())
                    tabs = walked.tabs;
        const Window window{"", object.c_str(), "", "", tabs};
        const std::string page = steps[k].tab.empty() ? stop.page : steps[k].tab;
        names.insert(stop.part.empty() ? stop.layout : stop.layout + "/" + stop.part);
        if (!stop.part.empty())
            judge.Within(stop.layout, stop.part);
        judge.Page(dump, window, page);
        // The page the player reads: the window is there with its page ready.
        EXPECT_NE(DumpEntry(dump, kUiAnchors + stop.ready), nullptr)
            << stop.layout << " " << page << " at " << size << ": " << stop.ready << " is not shown";
        if (!stop.over.empty())
            judge.Dialog(dump, object, kUiAnchors + In(object, "", stop.layout), kUiAnchors + stop.over,
                         page);
        if (!stop.part.empty()) {
            const std::string root = kUiAnchors + In(object, "", stop.layout);
            judge.Dialog(dump, object, root + "/" + stop.part, root, page);
        }
        // The refining page's material figure says which count is carried and which is spent.
        if (stop.layout == "UIShenLian" && page == "Tabs/T1") {
            ++refinePages;
            std::string read = "(not shown)";
            for (const auto& o : dump.at("objects")) {
                const std::string p = o.value("path", "");
                const std::string tail = "/ShenLian/Do/ItemCount";
                if (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0 &&
                    o.value("activeInHierarchy", false))
                    read = o.value("label", std::string());
            }
            EXPECT_EQ(read, "拥有20 / 需要1") << "the refining stone's count at " << size;
        }
        judge.Complaints(
            window, page,
            ComplaintsOfPage(run.output, steps[k].tap, k + 1 < steps.size() ? steps[k + 1].tap : "", from));
        judge.Within("", "");
    }

    EXPECT_EQ(refinePages, 1) << "the walk reads the refining page once";
    Verdict verdict(size, names);
    verdict.Of(judge, [&](const std::string& layout) {
        const auto it = renamed.find(layout);
        return it == renamed.end() ? layout : it->second;
    });
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkDialogsRunTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Each layout the road judges is named in the manifest as walked.
TEST(WalkDialogsManifestTest, EachLayoutTheRoadJudges_IsNamedWalked) {
    std::vector<std::pair<std::string, std::string>> judged;
    for (const Stop& s : Road())
        if (!s.layout.empty() && s.part.empty())
            judged.emplace_back(s.layout, "the dialogs' road");
    ExpectNamedWalked(judged);
}

}  // namespace walk::dialogs
