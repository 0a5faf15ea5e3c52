#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "support/LayoutWalk.h"

// What a page's controls do, checked on a dump (UITreeDump) beside the rules of LayoutWalk.h:
//   - ControlsOverControls: two states at once: a control drawn over another control of its size
//     in its window (a part's not-yet-active button under its active one's) fails as a text over a
//     text does; a control inside another (a row's button) is a part of it;
//   - TapsTakenByAnother: a shown control whose middle's tap reaches the HUD, something of no
//     window, or a control of another window drawn beneath it (LayoutGeometry.h's Check judges
//     what of its own window lies above it; a window opened over it, a dialog, takes its taps as it
//     is meant to);
//   - TabGroups and TabMarks: a window's tabs found by what they do, not by their names: controls
//     with a word that share a toggle group, or siblings that share a mark (a child that shows on
//     the chosen one: Mark, Check, On, Selected, Disabled beside Normal, ...) or wear a tab's
//     sprite; exactly one tab of a group is marked;
//   - PageLook: what a page shows less its tabs, so that a walk can tell a tab that shows what
//     another showed.
//   - ChosenWithoutItsCaption: the chosen one of a tab group reads a caption of its own (a text or
//     an icon's) where the others read theirs, not a mark laid over the plain one;
//   - TwoControlsSayTheSame: two shown controls of one window whose painted captions read the same
//     (a page's own 关闭 beside the window's) leave a player to guess which does what; rows of one
//     list or grid (copies of one template, numbered rows) and tabs of one group may, as may the
//     chosen tab and the button of its page that does what the page is for, two icons of one thing
//     and a pair its layout marks sameCaptionMeant (one action a player finds in either place); a
//     figure alone (a count) is no caption here.
// A pair marked overlapMeant passes, as in LayoutGeometry.h.
namespace layout_states {

using layout_fit::Item;
using layout_fit::View;
using layout_geometry::Box;
using layout_geometry::Entry;
using layout_geometry::Marks;
using layout_geometry::Parts;
using layout_geometry::Show;

inline std::vector<std::string> ControlsOverControls(const nlohmann::json& dump, const Marks& marks,
                                                     const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = layout_walk::ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> shown;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if ((!only.empty() && e.window != only) || !layout_walk::Reachable(e, screen[0], screen[1]) ||
            !layout_geometry::Seen(e, seen) || !layout_walk::OnScreen(seen, screen) ||
            i.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        shown.emplace_back(&i, seen);
    }
    std::vector<std::string> faults;
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const auto& [x, boxX] = shown[a];
            const auto& [y, boxY] = shown[b];
            const Entry &ex = *x->entry, &ey = *y->entry;
            if (ex.window != ey.window || layout_walk::IsUnder(*x, *y) || layout_walk::IsUnder(*y, *x) ||
                marks.Meant(ex, ey))
                continue;
            const float small = std::min(layout_walk::Area(boxX), layout_walk::Area(boxY));
            const float large = std::max(layout_walk::Area(boxX), layout_walk::Area(boxY));
            const Box both{std::max(boxX[0], boxY[0]), std::max(boxX[1], boxY[1]), std::min(boxX[2], boxY[2]),
                           std::min(boxX[3], boxY[3])};
            // Of a size, and drawn over each other more than a touch: a panel that takes the taps
            // around its buttons is no second state of them.
            if (small <= 0 || large > 4 * small || both[2] - both[0] <= 4 || both[3] - both[1] <= 4)
                continue;
            const bool xAbove = layout_walk::OrderOf(*x) > layout_walk::OrderOf(*y);
            const Entry& over = xAbove ? ex : ey;
            const Entry& under = xAbove ? ey : ex;
            faults.push_back(view.Prefix(under, marks) + "control " + under.shown + " (" +
                             Show(xAbove ? boxY : boxX) + ") is drawn under control " + over.shown + " (" +
                             Show(xAbove ? boxX : boxY) + "): two states at once");
        }
    return faults;
}

