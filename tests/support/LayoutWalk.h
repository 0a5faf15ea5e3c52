#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Caption.h"
#include "platform/ui/Text.h"
#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"

// What a player reads of a page once it is open, checked on a dump (UITreeDump) beside the rules
// of LayoutGeometry.h, LayoutFit.h and LayoutControls.h; the walk over every window and page runs
// them all. Each rule is a function of its own:
//   - DrawnBeneath: a text, or a control's own sprite, drawn under an opaque sprite of its own
//     window larger than it that covers its middle, by the painter's order (camera, panel, widget
//     depth, then the dump's order), whatever takes the tap;
//   - OutsideTheirPanel: a text or control of a window lies inside the background of the panel it
//     belongs to (the nearest object above it that draws one) and inside its window's face, or
//     its sub-panel's (see SubPanels), or its pane's (a face of its own beside the window's, see
//     Panes); a control's own drawing, not only its tap, stays on the face;
//   - AsSeen: not a rule but the dump the rules judge: what a sub-panel drawn over its window's
//     page covers is not seen;
//   - OverASubPanel: nothing of the page a sub-panel is opened over is drawn over its face;
//   - TapsThroughASubPanel: no tap on a sub-panel's face reaches the page beneath it;
//   - CutByASubPanel: no text of the page is cut by a sub-panel's edge, unless the page is dimmed;
//   - CutByAWindowOverIt: no text of a page is cut by the edge of a window opened over it, unless
//     the page is dimmed;
//   - FiguresWithoutWords: a label that shows only a figure (1000, 0/0, :1000) has its own word:
//     the nearest text left of it on its line, close (or a unit just right of it), or the heading
//     of its column just above it (through the figures above it of that one column, not through
//     any other figure; a table's cell through the cells above it where its row's caption words
//     it too), or it lies on the icon it counts; the name an icon writes in itself is that
//     thing's, no word of a figure beside it nor the heading of one under it (a cell of rows of
//     one list goes up its column through it, to the column's caption);
//   - HiddenUnderASprite: a text or an icon is not hidden under a sprite of its window drawn over
//     it that is not see-through;
//   - WallsOverTheirWindow: no sprite over the whole screen that is not see-through is drawn over
//     a text or an icon of its own window (a dimmer painted as a wall);
//   - EmptyWhereAWordBelongs: a label placed as a value, a caption, a cost or a hint (by its name,
//     or by its place after a caption on its line, colon or not) shows a text, and a caption ending
//     in a colon has its value after it;
//   - CaptionlessButtonSprites: a sprite drawn as a button has a caption, tapped or not;
//   - ModelsAsSeen: a model standing in a window (a player's figure, a hero, a flag) is tall enough
//     to read as one, its name whole inside it at a size that reads, the whole of it shown on its
//     window's face, no other control's text under or across it, no sprite over most of it;
//   - DotsOverOtherControls: a reminder's red dot lies on the control it marks, not over a
//     neighbouring one;
//   - MarksOverCaptions: no mark (a state or corner badge, a "new" or lock mark, a count's badge)
//     is drawn over the caption an icon writes in itself, where the painter draws it;
//   - ParkedOffTheScreen: nothing drawn lies wholly and well past the screen's edge, unless its
//     layout marks it offScreenMeant;
//   - TextsCutByTheirClip: no text of a list is cut by the list's clip across the way the list
//     moves (a vertical list's caption past its right edge), judged on the text's whole box;
//   - RawIdsAndUnfilled: no label shows a number of six or more digits where a text belongs, a
//     placeholder left unfilled ("{0}"), or mark-up printed as its brackets ("[ff0000]月影[-]"),
//     judged on what the painter prints of it;
//   - DimmedCaptions: an icon's caption still stands out from the icon under a see-through mark
//     laid over that icon alone, as the painter mixes them;
//   - LowContrast: a text stands out from the opaque sprite or picture drawn beneath it: a contrast ratio of
//     4.5:1, 3:1 from 24 px up, from the colours the painter draws in (the dump's "rgb"); inside a
//     ring (a frame drawn as its border only) the ground is what lies under the ring;
//   - HudOverWindows: nothing of the main view is drawn over the face of a window above it;
//   - DialogFaces: a dialog is drawn above its parent, with a face of another colour and a frame;
//   - PagesShown: of the pages that share a window's place, exactly one shows, the one chosen;
//   - LockedTabHint: a tab locked at the player's level shows its lock's hint as it is tapped;
//   - LockOnTheTab: a tab that writes its lock on itself does so while locked, and not once open;
//   - TextsTooSmall: a text is drawn at kSmallestText or more, and so is the caption a sprite writes
//     inside itself (a badge, a currency), as the painter fits it;
//   - ShadedTexts: a text under a see-through sprite laid over it, or over its ground, stands out
//     as LowContrast asks, from the colours as the painter mixes them;
//   - PageReads: the page a tab shows draws a text, an icon or a model of its own that reads;
//   - PageBeyondItsHeading: the page a tab shows draws more than its heading (its lists, grids,
//     cards, controls, or any text besides the heading);
//   - StatesOverTheirCell: a state drawn over a cell (chosen, locked, new) leaves its icon, texts
//     and count readable: a ring, a badge or see-through;
//   - CardsWithOneTitle: no two cards of one page bear the same title;
//   - BrokenInABracket: no text wraps inside a bracket or a figure;
//   - ModalWaits, WaitsEnded: a wait a player is held in says what it waits for, nothing beneath
//     it takes a tap, and it ends by itself with its answer or its time;
//   - AnchorsKept, WindowsKeepTheScreensHeight: two dumps of one state at the reference screen and
//     a wide one: what a layout anchors to an edge stays there, and a window as tall as the
//     reference screen is as tall as the wide one; an object its layout marks wideScreenMeant sits
//     where that mark moves it from its place at the reference screen.
// Each fault names the window, its layout, the screen, the widgets and their rectangles. A pair
// marked overlapMeant passes, as in LayoutGeometry.h.
namespace layout_walk {

using layout_fit::Item;
using layout_fit::View;
using layout_geometry::Box;
using layout_geometry::Entry;
using layout_geometry::Marks;
using layout_geometry::Parts;
using layout_geometry::Show;

inline constexpr float kSlack = 2.0f;

// The painter's order of an item: camera, panel and widget depth, then the dump's order.
using Order = std::tuple<float, float, float, std::size_t>;
inline Order OrderOf(const Item& i) {
    std::array<float, 3> d{};
    if (i.raw->contains("draw"))
        for (int k = 0; k < 3; ++k)
            d[k] = i.raw->at("draw").at(k).get<float>();
    return {d[0], d[1], d[2], i.order};
}

inline float Area(const Box& b) {
    return std::max(0.0f, b[2] - b[0]) * std::max(0.0f, b[3] - b[1]);
}
inline bool HoldsPoint(const Box& b, float x, float y) {
    return x > b[0] && x < b[2] && y > b[1] && y < b[3];
}
inline bool HoldsMiddle(const Box& outer, const Box& inner) {
    return HoldsPoint(outer, (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2);
}
inline bool IsUnder(const Item& i, const Item& above) {
    for (const Item* u = i.parent; u; u = u->parent)
        if (u == &above)
            return true;
    return false;
}

// A sprite that draws over what lies beneath it.
inline bool Opaque(const Item& i, Box& seen) {
    const Entry& e = *i.entry;
    return !e.isLabel && i.raw->contains("sprite") && !i.raw->at("sprite").get<std::string>().empty() &&
           i.raw->value("alpha", 1.0f) >= 0.9f && layout_geometry::Seen(e, seen);
}
// A sprite the painter draws as its border only (the dump's "outline"): a frame, a highlight.
inline bool Outline(const Item& i) {
    return i.raw->contains("outline");
}
inline std::uint32_t ColourOf(const Item& i) {
    if (!i.raw->contains("rgb") || i.raw->at("rgb").empty())
        return 0xFFFFFF;
    return i.raw->at("rgb").at(0).get<std::uint32_t>();
}
// A sprite that dims the page it lies over: dark and see-through, yet dark enough that a player
// reads what lies under it as behind. A near-clear sprite (a tap catcher, a faint wash) dims nothing.
inline bool Dims(const Item& i) {
    const float alpha = i.raw->value("alpha", 1.0f);
    const std::uint32_t rgb = ColourOf(i);
    return !i.entry->isLabel && i.raw->contains("sprite") &&
           !i.raw->at("sprite").get<std::string>().empty() && alpha >= 0.3f && alpha < 0.9f &&
           0.299 * (rgb >> 16 & 255) + 0.587 * (rgb >> 8 & 255) + 0.114 * (rgb & 255) < 64;
}
inline std::string Hex(std::uint32_t rgb) {
    static const char* digits = "0123456789abcdef";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += digits[(rgb >> shift) & 15];
    return out;
}
// The text less its mark-up ([ff0000], [-], [b], [url=...]).
inline std::string PlainText(const std::string& text) {
    static const std::regex markup(R"(\[(?:[0-9a-fA-F]{6}|-|/?[bius]|/?sub|/?sup|/?url(?:=[^\]]*)?)\])");
    return std::regex_replace(text, markup, "");
}
inline bool HasText(const Entry& e) {
    return e.isLabel && PlainText(e.label).find_first_not_of(" \t\n") != std::string::npos;
}
// A control a player reaches (as LayoutControls.h has it): it hears taps, a tap on its middle
// lands, and it is no backdrop over the whole screen.
inline bool Reachable(const Entry& e, float w, float h) {
    return e.tappable && !e.hit.empty() &&
           !(e.tap[0] <= 0 && e.tap[1] <= 0 && e.tap[2] >= w && e.tap[3] >= h);
}
inline std::array<float, 2> ScreenOf(const nlohmann::json& dump) {
    return {dump.at("screen").at(0).get<float>(), dump.at("screen").at(1).get<float>()};
}
inline bool OnScreen(const Box& b, const std::array<float, 2>& s) {
    return layout_geometry::Overlap(b, {-layout_geometry::kParked, -layout_geometry::kParked,
                                        s[0] + layout_geometry::kParked, s[1] + layout_geometry::kParked});
}

// Whether a box covers the whole of a screen (a backdrop); never when no screen is given.
inline bool WholeScreen(const Box& b, const std::array<float, 2>& screen) {
    return screen[0] > 0 && b[0] <= 0 && b[1] <= 0 && b[2] >= screen[0] && b[3] >= screen[1];
}

// The face of each window: the largest opaque sprite of it, seen; given the screen, a backdrop
// over the whole of it is no face (the window's face lies on it), and a window with no sprite of
// an eighth of the screen besides is all screen, with no face to lie off.
inline std::map<std::string, std::pair<const Item*, Box>> Faces(const View& view,
                                                                const std::array<float, 2>& screen = {0, 0}) {
    std::map<std::string, std::pair<const Item*, Box>> faces;
    for (const Item& i : view.items()) {
        Box seen;
        if (i.entry->window == layout_geometry::kHud || !Opaque(i, seen) || WholeScreen(seen, screen))
            continue;
        auto [at, fresh] = faces.try_emplace(i.entry->window, &i, seen);
        if (!fresh && Area(seen) > Area(at->second.second))
            at->second = {&i, seen};
    }
    if (screen[0] > 0)
        for (auto it = faces.begin(); it != faces.end();)
            it = Area(it->second.second) < screen[0] * screen[1] / 8 ? faces.erase(it) : std::next(it);
    return faces;
}

// The panes of a window beside its face: a panel a window opens next to its face (a detail
// beside its list) is a face of its own when it is its own opaque sprite, a sixteenth of the
// screen or more, not in a list's clip nor a grid's cell, lying clear of the window's face, with
// texts or controls of its own drawn on it. What a pane holds lies on the pane.
inline std::vector<std::pair<const Item*, Box>> Panes(
    const View& view, const std::array<float, 2>& screen,
    const std::map<std::string, std::pair<const Item*, Box>>& faces) {
    std::vector<std::pair<const Item*, Box>> out;
    for (const Item& p : view.items()) {
        Box seen;
        const auto face = faces.find(p.entry->window);
        if (face == faces.end() || face->second.first == &p || p.entry->clipped || p.raw->contains("at") ||
            !Opaque(p, seen) || Outline(p) || WholeScreen(seen, screen) ||
            Area(seen) < screen[0] * screen[1] / 16 || layout_geometry::Overlap(seen, face->second.second))
            continue;
        const bool holds = std::any_of(view.items().begin(), view.items().end(), [&](const Item& c) {
            Box at;
            return IsUnder(c, p) && OrderOf(c) > OrderOf(p) &&
                   ((HasText(*c.entry) && layout_geometry::Seen(*c.entry, at)) ||
                    Reachable(*c.entry, screen[0], screen[1]));
        });
        if (holds)
            out.emplace_back(&p, seen);
    }
    return out;
}

// A sub-panel drawn inside its window over the page (a pop-up, a chooser, a rule panel): an object
// whose own opaque sprite, smaller than its window's face and no button's (a sixteenth of the
// screen or more, not in a list's clip nor a grid's cell), holds texts or controls of its own drawn above it,
// and either keeps the taps across it from the page (a collider that hears none of them, or one that
// closes it where it is tapped, drawn over a text of the page) or is drawn in a panel of its own above
// the page's. `blocks`: its collider takes the taps across its face.
struct SubPanel {
    const Item* panel;
    Box face;
    bool blocks;
};
inline std::vector<SubPanel> SubPanels(const View& view, const std::array<float, 2>& screen) {
    std::map<std::string, std::pair<const Item*, float>> largest;
    for (const Item& i : view.items()) {
        Box seen;
        if (i.entry->window == layout_geometry::kHud || !Opaque(i, seen) || Outline(i) ||
            WholeScreen(seen, screen))
            continue;
        auto [at, fresh] = largest.try_emplace(i.entry->window, &i, Area(seen));
        if (!fresh && Area(seen) > at->second.second)
            at->second = {&i, Area(seen)};
    }
    std::vector<SubPanel> out;
    for (const Item& p : view.items()) {
        Box face;
        if (p.entry->window == layout_geometry::kHud || p.entry->clipped || p.raw->contains("at") ||
            !Opaque(p, face) || Outline(p) || WholeScreen(face, screen) ||
            Area(face) < screen[0] * screen[1] / 16 || largest.at(p.entry->window).first == &p)
            continue;
        const bool across = p.raw->contains("tap") &&
                            Area(layout_fit::Intersection(layout_geometry::ReadBox(p.raw->at("tap")),
                                                          face)) >= 0.9f * Area(face);
        // A pop-up that closes where it is tapped is a button across its face; drawn over a text
        // of the page, none of its own, it is a sub-panel all the same.
        const bool popUp = across && p.raw->value("hears", false) &&
                           std::any_of(view.items().begin(), view.items().end(), [&](const Item& c) {
                               Box seen;
                               return c.entry->window == p.entry->window && !IsUnder(c, p) &&
                                      !IsUnder(p, c) && OrderOf(c) < OrderOf(p) && HasText(*c.entry) &&
                                      layout_geometry::Seen(*c.entry, seen) &&
                                      layout_geometry::Overlap(seen, face);
                           });
        const bool blocks = across && (!p.raw->value("hears", false) || popUp);
        const bool ownPanel =
            std::get<1>(OrderOf(p)) > std::get<1>(OrderOf(*largest.at(p.entry->window).first));
        if (!blocks && !ownPanel)
            continue;
        const bool holds = std::any_of(view.items().begin(), view.items().end(), [&](const Item& c) {
            Box seen;
            return IsUnder(c, p) && OrderOf(c) > OrderOf(p) &&
                   ((HasText(*c.entry) && layout_geometry::Seen(*c.entry, seen)) ||
                    Reachable(*c.entry, screen[0], screen[1]));
        });
        if (holds)
            out.push_back({&p, face, blocks});
    }
    return out;
}

// Where an object lies for what covers it: its drawing, else the place of an empty label, else
// where it takes a tap, else the figure of the model it is.
inline bool PlaceOf(const nlohmann::json& o, Box& at) {
    for (const char* key : {"rect", "spot", "tap"})
        if (o.contains(key)) {
            at = layout_geometry::ReadBox(o.at(key));
            return true;
        }
    if (o.contains("figure")) {
        at = layout_geometry::ReadBox(o.at("figure").at("rect"));
        return true;
    }
    return false;
}

// The dump as a player sees it: what of a window lies under one of its sub-panels (the middle of
// it under the sub-panel's face, smaller than that face, drawn before it) is not shown, so that
// the rules judge the sub-panel over what peeks past it, not the page it covers. The topmost
// sub-panel first: one it covers hides nothing more.
inline nlohmann::json AsSeen(const nlohmann::json& dump, const Parts& parts = {}) {
    const View view(dump, parts);
    std::vector<SubPanel> subs = SubPanels(view, ScreenOf(dump));
    std::sort(subs.begin(), subs.end(),
              [](const SubPanel& a, const SubPanel& b) { return OrderOf(*a.panel) > OrderOf(*b.panel); });
    std::set<std::size_t> hidden;
    for (const SubPanel& s : subs) {
        if (hidden.count(s.panel->order))
            continue;
        for (const Item& i : view.items()) {
            Box at;
            if (&i == s.panel || i.entry->window != s.panel->entry->window || IsUnder(i, *s.panel) ||
                IsUnder(*s.panel, i) || !PlaceOf(*i.raw, at) || OrderOf(i) > OrderOf(*s.panel) ||
                !HoldsMiddle(s.face, at) || Area(at) >= Area(s.face))
                continue;
            hidden.insert(i.order);
        }
    }
    if (hidden.empty())
        return dump;
    nlohmann::json out = dump;
    for (const std::size_t n : hidden)
        out["objects"][n]["activeInHierarchy"] = false;
    return out;
}

// A sub-panel with no collider across its face lets a tap on it through to the page beneath: a
// control of the page whose middle lies under its face still takes the tap there. Judged on the
// dump as taken, before AsSeen hides the page.
inline std::vector<std::string> TapsThroughASubPanel(const nlohmann::json& dump, const Marks& marks,
                                                     const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::string> faults;
    for (const SubPanel& s : SubPanels(view, screen)) {
        const Item& p = *s.panel;
        if (s.blocks || (!only.empty() && p.entry->window != only))
            continue;
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            if (e.window != p.entry->window || &i == &p || IsUnder(i, p) || IsUnder(p, i) ||
                !Reachable(e, screen[0], screen[1]) || e.hit != e.path || !HoldsMiddle(s.face, e.tap) ||
                OrderOf(i) > OrderOf(p) || marks.Meant(e, *p.entry))
                continue;
            faults.push_back(view.Prefix(e, marks) + "a tap on the middle of " + e.shown + " (" +
                             Show(e.tap) + ") reaches it through the panel " + p.entry->shown + " (" +
                             p.raw->value("sprite", "") + ", " + Show(s.face) + ") opened over it");
        }
    }
    return faults;
}

// A control whose middle lies under an opaque face of the control that takes its tap there, drawn
// above it (a drop-down opened over a grid), is covered, not robbed: the player sees the one on
// top and taps that. What it hides is for the "drawn beneath" rules to judge. The words with which
// LayoutGeometry.h's Check names the tap of each such control, to leave out of its faults.
inline std::vector<std::string> CoveredByTheirTaker(const nlohmann::json& dump, const Parts& parts = {}) {
    const View view(dump, parts);
    std::vector<std::string> out;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (!e.tappable || e.hit.empty() || e.hit == e.path || layout_geometry::Under(e.hit, e.path))
            continue;
        const float x = (e.tap[0] + e.tap[2]) / 2, y = (e.tap[1] + e.tap[3]) / 2;
        const Item* taker = nullptr;
        bool covers = false;
        for (const Item& c : view.items()) {
            const Entry& ce = *c.entry;
            if (ce.window != e.window || (ce.path != e.hit && !layout_geometry::Under(ce.path, e.hit)))
                continue;
            if (ce.path == e.hit)
                taker = &c;
            Box face;
            covers = covers ||
                     (Opaque(c, face) && !Outline(c) && HoldsPoint(face, x, y) && OrderOf(c) > OrderOf(i));
        }
        if (taker && covers)
            out.push_back("a tap on the middle of " + e.shown + " (" + Show(e.tap) + ") reaches " +
                          taker->entry->shown + " (");
    }
    return out;
}

