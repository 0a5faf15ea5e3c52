#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// What a player sees of the UI tree at one screen size, checked on a dump of it (UITreeDump, taken
// in the test or written by the client with --ui-dump):
//   - every widget drawn lies inside the screen, or inside the clip of the panel that clips it
//     (a scroll view's rows outside its clip are not shown, so they do not count, and neither does
//     a panel slid well off the screen, nor a backdrop that covers all of it);
//   - within one window no two labels drawn at once overlap;
//   - a tap on the middle of a widget that hears taps reaches that widget, not another one of its
//     window lying above it.
// A layout marks a pair as meant (a shadow under its text, a badge on a button) with the
// attribute overlapMeant on either object: the paths of the others, from the layout's root as
// every reference in a layout is written, separated by ";". An object marked offScreenMeant="true"
// may lie past the screen's edge with all it holds (a wheel whose far half is turned into view).
// Two controls of one page meant to say the same (one action a player finds in either of two
// places) are marked alike with sameCaptionMeant.
// An object marked touchAreaMeant="true" is an area that takes a touch anywhere and draws only under
// a finger (the movement stick): it needs no caption or sprite of its own.
// A layout whose window opens in the login scene, before the world and its main view exist, says so
// on its root with loginSceneMeant="true". An object the client moves on a screen wider than 2.1 : 1
// says where with wideScreenMeant="x,y", the local position it takes there (the anchors rule of
// LayoutWalk.h expects it that far from where its Transform puts it, no more, no less).
// Only the layout checks read them.
//
// A window is the object that carries the window component ("window" in the dump) with what it
// holds, plus the parts it moved under the screen's anchors when the test names them; what else
// sits under the anchors is the main view's HUD.
namespace layout_geometry {

using Box = std::array<float, 4>;  // left, bottom, right, top in screen pixels

inline constexpr float kSlack = 1.0f;     // rounding of a pixel either way
inline constexpr float kParked = 100.0f;  // this far past an edge a widget is put away, not cut

struct Entry {
    std::string path;    // in the dump
    std::string window;  // the window it belongs to, or kHud
    std::string layout;  // the root name of the layout it comes from
    std::string shown;   // below the window's (or part's, or anchor's) root: the layout's path
    std::string label;
    bool isLabel = false;
    bool placed = false;
    Box rect{};
    bool clipped = false;
    Box clip{};
    bool tappable = false;
    Box tap{};
    std::string hit;
    // A text whose first line starts indented: each line where it is drawn (the indent is empty).
    std::vector<Box> lines;
};

// The marks of every layout under a folder, as paths below each layout's root, each kept with the
// layout it is written in: a mark reaches only what that layout places (the layout's own window or
// part, or a copy of it placed inside another), never a widget of the same name elsewhere. A mark
// added with no layout (a test's) reaches any.
class Marks {
public:
    static Marks Load(const std::filesystem::path& folder) {
        Marks marks;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".xml")
                continue;
            pugi::xml_document doc;
            if (!doc.load_file(entry.path().c_str()))
                continue;
            const pugi::xml_node root = doc.document_element();
            if (std::string(root.name()) != "Object")
                continue;
            const std::string name = root.attribute("name").value();
            marks.m_files[name] =
                std::filesystem::relative(entry.path(), folder.parent_path()).generic_string();
            if (std::string(root.attribute("loginSceneMeant").value()) == "true")
                marks.m_loginScene.insert(name);
            marks.Walk(root, "", name);
        }
        return marks;
    }
    void Add(const std::string& a, const std::string& b, const std::string& layout = "") {
        m_pairs.insert({layout, a, b});
        m_pairs.insert({layout, b, a});
    }
    // Two objects by their paths below their layout's root (a copy of a template counts as it).
    bool Meant(const Entry& a, const Entry& b) const { return Paired(m_pairs, a, a.shown, b, b.shown); }
    // ...with `a` named by another path of its own layout (a model by the anchor it stands at).
    bool Meant(const Entry& a, const std::string& aShown, const Entry& b) const {
        return Paired(m_pairs, a, aShown, b, b.shown);
    }
    // Two controls of one page meant to say the same (sameCaptionMeant): one action a player
    // finds in either of two places.
    bool SameCaptionMeant(const Entry& a, const Entry& b) const {
        return Paired(m_sameCaption, a, a.shown, b, b.shown);
    }
    void AddSameCaption(const std::string& a, const std::string& b, const std::string& layout = "") {
        m_sameCaption.insert({layout, a, b});
        m_sameCaption.insert({layout, b, a});
    }

    // Whether a widget (its layout's root name and its full path in the dump) comes from the layout
    // whose root has this name: that layout's window or part, or a copy of it placed inside another
    // ("…/Anchor(BottomRight)/SkillButton/Wheel", "…/Forge/MagicWeapon(Clone)/Rule").
    static bool From(const std::string& layout, const std::string& entryLayout, const std::string& path) {
        if (layout.empty() || layout == entryLayout)
            return true;
        return ("/" + Plain(path) + "/").find("/" + layout + "/") != std::string::npos;
    }