inline std::vector<std::string> TapsTakenByAnother(const nlohmann::json& dump, const Marks& marks,
                                                   const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = layout_walk::ScreenOf(dump);
    std::map<std::string, const Entry*> byPath;
    for (const Item& i : view.items())
        byPath[i.entry->path] = i.entry;
    // Whether a window draws something over the middle of the control, above it.
    const auto drawnAbove = [&](const std::string& window, const Item& control) {
        const Box& t = control.entry->tap;
        const float x = (t[0] + t[2]) / 2, y = (t[1] + t[3]) / 2;
        return std::any_of(view.items().begin(), view.items().end(), [&](const Item& o) {
            Box seen;
            return o.entry->window == window && o.raw->contains("draw") &&
                   layout_geometry::Seen(*o.entry, seen) && layout_walk::HoldsPoint(seen, x, y) &&
                   layout_walk::OrderOf(o) > layout_walk::OrderOf(control);
        });
    };
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        // A shown control that no touch reaches at all (in its panel's clip, yet drawn where the
        // camera takes no touch) is as dead to the player as one covered.
        if ((only.empty() || e.window == only) && e.tappable && i.raw->value("unreached", false) &&
            layout_walk::OnScreen(e.tap, screen) && !layout_walk::WholeScreen(e.tap, screen) &&
            !(layout_geometry::Seen(e, seen) && i.raw->value("alpha", 1.0f) < 0.05f)) {
            faults.push_back(view.Prefix(e, marks) + "a tap on the middle of " + e.shown + " (" +
                             Show(e.tap) + ") reaches nothing, not it");
            continue;
        }
        if ((!only.empty() && e.window != only) || !layout_walk::Reachable(e, screen[0], screen[1]) ||
            e.hit == e.path || layout_geometry::Under(e.hit, e.path) ||
            !layout_walk::OnScreen(e.tap, screen) ||
            (layout_geometry::Seen(e, seen) && i.raw->value("alpha", 1.0f) < 0.05f))
            continue;
        // A part a window moved under the screen's anchors is named from the anchor in the hit.
        if (e.hit.size() > e.shown.size() &&
            e.hit.compare(e.hit.size() - e.shown.size() - 1, std::string::npos, "/" + e.shown) == 0)
            continue;
        const auto it = byPath.find(e.hit);
        std::string by;
        if (it == byPath.end())
            by = e.hit.substr(e.hit.find("/Anchor(") == std::string::npos ? 0 : e.hit.find("/Anchor(") + 1);
        else if (it->second->window == layout_geometry::kHud && e.window != layout_geometry::kHud)
            by = "the HUD's " + it->second->shown;
        else if (it->second->window != e.window && it->second->window != layout_geometry::kHud &&
                 !drawnAbove(it->second->window, i))
            // A control of another window that draws nothing over it takes the tap meant for what
            // shows on top; a window opened over it (a dialog, its dimmer) is drawn above it and
            // takes it as meant.
            by = it->second->window + "'s " + it->second->shown + ", drawn beneath it";
        else
            continue;
        faults.push_back(view.Prefix(e, marks) + "a tap on the middle of " + e.shown + " (" + Show(e.tap) +
                         ") reaches " + by + ", not it");
    }
    return faults;
}

// A tab group of a dump: its members' full paths, how each is told chosen, and which are.
struct TabGroup {
    std::string parent;                // full path of the members' parent ("toggle N" for a toggle group)
    std::vector<std::string> members;  // full paths, in the dump's order
    std::vector<bool> marked;
    bool told = true;  // whether `marked` says which is chosen, not only how many
};

inline std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// The names of the child that shows on a chosen tab.
inline bool MarkName(const std::string& name) {
    static const std::set<std::string> kMarks = {"mark",         "check",    "checked",  "on",
                                                 "selected",     "select",   "choose",   "chosen",
                                                 "selectsprite", "disabled", "highlight"};
    return kMarks.count(LowerCase(layout_geometry::Marks::Plain(name))) > 0;
}
inline bool TabSprite(const std::string& sprite) {
    return sprite.rfind("ui_common_tab_", 0) == 0;
}

// Two colours (0xRRGGBB) a player tells apart at a glance, as a chosen tab's from the others': a
// contrast of 1.5:1 or more, or a channel a third of its range apart (gold beside white). A tint
// (#fad296 beside #cdb49b) is not.
inline bool SetApart(std::uint32_t a, std::uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) >= 85)
            return true;
    return layout_walk::Contrast(a, b) >= 1.5;
}