// A sub-panel opened over part of the page leaves no text of the page cut by its edge (a part read
// beside the panel, the rest under it), unless the page lies dimmed behind it (a dark see-through
// sprite drawn over the text before the panel), so that what peeks past reads as the page left
// behind.
inline std::vector<std::string> CutByASubPanel(const nlohmann::json& dump, const Marks& marks,
                                               const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const std::vector<SubPanel> subs = SubPanels(view, screen);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if (e.window == layout_geometry::kHud || (!only.empty() && e.window != only) || !HasText(e) ||
            !layout_geometry::Seen(e, seen))
            continue;
        for (const SubPanel& s : subs) {
            const Item& p = *s.panel;
            if (p.entry->window != e.window || IsUnder(i, p) || IsUnder(p, i) || OrderOf(i) > OrderOf(p) ||
                !layout_geometry::Overlap(seen, s.face) || layout_fit::Inside(seen, s.face, kSlack) ||
                marks.Meant(e, *p.entry))
                continue;
            const bool dimmed = std::any_of(view.items().begin(), view.items().end(), [&](const Item& d) {
                return Dims(d) && d.entry->placed && OrderOf(d) > OrderOf(i) && OrderOf(d) < OrderOf(p) &&
                       HoldsMiddle(d.entry->rect, seen);
            });
            if (dimmed)
                continue;
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") is cut by the edge of the panel " + p.entry->shown + " (" +
                             p.raw->value("sprite", "") + ", " + Show(s.face) +
                             ") opened over it, with the page not dimmed behind it");
            break;
        }
    }
    return faults;
}

// A window opened over another (a pop-up over the page that asked for it) leaves no text of that
// page cut by its face's edge unless the page lies dimmed behind it, as a window's own sub-panel
// does: half a caption peeking past a pop-up reads as part of the pop-up.
inline std::vector<std::string> CutByAWindowOverIt(const nlohmann::json& dump, const Marks& marks,
                                                   const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    // Each window's face: its largest opaque sprite short of the whole screen.
    std::map<std::string, std::pair<const Item*, Box>> faces;
    for (const Item& i : view.items()) {
        Box seen;
        if (i.entry->window == layout_geometry::kHud || i.entry->clipped || !Opaque(i, seen) || Outline(i) ||
            WholeScreen(seen, screen))
            continue;
        auto [at, fresh] = faces.try_emplace(i.entry->window, &i, seen);
        if (!fresh && Area(seen) > Area(at->second.second))
            at->second = {&i, seen};
    }
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if (e.window == layout_geometry::kHud || !HasText(e) || !layout_geometry::Seen(e, seen))
            continue;
        for (const auto& [window, face] : faces) {
            const Item& p = *face.first;
            if (window == e.window || (!only.empty() && window != only && e.window != only) ||
                OrderOf(i) > OrderOf(p) || !layout_geometry::Overlap(seen, face.second) ||
                layout_fit::Inside(seen, face.second, kSlack) || marks.Meant(e, *p.entry))
                continue;
            const bool dimmed = std::any_of(view.items().begin(), view.items().end(), [&](const Item& d) {
                return Dims(d) && d.entry->placed && OrderOf(d) > OrderOf(i) && OrderOf(d) < OrderOf(p) &&
                       HoldsMiddle(d.entry->rect, seen);
            });
            if (dimmed)
                continue;
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") is cut by the edge of " + window + " (" + p.raw->value("sprite", "") + ", " +
                             Show(face.second) + ") opened over it, with the page not dimmed behind it");
            break;
        }
    }
    return faults;
}

// A sub-panel hides the page it is opened over: no text or control of its window outside it, and
// outside any sub-panel opened above it, is drawn over its face.
inline std::vector<std::string> OverASubPanel(const nlohmann::json& dump, const Marks& marks,
                                              const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const std::vector<SubPanel> subs = SubPanels(view, screen);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (e.window == layout_geometry::kHud || (!only.empty() && e.window != only))
            continue;
        Box seen;
        const bool text = HasText(e) && layout_geometry::Seen(e, seen);
        if (!text) {
            if (!Reachable(e, screen[0], screen[1]))
                continue;
            seen = e.tap;
        }
        for (const SubPanel& s : subs) {
            const Item& p = *s.panel;
            if (p.entry->window != e.window || &p == &i || IsUnder(i, p) || IsUnder(p, i) ||
                OrderOf(i) < OrderOf(p) || !HoldsMiddle(s.face, seen) || marks.Meant(e, *p.entry))
                continue;
            // What a sub-panel opened above this one holds is that one's.
            if (std::any_of(subs.begin(), subs.end(), [&](const SubPanel& above) {
                    return OrderOf(*above.panel) > OrderOf(p) &&
                           (&i == above.panel || IsUnder(i, *above.panel));
                }))
                continue;
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") is drawn over the panel " + p.entry->shown + " (" +
                             p.raw->value("sprite", "") + ", " + Show(s.face) + ") opened above it");
            break;
        }
    }
    return faults;
}

inline std::vector<std::string> DrawnBeneath(const nlohmann::json& dump, const Marks& marks,
                                             const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> opaque;
    for (const Item& i : view.items()) {
        Box seen;
        // A frame drawn as its border only (a selection's highlight) hides nothing in its middle.
        if (Opaque(i, seen) && !Outline(i))
            opaque.emplace_back(&i, seen);
    }
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (!only.empty() && e.window != only)
            continue;
        Box seen;
        // What it shows: a text, or a control's own sprite.
        const bool text = HasText(e) && layout_geometry::Seen(e, seen);
        if (!text && !(Reachable(e, screen[0], screen[1]) && Opaque(i, seen)))
            continue;
        if (!OnScreen(seen, screen))
            continue;
        const Order mine = OrderOf(i);
        for (const auto& [over, box] : opaque) {
            const Entry& o = *over->entry;
            if (over == &i || o.window != e.window || IsUnder(*over, i) || Area(box) <= Area(seen) ||
                !HoldsMiddle(box, seen) || OrderOf(*over) < mine || marks.Meant(e, o))
                continue;
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") is drawn beneath " + o.shown + " (" + over->raw->value("sprite", "") + ", " +
                             Show(box) + ")");
            break;
        }
    }
    return faults;
}

// The background an object draws for what it holds: its own opaque sprite, else that of a child
// named as one (Bg, Back, Background, Frame), larger than `than`.
inline bool BackgroundOf(const View& view, const Item& holder, const Item& of, const Box& than, Box& bg,
                         const Item*& by) {
    Box seen;
    if (Opaque(holder, seen) && Area(seen) >= 2 * Area(than)) {
        bg = seen;
        by = &holder;
        return true;
    }
    static const std::regex named("^(bg|back|background|frame|bk)[0-9_]*$", std::regex::icase);
    for (const Item& c : view.items()) {
        if (c.parent != &holder || &c == &of || IsUnder(of, c) || !Opaque(c, seen) ||
            Area(seen) < 2 * Area(than))
            continue;
        const std::string name = View::Template(c.entry->path);
        if (std::regex_match(name, named)) {
            bg = seen;
            by = &c;
            return true;
        }
    }
    return false;
}

// How far a control's own drawing may reach past its window's face, in the reference screen's
// pixels: a chosen tab's ring round a tab on the face's edge.
inline constexpr float kPastTheFace = 8.0f;

inline std::vector<std::string> OutsideTheirPanel(const nlohmann::json& dump, const Marks& marks,
                                                  const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const auto faces = Faces(view, screen);
    const auto panes = Panes(view, screen, faces);
    const auto subs = SubPanels(view, screen);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (e.window == layout_geometry::kHud || (!only.empty() && e.window != only) || marks.OffScreen(e))
            continue;
        Box seen;
        const bool text = HasText(e) && layout_geometry::Seen(e, seen);
        if (!text) {
            if (!Reachable(e, screen[0], screen[1]))
                continue;
            seen = e.tap;
        }
        if (!OnScreen(seen, screen))
            continue;
        // The panel it belongs to: the nearest object above it, not a control, that draws a
        // background for it.
        bool off = false;
        for (const Item* up = i.parent; up; up = up->parent) {
            if (up->entry->window != e.window)
                break;
            if (up->entry->tappable)
                continue;
            Box bg;
            const Item* by = nullptr;
            if (!BackgroundOf(view, *up, i, seen, bg, by))
                continue;
            off = !layout_fit::Inside(seen, bg, kSlack) && !marks.Meant(e, *by->entry);
            if (off)
                faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                                 ") lies outside the background of its panel " + by->entry->shown + " (" +
                                 Show(bg) + ")");
            break;
        }
        // What a sub-panel holds lies on the sub-panel's face.
        const SubPanel* sub = nullptr;
        for (const Item* up = i.parent; up && !sub; up = up->parent)
            for (const SubPanel& s : subs)
                if (s.panel == up)
                    sub = &s;
        if (sub) {
            if (!off && !HoldsMiddle(sub->face, seen) && !marks.Meant(e, *sub->panel->entry))
                faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                                 ") lies off its panel's face " + sub->panel->entry->shown + " (" +
                                 Show(sub->face) + ")");
            continue;
        }
        const std::pair<const Item*, Box>* pane = nullptr;
        for (const auto& q : panes)
            if (&i == q.first || IsUnder(i, *q.first))
                pane = &q;
        if (pane) {
            if (!off && pane->first != &i && !HoldsMiddle(pane->second, seen) &&
                !marks.Meant(e, *pane->first->entry))
                faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                                 ") lies off its pane's face " + pane->first->entry->shown + " (" +
                                 Show(pane->second) + ")");
            continue;
        }
        const auto face = faces.find(e.window);
        const bool onAPane = std::any_of(panes.begin(), panes.end(), [&](const auto& q) {
            return q.first->entry->window == e.window && HoldsMiddle(q.second, seen);
        });
        // A part of a page dimmed behind the face opened over it (a chooser over a screen with no
        // face of its own) lies behind, not off that face.
        const bool behind =
            face != faces.end() && std::any_of(view.items().begin(), view.items().end(), [&](const Item& d) {
                return Dims(d) && d.entry->window == e.window && d.entry->placed && OrderOf(d) > OrderOf(i) &&
                       OrderOf(d) < OrderOf(*face->second.first) && HoldsMiddle(d.entry->rect, seen);
            });
        if (off || face == faces.end() || face->second.first == &i || onAPane || behind ||
            marks.Meant(e, *face->second.first->entry))
            continue;
        if (!HoldsMiddle(face->second.second, seen)) {
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") lies off its window's face " + face->second.first->entry->shown + " (" +
                             Show(face->second.second) + ")");
            continue;
        }
        // A control is judged by what it draws, not only where it takes the tap: a button drawn
        // wider than its collider hangs past the window's edge though its tap lies inside.
        Box drawn;
        if (!text && i.raw->contains("sprite") && layout_geometry::Seen(e, drawn) &&
            !layout_fit::Inside(drawn, face->second.second,
                                kPastTheFace * std::max(1.0f, screen[1] / 720.0f)))
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(drawn) +
                             ") is drawn past its window's face " + face->second.first->entry->shown + " (" +
                             Show(face->second.second) + ")");
    }
    return faults;
}