private:
    using Pairs = std::set<std::tuple<std::string, std::string, std::string>>;
    static bool Paired(const Pairs& pairs, const Entry& ea, const std::string& a, const Entry& eb,
                       const std::string& b) {
        const std::string x = Plain(a), y = Plain(b);
        for (const auto& [layout, p, q] : pairs)
            if (Ends(x, p) && Ends(y, q) && x.size() - p.size() == y.size() - q.size() &&
                x.compare(0, x.size() - p.size(), y, 0, y.size() - q.size()) == 0 &&
                From(layout, ea.layout, ea.path) && From(layout, eb.layout, eb.path))
                return true;
        return false;
    }

public:
    // Whether the layout whose root has this name is a window of the login scene, shown before the
    // world and its main view exist.
    bool LoginScene(const std::string& root) const { return m_loginScene.count(root) > 0; }
    void AddLoginScene(const std::string& root) { m_loginScene.insert(root); }

    // The file of the layout whose root has this name ("UI/UIMain.xml"); the name when none has.
    std::string File(const std::string& root) const {
        const auto it = m_files.find(root);
        return it == m_files.end() ? root : it->second;
    }

    // Whether the widget is a touch area that draws only under a finger.
    bool TouchArea(const Entry& e) const {
        const std::string x = Plain(e.shown);
        for (const auto& [layout, p] : m_touchArea)
            if (Ends(x, p) && From(layout, e.layout, e.path))
                return true;
        return false;
    }

    // Whether the widget, or one above it, may lie past the screen's edge.
    bool OffScreen(const Entry& e) const { return OffScreen(e.shown, e.layout, e.path); }
    // ...by its path below its layout's root, its layout's root name and its full path in the dump.
    bool OffScreen(const std::string& shown, const std::string& entryLayout, const std::string& path) const {
        const std::string x = Plain(shown);
        for (const auto& [layout, p] : m_offScreen)
            if ((Ends(x, p) || x.find("/" + p + "/") != std::string::npos || x.rfind(p + "/", 0) == 0) &&
                From(layout, entryLayout, path))
                return true;
        return false;
    }

    void AddOffScreen(const std::string& path, const std::string& layout = "") {
        m_offScreen.insert({layout, path});
    }

    // The objects (paths below their layout's root) the client moves on a wide screen, and how far
    // from the layout's own place, in the root's pixels (x right, y up).
    const std::map<std::string, std::pair<float, float>>& WideScreen() const { return m_wideScreen; }
    void AddWideScreen(const std::string& path, float dx, float dy) { m_wideScreen[path] = {dx, dy}; }

    static std::string Plain(std::string path) {
        for (std::size_t at; (at = path.find("(Clone)")) != std::string::npos;)
            path.erase(at, 7);
        return path;
    }

private:
    static bool Ends(const std::string& path, const std::string& tail) {
        return path == tail || (path.size() > tail.size() &&
                                path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
                                path[path.size() - tail.size() - 1] == '/');
    }
    static std::vector<std::string> List(const std::string& list) {
        std::vector<std::string> out;
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(';', start), list.size());
            if (end > start)
                out.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
    void Walk(const pugi::xml_node& node, const std::string& path, const std::string& layout) {
        if (const pugi::xml_attribute meant = node.attribute("overlapMeant"))
            for (const std::string& other : List(meant.value()))
                Add(path, other, layout);
        if (const pugi::xml_attribute same = node.attribute("sameCaptionMeant"))
            for (const std::string& other : List(same.value()))
                AddSameCaption(path, other, layout);
        if (std::string(node.attribute("offScreenMeant").value()) == "true")
            m_offScreen.insert({layout, path});
        if (std::string(node.attribute("touchAreaMeant").value()) == "true")
            m_touchArea.insert({layout, path});
        if (const pugi::xml_attribute wide = node.attribute("wideScreenMeant")) {
            float x = 0, y = 0, at[2] = {0, 0};
            if (std::sscanf(wide.value(), "%f,%f", &x, &y) == 2) {
                std::sscanf(node.child("Transform").attribute("position").value(), "%f,%f", &at[0], &at[1]);
                m_wideScreen[path] = {x - at[0], y - at[1]};
            }
        }
        for (pugi::xml_node child : node.children("Object")) {
            const std::string name = child.attribute("name").value();
            Walk(child, path.empty() ? name : path + "/" + name, layout);
        }
    }
    Pairs m_pairs;
    Pairs m_sameCaption;
    std::map<std::string, std::string> m_files;
    std::set<std::pair<std::string, std::string>> m_offScreen;  // layout, path
    std::set<std::pair<std::string, std::string>> m_touchArea;
    std::set<std::string> m_loginScene;
    std::map<std::string, std::pair<float, float>> m_wideScreen;
};