// The tab groups under `root` (a full path; the window's layout copy); `scrolled`: tabs in a scroll
// view count too (a tab column that scrolls), for a rule that tells a list's rows by their names;
// `icons`: a tab may say what it opens by an icon's caption alone.
inline std::vector<TabGroup> TabGroups(const nlohmann::json& dump, const std::string& root,
                                       bool scrolled = false, bool icons = false) {
    const nlohmann::json& objects = dump.at("objects");
    std::map<std::string, const nlohmann::json*> byPath;
    std::map<std::string, std::vector<const nlohmann::json*>> children;
    for (const nlohmann::json& o : objects) {
        const std::string p = o.at("path").get<std::string>();
        if (!layout_geometry::Under(p, root))
            continue;
        byPath[p] = &o;
        children[p.substr(0, p.rfind('/'))].push_back(&o);
    }
    const auto shown = [](const nlohmann::json& o) {
        return o.value("activeInHierarchy", false) && o.contains("rect") && o.value("alpha", 1.0f) > 0.01f;
    };
    // A tab says what it opens: a text drawn on it or under it.
    const auto says = [&](const std::string& path) {
        for (auto it = byPath.lower_bound(path + "/");
             it != byPath.end() && layout_geometry::Under(it->first, path); ++it)
            if (shown(*it->second) &&
                (layout_walk::PlainText(it->second->value("label", "")).find_first_not_of(" \t\n") !=
                     std::string::npos ||
                 (icons && !it->second->value("caption", std::string()).empty())))
                return true;
        return false;
    };
    // A tab: a control with a word on it, that is no check box, no item's cell and no row of a
    // list (a copy of a template, or in a scroll view); the chosen one may take no taps (its button
    // disabled, its collider with it), as long as another of its group does.
    const auto inScroll = [&](const std::string& path) {
        if (scrolled)
            return false;
        for (std::string up = path.substr(0, path.rfind('/')); layout_geometry::Under(up, root);
             up = up.substr(0, up.rfind('/')))
            if (const auto it = byPath.find(up); it != byPath.end() && it->second->contains("scroll"))
                return true;
        return false;
    };
    // A toggle of no group switches on and off by itself: a check box (a band of the resolve shop's
    // quick choice), however it is drawn. A tab that is a toggle is one of its group.
    const auto checkBox = [](const nlohmann::json& o) {
        return o.contains("toggle") && o.at("toggle").at(0).get<int>() <= 0;
    };
    const auto tab = [&](const nlohmann::json& o) {
        const std::string p = o.at("path").get<std::string>();
        const std::string sprite = o.value("sprite", "");
        return o.value("activeInHierarchy", false) && o.contains("rect") && says(p) && !checkBox(o) &&
               p.find("(Clone)", p.rfind('/')) == std::string::npos && sprite.rfind("check", 0) != 0 &&
               sprite.rfind("toggle_", 0) != 0 && sprite != "item_bg" && sprite != "item_frame" &&
               !inScroll(p);
    };
    const auto control = [&](const nlohmann::json& o) {
        return tab(o) && o.value("hears", false) && o.contains("tap");
    };
    const auto childShown = [&](const std::string& path, const std::string& name) {
        for (const nlohmann::json* c : children[path])
            if (layout_geometry::Marks::Plain(c->at("path").get<std::string>().substr(path.size() + 1)) ==
                name) {
                // A mark that holds what it shows (a chosen caption under its own object) shows
                // through what it holds.
                const std::string mark = c->at("path").get<std::string>();
                if (shown(*c))
                    return true;
                for (auto it = byPath.lower_bound(mark + "/");
                     it != byPath.end() && layout_geometry::Under(it->first, mark); ++it)
                    if (shown(*it->second))
                        return true;
                return false;
            }
        return false;
    };
    std::vector<TabGroup> out;
    // Toggles of one group.
    std::map<int, TabGroup> toggles;
    for (const nlohmann::json& o : objects) {
        const std::string p = o.at("path").get<std::string>();
        if (!layout_geometry::Under(p, root) || !o.contains("toggle") ||
            o.at("toggle").at(0).get<int>() <= 0 || !tab(o))
            continue;
        TabGroup& g = toggles[o.at("toggle").at(0).get<int>()];
        g.parent = "toggle " + std::to_string(o.at("toggle").at(0).get<int>());
        g.members.push_back(p);
        g.marked.push_back(o.at("toggle").at(1).get<bool>());
    }
    // How a tab is painted, less its words: its own sprite and colour and those of what it shows
    // below it, each by its place relative to the tab (a label's colour only). A toggle that is on
    // but painted as another of its group that is off is not seen chosen: its mark is lost. Only
    // what a player tells apart marks it: a part shown on one and not the other (a mark), another
    // sprite, a clear change of see-through, or colours set clearly apart (SetApart); a faint tint
    // of its caption is no mark. A dump that gives no colours cannot tell; there the toggle's state
    // stands.
    struct Part {
        std::string sprite;
        long long rgb = -1;  // -1: none given
        float alpha = 1.0f;
    };
    using Look = std::map<std::string, Part>;
    const auto painted = [&](const std::string& path) {
        Look look;
        if (const auto it = byPath.find(path); it == byPath.end() || !it->second->contains("rgb"))
            return look;
        const auto add = [&](const std::string& rel, const nlohmann::json& o) {
            look[rel] = {o.value("sprite", ""),
                         o.contains("rgb") && !o.at("rgb").empty() ? o.at("rgb").at(0).get<long long>() : -1,
                         o.value("alpha", 1.0f)};
        };
        if (const auto it = byPath.find(path); it != byPath.end())
            add("", *it->second);
        for (auto it = byPath.lower_bound(path + "/");
             it != byPath.end() && layout_geometry::Under(it->first, path); ++it)
            if (shown(*it->second))
                add(layout_geometry::Marks::Plain(it->first.substr(path.size())), *it->second);
        return look;
    };
    const auto toldApart = [](const Look& a, const Look& b) {
        if (a.size() != b.size())
            return true;
        for (const auto& [rel, x] : a) {
            const auto it = b.find(rel);
            if (it == b.end())
                return true;
            const Part& y = it->second;
            if (x.sprite != y.sprite || std::abs(x.alpha - y.alpha) >= 0.25f ||
                ((x.rgb < 0) != (y.rgb < 0)) ||
                (x.rgb >= 0 &&
                 SetApart(static_cast<std::uint32_t>(x.rgb), static_cast<std::uint32_t>(y.rgb))))
                return true;
        }
        return false;
    };
    for (auto& [n, g] : toggles)
        for (std::size_t k = 0; k < g.members.size(); ++k) {
            if (!g.marked[k])
                continue;
            const Look look = painted(g.members[k]);
            for (std::size_t j = 0; j < g.members.size() && !look.empty(); ++j)
                if (j != k && !g.marked[j] && !toldApart(painted(g.members[j]), look)) {
                    g.marked[k] = false;
                    break;
                }
        }
    std::set<std::string> inToggles;
    for (auto& [n, g] : toggles)
        if (g.members.size() >= 2) {
            inToggles.insert(g.members.begin(), g.members.end());
            out.push_back(std::move(g));
        }
    // Siblings that share a mark or a tab's sprite.
    for (const auto& [parent, kids] : children) {
        std::vector<const nlohmann::json*> controls;
        int hearing = 0;
        for (const nlohmann::json* c : kids)
            if (tab(*c) && !inToggles.count(c->at("path").get<std::string>())) {
                controls.push_back(c);
                hearing += control(*c);
            }
        if (controls.size() < 2 || hearing < 1)
            continue;
        // Names shared by several siblings are copies of one row.
        std::map<std::string, int> names;
        for (const nlohmann::json* c : controls)
            ++names[layout_geometry::Marks::Plain(
                c->at("path").get<std::string>().substr(parent.size() + 1))];
        if (std::any_of(names.begin(), names.end(), [](const auto& n) { return n.second > 1; }))
            continue;
        // The mark the most of them carry.
        std::map<std::string, int> markCount;
        for (const nlohmann::json* c : controls) {
            const std::string p = c->at("path").get<std::string>();
            std::set<std::string> names;
            for (const nlohmann::json* k : children[p]) {
                const std::string name =
                    layout_geometry::Marks::Plain(k->at("path").get<std::string>().substr(p.size() + 1));
                if (MarkName(name) && names.insert(name).second)
                    ++markCount[name];
            }
        }
        std::string mark;
        int most = 1;
        for (const auto& [name, count] : markCount)
            if (count > most) {
                mark = name;
                most = count;
            }
        // Else a face of theirs that a chosen one swaps: a child in a button's or tab's sprite that
        // the most of them carry (the guild fight's 行会 and 个人).
        std::string swap;
        if (mark.empty()) {
            std::map<std::string, int> faceCount;
            for (const nlohmann::json* c : controls) {
                const std::string p = c->at("path").get<std::string>();
                for (const nlohmann::json* k : children[p]) {
                    const std::string sprite = k->value("sprite", "");
                    if (sprite.rfind("ui_common_btn_", 0) == 0 || TabSprite(sprite))
                        ++faceCount[layout_geometry::Marks::Plain(
                            k->at("path").get<std::string>().substr(p.size() + 1))];
                }
            }
            for (const auto& [name, count] : faceCount)
                if (count > most) {
                    swap = name;
                    most = count;
                }
        }
        // A mark painted as the tab it marks (the same sprite in a colour not set apart, a few
        // pixels larger behind it), with no word of its own, is not seen: the chosen tab reads as
        // the others.
        const auto markSeen = [&](const std::string& p) {
            const nlohmann::json& tab = *byPath.at(p);
            for (const nlohmann::json* k : children[p]) {
                const std::string kp = k->at("path").get<std::string>();
                if (layout_geometry::Marks::Plain(kp.substr(p.size() + 1)) != mark)
                    continue;
                if (k->value("sprite", "").empty() || k->value("sprite", "") != tab.value("sprite", "") ||
                    !k->contains("rgb") || !tab.contains("rgb") || k->at("rgb").empty() ||
                    tab.at("rgb").empty() ||
                    SetApart(k->at("rgb").at(0).get<std::uint32_t>(),
                             tab.at("rgb").at(0).get<std::uint32_t>()))
                    return true;
                for (auto it = byPath.lower_bound(kp + "/");
                     it != byPath.end() && layout_geometry::Under(it->first, kp); ++it)
                    if (shown(*it->second) &&
                        (!it->second->value("sprite", "").empty() ||
                         layout_walk::PlainText(it->second->value("label", "")).find_first_not_of(" \t\n") !=
                             std::string::npos))
                        return true;
                return false;
            }
            return true;
        };
        const auto faceOf = [&](const std::string& p) {
            for (const nlohmann::json* k : children[p])
                if (layout_geometry::Marks::Plain(k->at("path").get<std::string>().substr(p.size() + 1)) ==
                    swap)
                    return k->value("sprite", "");
            return std::string();
        };
        TabGroup g;
        g.parent = parent;
        std::vector<std::string> looks;
        for (const nlohmann::json* c : controls) {
            const std::string p = c->at("path").get<std::string>();
            bool has = false;
            for (const nlohmann::json* k : children[p])
                has = has || layout_geometry::Marks::Plain(
                                 k->at("path").get<std::string>().substr(p.size() + 1)) == mark;
            if (!mark.empty()   ? has
                : !swap.empty() ? !faceOf(p).empty()
                                : TabSprite(c->value("sprite", ""))) {
                g.members.push_back(p);
                // Its look: its own sprite and whether its mark shows, or the face it swaps.
                looks.push_back(
                    !swap.empty()
                        ? faceOf(p)
                        : c->value("sprite", "") +
                              (!mark.empty() && childShown(p, mark) && markSeen(p) ? " marked" : ""));
            }
        }
        if (g.members.size() < 2)
            continue;
        if (!mark.empty()) {
            for (std::size_t k = 0; k < g.members.size(); ++k)
                g.marked.push_back(looks[k].size() > 7 &&
                                   looks[k].compare(looks[k].size() - 7, 7, " marked") == 0);
        } else {
            // Told by their sprites alone: the chosen ones wear another than the most of them (of two
            // that differ, one is chosen, whichever it is).
            std::map<std::string, int> count;
            for (const std::string& l : looks)
                ++count[l];
            std::string common = looks.front();
            for (const auto& [l, n] : count)
                if (n > count[common])
                    common = l;
            for (std::size_t k = 0; k < looks.size(); ++k)
                g.marked.push_back(count.size() > 1 && looks[k] != common);
            g.told = looks.size() > 2;
        }
        out.push_back(std::move(g));
    }
    // Copies of one button (a strip the page fills, one per category) with words on them, outside a
    // scroll view, that tell the chosen one by swapping its own sprite (ui_common_btn_301 for
    // ui_common_btn_302): a tab strip, though its tabs share a name.
    for (const auto& [parent, kids] : children) {
        std::map<std::string, std::vector<const nlohmann::json*>> copies;
        for (const nlohmann::json* c : kids) {
            const std::string p = c->at("path").get<std::string>();
            const std::string sprite = c->value("sprite", "");
            if (p.find("(Clone)", p.rfind('/')) == std::string::npos ||
                !c->value("activeInHierarchy", false) || !c->contains("rect") || !says(p) || checkBox(*c) ||
                inToggles.count(p) || inScroll(p) ||
                !(sprite.rfind("ui_common_btn_", 0) == 0 || TabSprite(sprite)))
                continue;
            copies[layout_geometry::Marks::Plain(p.substr(parent.size() + 1))].push_back(c);
        }
        for (const auto& [name, strip] : copies) {
            // The template itself, shown beside its copies, is one of them.
            std::vector<const nlohmann::json*> members;
            if (const auto it = byPath.find(parent + "/" + name);
                it != byPath.end() && it->second->value("activeInHierarchy", false) &&
                it->second->contains("rect") &&
                it->second->value("sprite", "").rfind("ui_common_btn_", 0) == 0)
                members.push_back(it->second);
            members.insert(members.end(), strip.begin(), strip.end());
            if (members.size() < 2 ||
                std::none_of(members.begin(), members.end(), [](const nlohmann::json* c) {
                    return c->value("hears", false) && c->contains("tap");
                }))
                continue;
            std::map<std::string, int> count;
            for (const nlohmann::json* c : members)
                ++count[c->value("sprite", "")];
            if (count.size() != 2)
                continue;
            const auto fewer = std::min_element(
                count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            if (fewer->second != 1 && members.size() > 2)
                continue;
            TabGroup g;
            g.parent = parent;
            for (const nlohmann::json* c : members) {
                g.members.push_back(c->at("path").get<std::string>());
                g.marked.push_back(c->value("sprite", "") == fewer->first);
            }
            g.told = members.size() > 2;
            out.push_back(std::move(g));
        }
    }
    return out;
}

// A path below its window's root as its list writes every row of it: no copies' marks, no rows'
// numbers ("Grid/Row(Clone)[2]/Btn", "Tiers/Tier3/Btn": each row's "Grid/Row/Btn", "Tiers/Tier/Btn").
inline std::string RowOf(const std::string& shown) {
    static const std::regex numbered(R"(\(Clone\)|\[[0-9]+\]|_?[0-9]+(?=\(Clone\)|\[|/|$))");
    return std::regex_replace(shown, numbered, "");
}

// What a control says as the painter draws it: the texts of its own (not of a control inside it),
// or of its parent's laid on it, in the dump's order; else the caption its sprite writes in itself
// (`drawn`).
inline std::string SaysOf(const View& view, const Item& control, const Box& tap,
                          const std::vector<const Item*>& controls, const std::array<float, 2>& screen,
                          bool& drawn) {
    drawn = false;
    std::string says;
    for (const Item& t : view.items()) {
        Box seen;
        if (!layout_walk::HasText(*t.entry) || t.entry->window != control.entry->window ||
            !layout_geometry::Seen(*t.entry, seen) || !layout_walk::OnScreen(seen, screen) ||
            t.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        bool own = layout_walk::IsUnder(t, control);
        if (own)
            for (const Item* c : controls)
                own = own &&
                      !(c != &control && layout_walk::IsUnder(t, *c) && layout_walk::IsUnder(*c, control));
        else
            own = t.parent == control.parent && layout_walk::HoldsMiddle(tap, seen) &&
                  std::none_of(controls.begin(), controls.end(),
                               [&](const Item* c) { return layout_walk::IsUnder(t, *c); });
        if (!own)
            continue;
        std::string text = layout_walk::PlainText(t.entry->label);
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }),
                   text.end());
        says += (says.empty() ? "" : " ") + text;
    }
    if (says.empty() && control.raw->contains("sprite")) {
        says = control.raw->value("caption", std::string());
        drawn = !says.empty();
    }
    return says;
}