// A widget that draws something (a text, a sprite, a control) lying wholly and well past the
// screen's edge: a button moved off the screen is lost to the player, unless its layout marks it
// offScreenMeant. Of a parked widget, what it holds is not named again.
inline std::vector<std::string> ParkedOffTheScreen(const nlohmann::json& dump, const Marks& marks,
                                                   const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const auto parked = [&](const Item& i) {
        const Entry& e = *i.entry;
        Box seen;
        const bool draws = HasText(e) || !i.raw->value("sprite", std::string()).empty() || e.tappable;
        return draws && layout_geometry::Seen(e, seen) && i.raw->value("alpha", 1.0f) > 0.05f &&
               !OnScreen(seen, screen) && !marks.OffScreen(e);
    };
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if ((!only.empty() && e.window != only) || !parked(i))
            continue;
        bool under = false;
        for (const Item* up = i.parent; up && !under; up = up->parent)
            under = up->entry->window == e.window && parked(*up);
        if (!under)
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(e.rect) +
                             ") lies wholly off the screen");
    }
    return faults;
}

// How close a figure's own word lies to it, in the reference screen's pixels: its label left of it
// on its line (a row's caption column included), a unit right of it, its column's heading above it.
inline constexpr float kOwnWord = 120.0f;
inline constexpr float kOwnUnit = 16.0f;
inline constexpr float kOwnHeading = 60.0f;

// Whether a text holds nothing but a figure: digits with their signs, no word. Read by UTF-8
// character, so that a word sharing bytes with a sign ("0人" beside "亿") keeps its figure worded.
inline bool OnlyFigure(const std::string& text, bool* signsAlone = nullptr) {
    static const std::u32string signs = U" \t\r\n:：/%.+-,()（）xX×万亿";
    bool digit = false, sign = false;
    if (signsAlone)
        *signsAlone = false;
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        const std::size_t n = lead < 0x80         ? 1
                              : lead >> 5 == 0x6  ? 2
                              : lead >> 4 == 0xE  ? 3
                              : lead >> 3 == 0x1E ? 4
                                                  : 0;
        if (n == 0 || k + n > text.size())
            return false;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t j = 1; j < n; ++j)
            c = (c << 6) | (static_cast<unsigned char>(text[k + j]) & 0x3F);
        k += n;
        if (c >= U'0' && c <= U'9')
            digit = true;
        else if (signs.find(c) == std::u32string::npos)
            return false;
        else
            sign = sign || (c != U' ' && c != U'\t' && c != U'\r' && c != U'\n');
    }
    // Signs with no digit and no word ("：" left where an attribute's name should stand).
    if (signsAlone)
        *signsAlone = !digit && sign;
    return digit;
}

inline std::vector<std::string> FiguresWithoutWords(const nlohmann::json& dump, const Marks& marks,
                                                    const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    struct Text {
        const Item* item;
        Box box;
        bool figure;
        // Signs alone word nothing: a figure after a bare colon has lost its word.
        bool signs = false;
        // A thing's name its sprite writes in itself (an item's, a currency's): that thing's word,
        // not the word of a figure beside it, which says nothing of whether it is held or spent.
        bool named = false;
    };
    std::vector<Text> texts;
    std::vector<Box> icons;
    for (const Item& i : view.items()) {
        Box seen;
        if (HasText(*i.entry) && layout_geometry::Seen(*i.entry, seen)) {
            bool signs = false;
            const bool figure = OnlyFigure(PlainText(i.entry->label), &signs);
            texts.push_back({&i, seen, figure, signs});
        } else if (Opaque(i, seen) && !layout_geometry::RoleSprite(i.raw->at("sprite").get<std::string>()) &&
                   seen[2] - seen[0] <= 160 && seen[3] - seen[1] <= 160) {
            icons.push_back(seen);
            if (i.raw->contains("caption"))
                texts.push_back({&i, seen, false, false, true});
        }
    }
    // Distances are the reference screen's: a taller screen scales them with the UI.
    const float px = std::max(1.0f, screen[1] / 720.0f);
    const auto onItsLine = [](const Box& x, const Box& b) {
        return std::min(x[3], b[3]) - std::max(x[1], b[1]) >= 0.5f * std::min(x[3] - x[1], b[3] - b[1]);
    };
    // Its own word beside it: the nearest text on its line, left of it (or a unit just right of
    // it), is a word and close; a word behind another figure is that figure's, not this one's.
    const auto beside = [&](const Text& f) {
        const Text* left = nullptr;
        const Text* right = nullptr;
        float leftGap = 1e9f, rightGap = 1e9f;
        for (const Text& w : texts) {
            if (&w == &f || w.signs || w.named || w.item->entry->window != f.item->entry->window ||
                !onItsLine(w.box, f.box))
                continue;
            if (w.box[2] <= f.box[0] + 4 * kSlack * px && f.box[0] - w.box[2] < leftGap) {
                leftGap = f.box[0] - w.box[2];
                left = &w;
            } else if (w.box[0] >= f.box[2] - 4 * kSlack * px && w.box[0] - f.box[2] < rightGap) {
                rightGap = w.box[0] - f.box[2];
                right = &w;
            }
        }
        return std::pair{(left && !left->figure && leftGap <= kOwnWord * px) ||
                             (right && !right->figure && rightGap <= kOwnUnit * px),
                         leftGap <= kOwnWord * px ? left : nullptr};
    };
    // A signed change just after a figure its word names ("战力 298 +100", "生命 0 (+100)") is
    // that figure's change.
    const auto change = [](const Text& f) {
        std::string t = PlainText(f.item->entry->label);
        if (t.starts_with("("))
            t.erase(0, 1);
        else if (t.starts_with("（"))
            t.erase(0, std::string_view("（").size());
        return !t.empty() && (t[0] == '+' || t[0] == '-');
    };
    // Two figures of one column: as tall and set alike (left, centre or right edges in line).
    const auto inLine = [&](const Text& a, const Text& b) {
        const Box &x = a.box, &y = b.box;
        const float near = 2 * kSlack * px;
        return a.figure && b.figure && std::abs((x[3] - x[1]) - (y[3] - y[1])) <= near &&
               (std::abs(x[0] - y[0]) <= near || std::abs(x[2] - y[2]) <= near ||
                std::abs((x[0] + x[2]) - (y[0] + y[2])) <= 2 * near);
    };
    // ...and the same cell of rows of one kind: their paths alike but for the rows' numbers (a
    // list's first row is its template). A figure under another of another kind (a level under a
    // time) is not in that one's column.
    const auto shape = [](const std::string& path) {
        static const std::regex rowMarks(R"([0-9]+|\(Clone\))");
        return std::regex_replace(path, rowMarks, "");
    };
    const auto oneColumn = [&](const Text& a, const Text& b) {
        return inLine(a, b) && shape(a.item->entry->shown) == shape(b.item->entry->shown);
    };
    // Its heading: the nearest text above it in its column, close, is a word, or a figure of its
    // column that its heading words (a list's column under one caption). A cell of a table whose
    // rows are of other kinds (what it takes, what one has) goes up its column through the other
    // rows' cells (`cells`), and is worded only where its row's caption words it too.
    std::map<std::pair<const Text*, bool>, bool> headed;
    const std::function<bool(const Text&, bool)> heading = [&](const Text& f, bool cells) -> bool {
        if (const auto it = headed.find({&f, cells}); it != headed.end())
            return it->second;
        headed[{&f, cells}] = false;
        const float midX = (f.box[0] + f.box[2]) / 2;
        const Text* above = nullptr;
        float gap = 1e9f;
        for (const Text& w : texts)
            if (&w != &f && !w.signs && w.item->entry->window == f.item->entry->window &&
                midX >= w.box[0] - 10 * px && midX <= w.box[2] + 10 * px &&
                w.box[1] >= f.box[3] - kSlack * px && w.box[1] - f.box[3] < gap) {
                gap = w.box[1] - f.box[3];
                above = &w;
            }
        // A line above it that counts things itself and runs far past it ("全服前5名强化总等级达到50级"
        // over a "5") is a sentence, no column's heading.
        const auto sentence = [&](const Text& w) {
            const float wide = w.box[2] - w.box[0];
            return !w.figure && wide > 100 * px && wide > 4 * (f.box[2] - f.box[0]) &&
                   PlainText(w.item->entry->label).find_first_of("0123456789") != std::string::npos;
        };
        // A thing's name its sprite writes in itself (a star's, a medal's) is no title of what lies
        // under it: it heads a figure set in its column only as that figure's column caption in its
        // row (a material's count under the material's cell), and a cell of rows of one list goes
        // up through it, as through a figure of its column, to the list's caption (the rank under
        // the top three's medals).
        const auto throughAName = [&](const Text& w) {
            const auto parentOf = [](const std::string& p) {
                return p.substr(0, p.rfind('/') == std::string::npos ? 0 : p.rfind('/'));
            };
            const std::string row = parentOf(f.item->entry->shown);
            const std::string at = parentOf(w.item->entry->shown);
            const Box &x = f.box, &y = w.box;
            const float near = 2 * kSlack * px;
            const bool inItsColumn = std::abs(x[0] - y[0]) <= near || std::abs(x[2] - y[2]) <= near ||
                                     std::abs((x[0] + x[2]) - (y[0] + y[2])) <= 2 * near;
            if (row.empty() || !inItsColumn)
                return false;
            const Item* own = f.item->parent;
            if (own && (w.item->parent == own || (w.item->parent && w.item->parent->parent == own)))
                return true;
            return shape(at) == shape(row) && heading(w, cells);
        };
        const bool worded =
            above && gap <= kOwnHeading * px && !sentence(*above) &&
            (above->named ? throughAName(*above)
                          : !above->figure || ((cells ? inLine(f, *above) : oneColumn(f, *above)) &&
                                               heading(*above, cells)));
        headed[{&f, cells}] = worded;
        return worded;
    };
    // Its row's caption: the word its line starts with, the figures before it on its line each
    // close to the next.
    std::map<const Text*, bool> captioned;
    const std::function<bool(const Text&)> rowCaption = [&](const Text& f) -> bool {
        if (const auto it = captioned.find(&f); it != captioned.end())
            return it->second;
        captioned[&f] = false;
        const Text* left = beside(f).second;
        const bool worded = left && (!left->figure || rowCaption(*left));
        captioned[&f] = worded;
        return worded;
    };
    std::vector<std::string> faults;
    // Six digits unparted are an id shown raw, RawIdsAndUnfilled's to name.
    static const std::regex rawId(R"((^|[^0-9])[0-9]{6,}([^0-9]|$))");
    for (const Text& f : texts) {
        const Entry& e = *f.item->entry;
        if (!f.figure || (!only.empty() && e.window != only) || !OnScreen(f.box, screen) ||
            std::regex_search(PlainText(e.label), rawId))
            continue;
        const Box& b = f.box;
        bool worded = std::any_of(icons.begin(), icons.end(),
                                  [&](const Box& icon) { return layout_geometry::Overlap(icon, b); });
        // A word drawn over it (a caption laid on its figure).
        for (const Text& w : texts)
            worded = worded || (!w.figure && !w.signs && &w != &f && w.item->entry->window == e.window &&
                                layout_geometry::Overlap(w.box, b));
        const auto besideIt = beside(f);
        const bool own = besideIt.first;
        const Text* const left = besideIt.second;
        // A count picker's count: the figure between its "-" and "+" (signs alone, on its line).
        const auto picked = [&] {
            bool less = false, more = false;
            for (const Text& w : texts) {
                if (!w.signs || w.item->entry->window != e.window || !onItsLine(w.box, b))
                    continue;
                less = less || (w.box[2] <= b[0] + 4 * kSlack * px && b[0] - w.box[2] <= kOwnWord * px);
                more = more || (w.box[0] >= b[2] - 4 * kSlack * px && w.box[0] - b[2] <= kOwnWord * px);
            }
            return less && more;
        };
        // The second of a pair parted by a sign ("2" "/" "3") is the first one's: worded with it.
        const auto parted = [&] {
            if (!left || !left->figure)
                return false;
            for (const Text& w : texts)
                if (w.signs && w.item->entry->window == e.window && onItsLine(w.box, b) &&
                    w.box[0] >= left->box[2] - 4 * kSlack * px && w.box[2] <= b[0] + 4 * kSlack * px)
                    return true;
            return false;
        };
        worded = worded || own || heading(f, false) || (rowCaption(f) && heading(f, true)) ||
                 (left && left->figure && change(f) && !change(*left) && beside(*left).first) ||
                 (parted() && (beside(*left).first || heading(*left, false))) || picked();
        if (!worded)
            faults.push_back(view.Prefix(e, marks) + "the figure " + View::Name(e) + " (" + Show(b) +
                             ") stands with no word of its own");
    }
    return faults;
}

// What a text shows that no player should read: "shows an unfilled placeholder", "shows a raw id
// where a text belongs", "shows its mark-up raw", or empty.
inline std::string RawTextFault(const std::string& label, const std::string* printed = nullptr) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    // Six digits or more, whatever stands before them ("一元购 1090073" is an id as much as
    // "道具100234"): no figure a player reads runs to six digits unparted.
    static const std::regex id(R"((^|[^0-9])[0-9]{6,}([^0-9]|$))");
    // ...but for one its caption names as an id ("角色ID: 140737488355329").
    static const std::regex namedId(R"((ID|Id|id|编号)\s*[:：]?\s*[0-9]{6,})");
    // A tag whose "[" was escaped ("[[]") is drawn as its brackets: a colour or link shown raw.
    static const std::regex escapedTag(
        R"(\[\[\](?:[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|-|/?[bius]|/?sub|/?sup|/?url(?:=[^\]]*)?)\])");
    // What the painter prints (the dump's "printed"): a tag it shows is one escaped, or a colour
    // the mark-up could not read ("[ff00]"), drawn as its brackets.
    static const std::regex shownTag(R"(\[(?:[0-9a-fA-F]{4,8}|-|/?[bius]|/?sub|/?sup|/?url(?:=[^\]]*)?)\])");
    const std::string text = PlainText(label);
    if (std::regex_search(text, placeholder))
        return "shows an unfilled placeholder";
    if (std::regex_search(std::regex_replace(text, namedId, ""), id))
        return "shows a raw id where a text belongs";
    if (printed ? std::regex_search(*printed, shownTag) : std::regex_search(label, escapedTag))
        return "shows its mark-up raw";
    return "";
}

