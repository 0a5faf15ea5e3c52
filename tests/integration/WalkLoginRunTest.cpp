#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/LayoutWalk.h"

// The walk over the login road: the real client, logging in by the input script as a player does
// (no auto login), shows the announcement, the recent server, the server list, role creation with
// each career, role choice, and in store-review mode the review layouts of each of them and the
// reduced main view with the windows it opens. Each page is judged by the rules of
// support/Layout*.h at both screens; what a window as tall as the reference screen does at the
// wide one is judged against its picture at 1280x720. Faults not mended yet are in the walk's
// to-mend list (WalkToMend.h) under the layout's name.
namespace walk_login {

using walk::Key;
using walk::Verdict;
using walk::WidgetOf;

namespace fs = std::filesystem;

const std::string kLoginCenter = kUiAnchors + "Anchor(Center)/";

// How long the road's server holds back its word on the first entry into the world
// (gs2c_change_map), so that the loading screen stands long enough to be taken.
constexpr int kEntryHeldMs = 2500;

// The root of a window whose class loads `layout` (review mode swaps the layout, not the class).
std::string RootOf(const std::string& window, const std::string& layout) {
    return kLoginCenter + window + "/" + layout + "(Clone)/";
}

// A page of the road: the window's node under the centre anchor, the layout it shows, what the
// page is called (the tap that led to it; empty: the window's opening page) and the script's
// lines that lead to it.
struct LoginPage {
    std::string window, layout, page, lines;
};

// The pages that share one place of a window the road opens, under its layout root: the window
// shows exactly one of them on every page of the road (a window with tabs never opens empty).
const std::map<std::string, std::vector<std::string>> kPlaces = {
    {"UIForge_1", {"Forge/IntensifyPanel", "Forge/RuneControl"}},
    {"UISystem_1", {"Pages/Base", "Pages/Auto"}},
};

// One client run of a road: its pages in order, and the lines after the last.
struct LoginRun {
    std::vector<LoginPage> pages;
    std::string end;
    std::vector<std::string> settings;  // the client's own, as "--set" takes them
    // Run while the local server holds its login answers (both screens' runs together): the login
    // window stands however long its pages take.
    bool held = false;
};

// Written after the rolled name before a role is created: the two screens' clients log in side by
// side on one server, and two rolls of the same name would leave one of them refused.
constexpr std::string_view kNameMark = "{mark}";

std::string Marked(std::string lines, const std::string& size) {
    for (std::size_t at; (at = lines.find(kNameMark)) != std::string::npos;)
        lines.replace(at, kNameMark.size(), size == "1280x720" ? "甲" : "乙");
    return lines;
}

// The script of one run: each page's lines, its dump (and picture), then the end.
std::string ScriptOf(const LoginRun& run, const fs::path& dir, const std::string& tag,
                     const std::string& size, std::vector<std::string>& dumps) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    for (const LoginPage& p : run.pages) {
        dumps.push_back((dir / (tag + std::to_string(dumps.size()) + ".json")).string());
        s << Marked(p.lines, size) << "dump " << dumps.back() << "\n";
        if (pictures) {
            std::string file = p.layout + (p.page.empty() ? "" : "-" + p.page) + "-" + size + ".png";
            std::replace(file.begin(), file.end(), '/', '_');
            s << "picture " << (fs::path(pictures) / file).string() << "\n";
        }
    }
    s << run.end << "quit\n";
    return s.str();
}

struct Road {
    const char* name;
    bool review;
};

void PrintTo(const Road& r, std::ostream* os) {
    *os << r.name;
}