inline std::vector<std::string> TwoControlsSayTheSame(const nlohmann::json& dump, const Marks& marks,
                                                      const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = layout_walk::ScreenOf(dump);
    std::vector<const Item*> controls;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if ((!only.empty() && e.window != only) || !layout_walk::Reachable(e, screen[0], screen[1]) ||
            !layout_walk::OnScreen(e.tap, screen) || i.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        controls.push_back(&i);
    }
    // A figure alone (a cell's count) says how many, not what a tap does; a thing's icon names
    // the thing it shows (an item in a chooser and in its detail is one thing shown twice), as a
    // glyph of one character (an arrow) does not.
    const auto counts = [](const std::string& says) {
        return says.find_first_not_of("0123456789/.,:%+-x ") == std::string::npos;
    };
    std::vector<std::pair<const Item*, std::string>> saying;
    for (const Item* c : controls) {
        bool drawn = false;
        std::string says = SaysOf(view, *c, c->entry->tap, controls, screen, drawn);
        if (!says.empty() && !counts(says) && !(drawn && Engine::UI::DecodeUtf8(says).size() > 1))
            saying.emplace_back(c, std::move(says));
    }
    // Tabs of one group, by the window's root: the group, and whether the tab is the chosen one.
    std::map<std::string, std::map<std::string, std::pair<std::string, bool>>> tabs;
    const auto tabOf = [&](const Entry& e) {
        const std::string root = e.path.substr(0, e.path.size() - e.shown.size() - 1);
        auto [at, fresh] = tabs.try_emplace(root);
        if (fresh)
            for (const TabGroup& g : TabGroups(dump, root, true))
                for (std::size_t k = 0; k < g.members.size(); ++k)
                    at->second[g.members[k]] = {g.parent, g.marked[k]};
        const auto it = at->second.find(e.path);
        return it == at->second.end() ? std::pair<std::string, bool>{} : it->second;
    };
    std::vector<std::string> faults;
    std::set<const Item*> told;
    for (std::size_t a = 0; a < saying.size(); ++a)
        for (std::size_t b = a + 1; b < saying.size(); ++b) {
            const Item &x = *saying[a].first, &y = *saying[b].first;
            const Entry &ex = *x.entry, &ey = *y.entry;
            if (saying[a].second != saying[b].second || ex.window != ey.window || told.count(&y) ||
                layout_walk::IsUnder(x, y) || layout_walk::IsUnder(y, x) ||
                RowOf(ex.shown) == RowOf(ey.shown) || marks.SameCaptionMeant(ex, ey))
                continue;
            const auto toggle = [](const Item& i) {
                return i.raw->contains("toggle") ? i.raw->at("toggle").at(0).get<int>() : 0;
            };
            if (toggle(x) > 0 && toggle(x) == toggle(y))
                continue;
            // A chosen tab names the page it shows: the page's own button with that word does what
            // the page is for (炼器 under the tab 炼器).
            const auto [gx, chosenX] = tabOf(ex);
            const auto [gy, chosenY] = tabOf(ey);
            if ((!gx.empty() && gx == gy) || chosenX || chosenY)
                continue;
            told.insert(&y);
            faults.push_back(view.Prefix(ex, marks) + "control " + ex.shown + " (" + Show(ex.tap) +
                             ") and control " + ey.shown + " (" + Show(ey.tap) + ") both say \"" +
                             saying[a].second + "\": two controls say the same");
        }
    return faults;
}