inline std::vector<std::string> RawIdsAndUnfilled(const nlohmann::json& dump, const Marks& marks,
                                                  const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if (!HasText(e) || (!only.empty() && e.window != only) || !layout_geometry::Seen(e, seen))
            continue;
        std::optional<std::string> printed;
        if (const auto at = i.raw->find("printed"); at != i.raw->end())
            printed = at->get<std::string>();
        if (const std::string why = RawTextFault(e.label, printed ? &*printed : nullptr); !why.empty())
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) + ") " + why);
    }
    return faults;
}

// The contrast ratio of two colours (0xRRGGBB), 1 to 21.
inline double Contrast(std::uint32_t a, std::uint32_t b) {
    auto luminance = [](std::uint32_t rgb) {
        auto channel = [](std::uint32_t v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) +
               0.0722 * channel(rgb & 255);
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

inline std::vector<std::string> LowContrast(const nlohmann::json& dump, const Marks& marks,
                                            const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> opaque;
    for (const Item& i : view.items()) {
        Box seen;
        // A picture the painter draws (a map, a portrait) is a ground as a sprite is.
        const bool picture = !i.entry->isLabel && i.raw->contains("texture") && i.raw->contains("rgb") &&
                             i.raw->value("alpha", 1.0f) >= 0.9f && layout_geometry::Seen(*i.entry, seen);
        if (picture || Opaque(i, seen))
            opaque.emplace_back(&i, seen);
    }
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if (!HasText(e) || (!only.empty() && e.window != only) || !layout_geometry::Seen(e, seen) ||
            !OnScreen(seen, screen) || !i.raw->contains("rgb"))
            continue;
        // What is drawn beneath its middle: the last opaque sprite or picture painted before it there.
        // A ring (a frame drawn as its border only) is ground only on its border: inside it, what
        // lies under the ring shows through.
        const Order mine = OrderOf(i);
        const float midX = (seen[0] + seen[2]) / 2, midY = (seen[1] + seen[3]) / 2;
        const Item* ground = nullptr;
        for (const auto& [o, box] : opaque) {
            if (!HoldsMiddle(box, seen) || OrderOf(*o) >= mine || (ground && OrderOf(*ground) >= OrderOf(*o)))
                continue;
            if (const float band = o->raw->value("outline", 0.0f);
                band > 0 && midX > box[0] + band && midX < box[2] - band && midY > box[1] + band &&
                midY < box[3] - band)
                continue;
            ground = o;
        }
        if (!ground)
            continue;
        const std::uint32_t under = ColourOf(*ground);
        const double need = i.raw->value("font", 20) >= 24 ? 3.0 : 4.5;
        for (const auto& c : i.raw->at("rgb")) {
            const std::uint32_t colour = c.get<std::uint32_t>();
            const double ratio = Contrast(colour, under);
            if (ratio < need) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", ratio);
                faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Hex(colour) + ", " +
                                 Show(seen) + ") on " + ground->entry->shown + " (" + Hex(under) +
                                 ") has a contrast of " + figure + ":1");
                break;
            }
        }
    }
    return faults;
}

inline std::vector<std::string> HudOverWindows(const nlohmann::json& dump, const Marks& marks,
                                               const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto faces = Faces(view);
    std::vector<std::string> faults;
    for (const auto& [window, face] : faces) {
        if ((!only.empty() && window != only) || marks.LoginScene(face.first->entry->layout))
            continue;
        const Order under = OrderOf(*face.first);
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            if (e.window != layout_geometry::kHud)
                continue;
            Box seen;
            const bool shows = (HasText(e) && layout_geometry::Seen(e, seen)) || Opaque(i, seen);
            if (!shows || !HoldsMiddle(face.second, seen) || OrderOf(i) < under)
                continue;
            faults.push_back(view.Prefix(*face.first->entry, marks) + "the HUD's " + View::Name(e) + " (" +
                             Show(seen) + ") is drawn over the window's face " + face.first->entry->shown +
                             " (" + Show(face.second) + ")");
        }
    }
    return faults;
}

// The face and frame of what lies under a path of the dump: the largest opaque sprite, and the
// largest one inside it drawn in another colour (the frame is then the outer one).
struct Face {
    const Item* face = nullptr;
    const Item* frame = nullptr;
    Box box{};
};
// A backdrop over the whole screen (the dimmer a dialog lays behind it) is no face.
inline Face FaceUnder(const View& view, const std::string& root, const std::string& besides = "",
                      const std::array<float, 2>& screen = {0, 0}) {
    std::vector<std::pair<const Item*, Box>> sprites;
    for (const Item& i : view.items()) {
        Box seen;
        const std::string& p = i.entry->path;
        if ((p == root || layout_geometry::Under(p, root)) &&
            (besides.empty() || !(p == besides || layout_geometry::Under(p, besides))) && Opaque(i, seen) &&
            !(screen[0] > 0 && seen[0] <= 0 && seen[1] <= 0 && seen[2] >= screen[0] && seen[3] >= screen[1]))
            sprites.emplace_back(&i, seen);
    }
    std::sort(sprites.begin(), sprites.end(),
              [](const auto& a, const auto& b) { return Area(a.second) > Area(b.second); });
    Face out;
    if (sprites.empty())
        return out;
    out.face = sprites.front().first;
    out.box = sprites.front().second;
    for (std::size_t k = 1; k < sprites.size(); ++k) {
        const auto& [inner, box] = sprites[k];
        if (Area(box) < 0.5f * Area(out.box))
            break;
        if (layout_fit::Inside(box, out.box, 0.0f) && ColourOf(*inner) != ColourOf(*out.face) &&
            OrderOf(*inner) > OrderOf(*out.face)) {
            out.frame = out.face;
            out.face = inner;
            out.box = box;
            break;
        }
    }
    return out;
}

inline std::vector<std::string> DialogFaces(const nlohmann::json& dump, const Marks& marks,
                                            const std::string& dialog, const std::string& parent,
                                            const Parts& parts = {}) {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const Face d = FaceUnder(view, dialog, "", screen);
    if (!d.face)
        return {dialog + ": the dialog draws no face"};
    const Face p = FaceUnder(view, parent, dialog, screen);
    std::vector<std::string> faults;
    const std::string prefix = view.Prefix(*d.face->entry, marks) + "the dialog's face " +
                               d.face->entry->shown + " (" + d.face->raw->value("sprite", "") + ", " +
                               Show(d.box) + ")";
    if (!d.frame)
        faults.push_back(prefix + " has no frame");
    if (p.face) {
        if (OrderOf(*d.face) < OrderOf(*p.face))
            faults.push_back(prefix + " is drawn beneath its parent's " + p.face->entry->shown);
        if (ColourOf(*d.face) == ColourOf(*p.face))
            faults.push_back(prefix + " is drawn in its parent's colour (" + p.face->entry->shown + ", " +
                             p.face->raw->value("sprite", "") + ")");
    }
    return faults;
}

// Whether anything under the path is drawn.
inline bool PageShown(const nlohmann::json& dump, const std::string& page) {
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if ((p == page || layout_geometry::Under(p, page)) && o.value("activeInHierarchy", false) &&
            o.contains("rect"))
            return true;
    }
    return false;
}

// The pages (full paths) that share one place of `window`; `chosen` the one its tab shows (-1:
// any one).
inline std::vector<std::string> PagesShown(const nlohmann::json& dump, const std::string& window,
                                           const std::vector<std::string>& pages, int chosen = -1) {
    std::vector<std::string> shown;
    for (const std::string& p : pages)
        if (PageShown(dump, p))
            shown.push_back(p);
    auto name = [](const std::string& p) { return p.substr(p.rfind('/') + 1); };
    std::vector<std::string> faults;
    if (shown.empty())
        faults.push_back(window + ": no page shows");
    for (std::size_t k = 1; k < shown.size(); ++k)
        faults.push_back(window + ": the pages " + name(shown[0]) + " and " + name(shown[k]) +
                         " show at once");
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < pages.size() &&
        std::find(shown.begin(), shown.end(), pages[static_cast<std::size_t>(chosen)]) == shown.end())
        faults.push_back(window + ": its tab does not show the page " +
                         name(pages[static_cast<std::size_t>(chosen)]));
    return faults;
}

// A tab locked at the player's level or the server's day: its tap shows the lock's hint (a label
// drawn anywhere that holds `hint`), read on the window's face, not beside it; that the page before
// stays is PagesShown's, with that page chosen.
// `besides`: the tab's full path when it writes the hint's text on itself, which is no hint.
inline std::vector<std::string> LockedTabHint(const nlohmann::json& dump, const std::string& window,
                                              const std::string& tab, const std::string& hint,
                                              const std::string& besides = "") {
    for (const nlohmann::json& o : dump.at("objects"))
        if (o.value("activeInHierarchy", false) && o.contains("rect") && o.value("alpha", 1.0) > 0.01 &&
            o.value("label", std::string()).find(hint) != std::string::npos &&
            (besides.empty() || o.value("path", std::string()).rfind(besides + "/", 0) != 0)) {
            const View view(dump, {});
            const auto faces = Faces(view, ScreenOf(dump));
            const auto face = faces.find(window);
            const Box at = layout_geometry::ReadBox(o.at("rect"));
            if (face != faces.end() && !layout_fit::Inside(at, face->second.second))
                return {window + ": its locked tab " + tab + "'s hint \"" + hint + "\" " +
                        layout_geometry::Show(at) + " lies off the window's face " +
                        layout_geometry::Show(face->second.second)};
            return {};
        }
    return {window + ": its locked tab " + tab + " shows no hint \"" + hint + "\""};
}

// A locked tab writes its lock on itself (`mark`, drawn inside the tab); once open it writes it no
// more. `tab` is the tab's full path.
inline std::vector<std::string> LockOnTheTab(const nlohmann::json& dump, const std::string& window,
                                             const std::string& tab, const std::string& mark, bool locked) {
    Box at{}, on{};
    bool found = false, tabSeen = false;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.value("path", "");
        if (!o.value("activeInHierarchy", false) || !o.contains("rect"))
            continue;
        if (p == tab) {
            on = layout_geometry::ReadBox(o.at("rect"));
            tabSeen = true;
        } else if (p.rfind(tab + "/", 0) == 0 && o.value("alpha", 1.0) > 0.01 &&
                   o.value("label", std::string()).find(mark) != std::string::npos) {
            at = layout_geometry::ReadBox(o.at("rect"));
            found = true;
        }
    }
    if (!tabSeen)
        return {window + ": its tab " + tab + " is not drawn"};
    if (!locked)
        return found ? std::vector<std::string>{window + ": its open tab " + tab + " still writes \"" + mark +
                                                "\" on itself"}
                     : std::vector<std::string>{};
    if (!found)
        return {window + ": its locked tab " + tab + " looks open: it writes no \"" + mark + "\" on itself"};
    if (!layout_fit::Inside(at, on))
        return {window + ": its locked tab " + tab + "'s \"" + mark + "\" " + layout_geometry::Show(at) +
                " lies off the tab " + layout_geometry::Show(on)};
    return {};
}

// What each part placed under the screen's anchors draws, as one box: "Anchor(Bottom)/HpMp". An
// object marked wideScreenMeant is a box of its own ("Anchor(BottomRight)/RightButtons/GJ(Button)"),
// as the client moves it apart from its part.
inline std::map<std::string, Box> AnchoredParts(const nlohmann::json& dump, const Marks& marks = Marks()) {
    std::map<std::string, Box> out;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        const std::size_t at = p.find("/Anchor(");
        if (at == std::string::npos || !o.value("activeInHierarchy", false) || !o.contains("rect") ||
            p.find("/HUDPanel/") != std::string::npos)
            continue;
        const std::size_t a = p.find('/', at + 1);
        if (a == std::string::npos)
            continue;
        const std::size_t b = p.find('/', a + 1);
        std::string part = p.substr(at + 1, b == std::string::npos ? std::string::npos : b - at - 1);
        // The centre's windows are judged as windows.
        if (part.rfind("Anchor(Center)", 0) == 0)
            continue;
        const std::string below = p.substr(a + 1);
        std::size_t longest = 0;
        for (const auto& [moved, shift] : marks.WideScreen())
            if ((below == moved || below.rfind(moved + "/", 0) == 0) && moved.size() > longest) {
                longest = moved.size();
                part = p.substr(at + 1, a - at) + moved;
            }
        const Box r = layout_geometry::ReadBox(o.at("rect"));
        auto [it, fresh] = out.try_emplace(part, r);
        if (!fresh)
            it->second = layout_fit::Union(it->second, r);
    }
    return out;
}

inline std::vector<std::string> AnchorsKept(const nlohmann::json& reference, const nlohmann::json& wide,
                                            const Marks& marks = Marks(), float tolerance = 12.0f) {
    const auto rs = ScreenOf(reference), ws = ScreenOf(wide);
    const auto ref = AnchoredParts(reference, marks), now = AnchoredParts(wide, marks);
    // The pixels of one of the root's units on the wide screen, as the parts' own sizes tell (the
    // UI camera may zoom out a little on a large screen): the median of their widths' and heights'
    // ratios, the screens' heights' ratio when no part shows at both.
    std::vector<float> ratios;
    for (const auto& [part, r] : ref)
        if (const auto it = now.find(part); it != now.end())
            for (int k : {0, 1})
                if (r[k + 2] - r[k] >= 20)
                    ratios.push_back((it->second[k + 2] - it->second[k]) / (r[k + 2] - r[k]));
    std::sort(ratios.begin(), ratios.end());
    const float scale = ratios.empty() ? ws[1] / rs[1] : ratios[ratios.size() / 2];
    const std::string screen =
        std::to_string(static_cast<int>(ws[0])) + "x" + std::to_string(static_cast<int>(ws[1]));
    // How far the client moves a marked object on a screen wider than 2.1 : 1, as its layout says.
    auto moved = [&](const std::string& part, const std::array<float, 2>& s) -> std::pair<float, float> {
        const auto it = marks.WideScreen().find(part.substr(part.find('/') + 1));
        if (it == marks.WideScreen().end() || s[1] <= 0 || s[0] / s[1] <= 2.1f)
            return {0.0f, 0.0f};
        return it->second;
    };
    std::vector<std::string> faults;
    for (const auto& entry : ref) {
        const std::string& part = entry.first;
        const Box& r = entry.second;
        const auto it = now.find(part);
        if (it == now.end())
            continue;
        const Box& n = it->second;
        const std::string anchor = part.substr(7, part.find(')') - 7);
        const auto [wx, wy] = moved(part, ws);
        const auto [rx, ry] = moved(part, rs);
        const float dx = wx - rx, dy = wy - ry;
        const std::string why = dx != 0 || dy != 0 ? " with the move its layout means on a wide screen" : "";
        auto check = [&](const char* edge, float was, float is) {
            if (std::abs(was - is / scale) > tolerance)
                faults.push_back("the HUD at " + screen + ": " + part + " (" + Show(n) + ") lies " +
                                 std::to_string(static_cast<int>(is / scale)) + " px from the " + edge +
                                 " edge, not " + std::to_string(static_cast<int>(was)) + " as at 1280x720 (" +
                                 Show(r) + ")" + why);
        };
        if (anchor.find("Left") != std::string::npos)
            check("left", r[0] + dx, n[0]);
        if (anchor.find("Right") != std::string::npos)
            check("right", rs[0] - r[2] - dx, ws[0] - n[2]);
        if (anchor.find("Bottom") != std::string::npos)
            check("bottom", r[1] + dy, n[1]);
        if (anchor.find("Top") != std::string::npos)
            check("top", rs[1] - r[3] - dy, ws[1] - n[3]);
    }
    return faults;
}

