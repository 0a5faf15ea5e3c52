#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LayoutGeometry.h"

// Whether what a window shows sits where it belongs, checked on a dump of the UI tree
// (UITreeDump) beside the checks of LayoutGeometry.h, each rule a function of its own:
//   - CaptionsOffTheirButtons: a label under a widget that hears taps is drawn inside that widget
//     (its rectangle or its collider);
//   - RowLabelsOffTheirRows: a label of a list row lies inside the row: a row is a cell of a grid
//     (the cell's box), or one of two or more shown copies of one template inside a scroll view's
//     clip that draws a rectangle of its own;
//   - CellsOffTheirClip: each cell of a grid under a clipping panel (what it draws, else its box)
//     lies inside the clip across the way its scroll view moves, and the first cell inside it both
//     ways (a page that does not scroll: every cell inside);
//   - LabelsOverOtherWindows: a label of one window (the HUD counting as one) drawn over a label
//     of another shown with it, where nothing opaque of the upper one's window hides the lower; a
//     window of the login scene is never shown with the HUD.
//   - HudOverThePlayer: no control of the main view lies within kAroundPlayer of the screen's
//     middle, where the camera holds the player, so that the world and the names around the
//     player show.
// Each fault names the window, its layout, the screen, the widgets and their rectangles. A pair
// marked overlapMeant in its layout passes, as in LayoutGeometry.h.
namespace layout_fit {

using layout_geometry::Box;
using layout_geometry::Entry;
using layout_geometry::Show;

inline constexpr float kSlack = 2.0f;  // rounding either way, and a glyph's overhang

// The dump read once: each shown object in its window, with what else of it the rules need.
// Copies of one template share a path ("Row(Clone)" again and again), so an object's parent is
// found by the dump's order (depth first), not by its path.
struct Item {
    const Entry* entry = nullptr;
    const nlohmann::json* raw = nullptr;
    std::size_t order = 0;         // in the dump: the painter's order among equal depths
    const Item* parent = nullptr;  // the nearest shown object above it
};

class View {
public:
    View(const nlohmann::json& dump, const layout_geometry::Parts& parts)
        : m_entries(layout_geometry::Read(dump, parts)) {
        const nlohmann::json& objects = dump.at("objects");
        std::vector<long> parentOf(objects.size(), -1);
        std::map<std::string, long> latest;
        for (std::size_t n = 0; n < objects.size(); ++n) {
            const std::string path = objects[n].at("path").get<std::string>();
            const auto up = latest.find(Parent(path));
            parentOf[n] = up == latest.end() ? -1 : up->second;
            latest[path] = static_cast<long>(n);
        }
        // The entries are the dump's objects in order, less those not shown.
        m_items.reserve(m_entries.size());
        std::vector<long> itemOf(objects.size(), -1);
        std::size_t n = 0;
        for (const Entry& e : m_entries) {
            while (n < objects.size() && objects[n].at("path").get<std::string>() != e.path)
                ++n;
            if (n == objects.size())
                break;
            itemOf[n] = static_cast<long>(m_items.size());
            m_items.push_back({&e, &objects[n], n, nullptr});
            ++n;
        }
        for (Item& i : m_items)
            for (long up = parentOf[i.order]; up >= 0 && !i.parent;
                 up = parentOf[static_cast<std::size_t>(up)])
                if (itemOf[static_cast<std::size_t>(up)] >= 0)
                    i.parent = &m_items[static_cast<std::size_t>(itemOf[static_cast<std::size_t>(up)])];
        for (const Item& i : m_items)
            ++m_copies[{i.parent, Template(i.entry->path)}];
        const float w = dump.at("screen").at(0).get<float>(), h = dump.at("screen").at(1).get<float>();
        m_screen = std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
    }