// A chosen state shows its own caption: the chosen one of a tab group (told by the mark only it
// wears, whatever the mark is called) reads a word where the others of its group read theirs. What
// a player reads on a control is each text and each sprite's caption of it that no opaque sprite of
// it, drawn later, lies over; so a mark laid over the plain caption or the icon, or a text that
// swaps in empty, leaves the chosen one saying nothing.
inline std::vector<std::string> ChosenWithoutItsCaption(const nlohmann::json& dump, const Marks& marks,
                                                        const Parts& parts = {},
                                                        const std::string& only = "") {
    const View view(dump, parts);
    std::map<std::string, const Item*> byPath;
    std::set<std::string> roots;
    for (const Item& i : view.items()) {
        byPath[i.entry->path] = &i;
        const Entry& e = *i.entry;
        if ((only.empty() || e.window == only) && e.path.size() > e.shown.size())
            roots.insert(e.path.substr(0, e.path.size() - e.shown.size() - 1));
    }
    const auto reads = [&](const Item& control) {
        std::vector<const Item*> own;
        for (const Item& t : view.items())
            if (&t == &control || layout_walk::IsUnder(t, control))
                own.push_back(&t);
        std::string says;
        for (const Item* t : own) {
            Box seen;
            if (!layout_geometry::Seen(*t->entry, seen) || t->raw->value("alpha", 1.0f) < 0.05f)
                continue;
            const std::string text = layout_walk::HasText(*t->entry)
                                         ? layout_walk::PlainText(t->entry->label)
                                         : t->raw->value("caption", std::string());
            if (text.find_first_not_of(" \t\n") == std::string::npos)
                continue;
            const bool covered = std::any_of(own.begin(), own.end(), [&](const Item* o) {
                Box cover;
                // A ring (a gold selection frame) is drawn as its border only: it covers nothing.
                return o != t && !layout_walk::IsUnder(*t, *o) && layout_walk::Opaque(*o, cover) &&
                       !layout_walk::Outline(*o) && layout_walk::OrderOf(*o) > layout_walk::OrderOf(*t) &&
                       layout_walk::HoldsMiddle(cover, seen);
            });
            if (!covered)
                says += (says.empty() ? "" : " ") + text;
        }
        return says;
    };
    std::vector<std::string> faults;
    std::set<std::string> told;
    for (const std::string& root : roots)
        for (const TabGroup& g : TabGroups(dump, root, true, true)) {
            if (!g.told || std::count(g.marked.begin(), g.marked.end(), true) != 1)
                continue;
            const Item* chosen = nullptr;
            std::string others;
            for (std::size_t k = 0; k < g.members.size(); ++k) {
                const auto it = byPath.find(g.members[k]);
                if (it == byPath.end())
                    continue;
                if (g.marked[k])
                    chosen = it->second;
                else if (others.empty())
                    others = reads(*it->second);
            }
            // A tab scrolled mostly out of its list's clip shows too little of itself to read.
            Box seen;
            if (!chosen || !layout_geometry::Seen(*chosen->entry, seen) ||
                2 * layout_walk::Area(seen) < layout_walk::Area(chosen->entry->rect) || others.empty() ||
                !reads(*chosen).empty() || !told.insert(chosen->entry->path).second)
                continue;
            faults.push_back(view.Prefix(*chosen->entry, marks) + "the chosen " + chosen->entry->shown +
                             " (" + Show(seen) +
                             ") reads no caption of its own where the others of its group read "
                             "theirs (\"" +
                             others + "\")");
        }
    return faults;
}

