#include <gtest/gtest.h>

#include <atomic>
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
#include "PrivateLine.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "WalkManifest.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/LayoutHeads.h"

// The walk over the main view itself: the HUD as a new role (level 1) and a role of level 85 sees
// it on entering the town, then with its floating notices up (the combat-power change after a sword
// is worn, the marquee, the other strip and a loudspeaker line), each judged by every rule the walk
// keeps (WalkJudge.h) for the HUD and for each notice window over it, with the same to-mend list:
// the HUD's faults go under "UIMain", a notice's under its layout, with "@85" at level 85. Last,
// another player and a monster come into view beside the town's NPCs, and the head bars over them
// all are judged by their own rules (support/LayoutHeads.h), each fault under its bind's layout;
// then a boss comes and, tapped, stands as the target in the bar at the top, judged as a page of
// the HUD. Between them the states a player makes of the main view are judged as its pages: the
// offer under the notices, the bottom bar unfolded, the task panel folded and unfolded, a private
// chat opened from its notice and closed again, and last a route under way.
namespace walk::hud {

namespace fs = std::filesystem;

constexpr int kSword = 10010004;
constexpr int kMonster = 20001;
// A boss chosen as the target: the bar at the top names it with its level and HP.
constexpr int kBoss = 20004;
constexpr const char* kBossName = "魔王";
constexpr const char* kOther = "路人乙";

struct Case {
    int level, width, height;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << " " << c.width << "x" << c.height;
}

// The windows that float over the main view, by their object under the centre anchor (each is the
// layout of its name).
const std::vector<std::string> kNotices = {"FightingChange", "Marquee", "MarqueeOther", "MarqueeDaLaBa"};

// Each of `labels` (full paths) shown over a name the world draws over a unit (the HUD panel's
// labels): a fault naming both.
std::vector<std::string> OverTheWorldsNames(const nlohmann::json& dump,
                                            const std::vector<std::string>& labels) {
    std::vector<std::string> out;
    const std::string size =
        std::to_string(dump["screen"][0].get<int>()) + "x" + std::to_string(dump["screen"][1].get<int>());
    for (const std::string& path : labels) {
        const nlohmann::json* e = DumpEntry(dump, path);
        if (!e || !e->value("activeInHierarchy", false) || !e->contains("rect") ||
            e->value("label", std::string()).empty())
            continue;
        const layout_geometry::Box box = layout_geometry::ReadBox(e->at("rect"));
        for (const auto& o : dump["objects"]) {
            const std::string p = o.value("path", "");
            if (p.find("/HUDPanel/") == std::string::npos || !o.value("activeInHierarchy", false) ||
                !o.contains("rect") || o.value("label", std::string()).empty())
                continue;
            const layout_geometry::Box name = layout_geometry::ReadBox(o.at("rect"));
            if (layout_geometry::Overlap(box, name))
                out.push_back("the HUD (UI/UIMain.xml) at " + size + ": label " +
                              path.substr(Root("UIMain").size()) + " (\"" + e->value("label", std::string()) +
                              "\", " + layout_geometry::Show(box) + ") lies over the world's name \"" +
                              o.value("label", std::string()) + "\" (" + layout_geometry::Show(name) + ")");
        }
    }
    return out;
}

// What a floating notice hides of the main view: each shown control that takes taps and each text
// lying under `box`, outside the notice's own window `own` (and, with `world` false, the names over
// the world's units, which any part of the HUD passes over as the camera moves).
std::vector<std::string> UnderANotice(const nlohmann::json& dump, const layout_geometry::Box& box,
                                      const std::string& own, bool world) {
    std::vector<std::string> out;
    const float sw = dump["screen"][0].get<float>(), sh = dump["screen"][1].get<float>();
    for (const auto& o : dump["objects"]) {
        const std::string p = o.value("path", "");
        if (!o.value("activeInHierarchy", false) || layout_geometry::Under(p, own) ||
            (!world && p.find("/HUDPanel/") != std::string::npos) || o.value("alpha", 1.0f) < 0.1f)
            continue;
        if (o.value("hears", false) && o.contains("tap")) {
            const layout_geometry::Box tap = layout_geometry::ReadBox(o.at("tap"));
            if (tap[2] - tap[0] < 0.6f * sw && tap[3] - tap[1] < 0.6f * sh &&
                layout_geometry::Overlap(box, tap))
                out.push_back(p + " (taps, " + layout_geometry::Show(tap) + ")");
        }
        if (!o.value("label", std::string()).empty() && o.contains("rect")) {
            const layout_geometry::Box r = layout_geometry::ReadBox(o.at("rect"));
            if (layout_geometry::Overlap(box, r))
                out.push_back(p + " (\"" + o.value("label", std::string()) + "\", " +
                              layout_geometry::Show(r) + ")");
        }
    }
    return out;
}

// What covers the open offer under `root` (its path with no slash at its end): each text or sprite of another
// window drawn above one of the offer's shown parts where the two meet (the notice strips draw over every
// window).
std::vector<std::string> OverTheOffer(const nlohmann::json& dump, const std::string& root) {
    std::vector<std::string> out;
    const auto& objects = dump["objects"];
    const auto drawn = [](const nlohmann::json& o) {
        return !o.value("label", std::string()).empty() ||
               (!o.value("sprite", std::string()).empty() && !o.contains("outline"));
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& part = objects[i];
        if (!layout_geometry::Under(part.value("path", ""), root) ||
            !part.value("activeInHierarchy", false) || !part.contains("rect") || !drawn(part))
            continue;
        const layout_geometry::Box box = layout_geometry::ReadBox(part.at("rect"));
        for (std::size_t k = 0; k < objects.size(); ++k) {
            const nlohmann::json& o = objects[k];
            const std::string p = o.value("path", "");
            if (layout_geometry::Under(p, root) || !o.value("activeInHierarchy", false) ||
                !o.contains("rect") || !drawn(o) || o.value("alpha", 1.0f) < 0.1f ||
                p.find("/HUDPanel/") != std::string::npos ||
                layout_heads::OrderOf(o, k) < layout_heads::OrderOf(part, i))
                continue;
            const layout_geometry::Box over = layout_geometry::ReadBox(o.at("rect"));
            if (layout_geometry::Overlap(box, over))
                out.push_back(p.substr(kUiAnchors.size()) + " " + layout_geometry::Show(over) +
                              " is drawn over " + part.value("path", "").substr(root.size() + 1) + " (\"" +
                              part.value("label", part.value("sprite", std::string())) + "\", " +
                              layout_geometry::Show(box) + ")");
        }
    }
    return out;
}

// The head's PK-mode chooser is modal: its see-through catcher over the whole screen takes every tap
// beside its list and closes it, so what of the main view lies beneath its frame is not read or
// tapped while it is open, as with a window over a page. A fault between a part of the chooser and a
// part of the main view beneath it (a text under its frame, a tap its catcher takes, a control
// beneath that says what an entry says) is no fault; one between two of its own parts is.
bool BeneathTheOpenChooser(const std::string& fault) {
    static const std::regex path("[A-Za-z0-9_()]+(/[A-Za-z0-9_()]+)+");
    bool chooser = false, beneath = false;
    for (std::sregex_iterator it(fault.begin(), fault.end(), path), end; it != end; ++it) {
        const std::string p = it->str();
        if (p == "UI/UIMain.xml")
            continue;
        (p.rfind("HeadInfo/Chooser/", 0) == 0 ? chooser : beneath) = true;
    }
    return chooser && beneath;
}

// What keeps the open chooser modal: its catcher takes a tap anywhere on the screen, and no control
// of the main view beside its list takes its own.
std::vector<std::string> TapsBesideTheOpenChooser(const nlohmann::json& dump) {
    const std::string chooser = kUiAnchors + "Anchor(TopLeft)/HeadInfo/Chooser";
    std::vector<std::string> out;
    const nlohmann::json* back = DumpEntry(dump, chooser + "/Back");
    const float sw = dump["screen"][0].get<float>(), sh = dump["screen"][1].get<float>();
    if (!back || !back->contains("tap") ||
        !RectWithin({0, 0, sw, sh}, layout_geometry::ReadBox(back->at("tap"))))
        out.push_back("the chooser's catcher does not take a tap anywhere on the screen");
    for (const auto& o : dump["objects"]) {
        const std::string p = o.value("path", "");
        if (layout_geometry::Under(p, chooser) || !o.value("activeInHierarchy", false) ||
            !o.value("hears", false) || o.value("hit", std::string()).empty() ||
            p.find("/HUDPanel/") != std::string::npos)
            continue;
        if (!layout_geometry::Under(o.value("hit", std::string()), chooser))
            out.push_back("a tap on " + p + " beside the open chooser reaches " +
                          o.value("hit", std::string()));
    }
    return out;
}

// Each text over a unit (another's name, a guild line, a title) that an opaque part of the main view
// (a strip, a button, a panel) or one of its texts is drawn over: the name a player reads cut in
// half. At level 85 a guide's name lay under the 战力 strip and 云游传送使's under the buttons.
// Each fault goes with the head's layout (its bind) and the head's part. The notices' strips stand
// over the world as the HUD's parts do: at level 85 试炼引路人 lay half under the 战力 strip.
const std::set<std::string> kStrips = {"UIFightingChange", "UIMarquee", "UIMarqueeOther", "UIMarqueeDaLaBa"};
struct UnderTheHud {
    std::string bind, part, text;
};
std::vector<UnderTheHud> HeadNamesUnderTheHud(const nlohmann::json& dump) {
    std::vector<UnderTheHud> out;
    const auto entries = layout_geometry::Read(dump);
    const auto screen = layout_walk::ScreenOf(dump);
    const auto& objects = dump.at("objects");
    std::map<std::string, std::size_t> index;
    for (std::size_t k = 0; k < objects.size(); ++k)
        index[objects[k].value("path", "")] = k;
    for (const layout_heads::HeadPart& t : layout_heads::HeadParts(dump)) {
        if (t.bind == "MainCharacterBind" || !layout_heads::OnScreen(dump, t.box) ||
            (!layout_heads::IsText(t) && t.raw->value("caption", std::string()).empty()))
            continue;
        for (const layout_geometry::Entry& e : entries) {
            const nlohmann::json& o = objects[index.at(e.path)];
            layout_geometry::Box seen;
            const bool opaque = !e.isLabel && !o.value("sprite", std::string()).empty() &&
                                !o.contains("outline") && o.value("alpha", 1.0f) >= 0.9f;
            if ((e.window != layout_geometry::kHud && !kStrips.count(e.window)) ||
                (!opaque && !(e.isLabel && o.value("alpha", 1.0f) >= 0.5f)) ||
                !layout_geometry::Seen(e, seen) || layout_walk::WholeScreen(seen, screen) ||
                layout_heads::OrderOf(o, index.at(e.path)) < layout_heads::Order(t) ||
                layout_walk::Area(layout_fit::Intersection(seen, t.box)) <= 1.0f)
                continue;
            out.push_back({t.bind, layout_geometry::Marks::Plain(t.shown),
                           t.bind + " at " + layout_heads::ScreenOf(dump) + ": " + layout_heads::Said(t) +
                               " " + layout_geometry::Show(t.box) + " of " + t.head + " lies under " +
                               (e.window == layout_geometry::kHud ? std::string("the HUD") : e.window) +
                               "'s " + e.shown + " (" + o.value("label", o.value("sprite", std::string())) +
                               ", " + layout_geometry::Show(seen) + ")"});
            break;
        }
    }
    return out;
}

class WalkHudRunTest : public ::testing::TestWithParam<Case> {};

// The main view at one level and screen, plain and with its notices up: it breaks no rule but those
// the to-mend list names, the notices show what the server sent, and each entry of the list for the
// main view and its notices at this level still fails.
TEST_P(WalkHudRunTest, TheMainView_WithItsNoticesUp_ReadsAsAPlayerSeesIt) {
    const Case c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const std::string at = c.level == 1 ? "" : "@" + std::to_string(c.level);
    // No weapon at the start: the sword the server gives is offered, and worn it raises the combat
    // power.
    DevServerProcess server({"--start-level", std::to_string(c.level), "--start-weapon", "0"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const fs::path arrival = dir / "arrival.json", plain = dir / "plain.json", notices = dir / "notices.json",
                   offered = dir / "offer.json", heads = dir / "heads.json", target = dir / "target.json",
                   chooser = dir / "chooser.json", bar = dir / "bar.json", folded = dir / "folded.json",
                   unfolded = dir / "unfolded.json", closed = dir / "closed.json", route = dir / "route.json";
    const char* pictures = std::getenv("WALK_PICTURES");
    const auto picture = [&](const std::string& page) {
        return pictures
                   ? "picture " +
                         (fs::path(pictures) / ("UIMain" + at + "-" + page + "-" + size + ".png")).string() +
                         "\n"
                   : std::string();
    };
    const std::string offer = kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips/UIEquipmentTips(Clone)/";
    const std::string fight = kCenter + "FightingChange/FightingChange(Clone)/";
    const std::string banner = Root("UIMain") + "MapName/Banner";
    const std::string otherHead = kUiAnchors + "Anchor(Top)/OtherHeadInfo";
    const std::string party = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string chat = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)/Chat/";
    std::ostringstream s;
    // The town's banner as the role arrives, once it has faded in.
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwaitfor " << banner
      << " 30\nwait 1.2\ndump " << arrival.string() << "\n"
      << picture("arrival") << "wait 2\n"
      << kLoginNoticesGone << kPageSettles << "dump " << plain.string() << "\n"
      << picture("plain")
      // The server's notices and the sword come once the plain page is taken.
      // The offer comes while the notices and the loudspeaker's line stand above the player.
      << "waitfor " << offer << "GameObject/EquipBtn 60\nwait 1\ndump " << offered.string() << "\n"
      << picture("offer") << "tap " << offer << "GameObject/EquipBtn 10\n"
      << "waitfor " << fight << "Value 30\nwait 0.5\ndump " << notices.string() << "\n"
      << picture("notices")
      // The bottom bar unfolded, and folded again.
      << "tap " << bottom << "HpMp/back 10\nwait 1\nsettle 0.5\ndump " << bar.string() << "\n"
      << picture("bar") << "tap " << bottom
      << "BottomBtn/Close 10\nwait 1\n"
      // The task panel folded and unfolded (the chat's slide back waits a moment of the real clock).
      << "tap " << party << "OpenBtn 10\nwait 1.5\nsettle 0.5\ndump " << folded.string() << "\n"
      << picture("folded") << "tap " << party << "OpenBtn 10\nwait 1.5\nsettle 0.5\ndump "
      << unfolded.string() << "\n"
      << picture("unfolded")
      // A private line comes: its notice opens the chat, closed again (the mail's notice, when it
      // stands before it, is opened and closed first).
      << "waittext 一起打怪吗？ 30\nwait 1\n";
    for (int round = 0; round < 2; ++round)
        s << (round ? "tapif " : "tap ") << Root("UIMain") << "NewTips/Icon\nwait 1.5\ntapif " << kCenter
          << "UISocial/UISocial(Clone)/Frame/BtnClose\nwait 1\ntapif " << chat
          << "Exit\nwait 1.5\nsettle 0.5\n";
    s << "dump " << closed.string() << "\n"
      << picture("closed")
      // Another player and a monster beside the role, standing still among the town's NPCs.
      << "waittext " << kOther << " 60\nwait 1.5\ndump " << heads.string() << "\n"
      << picture("heads")
      // A boss comes, and a tap on it makes it the target.
      << "waittext " << kBossName << " 60\nwait 1\ntapunit " << kBossName << " 10\nwaitfor " << otherHead
      << " 30\nwait 0.5\ndump " << target.string() << "\n"
      << picture("target")
      // The tracker's first task walks the player there, the route's indicator up.
      << "tap " << party << "Task/View/Grid/Line0 30\nwaitfor " << Root("UIMain")
      << "FindWay/FlyBtn/Icon 30\nwait 0.5\ndump " << route.string() << "\n"
      << picture("route");
    // Above the protection level the head's PK mode opens its chooser over the task tracker.
    const std::string head = kUiAnchors + "Anchor(TopLeft)/HeadInfo/";
    if (c.level >= 30)
        s << "tap " << head << "State 10\nwaitfor " << head << "Chooser/Mode1 10\nwait 0.5\ndump "
          << chooser.string() << "\n"
          << picture("chooser");
    s << "quit\n";
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(c.width),
                                   "--set", "screenHeight=" + std::to_string(c.height),
                                   "--set", "autoFight=false"};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    if (pictures)
        extra.insert(extra.end(), {"--screenshot", (dir / "end.png").string()});
    const auto start = std::chrono::steady_clock::now();
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("walkhud" + std::to_string(c.level) + "w" + std::to_string(c.width), s.str(), 6000,
                       240000, extra);
        ended = true;
    });
    if (AwaitFile(plain, ended)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.Command("notice 2 1 勇者无敌|沃玛教主");
        server.Command("notice 3 1 路人甲|火龙");
        server.Command("loudspeaker 路人甲 有人一起打沃玛教主吗？");
        server.Command("give " + std::to_string(kSword));
    }
    if (AwaitFile(notices, ended)) {
        // Held first, so that both stand where they are set down.
        server.Command("hold on");
        server.Command(std::string("add-player ") + kOther);
        server.Command("spawn " + std::to_string(kMonster) + " 16 23");
    }
    if (AwaitFile(unfolded, ended))
        server.Command("push game 15004 " + PrivateLine());
    if (AwaitFile(heads, ended))
        server.Command("spawn " + std::to_string(kBoss) + " 18 21");
    player.join();
    std::cout
        << "walk hud at level " << c.level << " " << size << ": " << (c.level >= 30 ? 12 : 11) << " pages in "
        << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
        << " s\n";
    const std::string tail = run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    ASSERT_TRUE(run.Printed("input script: quit")) << tail;

    const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    const auto floating = layout_geometry::FloatingLayouts(layouts);
    Judge judge(size);
    std::set<std::string> names{"UIMain" + at};
    for (const std::string& n : kNotices)
        names.insert(n + at);
    names.insert("UIEquipmentTips" + at);
    for (const char* bind : {"MainCharacterBind", "MonsterBind", "NPCBind", "OtherPlayerBind"})
        names.insert(bind + at);
    std::vector<std::pair<fs::path, std::string>> pages{
        {arrival, "arrival"}, {plain, ""},        {offered, "offer"},     {notices, "notices"},
        {bar, "bar"},         {folded, "folded"}, {unfolded, "unfolded"}, {closed, "chat closed"},
        {target, "target"},   {route, "route"}};
    if (c.level >= 30)
        pages.emplace_back(chooser, "chooser");
    for (const auto& [file, page] : pages) {
        std::ifstream in(file);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << file << " left no dump";
        ASSERT_EQ(dump["screen"][0].get<int>(), c.width);
        // The HUD, and each notice window over it.
        std::vector<std::pair<std::string, std::string>> judged{{layout_geometry::kHud, "UIMain"}};
        for (const std::string& n : kNotices)
            if (const nlohmann::json* o = DumpEntry(dump, kCenter + n); o && o->contains("window"))
                judged.emplace_back(o->value("window", std::string()), n);
        // And the offer of a better piece, where it stands.
        if (const nlohmann::json* o = DumpEntry(dump, kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips");
            o && o->contains("window") && o->value("activeInHierarchy", false))
            judged.emplace_back(o->value("window", std::string()), "UIEquipmentTips");
        for (const auto& [cls, layout] : judged) {
            for (const auto& [rule, f] : Faults(dump, cls, marks, floating))
                if (page != "chooser" || !BeneathTheOpenChooser(f))
                    judge.Add(layout + at, page, rule, rule == "background" ? "" : WidgetOf(f), f);
            for (const std::string& f : layout_fit::HudOverThePlayer(dump, marks, {}, cls))
                judge.Add(layout + at, page, "inside", WidgetOf(f), f);
        }
        // The HUD's banners over the names the world draws over its units (no window's rule reads them).
        for (const std::string& f : OverTheWorldsNames(dump, {banner + "/Name"}))
            judge.Add("UIMain" + at, page, "over and under", WidgetOf(f), f);
        // The player's own name, wherever the main view stands.
        for (const std::string& f : layout_heads::OwnNameUnderTheHud(dump))
            judge.Add("MainCharacterBind" + at, page, "over and under", WidgetOf(f), f);
        // Every other unit's name is drawn whole or not at all: no opaque part of the HUD, nor its
        // text, lies on it.
        for (const UnderTheHud& f : HeadNamesUnderTheHud(dump))
            judge.Add(f.bind + at, page, "over and under", f.part, f.text);
        if (page == "arrival") {
            const nlohmann::json* name = DumpEntry(dump, banner + "/Name");
            EXPECT_TRUE(name && name->value("activeInHierarchy", false) &&
                        !name->value("label", std::string()).empty())
                << "the town's banner is not shown as the role arrives";
            // Where the role arrives the banner stands clear of every name and mark the world
            // draws over its units: 新手村 sat on 村长's task mark and touched his name.
            if (name && name->contains("rect")) {
                const layout_geometry::Box box = layout_geometry::ReadBox(name->at("rect"));
                for (const auto& o : dump["objects"])
                    if (o.value("path", "").find("/HUDPanel/") != std::string::npos &&
                        o.value("activeInHierarchy", false) && o.contains("rect") &&
                        (!o.value("label", std::string()).empty() ||
                         !o.value("sprite", std::string()).empty()) &&
                        layout_geometry::Overlap(box, layout_geometry::ReadBox(o.at("rect"))))
                        ADD_FAILURE() << "at " << size << " the banner " << layout_geometry::Show(box)
                                      << " lies on " << o.value("path", "") << " \""
                                      << o.value("label", o.value("sprite", std::string())) << "\" "
                                      << layout_geometry::Show(layout_geometry::ReadBox(o.at("rect")));
            }
        }
        if (page.empty()) {
            // The forecast's words beside its button stand on a strip of their own: bare, they
            // were printed over the names of the units walking beneath (镖局接头人's on the
            // demo's road).
            const std::string tip = Root("UIMain") + "ForecastPanel/ForecastBtn/TipText";
            const nlohmann::json* words = DumpEntry(dump, tip);
            ASSERT_TRUE(words && words->value("activeInHierarchy", false) && words->contains("rect") &&
                        !words->value("label", std::string()).empty())
                << "at " << size << " the forecast says nothing beside its button";
            const layout_geometry::Box box = layout_geometry::ReadBox(words->at("rect"));
            const auto& objects = dump["objects"];
            bool backed = false;
            for (std::size_t k = 0; k < objects.size(); ++k) {
                const nlohmann::json& o = objects[k];
                if (!layout_geometry::Under(o.value("path", ""), Root("UIMain") + "ForecastPanel") ||
                    !o.value("activeInHierarchy", false) || o.value("sprite", std::string()).empty() ||
                    o.contains("outline") || o.value("alpha", 1.0f) < 0.9f || !o.contains("rect"))
                    continue;
                const layout_geometry::Box b = layout_geometry::ReadBox(o.at("rect"));
                backed = backed || (b[0] <= box[0] && b[1] <= box[1] && box[2] <= b[2] && box[3] <= b[3]);
            }
            EXPECT_TRUE(backed) << "at " << size << " the forecast's \""
                                << words->value("label", std::string()) << "\" " << layout_geometry::Show(box)
                                << " stands on no strip of its own";
        }
        // What the player reads in the states of the main view a player makes.
        const auto said = [&](const std::string& path) {
            const nlohmann::json* e = DumpEntry(dump, path);
            return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                             : std::string("<not shown>");
        };
        if (page == "bar")
            EXPECT_EQ(said(bottom + "BottomBtn/GameObject/BagButton/Caption"), "背包")
                << "at " << size << " the unfolded bottom bar shows no 背包";
        if (page == "folded" || page == "unfolded" || page == "chat closed")
            EXPECT_EQ(said(party + "OpenBtn/Caption"), page == "folded" ? "展开任务" : "收起任务")
                << "at " << size << " on the " << page << " page";
        if (page == "route") {
            EXPECT_EQ(said(Root("UIMain") + "FindWay/Caption"), "自动寻路中") << "at " << size;
            const nlohmann::json* fly = DumpEntry(dump, Root("UIMain") + "FindWay/FlyBtn/Icon");
            EXPECT_TRUE(fly && fly->value("activeInHierarchy", false) &&
                        fly->value("caption", std::string()) == "飞鞋")
                << "at " << size << " the fly button beside the route says no 飞鞋";
        }
        if (page == "chooser")
            for (const std::string& f : TapsBesideTheOpenChooser(dump))
                ADD_FAILURE() << "at " << size << " " << f;
        if (page == "target") {
            // What the player reads of the boss: its name, and its level as a level.
            const auto said = [&](const std::string& part) {
                const nlohmann::json* e = DumpEntry(dump, otherHead + "/" + part);
                return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                                 : std::string("<not shown>");
            };
            EXPECT_EQ(said("Name"), kBossName);
            EXPECT_EQ(said("LevelWord") + said("Level"), "Lv.20") << "the boss's level reads as a level";
        }
        if (page == "notices") {
            // What the player reads: the rise, and the marquee's line with both names.
            const nlohmann::json* add = DumpEntry(dump, fight + "Add");
            EXPECT_TRUE(add && add->value("label", std::string()).rfind("+", 0) == 0)
                << "the combat-power change reads \"" << (add ? add->value("label", std::string()) : "<none>")
                << "\"";
            bool marquee = false;
            for (const auto& o : dump["objects"])
                marquee = marquee || (o.value("path", "").rfind(kCenter + "Marquee/", 0) == 0 &&
                                      o.value("label", std::string()).find("沃玛教主") != std::string::npos);
            EXPECT_TRUE(marquee) << "the marquee shows no line of the server's notice";
            // The combat-power count's strip and each standing line of the message stack hide no
            // button or text of the main view.
            const nlohmann::json* strip = DumpEntry(dump, fight + "Back");
            ASSERT_TRUE(strip && strip->contains("rect")) << "the combat-power count draws no strip";
            for (const std::string& f : UnderANotice(dump, layout_geometry::ReadBox(strip->at("rect")),
                                                     kCenter + "FightingChange", false))
                ADD_FAILURE() << "at " << size << " the combat-power count lies over " << f;
            int lines = 0;
            for (const auto& o : dump["objects"]) {
                const std::string p = o.value("path", "");
                if (!layout_geometry::Under(p, kCenter + "UIMessage") ||
                    !o.value("activeInHierarchy", false) || o.value("label", std::string()).empty() ||
                    !o.contains("rect") || o.value("alpha", 1.0f) < 0.5f)
                    continue;
                ++lines;
                for (const std::string& f :
                     UnderANotice(dump, layout_geometry::ReadBox(o.at("rect")), kCenter + "UIMessage", true))
                    ADD_FAILURE() << "at " << size << " the notice \"" << o.value("label", std::string())
                                  << "\" lies over " << f;
            }
            EXPECT_GT(lines, 0) << "the sword's notice is not on screen";
            // Nor does a notice's strip: each marquee's backing hides no button or text of the main
            // view.
            for (const std::string& n : {"Marquee", "MarqueeOther", "MarqueeDaLaBa"})
                for (const auto& o : dump["objects"])
                    if (layout_geometry::Under(o.value("path", ""), kCenter + n) &&
                        o.value("activeInHierarchy", false) && o.contains("rect") &&
                        o.value("path", "").ends_with("/Background") && o.value("alpha", 1.0f) >= 0.1f)
                        for (const std::string& f :
                             UnderANotice(dump, layout_geometry::ReadBox(o.at("rect")), kCenter + n, false))
                            judge.Add(
                                n + at, page, "over and under",
                                WidgetOf(": " +
                                         (f.rfind(kUiAnchors, 0) == 0 ? f.substr(kUiAnchors.size()) : f)),
                                "at " + size + " the strip of " + n + " lies over " + f);
            // No notice strip lies on the player's own name over the role, mid-screen: the
            // loudspeaker's strip cut off its top.
            const nlohmann::json* own = nullptr;
            for (const auto& o : dump["objects"])
                if (o.value("path", "").find("/HUDPanel/MainCharacterHead/") != std::string::npos &&
                    o.value("activeInHierarchy", false) && !o.value("label", std::string()).empty() &&
                    o.contains("rect"))
                    own = &o;
            ASSERT_NE(own, nullptr) << "the player's own name is not over the role";
            for (const std::string& n : {"Marquee", "MarqueeOther", "MarqueeDaLaBa"})
                for (const auto& o : dump["objects"])
                    if (layout_geometry::Under(o.value("path", ""), kCenter + n) &&
                        o.value("activeInHierarchy", false) && o.contains("rect") &&
                        !o.value("sprite", std::string()).empty() &&
                        layout_geometry::Overlap(layout_geometry::ReadBox(o.at("rect")),
                                                 layout_geometry::ReadBox(own->at("rect"))))
                        ADD_FAILURE()
                            << "at " << size << " " << o.value("path", "") << " lies on the player's name \""
                            << own->value("label", std::string()) << "\"";
        }
    }
    {
        // The offer shows whole over the main view, notices up: nothing of another window is drawn
        // over its icon, name, gain or 穿戴, it hides no button or text of the main view, and a tap
        // on 穿戴 reaches it (it lay under the three strips, its 关闭 alone in view).
        std::ifstream in(offered);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << offered << " left no dump";
        int strips = 0;
        for (const std::string& n : {"Marquee", "MarqueeOther", "MarqueeDaLaBa"})
            for (const auto& o : dump["objects"])
                strips += layout_geometry::Under(o.value("path", ""), kCenter + n) &&
                          o.value("activeInHierarchy", false) &&
                          o.value("path", "").ends_with("/Background") && o.value("alpha", 1.0f) >= 0.1f;
        EXPECT_EQ(strips, 3) << "at " << size << " the three notice strips are not up with the offer";
        for (const std::string& f : OverTheOffer(dump, offer.substr(0, offer.size() - 1)))
            ADD_FAILURE() << "at " << size << " " << f;
        const nlohmann::json* face = DumpEntry(dump, offer + "GameObject");
        ASSERT_TRUE(face && face->value("activeInHierarchy", false) && face->contains("rect"))
            << "at " << size << " the offer is not shown";
        for (const std::string& f : UnderANotice(dump, layout_geometry::ReadBox(face->at("rect")),
                                                 kUiAnchors + "Anchor(BottomRight)/UIEquipmentTips", false))
            ADD_FAILURE() << "at " << size << " the offer lies over " << f;
        const nlohmann::json* wear = DumpEntry(dump, offer + "GameObject/EquipBtn/Label");
        EXPECT_TRUE(wear && wear->value("label", std::string()) == "穿戴")
            << "the offer's button says no 穿戴";
        const nlohmann::json* button = DumpEntry(dump, offer + "GameObject/EquipBtn");
        EXPECT_TRUE(button && button->value("hit", std::string()) == offer + "GameObject/EquipBtn")
            << "at " << size << " a tap on 穿戴 reaches "
            << (button ? button->value("hit", std::string()) : "<none>");
    }
    {
        std::ifstream in(heads);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << heads << " left no dump";
        std::set<std::string> kinds;
        for (const layout_heads::HeadPart& p : layout_heads::HeadParts(dump))
            if (layout_heads::IsText(p))
                kinds.insert(p.bind);
        for (const char* bind : {"MainCharacterBind", "MonsterBind", "NPCBind", "OtherPlayerBind"})
            EXPECT_TRUE(kinds.count(bind)) << "no head bar of " << bind << " names its unit in view";
        for (const auto& [rule, f] : layout_heads::HeadBarFaults(dump))
            judge.Add(f.substr(0, f.find(" at ")) + at, "heads", rule, WidgetOf(f), f);
        for (const UnderTheHud& f : HeadNamesUnderTheHud(dump))
            judge.Add(f.bind + at, "heads", "over and under", f.part, f.text);
    }
    for (const std::string& line : ComplaintsSince(run.output, "input script: dump " + plain.string()))
        judge.Add("UIMain" + at, "notices", "warning", line.substr(0, 90), line);
    Verdict verdict(size, names);
    verdict.Of(judge);
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkHudRunTest,
                         ::testing::Values(Case{1, 1280, 720}, Case{1, 2340, 1080}, Case{85, 1280, 720},
                                           Case{85, 2340, 1080}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace walk::hud