    const std::vector<Item>& items() const { return m_items; }
    // How many shown children of its parent come from the item's template (itself included).
    int Copies(const Item& i) const { return m_copies.at({i.parent, Template(i.entry->path)}); }
    static std::string Parent(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }
    // The template a copy comes from: the name less "(Clone)".
    static std::string Template(const std::string& path) {
        return layout_geometry::Marks::Plain(path.substr(path.rfind('/') + 1));
    }
    std::string Prefix(const Entry& e, const layout_geometry::Marks& marks) const {
        return e.window + " (" + marks.File(e.layout) + ") at " + m_screen + ": ";
    }
    static std::string Name(const Entry& e) { return e.shown + (e.isLabel ? " (\"" + e.label + "\")" : ""); }

private:
    std::vector<Entry> m_entries;
    std::vector<Item> m_items;
    std::map<std::pair<const Item*, std::string>, int> m_copies;
    std::string m_screen;
};

inline bool Inside(const Box& inner, const Box& outer, float slack = kSlack) {
    return inner[0] >= outer[0] - slack && inner[1] >= outer[1] - slack && inner[2] <= outer[2] + slack &&
           inner[3] <= outer[3] + slack;
}
inline Box Union(const Box& a, const Box& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}
inline Box Intersection(const Box& a, const Box& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}

// A shown label's seen rectangle, for the labels the rules look at: placed, with text, and in the
// window asked for (empty: all).
inline bool ShownLabel(const Item& i, const std::string& only, Box& seen) {
    return i.entry->isLabel && !i.entry->label.empty() && (only.empty() || i.entry->window == only) &&
           layout_geometry::Seen(*i.entry, seen);
}

inline std::vector<std::string> CaptionsOffTheirButtons(const nlohmann::json& dump,
                                                        const layout_geometry::Marks& marks,
                                                        const layout_geometry::Parts& parts = {},
                                                        const std::string& only = "") {
    const View view(dump, parts);
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        Box seen;
        // A label that takes its own taps (a drop-down's entry) is its own button, wherever its
        // header lies.
        if (!ShownLabel(i, only, seen) || i.entry->tappable)
            continue;
        const Item* button = nullptr;
        for (const Item* u = i.parent; u && !button; u = u->parent)
            if (u->entry->window == i.entry->window && u->entry->tappable)
                button = u;
        if (!button || marks.Meant(*i.entry, *button->entry))
            continue;
        Box area = button->entry->tap;
        if (button->entry->placed)
            area = Union(area, button->entry->rect);
        if (!Inside(seen, area))
            faults.push_back(view.Prefix(*i.entry, marks) + "caption " + View::Name(*i.entry) + " (" +
                             Show(seen) + ") is drawn outside its button " + button->entry->shown + " (" +
                             Show(area) + ")");
    }
    return faults;
}

// The box of a grid's cell around its middle, when the object is one.
inline bool CellBox(const Item& cell, Box& box) {
    if (!cell.raw->contains("at"))
        return false;
    const Item* grid = cell.parent;
    if (!grid || !grid->raw->contains("grid"))
        return false;
    const float x = cell.raw->at("at").at(0).get<float>(), y = cell.raw->at("at").at(1).get<float>();
    const float w = grid->raw->at("grid").at(0).get<float>(), h = grid->raw->at("grid").at(1).get<float>();
    box = {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
    return true;
}

inline std::vector<std::string> RowLabelsOffTheirRows(const nlohmann::json& dump,
                                                      const layout_geometry::Marks& marks,
                                                      const layout_geometry::Parts& parts = {},
                                                      const std::string& only = "") {
    const View view(dump, parts);
    auto rowBox = [&](const Item& row, Box& box) {
        if (CellBox(row, box))
            return true;
        const Entry& e = *row.entry;
        if (!e.placed || e.isLabel || !e.clipped || !row.raw->contains("sprite") || view.Copies(row) < 2)
            return false;
        box = e.rect;
        return true;
    };
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        Box seen;
        if (!ShownLabel(i, only, seen))
            continue;
        // The nearest row above the label.
        for (const Item* row = i.parent; row; row = row->parent) {
            Box box;
            if (row->entry->window != i.entry->window || !rowBox(*row, box))
                continue;
            if (!Inside(seen, box) && !marks.Meant(*i.entry, *row->entry))
                faults.push_back(view.Prefix(*i.entry, marks) + "label " + View::Name(*i.entry) + " (" +
                                 Show(seen) + ") lies outside its row " + row->entry->shown + " (" +
                                 Show(box) + ")");
            break;
        }
    }
    return faults;
}