// The tab fields of every layout under a folder, by the layout's root name: a component's field
// named for tabs or toggles (not a table) that lists two or more objects, by their paths below the
// root ("m_tabs", "mToggles"); an entry may name a tab's mark or dot, whose control is the tab.
inline std::map<std::string, std::vector<std::vector<std::string>>> TabFields(
    const std::filesystem::path& folder) {
    const auto tabby = [](const std::string& name) {
        const std::string n = LowerCase(name);
        return (n.find("tab") != std::string::npos || n.find("toggle") != std::string::npos) &&
               n.find("table") == std::string::npos;
    };
    std::map<std::string, std::vector<std::vector<std::string>>> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        pugi::xml_document doc;
        if (!doc.load_file(entry.path().c_str()))
            continue;
        const pugi::xml_node root = doc.document_element();
        auto& fields = out[root.attribute("name").value()];
        for (const pugi::xpath_node& x : root.select_nodes("//*")) {
            const pugi::xml_node n = x.node();
            for (const pugi::xml_attribute a : n.attributes()) {
                const std::string v = a.value();
                if (!tabby(a.name()) || v.find(';') == std::string::npos)
                    continue;
                std::vector<std::string> list;
                for (std::size_t at = 0; at <= v.size();) {
                    const std::size_t end = std::min(v.find(';', at), v.size());
                    if (end > at)
                        list.push_back(v.substr(at, end - at));
                    at = end + 1;
                }
                if (list.size() >= 2)
                    fields.push_back(std::move(list));
            }
            if (tabby(n.name()) && std::string(n.name()) != "Object") {
                std::vector<std::string> list;
                for (const pugi::xml_node item : n.children("Item"))
                    list.push_back(item.text().get());
                if (list.size() >= 2)
                    fields.push_back(std::move(list));
            }
        }
    }
    return out;
}