inline std::vector<std::string> WindowsKeepTheScreensHeight(const nlohmann::json& reference,
                                                            const nlohmann::json& wide, const Marks& marks) {
    const View ref(reference, {}), now(wide, {});
    const auto rs = ScreenOf(reference), ws = ScreenOf(wide);
    const auto before = Faces(ref), after = Faces(now);
    std::vector<std::string> faults;
    for (const auto& [window, face] : before) {
        const auto it = after.find(window);
        if (it == after.end())
            continue;
        const float was = (face.second[3] - face.second[1]) / rs[1];
        const float is = (it->second.second[3] - it->second.second[1]) / ws[1];
        if (was >= 0.9f && is < 0.9f)
            faults.push_back(now.Prefix(*it->second.first->entry, marks) + "the window's face " +
                             it->second.first->entry->shown + " (" + Show(it->second.second) + ") takes " +
                             std::to_string(static_cast<int>(is * 100)) + "% of the screen's height, not " +
                             std::to_string(static_cast<int>(was * 100)) + "% as at 1280x720");
    }
    return faults;
}

// A sprite drawn over a text or an icon of its own window hides it unless it is see-through (a
// dimmer: the dump's alpha, as the painter draws it; a frame drawn as its border only): it holds
// the other's middle and covers half of it or more. A text under a larger sprite and a control
// under one are DrawnBeneath's.
inline std::vector<std::string> HiddenUnderASprite(const nlohmann::json& dump, const Marks& marks,
                                                   const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    std::vector<std::pair<const Item*, Box>> covers;
    for (const Item& i : view.items()) {
        Box seen;
        if (Opaque(i, seen) && !Outline(i) && !WholeScreen(seen, screen))
            covers.emplace_back(&i, seen);
    }
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (!only.empty() && e.window != only)
            continue;
        Box seen;
        const bool text = HasText(e) && layout_geometry::Seen(e, seen);
        // An icon: a sprite of a thing, which says what it is through the caption written in it.
        const bool icon = !text && Opaque(i, seen) && i.raw->contains("caption") &&
                          seen[2] - seen[0] <= 160 * px && seen[3] - seen[1] <= 160 * px;
        if ((!text && !icon) || !OnScreen(seen, screen))
            continue;
        const Order mine = OrderOf(i);
        for (const auto& [over, box] : covers) {
            const Entry& o = *over->entry;
            if (over == &i || o.window != e.window || IsUnder(*over, i) || OrderOf(*over) < mine ||
                !HoldsMiddle(box, seen) || Area(layout_fit::Intersection(box, seen)) < 0.5f * Area(seen) ||
                marks.Meant(e, o))
                continue;
            // What DrawnBeneath names already.
            if (Area(box) > Area(seen) && (text || Reachable(e, screen[0], screen[1])))
                continue;
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") is hidden under " + o.shown + " (" + over->raw->value("sprite", "") + ", " +
                             Show(box) + "), which is not see-through");
            break;
        }
    }
    return faults;
}

// A sprite over the whole screen drawn over texts or icons of its own window is a wall: a dimmer
// painted opaque hides the page it is meant to dim. Named by the wall, so that a pop-up's dimmer is
// the pop-up's fault, with the first thing it hides.
inline std::vector<std::string> WallsOverTheirWindow(const nlohmann::json& dump, const Marks& marks,
                                                     const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    std::vector<std::string> faults;
    for (const Item& wall : view.items()) {
        const Entry& o = *wall.entry;
        Box box;
        if ((!only.empty() && o.window != only) || o.window == layout_geometry::kHud || !Opaque(wall, box) ||
            Outline(wall) || !WholeScreen(box, screen))
            continue;
        const Order above = OrderOf(wall);
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            Box seen;
            const bool text = HasText(e) && layout_geometry::Seen(e, seen);
            const bool icon = !text && Opaque(i, seen) && i.raw->contains("caption") &&
                              seen[2] - seen[0] <= 160 * px && seen[3] - seen[1] <= 160 * px;
            if ((!text && !icon) || &i == &wall || e.window != o.window || IsUnder(i, wall) ||
                OrderOf(i) > above || !OnScreen(seen, screen) || marks.Meant(e, o))
                continue;
            faults.push_back(view.Prefix(o, marks) + o.shown + " (" + wall.raw->value("sprite", "") + ", " +
                             Show(box) + ") covers the whole screen and is not see-through: it hides " +
                             View::Name(e) + " (" + Show(seen) + ")");
            break;
        }
    }
    return faults;
}

// A dimmer (a dark see-through sprite, a sixteenth of the screen or more) dims the page behind what
// opens over it: one drawn over texts or icons of its own window with no face of that window drawn
// above it dims the very page it belongs to, which then reads greyed out. Named by the dimmer, with
// the first thing it dims.
inline std::vector<std::string> DimmedByTheirOwnDimmer(const nlohmann::json& dump, const Marks& marks,
                                                       const Parts& parts = {},
                                                       const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    const auto dark = [](std::uint32_t rgb) {
        return 0.299 * (rgb >> 16 & 255) + 0.587 * (rgb >> 8 & 255) + 0.114 * (rgb & 255) < 64;
    };
    std::vector<std::string> faults;
    for (const Item& dim : view.items()) {
        const Entry& o = *dim.entry;
        Box box;
        const float alpha = dim.raw->value("alpha", 1.0f);
        if ((!only.empty() && o.window != only) || o.window == layout_geometry::kHud || o.isLabel ||
            !dim.raw->contains("sprite") || dim.raw->at("sprite").get<std::string>().empty() ||
            alpha >= 0.9f || alpha < 0.2f || Outline(dim) || !dark(ColourOf(dim)) ||
            !layout_geometry::Seen(o, box) || Area(box) < screen[0] * screen[1] / 16)
            continue;
        const Order at = OrderOf(dim);
        // A face drawn above it: it dims the page behind a pop-up, as it is meant to.
        const bool under = std::any_of(view.items().begin(), view.items().end(), [&](const Item& f) {
            Box face;
            return f.entry->window == o.window && OrderOf(f) > at && Opaque(f, face) && !Outline(f) &&
                   Area(layout_fit::Intersection(face, box)) >= screen[0] * screen[1] / 16;
        });
        if (under)
            continue;
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            Box seen;
            const bool text = HasText(e) && layout_geometry::Seen(e, seen);
            const bool icon = !text && Opaque(i, seen) && i.raw->contains("caption") &&
                              seen[2] - seen[0] <= 160 * px && seen[3] - seen[1] <= 160 * px;
            if ((!text && !icon) || &i == &dim || e.window != o.window || IsUnder(i, dim) ||
                OrderOf(i) > at || !HoldsMiddle(box, seen) || !OnScreen(seen, screen) || marks.Meant(e, o))
                continue;
            faults.push_back(view.Prefix(o, marks) + "the dimmer " + o.shown + " (" +
                             dim.raw->value("sprite", "") + ", " + Show(box) +
                             ") is drawn over its own window's page, with nothing opened above it: it dims " +
                             View::Name(e) + " (" + Show(seen) + ")");
            break;
        }
    }
    return faults;
}

// A text of a list that its clip cuts where no scrolling brings the rest into view: across the axis
// the list moves along (a vertical list's row cut at its left or right edge). A row half past a
// vertical list's top or bottom is only scrolled away; a text that runs through a clip of no list (a
// marquee's line) moves by itself.
inline std::vector<std::string> TextsCutByTheirClip(const nlohmann::json& dump, const Marks& marks,
                                                    const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::map<std::string, std::string> scrolls;
    for (const nlohmann::json& o : dump.at("objects"))
        if (o.contains("scroll"))
            scrolls[o.at("path").get<std::string>()] = o.at("scroll").get<std::string>();
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if ((!only.empty() && e.window != only) || e.window == layout_geometry::kHud || !HasText(e) ||
            !e.clipped || !layout_geometry::Seen(e, seen) || !OnScreen(seen, screen) || marks.OffScreen(e))
            continue;
        std::string moves;
        for (std::string up = View::Parent(e.path); !up.empty() && moves.empty(); up = View::Parent(up))
            if (const auto it = scrolls.find(up); it != scrolls.end())
                moves = it->second;
        if (moves.empty() || moves == "Unrestricted")
            continue;
        const bool acrossX = moves != "Horizontal", acrossY = moves != "Vertical";
        const Box& r = e.rect;
        const Box& c = e.clip;
        const bool cut = (acrossX && (r[0] < c[0] - kSlack || r[2] > c[2] + kSlack)) ||
                         (acrossY && (r[1] < c[1] - kSlack || r[3] > c[3] + kSlack));
        if (cut)
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(r) +
                             ") is cut by its clip (" + Show(c) + "): the player reads " + Show(seen) +
                             " of it");
    }
    return faults;
}

// A list (a scroll view with a clip of its own, on the screen) shows its rows, or a word in its place
// that says why there are none ("暂无记录"): a list with nothing drawn in it and no text of its window
// over its clip leaves a blank page. Judged on the dump as taken, before AsSeen hides what a sub-panel
// covers.
inline std::vector<std::string> ListsLeftBlank(const nlohmann::json& dump, const Marks& marks,
                                               const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::string> faults;
    for (const nlohmann::json& o : dump.at("objects")) {
        if (!o.contains("scroll") || !o.contains("clipRegion") || !o.value("activeInHierarchy", false))
            continue;
        const std::string path = o.at("path").get<std::string>();
        const Box clip = layout_geometry::ReadBox(o.at("clipRegion"));
        if (Area(clip) < screen[0] * screen[1] / 64 || !OnScreen(clip, screen) || WholeScreen(clip, screen))
            continue;
        // Its window, from the item of the longest root the list lies under.
        const Entry* of = nullptr;
        std::size_t root = 0;
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            const std::size_t r = e.path.size() - e.shown.size();
            if (e.window != layout_geometry::kHud && e.path.size() >= e.shown.size() && r > root &&
                path.compare(0, r, e.path, 0, r) == 0) {
                of = &e;
                root = r;
            }
        }
        if (!of || (!only.empty() && of->window != only))
            continue;
        const std::string shown = path.substr(root);
        if (marks.OffScreen(shown, of->layout, path))
            continue;
        bool something = false;
        for (const Item& i : view.items()) {
            const Entry& e = *i.entry;
            Box seen;
            if (e.window != of->window || !layout_geometry::Seen(e, seen))
                continue;
            const bool mine = layout_geometry::Under(e.path, path);
            if ((mine && (HasText(e) || i.raw->contains("sprite") || i.raw->contains("texture"))) ||
                (!mine && HasText(e) && HoldsMiddle(clip, seen))) {
                something = true;
                break;
            }
        }
        if (!something)
            faults.push_back(view.Prefix(*of, marks) + "the list " + shown + " (" + Show(clip) +
                             ") shows no rows, and no word over it says why");
    }
    return faults;
}

// Whether a label's name places it as a value, a caption, a cost or a hint.
inline bool PlacedForAWord(const std::string& name) {
    static const std::regex words(
        "(value|val|num|number|count|cost|price|point|points|tip|tips|hint|label|lbl|caption|advice|"
        "total|none|noitem|least)[0-9_]*$",
        std::regex::icase);
    return std::regex_search(name, words);
}

// A count, which a cell leaves empty when it holds one thing or none.
inline bool ACount(const std::string& name) {
    static const std::regex count("(num|number|count)[0-9_]*$", std::regex::icase);
    return std::regex_search(name, count);
}
// Whether the spot lies on a cell: a sprite the size of an item's, its parent or beside it.
inline bool OnACell(const View& view, const Item& label, const Box& spot, float px) {
    for (const Item& c : view.items()) {
        Box seen;
        if ((&c == label.parent || (label.parent && c.parent == label.parent)) && &c != &label &&
            !c.entry->isLabel && c.raw->contains("sprite") && layout_geometry::Seen(*c.entry, seen) &&
            seen[2] - seen[0] <= 160 * px && seen[3] - seen[1] <= 160 * px && HoldsMiddle(seen, spot))
            return true;
    }
    return false;
}
// Whether an object's name is that of a cell (a slot, an item's place, a grid's numbered cell).
inline bool CellName(const std::string& name) {
    static const std::regex cell("^([0-9]+|.*(slot|cell|item|icon)[_0-9]*)$", std::regex::icase);
    return std::regex_match(name, cell);
}
// A field's text, empty until the player types.
inline bool InAnInput(const Item& label) {
    static const std::regex input("input", std::regex::icase);
    return label.parent && std::regex_search(View::Template(label.parent->entry->path), input);
}

// Whether an empty label's place follows a caption on its line: where the caption's value goes
// ("保管费" and then nothing), colon or not. Its place is where its text would start, however its
// pivot sets it; the caption is the nearest word left of it on its line (no figure, no other text
// between them), close enough to be its own (as a figure's word is).
inline bool AfterACaption(const View& view, const Item& label, const Box& spot, float px) {
    const float midY = (spot[1] + spot[3]) / 2;
    const Item* nearest = nullptr;
    float gap = 1e9f;
    for (const Item& w : view.items()) {
        Box box;
        // A label under the text before it is that text's tag (a name's VIP mark), not its value.
        if (&w == &label || &w == label.parent || w.entry->window != label.entry->window ||
            !HasText(*w.entry) || !layout_geometry::Seen(*w.entry, box) || midY <= box[1] || midY >= box[3] ||
            w.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        // A caption of its own row: beside it, or in the row that holds it.
        const Item* row = label.parent;
        if (!row || (w.parent != row && (!row->parent || w.parent != row->parent) &&
                     (!w.parent || w.parent->parent != row)))
            continue;
        if (box[2] <= spot[0] + 4 * kSlack * px && spot[0] - box[2] < gap) {
            gap = spot[0] - box[2];
            nearest = &w;
        }
    }
    return nearest && gap <= kOwnWord * px &&
           PlainText(nearest->entry->label).find_first_of("0123456789") == std::string::npos;
}

// A label its layout places as a value, a caption, a cost or a hint (by its name, or by its
// place just after a caption on its line), shown with no text: a hole where the player looks for
// a word; and a caption that ends in a colon ("消耗：") with nothing after it on its line.
inline std::vector<std::string> EmptyWhereAWordBelongs(const nlohmann::json& dump, const Marks& marks,
                                                       const Parts& parts = {},
                                                       const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if ((!only.empty() && e.window != only) || !e.isLabel || marks.OffScreen(e))
            continue;
        if (!HasText(e)) {
            const std::string name = View::Template(e.path);
            if (!i.raw->contains("spot") || InAnInput(i))
                continue;
            const Box spot = layout_geometry::ReadBox(i.raw->at("spot"));
            // A label that holds the texts of its row (its children say it) is their holder.
            const bool holds = std::any_of(view.items().begin(), view.items().end(),
                                           [&](const Item& c) { return IsUnder(c, i) && HasText(*c.entry); });
            if (!PlacedForAWord(name) && (holds || !AfterACaption(view, i, spot, px)))
                continue;
            const bool cellsCount =
                ACount(name) &&
                (OnACell(view, i, spot, px) || (i.parent && CellName(View::Template(i.parent->entry->path))));
            const float midX = (spot[0] + spot[2]) / 2, midY = (spot[1] + spot[3]) / 2;
            const bool onScreen = midX > -layout_geometry::kParked && midY > -layout_geometry::kParked &&
                                  midX < screen[0] + layout_geometry::kParked &&
                                  midY < screen[1] + layout_geometry::kParked;
            if (onScreen && !cellsCount)
                faults.push_back(view.Prefix(e, marks) + e.shown + " (" + Show(spot) +
                                 ") shows no text where its layout places a word");
            continue;
        }
        Box seen;
        std::string text = PlainText(e.label);
        text.erase(text.find_last_not_of(" \t\n") + 1);
        const bool colon = (text.size() >= 3 && text.compare(text.size() - 3, 3, "：") == 0) ||
                           (!text.empty() && text.back() == ':');
        if (!colon || text.find_first_of("0123456789") != std::string::npos ||
            !layout_geometry::Seen(e, seen) || !OnScreen(seen, screen))
            continue;
        bool followed = false;
        for (const Item& w : view.items()) {
            Box box;
            if (&w == &i || w.entry->window != e.window || !HasText(*w.entry) ||
                !layout_geometry::Seen(*w.entry, box))
                continue;
            // A text indented to follow the label starts its first line after it.
            for (const Box& line : layout_geometry::Drawn(*w.entry, box)) {
                const float shared = std::min(line[3], seen[3]) - std::max(line[1], seen[1]);
                followed =
                    followed || (shared >= 0.5f * std::min(line[3] - line[1], seen[3] - seen[1]) &&
                                 line[0] >= seen[2] - 4 * kSlack * px && line[0] <= seen[2] + 200 * px);
            }
            if (followed)
                break;
        }
        if (!followed)
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") asks for a value that is not there");
    }
    return faults;
}