inline std::vector<std::string> CellsOffTheirClip(const nlohmann::json& dump,
                                                  const layout_geometry::Marks& marks,
                                                  const layout_geometry::Parts& parts = {},
                                                  const std::string& only = "") {
    const View view(dump, parts);
    // The clip a grid's cells are drawn in: that of any widget drawn under the grid.
    std::map<const Item*, Box> clips;
    for (const Item& i : view.items())
        if (i.entry->placed && i.entry->clipped)
            for (const Item* g = i.parent; g; g = g->parent)
                if (g->raw->contains("grid")) {
                    clips.emplace(g, i.entry->clip);
                    break;
                }
    // What a cell draws, where it draws anything: a cell drawn smaller than the grid's step is
    // judged by what the player sees of it.
    std::map<const Item*, Box> drawn;
    for (const Item& i : view.items())
        if (i.entry->placed)
            for (const Item* c = &i; c; c = c->parent)
                if (c->raw->contains("at") && c->parent && c->parent->raw->contains("grid")) {
                    const auto [at, fresh] = drawn.try_emplace(c, i.entry->rect);
                    if (!fresh)
                        at->second = Union(at->second, i.entry->rect);
                    break;
                }
    auto cellOf = [&](const Item& i, Box& box) {
        if (!CellBox(i, box))
            return false;
        if (const auto d = drawn.find(&i); d != drawn.end())
            box = d->second;
        return true;
    };
    // The first cell of each grid: the top one, the leftmost of those.
    std::map<const Item*, std::pair<const Item*, Box>> firstCell;
    for (const Item& i : view.items()) {
        Box cell;
        if (!cellOf(i, cell))
            continue;
        auto [at, fresh] = firstCell.try_emplace(i.parent, &i, cell);
        const Box& best = at->second.second;
        if (!fresh &&
            (cell[3] > best[3] + kSlack || (cell[3] > best[3] - kSlack && cell[0] < best[0] - kSlack)))
            at->second = {&i, cell};
    }
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        Box cell;
        if ((!only.empty() && i.entry->window != only) || !cellOf(i, cell))
            continue;
        const Item* grid = i.parent;
        const auto clip = clips.find(grid);
        if (clip == clips.end())
            continue;
        // The scroll view the grid moves in.
        std::string movement;
        for (const Item* s = grid; s && movement.empty(); s = s->parent)
            if (s->raw->contains("scroll"))
                movement = s->raw->at("scroll").get<std::string>();
        const Box& c = clip->second;
        const bool acrossX = movement != "Horizontal" && movement != "Unrestricted";
        const bool acrossY = movement != "Vertical" && movement != "Unrestricted";
        const bool first = firstCell[grid].first == &i;
        const bool outX = cell[0] < c[0] - kSlack || cell[2] > c[2] + kSlack;
        const bool outY = cell[1] < c[1] - kSlack || cell[3] > c[3] + kSlack;
        if (((first || acrossX) && outX) || ((first || acrossY) && outY))
            faults.push_back(view.Prefix(*i.entry, marks) + "cell " + i.entry->shown + " (" + Show(cell) +
                             ") lies outside the clip of its grid (" + Show(c) + ")");
    }
    return faults;
}

// Whether the label is hidden where it meets the other: something opaque of the other's window,
// drawn above it, covers the place.
inline bool Hidden(const View& view, const Item& label, const std::string& window, const Box& where) {
    auto drawn = [](const Item& i) {
        std::array<float, 3> d{};
        if (i.raw->contains("draw"))
            for (int k = 0; k < 3; ++k)
                d[k] = i.raw->at("draw").at(k).get<float>();
        return d;
    };
    const auto below = drawn(label);
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        if (e.window != window || e.isLabel || !e.placed || i.raw->value("alpha", 1.0f) < 0.9f)
            continue;
        const auto above = drawn(i);
        if (above < below || (above == below && i.order < label.order))
            continue;
        Box seen;
        if (layout_geometry::Seen(e, seen) && Inside(where, seen, 0.0f))
            return true;
    }
    return false;
}