// The road's two runs: a new account's (announcement, login, server list, creation, the world),
// then the same account's second login (role choice).
std::vector<LoginRun> RunsOf(bool review) {
    const std::string recentLayout = review ? "UIRecentServer_1" : "UIRecentServer";
    const std::string recent = RootOf("UIRecentServer", recentLayout);
    const std::string notice = RootOf("UINotice", "UINotice");
    const std::string servers = RootOf("UIChoiceServer", "UIChoiceServer");
    const std::string hud = kUiAnchors + "Anchor(Bottom)/HpMp/back";
    std::vector<LoginRun> runs(2);
    runs.reserve(4);  // the refused and the held login join the normal road
    LoginRun& first = runs[0];
    LoginRun& again = runs[1];
    // The announcement opens over the recent server when the list points to one.
    const std::string opening = "waitfor " + recent + "Enter 60\nwait 2\n";
    if (!review) {
        // The login window stands while the channel's login is verified, before the recent server.
        const std::string login = RootOf("UILogin", "UILogin");
        first.pages.push_back(
            {"UILogin", "UILogin", "", "waitfor " + login + "ServerListLogin/SdkLogin 60\n"});
        // Taken once the announcement's text has come from the server list's bulletin.
        first.pages.push_back(
            {"UINotice", "UINotice", "",
             opening + "waitfor " + notice + "Close 20\nwaittext 本地服务器已开启 20\nwait 1\n"});
        first.pages.push_back({"UIRecentServer", recentLayout, "",
                               "tap " + notice + "Close 10\nwaitgone " + notice + "Close 10\nwait 1\n"});
        first.pages.push_back(
            {"UIChoiceServer", "UIChoiceServer", "",
             "tap " + recent + "Change 10\nwaitfor " + servers + "ServerPanel/Grid/Server 30\nwait 1\n"});
        first.pages.push_back({"UIChoiceServer", "UIChoiceServer", "AreaPanel/Grid/Area",
                               "tap " + servers + "AreaPanel/Grid/Area(Clone) 10\nwait 1\n"});
        const std::string create = RootOf("UICreateRole", "UICreateRole");
        first.pages.push_back({"UICreateRole", "UICreateRole", "",
                               "tap " + servers + "ServerPanel/Grid/Server 10\nwaitfor " + recent +
                                   "Enter 30\nwait 1\ntap " + recent + "Enter 10\nwaitfor " + create +
                                   "Create 60\nwait 2\n"});
        // The window opens on a career and a sex of its own choosing, whose buttons take no tap.
        for (const char* career :
             {"Careers/Career1", "Careers/Career2", "Careers/Career3", "Sexes/Sex0", "Sexes/Sex1"})
            first.pages.push_back(
                {"UICreateRole", "UICreateRole", career, "tapif " + create + career + " 3\nwait 1.5\n"});
        // The world's first map loads behind the loading screen while the server's word on the
        // entry is on its way; the road's server holds that word back (kEntryHeldMs).
        first.pages.push_back({"Loading", "Loading", "",
                               "tap " + create + "Name 10\ntype " + std::string(kNameMark) + "\ntap " +
                                   create + "Create 10\nwaitfor " + RootOf("Loading", "Loading") +
                                   "Slider 60\nwait 0.4\n"});
        first.end = "waitfor " + hud + " 120\nwait 2\n" + walk::kLoginNoticesGone;
        const std::string choice = RootOf("UIChoiceRole", "UIChoiceRole");
        again.pages.push_back({"UIChoiceRole", "UIChoiceRole", "",
                               opening + "tapif " + notice + "Close 20\nwait 1\ntap " + recent +
                                   "Enter 10\nwaitfor " + choice + "Enter 60\nwait 2\n"});
        // An empty slot opens creation, with its way back.
        again.pages.push_back(
            {"UICreateRole", "UICreateRole", "from UIChoiceRole Roles/Role1",
             "tap " + choice + "Roles/Role1 10\nwaitfor " + create + "Create 30\nwait 1.5\n"});
        // A player who turns the channel's login down stays on its wait, asked to log in again.
        LoginRun& refused = runs.emplace_back();
        refused.settings = {"desktopLoginOutcome=failed"};
        refused.pages.push_back({"UISDKReLogin", "UISDKReLogin", "", "waittext 重新登录游戏 60\nwait 1\n"});
        // The login window's own server choice, while the server holds the login's answer: its
        // one area, then the servers of that area as the player picks from them.
        LoginRun& held = runs.emplace_back();
        held.held = true;
        const std::string choose = login + "SelectServer/";
        held.pages.push_back({"UILogin", "UILogin", "ServerListLogin/ChangeServer",
                              "waitfor " + login + "ServerListLogin/ChangeServer 60\nwait 1\ntap " + login +
                                  "ServerListLogin/ChangeServer 10\nwaitfor " + choose +
                                  "Areas/Grid/Area 10\nwait 1\n"});
        held.pages.push_back(
            {"UILogin", "UILogin", "SelectServer/Areas/Grid/Area",
             "tap " + choose + "Areas/Grid/Area 10\nwaitfor " + choose + "Servers/Grid/Server 10\nwait 1\n"});
        return runs;
    }
    // Review mode: one window creates and chooses; the reduced main view opens its windows.
    const std::string create = RootOf("UICreateRole", "UIChoiceRole_1");
    first.pages.push_back(
        {"UIRecentServer", recentLayout, "", opening + "tapif " + notice + "Close 5\nwait 1\n"});
    first.pages.push_back({"UICreateRole", "UIChoiceRole_1", "",
                           "tap " + recent + "Enter 10\nwaitfor " + create + "Create 60\nwait 2\n"});
    for (const char* career : {"Slots/Master", "Slots/Taoist", "SexNv"})
        first.pages.push_back(
            {"UICreateRole", "UIChoiceRole_1", career, "tapif " + create + career + " 3\nwait 1.5\n"});
    // The main view's node takes the review layout's name.
    const std::string main = RootOf("UIMain_1", "UIMain_1");
    first.pages.push_back({"UIMain_1", "UIMain_1", "",
                           "tap " + create + "Input 10\ntype " + std::string(kNameMark) + "\ntap " + create +
                               "Create 10\nwaitfor " + main + "Bag 120\nwait 3\n" + walk::kLoginNoticesGone});
    struct Opened {
        const char *tap, *window, *layout, *close;
    };
    std::string closing;  // the lines that close the window opened before
    for (const Opened& o : {Opened{"Role", "UIMainCharacter", "UIMainCharacter_1", "Right/Close"},
                            Opened{"Bag", "UIBagPanel", "UIBag_1", "Top/Close"},
                            Opened{"Forge", "UIForge", "UIForge_1", "Forge/PanelFrame/BtnClose"},
                            Opened{"Setting", "UISystem", "UISystem_1", "Close"},
                            Opened{"Mall", "UIMall", "UIMall_1", "BtnClose"}}) {
        const std::string root = RootOf(o.window, o.layout);
        first.pages.push_back(
            {o.window, o.layout, std::string("from UIMain_1 ") + o.tap,
             closing + "tap " + main + o.tap + " 10\nwaitfor " + root + o.close + " 20\nwait 2\n"});
        // The window's other tabs: the character's skills and their passive page, the bag's
        // equipment and materials (review mode's forge shows one tab).
        static const std::map<std::string, std::vector<std::string>> kTabs = {
            {"UIMainCharacter_1", {"Right/Tabs/Scroll/Skill", "Right/SkillTab/Passive"}},
            {"UIBag_1", {"PackagePanel/Tabs/Equip", "PackagePanel/Tabs/Material"}},
            {"UIForge_1", {}},
            {"UISystem_1", {"Tabs/Auto"}},
            {"UIMall_1", {}}};
        for (const std::string& tab : kTabs.at(o.layout))
            first.pages.push_back({o.window, o.layout, tab, "tap " + root + tab + " 10\nwait 1.5\n"});
        closing = "tap " + root + o.close + " 10\nwaitgone " + root + o.close + " 10\nwait 1\n";
    }
    // The mall's 充值 opens the recharge, which takes the mall away with it when it closes.
    const std::string mall = RootOf("UIMall", "UIMall_1"), vip = RootOf("UIVipPrepaid", "UIVipPrepaid_1");
    first.pages.push_back(
        {"UIVipPrepaid", "UIVipPrepaid_1", "from UIMall_1 Other/Recharge",
         "tap " + mall + "Other/Recharge 10\nwaitfor " + vip + "Frame/BtnClose 20\nwait 2\n"});
    closing = "tap " + vip + "Frame/BtnClose 10\nwaitgone " + vip + "Frame/BtnClose 10\nwait 1\ntapif " +
              mall + "BtnClose 3\nwait 1\n";
    first.end = closing;
    const std::string choice = RootOf("UIChoiceRole", "UIChoiceRole_1");
    again.pages.push_back({"UIChoiceRole", "UIChoiceRole_1", "",
                           opening + "tapif " + notice + "Close 5\nwait 1\ntap " + recent +
                               "Enter 10\nwaitfor " + choice + "Into 60\nwait 2\n"});
    return runs;
}