// A sprite drawn as a button (btn_..., shaped as one) with no caption, a block with no word,
// whether or not it hears taps (one a player reaches is BareControls'): its caption is a text of
// its own, or one drawn above its middle.
inline std::vector<std::string> CaptionlessButtonSprites(const nlohmann::json& dump, const Marks& marks,
                                                         const Parts& parts = {},
                                                         const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if ((!only.empty() && e.window != only) || !Opaque(i, seen) || i.raw->contains("caption") ||
            i.raw->at("sprite").get<std::string>().rfind("btn_", 0) != 0 || !OnScreen(seen, screen) ||
            Reachable(e, screen[0], screen[1]) || marks.TouchArea(e))
            continue;
        // Shaped as a button: a line, a bar or a pointer drawn in a button's face is none.
        const float w = seen[2] - seen[0], h = seen[3] - seen[1];
        if (std::min(w, h) < 24 * px || std::max(w, h) > 6 * std::min(w, h))
            continue;
        bool says = false;
        for (const Item& t : view.items()) {
            Box box;
            if (t.entry->window == e.window && HasText(*t.entry) && layout_geometry::Seen(*t.entry, box) &&
                (IsUnder(t, i) || (HoldsMiddle(seen, box) && OrderOf(t) > OrderOf(i)))) {
                says = true;
                break;
            }
        }
        if (!says)
            faults.push_back(view.Prefix(e, marks) + e.shown + " (" + i.raw->value("sprite", "") + ", " +
                             Show(seen) + ") is drawn as a button with no caption");
    }
    return faults;
}

// The labels that make a sprite's caption give way or keep out of their rows, as the painter
// takes them: texts of the sprite's own or of its cell (a child of the sprite or of its parent).
inline std::vector<Box> SayingLabelsOf(const View& view, const Item& sprite) {
    std::vector<Box> out;
    for (const Item& l : view.items()) {
        Box box;
        if (&l == &sprite || (l.parent != &sprite && (!sprite.parent || l.parent != sprite.parent)) ||
            !HasText(*l.entry) || !layout_geometry::Seen(*l.entry, box))
            continue;
        out.push_back(box);
    }
    return out;
}

// Where the painter writes the caption of an icon (a sprite with a caption, no text of its own
// across its middle): fitted in the band its corner counts leave, each line centred; false when
// it writes none (`px` 0 where its box holds no character of the smallest size). The dump's boxes
// have y growing upwards.
inline bool CaptionDrawn(const View& view, const Item& icon, const Box& at, Box& caption, float& px) {
    const std::string text = icon.raw->value("caption", std::string());
    const float w = at[2] - at[0], h = at[3] - at[1];
    if (text.empty() || Outline(icon) || w <= 0 || h <= 0)
        return false;
    const std::vector<Box> labels = SayingLabelsOf(view, icon);
    const Box middle{at[0] + 0.2f * w, at[1] + 0.2f * h, at[2] - 0.2f * w, at[3] - 0.2f * h};
    float bottom = 0, top = 1;
    for (const Box& l : labels) {
        if (HoldsMiddle(middle, l))
            return false;
        if (!layout_geometry::Overlap(l, at))
            continue;
        const float mid = ((l[1] + l[3]) / 2 - at[1]) / h;
        if (mid < 0.2f)
            bottom = std::max(bottom, std::clamp((l[3] - at[1]) / h, 0.0f, 1.0f));
        else if (mid > 0.8f)
            top = std::min(top, std::clamp((l[1] - at[1]) / h, 0.0f, 1.0f));
    }
    if (top - bottom < 0.4f)
        bottom = 0, top = 1;
    const float y0 = at[1] + h * bottom, y1 = at[1] + h * top;
    const std::u32string chars = Engine::UI::DecodeUtf8(text);
    const Engine::UI::CaptionFit fit = Engine::UI::FitCaption(chars, w, y1 - y0);
    if (fit.px <= 0) {
        px = 0;
        return false;
    }
    px = static_cast<float>(fit.px);
    float widest = 0;
    for (int l = 0; l < fit.lines; ++l)
        widest = std::max(
            widest, Engine::UI::FixedFont::Measure(
                        std::u32string_view(chars).substr(fit.begin[l], fit.end[l] - fit.begin[l]), px) +
                        (fit.shortened && l == fit.lines - 1 ? px : 0.0f));
    const float tall = fit.lines * px + (fit.lines - 1) * Engine::UI::CaptionFit::kLineGap;
    const float midX = (at[0] + at[2]) / 2, midY = (y0 + y1) / 2;
    caption = {std::max(at[0], midX - widest / 2), std::max(y0, midY - tall / 2),
               std::min(at[2], midX + widest / 2), std::min(y1, midY + tall / 2)};
    return true;
}

// A mark (a state or corner badge, a "new" or lock mark, a count's badge, the count itself)
// drawn over an icon's caption covers part of the thing's name: "银戒指" under a sale's tick reads
// "银戒". A sprite smaller than the icon or a text, drawn after it, off the icon's middle, that
// covers a quarter of a character of the caption or more. A picture laid on the icon's middle (an
// item in a slot that names what it takes) is no mark: it shows the thing in the caption's place,
// and what hides the icon is HiddenUnderASprite's.
inline std::vector<std::string> MarksOverCaptions(const nlohmann::json& dump, const Marks& marks,
                                                  const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> icons, over;
    for (const Item& i : view.items()) {
        Box seen;
        if (Opaque(i, seen) && !Outline(i)) {
            icons.emplace_back(&i, seen);
            over.emplace_back(&i, seen);
        } else if (HasText(*i.entry) && layout_geometry::Seen(*i.entry, seen)) {
            over.emplace_back(&i, seen);
        }
    }
    std::vector<std::string> faults;
    for (const auto& [icon, at] : icons) {
        const Entry& e = *icon->entry;
        Box caption;
        float px = 0;
        if ((!only.empty() && e.window != only) || !OnScreen(at, screen) ||
            !CaptionDrawn(view, *icon, at, caption, px))
            continue;
        const Order mine = OrderOf(*icon);
        for (const auto& [mark, box] : over) {
            const Entry& m = *mark->entry;
            if (mark == icon || m.window != e.window || IsUnder(*icon, *mark) || OrderOf(*mark) < mine ||
                (!m.isLabel && (Area(box) >= Area(at) || HoldsMiddle(box, at))) || marks.Meant(e, m))
                continue;
            // A text indented to leave the icon its room covers it only where its lines are drawn.
            const std::vector<Box> lines = layout_geometry::Drawn(m, box);
            const bool covers = std::any_of(lines.begin(), lines.end(), [&](const Box& b) {
                const Box cover = layout_fit::Intersection(b, caption);
                return cover[2] - cover[0] >= 0.25f * px && cover[3] - cover[1] >= 0.25f * px;
            });
            if (!covers)
                continue;
            faults.push_back(
                view.Prefix(e, marks) + "the caption \"" + icon->raw->value("caption", "") + "\" of " +
                e.shown + " (" + Show(caption) + ") is covered by " +
                (m.isLabel ? View::Name(m) : m.shown + " (" + mark->raw->value("sprite", "") + ")") + " (" +
                Show(box) + ")");
            break;
        }
    }
    return faults;
}

// A see-through mark laid over an icon alone (a "cannot use" or "not owned" dimmer) darkens the
// caption the icon writes in itself together with the icon: with no art that caption is all the
// icon says, so under the dimmer it still stands out from the dimmed icon, at 4.5:1 (3:1 from
// 24 px up). A dimmer over a whole window dims all alike and is judged as the window's.
inline std::vector<std::string> DimmedCaptions(const nlohmann::json& dump, const Marks& marks,
                                               const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> icons, dimmers;
    for (const Item& i : view.items()) {
        Box seen;
        if (Opaque(i, seen) && !Outline(i))
            icons.emplace_back(&i, seen);
        else if (!i.entry->isLabel && i.raw->contains("sprite") &&
                 !i.raw->at("sprite").get<std::string>().empty() && i.raw->value("alpha", 1.0f) < 0.9f &&
                 !Outline(i) && i.raw->value("fillAmount", 1.0f) >= 0.999f &&
                 layout_geometry::Seen(*i.entry, seen))
            dimmers.emplace_back(&i, seen);  // a sweep filled in part (a cooldown) passes over in a moment
    }
    // A colour as the painter leaves it under a see-through one.
    const auto under = [](std::uint32_t c, std::uint32_t over, float a) {
        std::uint32_t out = 0;
        for (int shift = 16; shift >= 0; shift -= 8) {
            const float v = (c >> shift & 255) * (1 - a) + (over >> shift & 255) * a;
            out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
        }
        return out;
    };
    std::vector<std::string> faults;
    for (const auto& [icon, at] : icons) {
        const Entry& e = *icon->entry;
        Box caption;
        float px = 0;
        if ((!only.empty() && e.window != only) || !OnScreen(at, screen) ||
            !CaptionDrawn(view, *icon, at, caption, px))
            continue;
        // The painter writes a caption in white or black, whichever stands out more from its icon.
        const std::uint32_t ground = ColourOf(*icon);
        const std::uint32_t text =
            Contrast(0xFFFFFF, ground) >= Contrast(0x000000, ground) ? 0xFFFFFF : 0x000000;
        const Order mine = OrderOf(*icon);
        for (const auto& [dim, box] : dimmers) {
            if (dim->entry->window != e.window || OrderOf(*dim) < mine || !HoldsMiddle(box, caption) ||
                Area(box) > 2 * Area(at) || marks.Meant(e, *dim->entry))
                continue;
            const float a = dim->raw->value("alpha", 1.0f);
            const std::uint32_t over = ColourOf(*dim);
            const double ratio = Contrast(under(text, over, a), under(ground, over, a));
            if (ratio >= (px >= 24 ? 3.0 : 4.5))
                continue;
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.1f", ratio);
            faults.push_back(view.Prefix(e, marks) + "the caption \"" + icon->raw->value("caption", "") +
                             "\" of " + e.shown + " (" + Show(caption) + ") dimmed under " +
                             dim->entry->shown + " (" + dim->raw->value("sprite", "") +
                             ") has a contrast of " + figure + ":1");
            break;
        }
    }
    return faults;
}

// A reminder's dot (a red dot on a tab or a button) marks the control it lies on: one that hangs
// across the gap over a neighbouring control reads as that control's. Controls that hold the
// dot's own (a page, a list) are no neighbours; a dot on no control of its own is not judged.
inline std::vector<std::string> DotsOverOtherControls(const nlohmann::json& dump, const Marks& marks,
                                                      const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const auto inside = [](const Box& outer, const Box& inner) {
        return outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] >= inner[2] && outer[3] >= inner[3];
    };
    std::vector<std::string> faults;
    for (const Item& dot : view.items()) {
        const Entry& e = *dot.entry;
        Box at;
        if ((!only.empty() && e.window != only) || !Opaque(dot, at) ||
            dot.raw->at("sprite").get<std::string>() != "red_dot" || !OnScreen(at, screen))
            continue;
        const Item* own = dot.parent;
        while (own && !Reachable(*own->entry, screen[0], screen[1]))
            own = own->parent;
        if (!own)
            continue;
        for (const Item& other : view.items()) {
            const Entry& o = *other.entry;
            if (&other == own || o.window != e.window || !Reachable(o, screen[0], screen[1]) ||
                IsUnder(other, *own) || IsUnder(*own, other) || inside(o.tap, own->entry->tap) ||
                marks.Meant(e, o))
                continue;
            // A touch area that draws nothing (the joystick's) is no control a player reads the dot on.
            if (!o.isLabel && other.raw->value("sprite", std::string()).empty())
                continue;
            const Box cover = layout_fit::Intersection(at, o.tap);
            if (Area(cover) < 0.2f * Area(at))
                continue;
            faults.push_back(view.Prefix(e, marks) + "the dot " + e.shown + " (" + Show(at) + ") of " +
                             own->entry->shown + " hangs over " + o.shown + " (" + Show(o.tap) + ")");
            break;
        }
    }
    return faults;
}

// How tall a window's model must stand to read as a figure, in the reference screen's pixels,
// and the smallest size its name reads at (pixels of the picture, whatever the screen).
inline constexpr float kModelFloor = 120.0f;
inline constexpr int kModelNamePx = 12;
// ...but one shown in a cell smaller than that stands this share of the cell's height.
inline constexpr float kModelInCell = 0.6f;