// The tabs a tab field names in a dump: for each entry shown, the nearest object at or above it,
// below `root` (a full path), that hears taps.
inline std::vector<std::string> FieldTabs(const nlohmann::json& dump, const std::string& root,
                                          const std::vector<std::string>& field) {
    std::map<std::string, const nlohmann::json*> byPath;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if (layout_geometry::Under(p, root))
            byPath[p] = &o;
    }
    std::vector<std::string> tabs;
    for (const std::string& entry : field)
        for (std::string p = root + "/" + entry; layout_geometry::Under(p, root);
             p = p.substr(0, p.rfind('/'))) {
            const auto it = byPath.find(p);
            if (it != byPath.end() && it->second->value("hears", false) &&
                it->second->value("activeInHierarchy", false) && it->second->contains("tap")) {
                if (std::find(tabs.begin(), tabs.end(), p) == tabs.end())
                    tabs.push_back(p);
                break;
            }
        }
    return tabs;
}

// The groups that mark no tab, or more than one; `root` as for TabGroups, `window` names the
// window in the fault.
inline std::vector<std::string> TabMarks(const nlohmann::json& dump, const std::string& root,
                                         const std::string& window) {
    std::vector<std::string> faults;
    for (const TabGroup& g : TabGroups(dump, root)) {
        const auto n = std::count(g.marked.begin(), g.marked.end(), true);
        if (n == 1)
            continue;
        std::string names;
        for (const std::string& m : g.members)
            names += (names.empty() ? "" : ", ") + layout_geometry::Marks::Plain(m.substr(root.size() + 1));
        faults.push_back(
            window + ": the tabs " + names +
            (n == 0 ? " mark none of them as chosen" : " mark " + std::to_string(n) + " as chosen"));
    }
    return faults;
}

// What a page shows under `root`, less what lies under `besides` (full paths: a group's tabs): each
// text and sprite drawn, in order.
inline std::string PageLook(const nlohmann::json& dump, const std::string& root,
                            const std::vector<std::string>& besides) {
    std::string look;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if (!layout_geometry::Under(p, root) || !o.value("activeInHierarchy", false) || !o.contains("rect") ||
            o.value("alpha", 1.0f) < 0.01f ||
            std::any_of(besides.begin(), besides.end(),
                        [&](const std::string& b) { return p == b || layout_geometry::Under(p, b); }))
            continue;
        const std::string text = layout_walk::PlainText(o.value("label", ""));
        if (!text.empty() || !o.value("sprite", "").empty())
            look += text + "|" + o.value("sprite", "") + "\n";
    }
    return look;
}

}  // namespace layout_states