// The layouts both roads judge, for the manifest read the other way.
const bool kJudged = walk::Judges("WalkLoginRunTest", [] {
    std::vector<std::string> out;
    for (bool review : {false, true})
        for (const LoginRun& run : RunsOf(review))
            for (const LoginPage& page : run.pages)
                out.push_back(page.layout);
    return out;
});

class WalkLoginRunTest : public ::testing::TestWithParam<Road> {};

// Every page of the login road at both screens, two clients side by side: each breaks no rule but
// those the to-mend list names, each entry of the list for these layouts still fails, and a window
// as tall as the reference screen takes the wide screen's height.
TEST_P(WalkLoginRunTest, EveryPage_ReadsAsAPlayerSeesIt) {
    const Road road = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    if (road.review) {
        server.Command("list-review 1");
        ASSERT_FALSE(server.WaitFor("ok list-review", 5000).empty());
    } else {
        // The entry's word, once for each screen's client.
        server.Command("delay game 13001 " + std::to_string(kEntryHeldMs) + " 2");
        ASSERT_FALSE(server.WaitFor("ok delay", 5000).empty());
    }
    const std::vector<LoginRun> runs = RunsOf(road.review);
    struct Side {
        int width, height;
        std::vector<std::string> dumps, outputs;
        std::vector<const LoginPage*> pages;
        std::string failure;
    };
    Side sides[2] = {{1280, 720, {}, {}, {}, {}}, {2340, 1080, {}, {}, {}, {}}};
    auto play = [&](Side& side, bool held) {
        const std::string size = std::to_string(side.width) + "x" + std::to_string(side.height);
        const std::string account =
            std::string("walk") + road.name + std::to_string(side.width) + std::to_string(::getpid());
        for (std::size_t k = 0; k < runs.size() && side.failure.empty(); ++k) {
            if (runs[k].held != held)
                continue;
            ClientProcess client;
            const auto file = client.dataDir() / "script.txt";
            std::ofstream(file) << ScriptOf(runs[k], client.dataDir(), "p", size, side.dumps);
            for (const LoginPage& p : runs[k].pages)
                side.pages.push_back(&p);
            std::vector<std::string> args{
                "--server-list",  server.HttpBase() + "/world/worldInfo.php",
                "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                "--account",      account,
                "--input-script", file.string(),
                "--frames",       "6000",
                "--set",          "screenWidth=" + std::to_string(side.width),
                "--set",          "screenHeight=" + std::to_string(side.height)};
            for (const std::string& a : BackToBack())
                args.push_back(a);
            for (const std::string& set : runs[k].settings)
                args.insert(args.end(), {"--set", set});
            if (std::getenv("WALK_PICTURES"))
                args.insert(args.end(), {"--screenshot", (client.dataDir() / "end.png").string()});
            const ClientRun run = client.Run(args, 240000);
            side.outputs.push_back(run.output);
            if (run.timedOut || !run.Printed("input script: quit")) {
                side.failure = size + " run " + std::to_string(k) + " did not end its script:\n" +
                               run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
                return;
            }
            // The dumps outlive the client's folder.
            for (std::size_t d = side.dumps.size() - runs[k].pages.size(); d < side.dumps.size(); ++d) {
                const fs::path kept =
                    fs::temp_directory_path() / ("walklogin-" + std::to_string(::getpid()) + "-" + road.name +
                                                 "-" + size + "-" + std::to_string(d) + ".json");
                fs::copy_file(side.dumps[d], kept, fs::copy_options::overwrite_existing);
                side.dumps[d] = kept.string();
            }
        }
    };
    for (bool held : {false, true}) {
        if (held) {
            if (std::none_of(runs.begin(), runs.end(), [](const LoginRun& r) { return r.held; }))
                break;
            server.Command("hold login on");
            ASSERT_FALSE(server.WaitFor("ok hold login", 5000).empty());
        }
        std::thread wide([&] { play(sides[1], held); });
        play(sides[0], held);
        wide.join();
        if (held)
            server.Command("hold login off");
    }
    for (const Side& side : sides)
        ASSERT_TRUE(side.failure.empty()) << side.failure;

    const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    const auto floating = layout_geometry::FloatingLayouts(layouts);
    std::set<std::string> walked;
    std::size_t pages = 0;
    for (const Side& side : sides) {
        const std::string size = std::to_string(side.width) + "x" + std::to_string(side.height);
        std::map<std::string, std::pair<std::string, std::string>> found;  // key: page, fault
        std::vector<std::string> order;
        auto add = [&](const std::string& layout, const std::string& page, const std::string& rule,
                       const std::string& widget, const std::string& text) {
            const std::string key = Key(layout, rule, widget);
            if (found.emplace(key, std::make_pair(page, text)).second)
                order.push_back(key);
        };
        std::vector<nlohmann::json> dumps;
        for (std::size_t k = 0; k < side.pages.size(); ++k) {
            const LoginPage& p = *side.pages[k];
            std::ifstream in(side.dumps[k]);
            dumps.push_back(nlohmann::json::parse(in, nullptr, false));
            const nlohmann::json& dump = dumps.back();
            ASSERT_FALSE(dump.is_discarded()) << p.layout << " " << p.page << " left no dump";
            walked.insert(p.layout);
            ++pages;
            const nlohmann::json* root = DumpEntry(dump, kLoginCenter + p.window);
            const std::string cls = root ? root->value("window", std::string()) : std::string();
            if (cls.empty()) {
                add(p.layout, p.page, "opens", "", size + ": " + p.layout + " is not shown on " + p.page);
                continue;
            }
            for (const auto& [rule, f] : walk::Faults(dump, cls, marks, floating))
                add(p.layout, p.page, rule, WidgetOf(f), f);
            if (auto places = kPlaces.find(p.layout); places != kPlaces.end()) {
                std::vector<std::string> full;
                for (const std::string& place : places->second)
                    full.push_back(RootOf(p.window, p.layout) + place);
                for (const std::string& f : layout_walk::PagesShown(dump, p.layout, full))
                    add(p.layout, p.page, "one page", f.substr(f.find(": ") + 2), size + ": " + f);
            }
            // The announcement stands over the login screen in a face and frame of its own, its
            // heading and text read.
            if (p.layout == "UINotice") {
                const std::string at = RootOf(p.window, p.layout),
                                  under = RootOf("UIRecentServer", "UIRecentServer");
                for (const std::string& f : layout_walk::DialogFaces(dump, marks, at.substr(0, at.size() - 1),
                                                                     under.substr(0, under.size() - 1)))
                    add(p.layout, p.page, "over and under", WidgetOf(f), size + ": " + f);
                auto label = [&](const std::string& path) {
                    const nlohmann::json* e = DumpEntry(dump, at + path);
                    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : "";
                };
                EXPECT_EQ(label("Title"), "欢迎") << size;
                EXPECT_EQ(label("Content"), "本地服务器已开启，祝你游戏愉快。") << size;
                // Below the login screen's logo, not cutting its name in half.
                const auto frame = ShownRect(dump, at + "Frame");
                const auto logo = ShownRect(dump, under + "Logo");
                ASSERT_TRUE(frame && logo) << size;
                EXPECT_FALSE(RectsMeet(*frame, *logo)) << size << ": the announcement lies over the logo";
            }
            // Review mode's first window: the server the player enters and how it stands, under
            // the logo's art; its forge opens on the strengthen page with its words.
            // The channel's logo reads by its art, in either mode.
            if (p.layout == "UIRecentServer" || p.layout == "UIRecentServer_1") {
                const nlohmann::json* art = DumpEntry(dump, RootOf(p.window, p.layout) + "Logo/Art");
                EXPECT_TRUE(art && art->value("activeInHierarchy", false)) << size << ": the logo's art";
            }
            if (p.layout == "UIRecentServer_1" || p.layout == "UIForge_1") {
                const std::string at = RootOf(p.window, p.layout);
                auto label = [&](const std::string& path) {
                    const nlohmann::json* e = DumpEntry(dump, at + path);
                    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : "";
                };
                if (p.layout == "UIRecentServer_1") {
                    EXPECT_EQ(label("Server/Name"), "本地一服") << size;
                    EXPECT_FALSE(label("Server/State").empty()) << size << ": the server's state";
                } else {
                    EXPECT_EQ(label("Forge/Tabs/Intensify/Label"), "强化") << size;
                    EXPECT_EQ(label("Forge/IntensifyPanel/Right/CoinWord"), "金币") << size;
                    // A level-1 player has nothing to strengthen, and is told so.
                    EXPECT_EQ(label("Forge/IntensifyPanel/Left/Nothing"), "暂无可强化的装备（需10级以上）")
                        << size;
                }
            }
            // What the player reads on review mode's character sheet: its tabs by their words, each
            // figure after its word on its line.
            if (p.layout == "UIMainCharacter_1" && p.page == "from UIMain_1 Role") {
                const std::string sheet = RootOf(p.window, p.layout);
                auto label = [&](const std::string& path) {
                    const nlohmann::json* e = DumpEntry(dump, sheet + path);
                    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : "";
                };
                for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
                         {"Right/Tabs/Scroll/Attribute/Label", "属性"},
                         {"Right/Tabs/Scroll/Skill/Label", "技能"},
                         {"Left/FightingWord", "战力"},
                         {"Right/Attribute/HpCaption", "HP"},
                         {"Right/Attribute/Rows/PhysicsdefenName", "物理防御"}})
                    EXPECT_EQ(label(path), text) << size << ": " << path;
                EXPECT_TRUE(std::regex_match(label("Right/Attribute/Hp/Value"), std::regex("[0-9]+/[0-9]+")))
                    << size << ": HP reads " << label("Right/Attribute/Hp/Value");
                const nlohmann::json* word = DumpEntry(dump, sheet + "Right/Attribute/HpCaption");
                const nlohmann::json* value = DumpEntry(dump, sheet + "Right/Attribute/Hp/Value");
                if (word && value && word->contains("rect") && value->contains("rect")) {
                    const auto& w = word->at("rect");
                    const auto& v = value->at("rect");
                    EXPECT_LE(w[2].get<float>(), v[0].get<float>())
                        << size << ": HP's word stands before its figure";
                    EXPECT_LT(v[1].get<float>(), w[3].get<float>())
                        << size << ": HP's word and figure on one line";
                    EXPECT_LT(w[1].get<float>(), v[3].get<float>())
                        << size << ": HP's word and figure on one line";
                }
            }
            // Its skills tab: the career's first skill by its name, the chosen one's effect and the
            // word of its button: to cultivate it with its books while it is short of their
            // proficiency.
            if (p.layout == "UIMainCharacter_1" && p.page == "Right/Tabs/Scroll/Skill") {
                const std::string info = RootOf(p.window, p.layout) + "Right/SkillPanel/";
                auto label = [&](const std::string& path) {
                    const nlohmann::json* e = DumpEntry(dump, info + path);
                    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : "";
                };
                EXPECT_FALSE(label("List/View/Grid/Node/Name").empty())
                    << size << ": the first skill has no name";
                EXPECT_EQ(label("Info/Head1"), "主动技能") << size;
                // The second text is the next level's effect, and its heading says so.
                EXPECT_EQ(label("Info/Head2"), "下级效果") << size;
                EXPECT_EQ(label("Info/XiuLian/Label"), "修炼") << size;
            }
        }
        // What the client printed on its road.
        for (const std::string& output : side.outputs)
            for (const std::string& line : ComplaintsSince(output))
                add(std::string("login: ") + road.name, "", "warning",
                    std::regex_replace(line.substr(0, 90), std::regex("[0-9]+"), "#"), size + ": " + line);
        // At the wide screen, a window as tall as the reference screen is as tall as the screen.
        if (&side == &sides[1])
            for (std::size_t k = 0; k < side.pages.size(); ++k)
                for (const std::string& f : layout_walk::WindowsKeepTheScreensHeight(
                         nlohmann::json::parse(std::ifstream(sides[0].dumps[k]), nullptr, false), dumps[k],
                         marks))
                    add(side.pages[k]->layout, side.pages[k]->page, "screen height", "", f);

        std::set<std::string> answers = walked;
        answers.insert(std::string("login: ") + road.name);
        Verdict verdict(size, answers);
        for (const std::string& key : order)
            verdict.Found(key, found.at(key).first, found.at(key).second);
        verdict.Give();
    }
    std::cout << "walk of the " << road.name << " login road: " << walked.size() << " layouts, " << pages
              << " pages\n";
}

INSTANTIATE_TEST_SUITE_P(Roads, WalkLoginRunTest,
                         ::testing::Values(Road{"normal", false}, Road{"review", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace walk_login