inline std::vector<std::string> LabelsOverOtherWindows(const nlohmann::json& dump,
                                                       const layout_geometry::Marks& marks,
                                                       const layout_geometry::Parts& parts = {},
                                                       const std::string& only = "") {
    const View view(dump, parts);
    std::vector<std::pair<const Item*, Box>> labels;
    for (const Item& i : view.items()) {
        Box seen;
        if (ShownLabel(i, "", seen))
            labels.emplace_back(&i, seen);
    }
    std::vector<std::string> faults;
    for (std::size_t a = 0; a < labels.size(); ++a)
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            const auto& [x, boxX] = labels[a];
            const auto& [y, boxY] = labels[b];
            const Entry &ex = *x->entry, &ey = *y->entry;
            if (ex.window == ey.window || (!only.empty() && ex.window != only && ey.window != only) ||
                !layout_geometry::Overlap(boxX, boxY))
                continue;
            if ((ex.window == layout_geometry::kHud && marks.LoginScene(ey.layout)) ||
                (ey.window == layout_geometry::kHud && marks.LoginScene(ex.layout)))
                continue;
            const Box where = Intersection(boxX, boxY);
            if (Hidden(view, *x, ey.window, where) || Hidden(view, *y, ex.window, where))
                continue;
            // The window asked about goes first.
            const bool swap = !only.empty() && ey.window == only;
            const Entry& first = swap ? ey : ex;
            const Entry& second = swap ? ex : ey;
            faults.push_back(view.Prefix(first, marks) + "label " + View::Name(first) + " (" +
                             Show(swap ? boxY : boxX) + ") and label " + View::Name(second) + " of " +
                             second.window + " (" + Show(swap ? boxX : boxY) + ") are drawn over each other");
        }
    return faults;
}

// Half the width and half the height of the world around the player that the main view leaves clear.
inline constexpr std::array<float, 2> kAroundPlayer = {150.0f, 120.0f};

inline std::vector<std::string> HudOverThePlayer(const nlohmann::json& dump,
                                                 const layout_geometry::Marks& marks,
                                                 const layout_geometry::Parts& parts = {},
                                                 const std::string& only = "") {
    if (!only.empty() && only != layout_geometry::kHud)
        return {};
    const View view(dump, parts);
    const float w = dump.at("screen").at(0).get<float>(), h = dump.at("screen").at(1).get<float>();
    const Box around{w / 2 - kAroundPlayer[0], h / 2 - kAroundPlayer[1], w / 2 + kAroundPlayer[0],
                     h / 2 + kAroundPlayer[1]};
    std::vector<std::string> faults;
    for (const Item& i : view.items()) {
        const Entry& e = *i.entry;
        // A backdrop over the whole screen is no control over the player.
        if (e.window != layout_geometry::kHud || !e.tappable || e.hit.empty() ||
            (e.tap[0] <= 0 && e.tap[1] <= 0 && e.tap[2] >= w && e.tap[3] >= h))
            continue;
        if (layout_geometry::Overlap(e.tap, around))
            faults.push_back(view.Prefix(e, marks) + "control " + e.shown + " (" + Show(e.tap) +
                             ") lies over the world around the player (" + Show(around) + ")");
    }
    return faults;
}

// Every rule of this header on one dump.
inline std::vector<std::string> Check(const nlohmann::json& dump, const layout_geometry::Marks& marks,
                                      const layout_geometry::Parts& parts = {},
                                      const std::string& only = "") {
    std::vector<std::string> faults;
    for (auto* rule : {&CaptionsOffTheirButtons, &RowLabelsOffTheirRows, &CellsOffTheirClip,
                       &LabelsOverOtherWindows, &HudOverThePlayer})
        for (std::string& f : rule(dump, marks, parts, only))
            faults.push_back(std::move(f));
    return faults;
}

}  // namespace layout_fit