// A model standing in a window (the dump's "figure", as the painter draws it) reads as a figure:
// tall enough, its name whole inside it at a size that reads and in contrast with it, the whole of
// it shown (inside its panels' clip and on its window's face), no text of another control under
// or across it, and no sprite of its window drawn over most of it or over its name. It is drawn
// above the last sprite of its panel that holds it (its backdrop) and beneath the rest.
inline std::vector<std::string> ModelsAsSeen(const nlohmann::json& dump, const Marks& marks,
                                             const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    const auto faces = Faces(view, screen);
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    std::vector<std::string> faults;
    for (const Item& m : view.items()) {
        const Entry& e = *m.entry;
        if (!m.raw->contains("figure") || (!only.empty() && e.window != only))
            continue;
        const nlohmann::json& f = m.raw->at("figure");
        const Box body = layout_geometry::ReadBox(f.at("rect"));
        const std::string name = f.value("name", std::string());
        // Named by the anchor it stands at: what is loaded there differs by the role's career.
        const std::string at =
            e.shown.substr(0, e.shown.rfind('/') == std::string::npos ? 0 : e.shown.rfind('/'));
        const std::string who =
            view.Prefix(e, marks) + "the model at " + at + " (\"" + name + "\", " + Show(body) + ")";
        if (!OnScreen(body, screen))
            continue;
        Box nameBox{};
        const bool named = f.contains("nameRect");
        if (named) {
            nameBox = layout_geometry::ReadBox(f.at("nameRect"));
            const int font = f.value("font", 0);
            if (nameBox[0] < body[0] - 1 || nameBox[2] > body[2] + 1 || nameBox[1] < body[1] - 1 ||
                nameBox[3] > body[3] + 1)
                faults.push_back(who + ": its name (" + Show(nameBox) + ") spills past the figure");
            else if (font < kModelNamePx)
                faults.push_back(who + ": its name is printed at " + std::to_string(font) +
                                 " px, under the " + std::to_string(kModelNamePx) + " px a word reads at");
            if (const double ratio = Contrast(f.value("ink", 0u), f.value("rgb", 0u)); ratio < 4.5)
                faults.push_back(who + ": its name has a contrast of " + n(static_cast<float>(ratio)) +
                                 ":1 on it");
        }
        // The whole figure shown: inside its clip, on its window's face.
        if (f.contains("clip")) {
            const Box clip = layout_geometry::ReadBox(f.at("clip"));
            if (body[0] < clip[0] - kSlack || body[1] < clip[1] - kSlack || body[2] > clip[2] + kSlack ||
                body[3] > clip[3] + kSlack)
                faults.push_back(who + " is cut by its clip (" + Show(clip) + ")");
        }
        if (const auto face = faces.find(e.window); face != faces.end()) {
            const Box& on = face->second.second;
            if (body[0] < on[0] - kSlack || body[1] < on[1] - kSlack || body[2] > on[2] + kSlack ||
                body[3] > on[3] + kSlack)
                faults.push_back(who + " stands off its window's face " + face->second.first->entry->shown +
                                 " (" + Show(on) + ")");
        }
        // Where it falls in the painter's order: just above its backdrop, else first of its panel.
        const float cam = f.at("draw").at(0).get<float>(), depth = f.at("draw").at(1).get<float>();
        auto group = [&](const Item& i) {
            const auto d = OrderOf(i);
            return std::pair{std::get<0>(d), std::get<1>(d)};
        };
        const Item* backdrop = nullptr;
        const float midX = (body[0] + body[2]) / 2, midY = (body[1] + body[3]) / 2;
        for (const Item& i : view.items()) {
            const Entry& o = *i.entry;
            if (o.isLabel || !o.placed || o.window != e.window || !i.raw->contains("draw") ||
                group(i) != std::pair{cam, depth})
                continue;
            const Box& r = o.rect;
            if (r[0] <= midX && midX <= r[2] && r[1] <= midY && midY <= r[3] &&
                r[2] - r[0] >= body[2] - body[0] && r[3] - r[1] >= body[3] - body[1] &&
                (!backdrop || OrderOf(*backdrop) < OrderOf(i)))
                backdrop = &i;
        }
        // A model shown in a cell (a slot's picture of what is worn there) reads at the cell's
        // size: most of its height, not a window's floor.
        float floor = kModelFloor * px;
        if (backdrop) {
            const float cell = backdrop->entry->rect[3] - backdrop->entry->rect[1];
            if (cell < floor)
                floor = kModelInCell * cell;
        }
        if (body[3] - body[1] < floor - kSlack)
            faults.push_back(who + " is " + n(body[3] - body[1]) + " px tall, under the " + n(floor) +
                             " px a figure reads at" + (floor < kModelFloor * px ? " in its cell" : ""));
        auto beneath = [&](const Item& i) {
            const auto g = group(i);
            if (g != std::pair{cam, depth})
                return g < std::pair{cam, depth};
            return backdrop && !(OrderOf(*backdrop) < OrderOf(i));
        };
        for (const Item& i : view.items()) {
            const Entry& o = *i.entry;
            Box seen;
            if (&i == &m || o.window != e.window || IsUnder(i, m) || !i.raw->contains("draw") ||
                !layout_geometry::Seen(o, seen) || marks.Meant(e, at, o))
                continue;
            const float shared = Area(layout_fit::Intersection(seen, body));
            if (HasText(o)) {
                // A word it stands over is lost; one across it mixes with its name.
                if (shared > 0.25f * Area(seen))
                    faults.push_back(who + (beneath(i) ? " stands over the text " : " has the text ") +
                                     View::Name(o) + " (" + Show(seen) + ")" +
                                     (beneath(i) ? "" : " across it"));
                continue;
            }
            Box opaque;
            if (beneath(i) || !Opaque(i, opaque) || Outline(i))
                continue;
            if (shared > 0.5f * Area(body))
                faults.push_back(who + " is hidden under " + o.shown + " (" + Show(seen) + ")");
            else if (named && HoldsMiddle(seen, nameBox))
                faults.push_back(who + ": its name is hidden under " + o.shown + " (" + Show(seen) + ")");
        }
    }
    return faults;
}

// The smallest size a text reads at, in the reference screen's pixels (a layout's units; a taller
// screen scales it with the UI): the size a window's model writes its name at.
inline constexpr float kSmallestText = 12.0f;

// How many of the screen's pixels the UI draws a unit of its layouts in (the UI camera may zoom out
// a little on a large screen): the median of its texts' drawn heights over their fonts, a line of
// most texts being one line tall.
inline float UiScale(const View& view, const std::array<float, 2>& screen) {
    std::vector<float> ratios;
    for (const Item& i : view.items())
        if (HasText(*i.entry) && i.entry->placed && i.raw->value("font", 0.0f) > 0)
            ratios.push_back((i.entry->rect[3] - i.entry->rect[1]) / i.raw->at("font").get<float>());
    if (ratios.empty())
        return std::max(1.0f, screen[1] / 720.0f);
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

// How large the painter draws a text, in its layout's units: its font as its label sizes it, no
// taller than a line of it is drawn (a label scaled down by its transform draws its font smaller).
inline float DrawnSize(const Item& i, float scale) {
    const Box& r = i.entry->rect;
    const float tall = (r[3] - r[1]) / scale;
    if (!i.raw->contains("font"))
        return tall;
    return std::min(i.raw->at("font").get<float>(), tall);
}

// A text drawn smaller than kSmallestText: a lock's line shrunk to fit its tab reads as a smudge.
inline std::vector<std::string> TextsTooSmall(const nlohmann::json& dump, const Marks& marks,
                                              const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float scale = UiScale(view, screen);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if ((!only.empty() && e.window != only) || !HasText(e) || !layout_geometry::Seen(e, seen) ||
            !OnScreen(seen, screen) || i.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        const float size = DrawnSize(i, scale);
        if (size >= kSmallestText - 0.5f)
            continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.0f", size);
        faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) + ") is drawn " + figure +
                         " px tall, under the " + std::to_string(static_cast<int>(kSmallestText)) +
                         " px a text reads at");
    }
    // And the words sprites write inside themselves (a badge's 系统, a currency's 元宝), as the
    // painter fits them: in a box too small for the smallest size it shrinks them to the box, or
    // writes none.
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen, caption;
        float px = -1;
        if ((!only.empty() && e.window != only) || i.raw->value("caption", std::string()).empty() ||
            !Opaque(i, seen) || !OnScreen(seen, screen))
            continue;
        // In the screen's pixels, as the painter fits it: to the whole sprite, cut at its clip (an
        // icon scrolled half out of its list keeps its caption's size).
        const bool drawn = CaptionDrawn(view, i, e.rect, caption, px);
        if ((drawn && px >= kSmallestText - 0.5f) || (!drawn && px != 0))
            continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.0f", px);
        faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                         ") writes its caption \"" + i.raw->value("caption", std::string()) + "\" " +
                         (drawn ? std::string(figure) + " px tall" : std::string("nowhere")) +
                         ", under the " + std::to_string(static_cast<int>(kSmallestText)) +
                         " px a text reads at");
    }
    return faults;
}

// A colour as the painter leaves it under a see-through one of this alpha.
inline std::uint32_t Mixed(std::uint32_t c, std::uint32_t over, float a) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const float v = (c >> shift & 255) * (1 - a) + (over >> shift & 255) * a;
        out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
    }
    return out;
}

// A text under a see-through sprite laid over it (a shade, a "locked" wash), or on one laid over
// its ground, judged as the painter mixes the colours: a shade of 88 % over a heading leaves it a
// grey on grey, however the text stood out from its ground before. A dimmer behind a pop-up (a
// face drawn above it, a sixteenth of the screen or more, over it) dims the page it means to; a
// sweep filled in part (a cooldown) passes over in a moment. Where no see-through sprite lies
// between the text's ground and the player, LowContrast judges it.
inline std::vector<std::string> ShadedTexts(const nlohmann::json& dump, const Marks& marks,
                                            const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    std::vector<std::pair<const Item*, Box>> opaque, shades;
    for (const Item& i : view.items()) {
        Box seen;
        const float alpha = i.raw->value("alpha", 1.0f);
        if (Opaque(i, seen))
            opaque.emplace_back(&i, seen);
        else if (!i.entry->isLabel && i.raw->contains("sprite") &&
                 !i.raw->at("sprite").get<std::string>().empty() && alpha >= 0.05f && !Outline(i) &&
                 i.raw->value("fillAmount", 1.0f) >= 0.999f && layout_geometry::Seen(*i.entry, seen))
            shades.emplace_back(&i, seen);
    }
    // A shade that a face is opened over: the dimmer of a pop-up, a dialog's backdrop.
    const auto behindAFace = [&](const Item& shade, const Box& box) {
        return std::any_of(opaque.begin(), opaque.end(), [&](const auto& f) {
            return OrderOf(*f.first) > OrderOf(shade) && !Outline(*f.first) &&
                   Area(layout_fit::Intersection(f.second, box)) >= screen[0] * screen[1] / 16;
        });
    };
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if (!HasText(e) || (!only.empty() && e.window != only) || !layout_geometry::Seen(e, seen) ||
            !OnScreen(seen, screen) || !i.raw->contains("rgb") || i.raw->value("alpha", 1.0f) < 0.05f)
            continue;
        const Order mine = OrderOf(i);
        const Item* ground = nullptr;
        for (const auto& [o, box] : opaque)
            if (HoldsMiddle(box, seen) && OrderOf(*o) < mine && !Outline(*o) &&
                (!ground || OrderOf(*ground) < OrderOf(*o)))
                ground = o;
        // The see-through sprites over its ground, in the painter's order: beneath the text they
        // tint its ground, over it both.
        std::vector<std::pair<const Item*, Box>> layers;
        for (const auto& [o, box] : shades)
            if (HoldsMiddle(box, seen) && (!ground || OrderOf(*o) > OrderOf(*ground)) &&
                !marks.Meant(e, *o->entry) && !(OrderOf(*o) > mine && behindAFace(*o, box)))
                layers.emplace_back(o, box);
        if (layers.empty() || std::none_of(layers.begin(), layers.end(), [&](const auto& l) {
                return l.first->raw->value("alpha", 1.0f) >= 0.3f;
            }))
            continue;
        std::sort(layers.begin(), layers.end(),
                  [](const auto& a, const auto& b) { return OrderOf(*a.first) < OrderOf(*b.first); });
        std::uint32_t under = ground ? ColourOf(*ground) : 0x000000;
        std::uint32_t text = i.raw->at("rgb").at(0).get<std::uint32_t>();
        const Item* worst = nullptr;
        for (const auto& [o, box] : layers) {
            const float a = o->raw->value("alpha", 1.0f);
            under = Mixed(under, ColourOf(*o), a);
            if (OrderOf(*o) > mine) {
                text = Mixed(text, ColourOf(*o), a);
                worst = o;
            } else if (!worst) {
                worst = o;
            }
        }
        const double ratio = Contrast(text, under);
        if (ratio >= (DrawnSize(i, UiScale(view, screen)) >= 24 ? 3.0 : 4.5))
            continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.1f", ratio);
        char alpha[16];
        std::snprintf(alpha, sizeof alpha, "%.0f", 100 * worst->raw->value("alpha", 1.0f));
        faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                         ") under the see-through " + worst->entry->shown + " (" +
                         worst->raw->value("sprite", "") + ", " + alpha + " %) reads " + Hex(text) + " on " +
                         Hex(under) + ", a contrast of " + figure + ":1");
    }
    return faults;
}

// The page a tab shows draws something a player reads of its own: a text, a thing's icon or a
// model, drawn at an opacity that reads (a page faded to 1 % is no page, whatever it holds).
inline std::vector<std::string> PageReads(const nlohmann::json& dump, const std::string& window,
                                          const std::string& page) {
    const auto screen = ScreenOf(dump);
    bool any = false;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if ((p != page && !layout_geometry::Under(p, page)) || !o.value("activeInHierarchy", false))
            continue;
        any = true;
        if (o.value("alpha", 1.0f) < 0.5f)
            continue;
        const bool text =
            o.contains("rect") &&
            PlainText(o.value("label", std::string())).find_first_not_of(" \t\n") != std::string::npos;
        const bool thing = o.contains("rect") && o.contains("caption");
        if (o.contains("figure") || text || thing) {
            if (o.contains("figure") || OnScreen(layout_geometry::ReadBox(o.at("rect")), screen))
                return {};
        }
    }
    if (!any)
        return {};
    return {
        window + ": the page " + page.substr(page.rfind('/') + 1) +
        " draws nothing a player reads: no text, icon or model of its own shows at an opacity that reads"};
}

// What a page draws beyond its heading: a list's rows, a grid's cells, a card, a control, a figure,
// any text besides the heading. A page whose lists and cards are hidden still draws its heading
// and reads, by PageReads, as a page. `page`: the page's root (or the window's, for a tab that refills
// the window's one place); `besides`: roots of what is not the page (the tabs, the close button);
// `face`: the window's face, in whose top third a heading stands (a lone line lower down is an empty
// page's hint: "暂无可合成的条目").
inline std::vector<std::string> PageBeyondItsHeading(const nlohmann::json& dump, const std::string& window,
                                                     const std::string& page,
                                                     const std::vector<std::string>& besides,
                                                     const Box& face) {
    const auto screen = ScreenOf(dump);
    struct Shown {
        Box box;
        bool text;
        std::string said;
    };
    std::vector<Shown> shown;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if ((p != page && !layout_geometry::Under(p, page)) || !o.value("activeInHierarchy", false) ||
            o.value("alpha", 1.0f) < 0.5f || !o.contains("rect"))
            continue;
        if (std::any_of(besides.begin(), besides.end(),
                        [&](const std::string& b) { return p == b || layout_geometry::Under(p, b); }))
            continue;
        const Box box = layout_geometry::ReadBox(o.at("rect"));
        if (!OnScreen(box, screen) || box[2] - box[0] < 1 || box[3] - box[1] < 1)
            continue;
        const std::string said = PlainText(o.value("label", std::string()));
        const bool text = said.find_first_not_of(" \t\n") != std::string::npos;
        // A list shown is the page's, its rows or its empty hint judged by ListsLeftBlank.
        const bool thing = o.contains("caption") || o.contains("figure") || o.contains("scroll") ||
                           (o.value("hears", false) && o.contains("hit"));
        if (text || thing)
            shown.push_back({box, text, said});
    }
    if (shown.empty())
        return {};
    // The heading: the topmost text (screen points, y up). An empty list's hint beside it is more.
    const Shown* top = nullptr;
    for (const Shown& s : shown)
        if (s.text && (!top || s.box[3] > top->box[3]))
            top = &s;
    if (!top || shown.size() > 1 || top->box[1] < face[1] + (face[3] - face[1]) * 2 / 3)
        return {};
    const std::string heading = top->said;
    const std::string name = page.substr(page.rfind('/') + 1);
    return {window + ": the page " + name + " draws only its heading \"" + heading +
            "\": none of its lists, grids, cards or controls shows"};
}