// Parts a window moved out of its own tree: the part's path in the dump, and the window.
using Parts = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kHud = "the HUD";

inline bool Under(const std::string& path, const std::string& root) {
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/';
}

inline Box ReadBox(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

inline std::string Show(const Box& b) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f)); };
    return "x " + n(b[0]) + ".." + n(b[2]) + ", y " + n(b[1]) + ".." + n(b[3]);
}

// What the dump shows, each object in its window. The unit head bars above the world (the HUD
// panel) follow their units and are not part of any window.
inline std::vector<Entry> Read(const nlohmann::json& dump, const Parts& parts = {}) {
    std::vector<std::pair<std::string, std::string>> roots = parts;  // path, window
    for (const nlohmann::json& o : dump.at("objects"))
        if (o.contains("window"))
            roots.emplace_back(o.at("path").get<std::string>(), o.at("window").get<std::string>());
    std::vector<Entry> out;
    for (const nlohmann::json& o : dump.at("objects")) {
        Entry e;
        e.path = o.at("path").get<std::string>();
        if (e.path.find("/HUDPanel/") != std::string::npos || !o.value("activeInHierarchy", false))
            continue;
        std::size_t best = 0;
        for (std::size_t r = 0; r < roots.size(); ++r) {
            const auto& [root, window] = roots[r];
            if (!Under(e.path, root) || root.size() <= best)
                continue;
            best = root.size();
            e.window = window;
            e.shown = e.path.substr(root.size() + 1);
            e.layout.clear();
            if (r < parts.size()) {
                // A moved part is the top of its layout path.
                e.shown = root.substr(root.rfind('/') + 1) + "/" + e.shown;
            } else if (const std::size_t slash = e.shown.find('/');
                       slash != std::string::npos && slash > 7 &&
                       e.shown.compare(slash - 7, 7, "(Clone)") == 0) {
                // A window's layout is a copy under its object: its paths start below that copy.
                e.layout = e.shown.substr(0, slash - 7);
                e.shown = e.shown.substr(slash + 1);
            }
        }
        if (!best) {
            const std::size_t anchor = e.path.find("/Anchor(");
            if (anchor == std::string::npos)
                continue;
            const std::size_t below = e.path.find('/', anchor + 1);
            if (below == std::string::npos)
                continue;
            e.window = kHud;
            e.layout = "UIMain";
            e.shown = e.path.substr(below + 1);
        }
        if (o.contains("rect")) {
            e.placed = true;
            e.rect = ReadBox(o.at("rect"));
            if (o.contains("clip")) {
                e.clipped = true;
                e.clip = ReadBox(o.at("clip"));
            }
            if (o.contains("lines"))
                for (const nlohmann::json& line : o.at("lines"))
                    e.lines.push_back(ReadBox(line));
        }
        if (o.contains("label")) {
            e.isLabel = true;
            e.label = o.at("label").get<std::string>();
        }
        if (o.contains("tap") && o.value("hears", false)) {
            e.tappable = true;
            e.tap = ReadBox(o.at("tap"));
            e.hit = o.value("hit", "");
        }
        out.push_back(std::move(e));
    }
    // The main view's own parts (the forecast, the route indicator) and those it moved under the
    // anchors are one HUD.
    for (Entry& e : out)
        if (e.window == "UIMain")
            e.window = kHud;
    std::map<std::string, std::string> layouts;
    for (const Entry& e : out)
        if (!e.layout.empty())
            layouts.emplace(e.window, e.layout);
    for (Entry& e : out)
        if (e.layout.empty())
            e.layout = layouts.count(e.window) ? layouts[e.window] : e.window;
    return out;
}

// What of the widget is seen: its rectangle within its clip; false when nothing is.
inline bool Seen(const Entry& e, Box& seen) {
    if (!e.placed)
        return false;
    seen = e.rect;
    if (e.clipped)
        seen = {std::max(seen[0], e.clip[0]), std::max(seen[1], e.clip[1]), std::min(seen[2], e.clip[2]),
                std::min(seen[3], e.clip[3])};
    return seen[2] - seen[0] > kSlack && seen[3] - seen[1] > kSlack;
}