// The names of a state drawn over a cell: chosen, locked, new, marked.
inline bool StateName(const std::string& name) {
    static const std::regex state(
        "^(selected|select|selection|choose|chosen|choice|check|checked|checkmark|mark|marked|lock|locked|"
        "new|"
        "tick|on|highlight|light|current|cur|focus)[0-9_]*$",
        std::regex::icase);
    return std::regex_match(name, state);
}

// A state drawn over a cell (a chosen cell's `Selected`, a lock, a "new" badge) is a ring, a
// corner badge or see-through: one that covers half of the cell's icon, a text of the cell, or its
// count, opaque enough to hide it (more than half), leaves the cell blank.
inline std::vector<std::string> StatesOverTheirCell(const nlohmann::json& dump, const Marks& marks,
                                                    const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    const float px = std::max(1.0f, screen[1] / 720.0f);
    std::vector<std::string> faults;
    for (const Item& m : view.items()) {
        const Entry& e = *m.entry;
        Box at;
        if ((!only.empty() && e.window != only) || e.isLabel || !m.raw->contains("sprite") ||
            m.raw->at("sprite").get<std::string>().empty() || Outline(m) || !m.parent ||
            m.raw->value("alpha", 1.0f) <= 0.5f || !StateName(View::Template(e.path)) ||
            !layout_geometry::Seen(e, at) || !OnScreen(at, screen) || at[2] - at[0] > 200 * px ||
            at[3] - at[1] > 200 * px)
            continue;
        // What the cell shows: its texts and its things' icons, beside the state or the cell itself.
        const Item& cell = *m.parent;
        for (const Item& c : view.items()) {
            if (&c == &m || IsUnder(c, m) || (&c != &cell && !IsUnder(c, cell)) || OrderOf(c) > OrderOf(m) ||
                marks.Meant(e, *c.entry))
                continue;
            Box seen;
            const bool text = HasText(*c.entry) && layout_geometry::Seen(*c.entry, seen);
            const bool icon = !text && c.raw->contains("caption") && layout_geometry::Seen(*c.entry, seen);
            if ((!text && !icon) || Area(layout_fit::Intersection(at, seen)) < 0.5f * Area(seen))
                continue;
            faults.push_back(view.Prefix(e, marks) + "the state " + e.shown + " (" +
                             m.raw->value("sprite", "") + ", " + Show(at) + ") is painted over " +
                             (text ? View::Name(*c.entry)
                                   : c.entry->shown + " (\"" + c.raw->value("caption", "") + "\")") +
                             " (" + Show(seen) + ") of the cell it marks");
            break;
        }
    }
    return faults;
}

// Two cards of one page under the same title (a grand prize titled as the seventh day's) leave a
// player to guess which is which. Titles are labels named as one; a window's own title beside a
// page's is no pair of cards (their nearest common holder is the window's root).
inline std::vector<std::string> CardsWithOneTitle(const nlohmann::json& dump, const Marks& marks,
                                                  const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    static const std::regex titled("^(title|tittle|heading|head)(label|lbl|text|txt)?[0-9_]*$",
                                   std::regex::icase);
    std::vector<const Item*> titles;
    std::map<const Item*, std::string> reads;
    const float px = std::max(1.0f, screen[1] / 720.0f);
    for (const Item& i : view.items()) {
        Box seen;
        if ((!only.empty() && i.entry->window != only) || !HasText(*i.entry) ||
            !layout_geometry::Seen(*i.entry, seen) || !OnScreen(seen, screen) ||
            i.raw->value("alpha", 1.0f) < 0.05f || !std::regex_match(View::Template(i.entry->path), titled))
            continue;
        titles.push_back(&i);
        // A title reads with what its card writes beside it on its line ("套装" and the suit's rank,
        // a tier's sum before its "元宝").
        std::string line;
        for (const Item& w : view.items()) {
            Box box;
            if ((&w != &i && w.parent != i.parent) || !HasText(*w.entry) ||
                !layout_geometry::Seen(*w.entry, box) || w.raw->value("alpha", 1.0f) < 0.05f ||
                box[2] < seen[0] - 200 * px || box[0] > seen[2] + 200 * px ||
                (box[1] + box[3]) / 2 <= seen[1] || (box[1] + box[3]) / 2 >= seen[3])
                continue;
            line += (line.empty() ? "" : " ") + PlainText(w.entry->label);
        }
        reads[&i] = line;
    }
    std::set<std::string> lists;
    for (const nlohmann::json& o : dump.at("objects"))
        if (o.contains("scroll"))
            lists.insert(o.at("path").get<std::string>());
    const auto inList = [&](const std::string& path) {
        for (std::string up = View::Parent(path); !up.empty(); up = View::Parent(up))
            if (lists.count(up))
                return true;
        return false;
    };
    std::vector<std::string> faults;
    std::set<const Item*> told;
    for (std::size_t a = 0; a < titles.size(); ++a)
        for (std::size_t b = a + 1; b < titles.size(); ++b) {
            const Entry &x = *titles[a]->entry, &y = *titles[b]->entry;
            if (x.window != y.window || told.count(titles[b]) || reads[titles[a]] != reads[titles[b]] ||
                marks.SameCaptionMeant(x, y))
                continue;
            // Their nearest common holder, below the window's root.
            std::string common = View::Parent(x.shown);
            while (!common.empty() && y.shown.rfind(common + "/", 0) != 0)
                common = View::Parent(common);
            // A list's row and the detail of the row chosen (a mail's line and the mail opened)
            // show one thing twice; rows of one template may share the kind they are titled by
            // (each recharge tier's 元宝 over its sum).
            static const std::regex numbered(R"(\(Clone\)|\[[0-9]+\]|_?[0-9]+(?=\(Clone\)|\[|/|$))");
            if (common.empty() || inList(x.path) != inList(y.path) ||
                std::regex_replace(x.shown, numbered, "") == std::regex_replace(y.shown, numbered, ""))
                continue;
            told.insert(titles[b]);
            faults.push_back(view.Prefix(x, marks) + "the cards " + View::Parent(x.shown) + " and " +
                             View::Parent(y.shown) + " of one page are both titled \"" + reads[titles[a]] +
                             "\"");
        }
    return faults;
}

// A text wrapped inside a bracket or a figure ("第一天充值（" over "1/1）", "100" over "00"): the
// figure reads as two, the bracket as left open. Judged on what the painter prints, its lines
// broken where it wraps.
inline std::vector<std::string> BrokenInABracket(const nlohmann::json& dump, const Marks& marks,
                                                 const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    const auto screen = ScreenOf(dump);
    static const std::u32string opens = U"(（[【「《", closes = U")）]】」》";
    const auto figure = [](char32_t c) {
        return (c >= U'0' && c <= U'9') || c == U'/' || c == U'.' || c == U'%';
    };
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        Box seen;
        if ((!only.empty() && e.window != only) || !HasText(e) || !i.raw->contains("printed") ||
            !layout_geometry::Seen(e, seen) || !OnScreen(seen, screen))
            continue;
        const std::u32string printed = Engine::UI::DecodeUtf8(i.raw->at("printed").get<std::string>());
        const std::u32string own = Engine::UI::DecodeUtf8(PlainText(e.label));
        // Breaks the text asks for itself are its own lines.
        if (printed.find(U'\n') == std::u32string::npos ||
            std::count(printed.begin(), printed.end(), U'\n') <= std::count(own.begin(), own.end(), U'\n'))
            continue;
        int depth = 0;
        std::string why;
        for (std::size_t k = 0; k < printed.size() && why.empty(); ++k) {
            const char32_t c = printed[k];
            if (opens.find(c) != std::u32string::npos)
                ++depth;
            else if (closes.find(c) != std::u32string::npos)
                depth = std::max(0, depth - 1);
            else if (c == U'\n') {
                const bool inFigure =
                    k > 0 && k + 1 < printed.size() && figure(printed[k - 1]) && figure(printed[k + 1]);
                if (depth > 0 || inFigure)
                    why = Engine::UI::EncodeUtf8(printed.substr(0, k)) + "\" / \"" +
                          Engine::UI::EncodeUtf8(printed.substr(k + 1));
            }
        }
        if (!why.empty())
            faults.push_back(view.Prefix(e, marks) + View::Name(e) + " (" + Show(seen) +
                             ") wraps inside a bracket or a figure: \"" + why + "\"");
    }
    return faults;
}

// A wait a player is held in (an order on its way, a payment screen open): a shown object named as
// one ("OrderWait", "PayHoldOn", "HoldOn"). It says what it waits for in a text of its own drawn on
// it, and nothing beneath it takes a tap: each control of any window whose middle lies under the
// wait (its sprites and its colliders, on the screen) reaches the wait there, unless drawn above
// it. That it ends by itself is WaitsEnded's, on a page taken after it.
inline bool AWait(const std::string& name) {
    static const std::regex wait("^[A-Za-z]*(Wait|HoldOn)$");
    return std::regex_match(name, wait);
}

// A shown wait of the dump: where it lies on the screen (its sprites and its colliders), how high
// the painter draws it, and whether it writes a text.
struct Wait {
    const Item* item;
    Box area;
    Order top;
    bool says;
};

inline std::vector<Wait> WaitsOf(const View& view, const std::array<float, 2>& screen,
                                 const std::string& only) {
    std::vector<Wait> out;
    for (const Item& w : view.items()) {
        const Entry& e = *w.entry;
        if ((!only.empty() && e.window != only) || !AWait(View::Template(e.path)))
            continue;
        Wait wait{&w, {}, OrderOf(w), false};
        bool any = false;
        for (const Item& i : view.items()) {
            if (&i != &w && !layout_geometry::Under(i.entry->path, e.path))
                continue;
            Box seen;
            const bool drawn = i.raw->contains("sprite") && layout_geometry::Seen(*i.entry, seen);
            if (drawn || i.raw->contains("tap")) {
                const Box b = drawn ? seen : layout_geometry::ReadBox(i.raw->at("tap"));
                wait.area = any ? layout_fit::Union(wait.area, b) : b;
                any = true;
                wait.top = std::max(wait.top, OrderOf(i));
            }
            wait.says = wait.says || (HasText(*i.entry) && layout_geometry::Seen(*i.entry, seen) &&
                                      i.raw->value("alpha", 1.0f) > 0.5f);
        }
        if (!any)
            continue;
        wait.area = layout_fit::Intersection(wait.area, {0, 0, screen[0], screen[1]});
        out.push_back(wait);
    }
    return out;
}

inline std::vector<std::string> ModalWaits(const nlohmann::json& dump, const Marks& marks,
                                           const Parts& parts = {}, const std::string& only = "") {
    const View view(dump, parts);
    std::vector<std::string> faults;
    for (const Wait& w : WaitsOf(view, ScreenOf(dump), only)) {
        const Entry& e = *w.item->entry;
        if (!w.says)
            faults.push_back(view.Prefix(e, marks) + "the wait " + e.shown + " (" + Show(w.area) +
                             ") says nothing of what it waits for");
        for (const Item& c : view.items()) {
            const Entry& ce = *c.entry;
            if (&c == w.item || layout_geometry::Under(ce.path, e.path) || !ce.tappable || ce.hit.empty())
                continue;
            const float x = (ce.tap[0] + ce.tap[2]) / 2, y = (ce.tap[1] + ce.tap[3]) / 2;
            if (!HoldsPoint(w.area, x, y) || ce.hit == e.path || layout_geometry::Under(ce.hit, e.path) ||
                OrderOf(c) > w.top)
                continue;
            faults.push_back(view.Prefix(e, marks) + "control " + ce.shown + " (" + Show(ce.tap) +
                             ") beneath the wait " + e.shown + " takes its tap");
        }
    }
    return faults;
}

// The dump as a player held in a wait sees it: what lies beneath the wait (drawn before it, its
// middle under it, smaller than it) is the page left behind, neither read nor tapped until the wait ends; the
// other rules judge the wait over what lies clear of it.
inline nlohmann::json BehindAWait(const nlohmann::json& dump) {
    const View view(dump, {});
    const std::vector<Wait> waits = WaitsOf(view, ScreenOf(dump), "");
    if (waits.empty())
        return dump;
    nlohmann::json out = dump;
    for (const Wait& w : waits)
        for (const Item& i : view.items()) {
            Box at;
            if (&i == w.item || IsUnder(i, *w.item) || IsUnder(*w.item, i) || OrderOf(i) > w.top ||
                !PlaceOf(*i.raw, at) || !HoldsMiddle(w.area, at) || Area(at) >= Area(w.area))
                continue;
            out["objects"][i.order]["activeInHierarchy"] = false;
        }
    return out;
}

// A wait ends by itself, with its answer or when its time is out: of the waits shown on `before`,
// none still stands on `after`, a page taken once that answer or time has come.
inline std::vector<std::string> WaitsEnded(const nlohmann::json& before, const nlohmann::json& after,
                                           const Marks& marks, const std::string& only = "") {
    const View was(before, {}), is(after, {});
    std::vector<std::string> faults;
    for (const Item& w : was.items()) {
        const Entry& e = *w.entry;
        if ((!only.empty() && e.window != only) || !AWait(View::Template(e.path)))
            continue;
        for (const Item& i : is.items())
            if (i.entry->path == e.path || layout_geometry::Under(i.entry->path, e.path)) {
                Box seen;
                if (!layout_geometry::Seen(*i.entry, seen) && !i.raw->contains("tap"))
                    continue;
                faults.push_back(is.Prefix(e, marks) + "the wait " + e.shown +
                                 " still stands after its answer or its time");
                break;
            }
    }
    return faults;
}

// Every rule of this header that reads one dump.
inline std::vector<std::string> Check(const nlohmann::json& dump, const Marks& marks, const Parts& parts = {},
                                      const std::string& only = "") {
    std::vector<std::string> faults;
    for (auto* rule : {&DrawnBeneath,
                       &OutsideTheirPanel,
                       &FiguresWithoutWords,
                       &RawIdsAndUnfilled,
                       &LowContrast,
                       &HudOverWindows,
                       &HiddenUnderASprite,
                       &EmptyWhereAWordBelongs,
                       &CaptionlessButtonSprites,
                       &MarksOverCaptions,
                       &DimmedCaptions,
                       &WallsOverTheirWindow,
                       &DotsOverOtherControls,
                       &ModelsAsSeen,
                       &TextsTooSmall,
                       &ShadedTexts,
                       &StatesOverTheirCell,
                       &CardsWithOneTitle,
                       &BrokenInABracket,
                       &ModalWaits})
        for (std::string& f : rule(dump, marks, parts, only))
            faults.push_back(std::move(f));
    return faults;
}

}  // namespace layout_walk