inline bool Overlap(const Box& a, const Box& b) {
    return std::min(a[2], b[2]) - std::max(a[0], b[0]) > kSlack &&
           std::min(a[3], b[3]) - std::max(a[1], b[1]) > kSlack;
}

// Where a text is drawn within what of it is seen: its lines where it records them (an indented
// first line leaves its indent empty), else the whole of it.
inline std::vector<Box> Drawn(const Entry& e, const Box& seen) {
    std::vector<Box> out;
    for (const Box& l : e.lines) {
        const Box b{std::max(l[0], seen[0]), std::max(l[1], seen[1]), std::min(l[2], seen[2]),
                    std::min(l[3], seen[3])};
        if (b[2] > b[0] && b[3] > b[1])
            out.push_back(b);
    }
    if (e.lines.empty())
        out.push_back(seen);
    return out;
}

// Two texts drawn over each other, line by line where they record their lines.
inline bool TextsOverlap(const Entry& a, const Box& seenA, const Entry& b, const Box& seenB) {
    for (const Box& x : Drawn(a, seenA))
        for (const Box& y : Drawn(b, seenB))
            if (Overlap(x, y))
                return true;
    return false;
}

// The faults of one dump, each a line naming the window, the widgets, where they are and the
// screen. `only` limits them to one window (empty: all).
inline std::vector<std::string> Check(const nlohmann::json& dump, const Marks& marks, const Parts& parts = {},
                                      const std::string& only = "") {
    const std::vector<Entry> entries = Read(dump, parts);
    const float w = dump.at("screen").at(0).get<float>(), h = dump.at("screen").at(1).get<float>();
    const std::string screen =
        std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
    std::vector<std::string> faults;
    auto prefix = [&](const Entry& e) {
        return e.window + " (" + marks.File(e.layout) + ") at " + screen + ": ";
    };
    std::map<std::string, const Entry*> byPath;
    for (const Entry& e : entries)
        byPath[e.path] = &e;
    std::map<std::string, std::vector<std::pair<const Entry*, Box>>> labels;
    for (const Entry& e : entries) {
        if (!only.empty() && e.window != only)
            continue;
        Box seen;
        // A panel slid wholly and well off the screen (a tween's far end, a part parked away) is
        // not shown; one just past an edge is a misplaced one.
        if (Seen(e, seen) && Overlap(seen, {-kParked, -kParked, w + kParked, h + kParked})) {
            // A backdrop that covers the whole screen cuts nothing off.
            const bool backdrop = !e.isLabel && seen[0] <= 0 && seen[1] <= 0 && seen[2] >= w && seen[3] >= h;
            if (!backdrop && !marks.OffScreen(e) &&
                (seen[0] < -kSlack || seen[1] < -kSlack || seen[2] > w + kSlack || seen[3] > h + kSlack))
                faults.push_back(prefix(e) + e.shown + (e.isLabel ? " (\"" + e.label + "\")" : "") +
                                 " lies outside the screen (" + Show(seen) + " of x 0.." +
                                 std::to_string(static_cast<int>(w)) + ", y 0.." +
                                 std::to_string(static_cast<int>(h)) + ")");
            if (e.isLabel)
                labels[e.window].emplace_back(&e, seen);
        }
        if (e.tappable && !e.hit.empty() && e.hit != e.path) {
            const auto it = byPath.find(e.hit);
            const Entry* over = it == byPath.end() ? nullptr : it->second;
            // A part of the widget itself (its own drop-down, a button inside it) is no other widget.
            if (over && over->window == e.window && !Under(over->path, e.path) && !marks.Meant(e, *over))
                faults.push_back(prefix(e) + "a tap on the middle of " + e.shown + " (" + Show(e.tap) +
                                 ") reaches " + over->shown + " (" + Show(over->tap) + ") above it");
        }
    }
    for (const auto& [window, list] : labels)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const auto& [a, boxA] = list[i];
                const auto& [b, boxB] = list[j];
                if (TextsOverlap(*a, boxA, *b, boxB) && !marks.Meant(*a, *b))
                    faults.push_back(prefix(*a) + "labels " + a->shown + " (\"" + a->label + "\", " +
                                     Show(boxA) + ") and " + b->shown + " (\"" + b->label + "\", " +
                                     Show(boxB) + ") overlap");
            }
    return faults;
}

}  // namespace layout_geometry
