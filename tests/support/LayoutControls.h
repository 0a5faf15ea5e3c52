#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Painter.h"

#include "support/LayoutGeometry.h"

// What a player can tell of the controls and windows in a dump (UITreeDump), with no art to draw:
//   - every control that hears taps shows a caption (a label with text drawn on it, its own or one
//     of its parent's children) or a sprite of its own, or of the cell it lies in, that carries a
//     caption (a thing's icon with its name, a close or arrow glyph; SpriteSays): a plain button,
//     tab, panel, cell or mark face says nothing by itself;
//   - no control is drawn in the colour of the sprite it lies on, so that it shows at all, and no
//     bar's fill in the colour of its track;
//   - every window draws its own background: each of its texts and controls lies on a sprite of
//     the window larger than itself, not on the world or on the HUD;
//   - a toggle looks different on and off (a check mark, a selected tab's mark), taken from two
//     dumps (ToggleLooksTheSame).
// A layout whose texts are meant to float over the game (a floating notice) says so on its root
// with floatingMeant="true"; only this check reads it.
namespace layout_geometry {

// Sprites that draw a role rather than what a control does: buttons, tabs, panels, rows, marks.
inline bool RoleSprite(std::string_view name) {
    static const std::set<std::string_view> kRoles = {
        "",           "black",     "dark_bg",   "white",      "line",       "dialog_bg", "popup_bg",
        "list_bg",    "input_bg",  "bar_bg",    "bar_fill",   "scroll_bar", "red_dot",   "select",
        "tab_select", "toggle_bg", "toggle_on", "check",      "check_bg",   "check_on",  "check_off",
        "mask_red",   "btn_green", "btn_red",   "btn_yellow", "btn_grey",   "btn_glow"};
    if (kRoles.count(name))
        return true;
    for (std::string_view family :
         {"ui_common_tab_", "ui_common_btn_", "ui_common_frame_", "ui_common_select", "ui_common_check",
          "ui_common_toggle_", "ui_common_attr_bk_"})
        if (name.substr(0, family.size()) == family)
            return true;
    return false;
}

// The root names of the layouts under a folder marked floatingMeant="true".
inline std::set<std::string> FloatingLayouts(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        pugi::xml_document doc;
        if (!doc.load_file(entry.path().c_str()))
            continue;
        const pugi::xml_node root = doc.document_element();
        if (std::string(root.attribute("floatingMeant").value()) == "true")
            out.insert(root.attribute("name").value());
    }
    return out;
}

namespace controls {

struct Seen {
    const Entry* entry;
    Box box;
    std::string atlas, sprite;  // empty sprite: no sprite, or one that draws nothing
    std::string caption;        // what the sprite writes inside itself (its atlas's caption)
};

inline float Area(const Box& b) {
    return (b[2] - b[0]) * (b[3] - b[1]);
}
inline bool Holds(const Box& outer, float x, float y) {
    return x >= outer[0] - kSlack && x <= outer[2] + kSlack && y >= outer[1] - kSlack &&
           y <= outer[3] + kSlack;
}
inline bool HoldsMiddle(const Box& outer, const Box& inner) {
    return Holds(outer, (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2);
}
inline bool Covers(const Box& outer, const Box& inner) {
    return outer[0] <= inner[0] + kSlack && outer[1] <= inner[1] + kSlack && outer[2] >= inner[2] - kSlack &&
           outer[3] >= inner[3] - kSlack;
}
inline std::string Parent(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The shown widgets of a dump with the sprite each draws.
struct Scene {
    std::vector<Entry> entries;
    std::vector<Seen> seen;
    float w = 0, h = 0;
    std::string screen;
    std::map<std::string, std::string> faces;  // the sprite each shown object draws
    std::set<std::string> emptySlots;          // icon places that hold nothing: no sprite, or hidden
    std::set<std::string> bars;                // objects that show a progress (a bar, a slider)

    Scene(const nlohmann::json& dump, const Parts& parts) : entries(Read(dump, parts)) {
        w = dump.at("screen").at(0).get<float>();
        h = dump.at("screen").at(1).get<float>();
        screen = std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
        std::map<std::string, std::pair<std::string, std::string>> sprites;
        std::map<std::string, std::string> captions;
        for (const nlohmann::json& o : dump.at("objects")) {
            if (o.contains("progress"))
                bars.insert(o.at("path").get<std::string>());
            if (o.contains("sprite")) {
                const std::string path = o.at("path").get<std::string>();
                sprites[path] = {o.value("atlas", ""), o.value("sprite", "")};
                captions[path] = o.value("caption", "");
                if (o.value("sprite", "").empty() || !o.value("activeInHierarchy", true))
                    emptySlots.insert(path);
                else
                    faces[path] = o.value("sprite", "");
            }
        }
        for (const Entry& e : entries) {
            Box box;
            if (!layout_geometry::Seen(e, box))
                continue;
            Seen s{&e, box, {}, {}, {}};
            if (const auto it = sprites.find(e.path); it != sprites.end()) {
                std::tie(s.atlas, s.sprite) = it->second;
                s.caption = captions[e.path];
            }
            seen.push_back(std::move(s));
        }
    }
    // A control a player can reach: it hears taps and a tap on its middle lands somewhere (it is
    // on the screen and inside its clip); a backdrop over the whole screen is no control to read.
    bool Reachable(const Entry& e) const {
        return e.tappable && !e.hit.empty() &&
               !(e.tap[0] <= 0 && e.tap[1] <= 0 && e.tap[2] >= w && e.tap[3] >= h);
    }
};

}  // namespace controls

// Whether a sprite says what its control is, with no art drawn: it carries a caption (a thing's
// icon with its name, a close or arrow glyph). A plain face (a button, tab, panel, cell or mark)
// never does, whatever its colour.
inline bool SpriteSays(const controls::Seen& s) {
    return !s.entry->isLabel && !s.sprite.empty() &&
           s.caption.find_first_not_of(" \t\n") != std::string::npos;
}

// Whether a control is an empty item cell, which a player reads as what it is: a place for an item
// with nothing in it. The cell's icon place (the control itself, or its Icon) draws nothing and
// lies on a cell's face: its parent's, a sibling's (the cell's frame) or a child's. A button that
// only wears a cell's face has no icon place, and still says nothing.
inline bool EmptyItemCell(const controls::Scene& scene, const Entry& e) {
    const auto cellFace = [&](const std::string& path) {
        const auto it = scene.faces.find(path);
        return it != scene.faces.end() && (it->second == "item_bg" || it->second == "item_frame");
    };
    const auto emptyPlace = [&](const std::string& place) {
        if (!scene.emptySlots.count(place))
            return false;
        const std::string parent = controls::Parent(place);
        if (cellFace(parent))
            return true;
        for (const auto& [path, sprite] : scene.faces) {
            const std::string up = controls::Parent(path);
            if ((up == place || up == parent) && cellFace(path))
                return true;
        }
        return false;
    };
    return emptyPlace(e.path) || emptyPlace(e.path + "/Icon");
}

// Controls that show neither a caption nor a sprite of their own.
inline std::vector<std::string> BareControls(const controls::Scene& scene, const Marks& marks,
                                             const std::string& only = "") {
    std::vector<std::string> faults;
    for (const Entry& e : scene.entries) {
        if ((!only.empty() && e.window != only) || !scene.Reachable(e) || marks.TouchArea(e))
            continue;
        const std::string parent = controls::Parent(e.path);
        bool says = false;
        for (const controls::Seen& s : scene.seen) {
            const Entry& x = *s.entry;
            if (x.window != e.window || !controls::HoldsMiddle(e.tap, s.box))
                continue;
            const bool own = x.path == e.path || Under(x.path, e.path);
            if (x.isLabel && x.label.find_first_not_of(" \t\n") != std::string::npos &&
                (own || Under(x.path, parent))) {
                says = true;
                break;
            }
            // A cell's icon says what the cell holds.
            if ((own || x.path == parent) && SpriteSays(s)) {
                says = true;
                break;
            }
        }
        if (!says && !EmptyItemCell(scene, e))
            faults.push_back(e.window + " (" + marks.File(e.layout) + ") at " + scene.screen + ": " +
                             e.shown + " (" + Show(e.tap) +
                             ") shows neither a caption nor a sprite of its own");
    }
    return faults;
}

// Bars whose fill is drawn in the colour of their track: a full bar reads as an empty one. A fill
// is a sprite drawn inside a bar, below its object.
inline std::vector<std::string> BarsFilledInTheirTracksColour(const controls::Scene& scene,
                                                              const Marks& marks,
                                                              const std::string& only = "") {
    std::map<std::string, const controls::Seen*> seen;
    for (const controls::Seen& s : scene.seen)
        if (!s.sprite.empty() && !s.entry->isLabel)
            seen[s.entry->path] = &s;
    std::vector<std::string> faults;
    for (const std::string& path : scene.bars) {
        const auto track = seen.find(path);
        if (track == seen.end())
            continue;
        const controls::Seen& t = *track->second;
        const Entry& bar = *t.entry;
        if (!only.empty() && bar.window != only)
            continue;
        for (const auto& [part, fill] : seen)
            if (Under(part, path) && controls::Covers(t.box, fill->box) &&
                Engine::Painter::SpriteColor(fill->atlas, fill->sprite) ==
                    Engine::Painter::SpriteColor(t.atlas, t.sprite))
                faults.push_back(bar.window + " (" + marks.File(bar.layout) + ") at " + scene.screen +
                                 ": the fill " + fill->entry->shown + " (" + fill->sprite + ", " +
                                 Show(fill->box) + ") of the bar " + bar.shown +
                                 " is drawn in the colour of its track (" + t.sprite + ")");
    }
    return faults;
}

// Controls drawn in the colour of the sprite they lie on, and bars filled in their track's.
inline std::vector<std::string> ButtonsInTheirGroundsColour(const controls::Scene& scene, const Marks& marks,
                                                            const std::string& only = "") {
    std::vector<std::string> faults;
    for (const Entry& e : scene.entries) {
        if ((!only.empty() && e.window != only) || !scene.Reachable(e))
            continue;
        // Its face: its own sprite, or the one of its parts that covers most of it.
        const controls::Seen* face = nullptr;
        for (const controls::Seen& s : scene.seen) {
            if (s.sprite.empty() || s.entry->isLabel)
                continue;
            if (s.entry->path == e.path) {
                face = &s;
                break;
            }
            if (Under(s.entry->path, e.path) && controls::Area(s.box) >= 0.5f * controls::Area(e.tap) &&
                (!face || controls::Area(s.box) > controls::Area(face->box)))
                face = &s;
        }
        if (!face)
            continue;
        // Its ground: the smallest sprite of its window under all of it that is not its own.
        const controls::Seen* ground = nullptr;
        for (const controls::Seen& s : scene.seen) {
            const Entry& x = *s.entry;
            if (s.sprite.empty() || x.isLabel || x.window != e.window || x.path == e.path ||
                Under(x.path, e.path) || !controls::Covers(s.box, face->box) ||
                controls::Area(s.box) <= controls::Area(face->box))
                continue;
            if (!ground || controls::Area(s.box) < controls::Area(ground->box))
                ground = &s;
        }
        if (ground && Engine::Painter::SpriteColor(face->atlas, face->sprite) ==
                          Engine::Painter::SpriteColor(ground->atlas, ground->sprite))
            faults.push_back(e.window + " (" + marks.File(e.layout) + ") at " + scene.screen + ": " +
                             e.shown + " (" + face->sprite + ", " + Show(face->box) +
                             ") is drawn in the colour of " + ground->entry->shown + " (" + ground->sprite +
                             ", " + Show(ground->box) + ") under it");
    }
    for (std::string& f : BarsFilledInTheirTracksColour(scene, marks, only))
        faults.push_back(std::move(f));
    return faults;
}

// Windows whose texts or controls lie on no background of the window's own.
inline std::vector<std::string> WindowsWithoutBackground(const controls::Scene& scene, const Marks& marks,
                                                         const Parts& parts,
                                                         const std::set<std::string>& floating,
                                                         const std::string& only = "") {
    std::map<std::string, std::vector<std::pair<const Entry*, Box>>> bare;
    for (const Entry& e : scene.entries) {
        if (e.window == kHud || (!only.empty() && e.window != only) || floating.count(e.layout) ||
            std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return Under(e.path, p.first); }))
            continue;
        Box box;
        const bool text = e.isLabel && e.label.find_first_not_of(" \t\n") != std::string::npos &&
                          layout_geometry::Seen(e, box);
        if (!text && !scene.Reachable(e))
            continue;
        if (!text)
            box = e.tap;
        // A widget parked well off the screen is not shown.
        if (!Overlap(box, {-kParked, -kParked, scene.w + kParked, scene.h + kParked}))
            continue;
        const bool lies = std::any_of(scene.seen.begin(), scene.seen.end(), [&](const controls::Seen& s) {
            return !s.sprite.empty() && !s.entry->isLabel && s.entry->window == e.window && s.entry != &e &&
                   !Under(s.entry->path, e.path) && controls::HoldsMiddle(s.box, box) &&
                   controls::Area(s.box) > controls::Area(box);
        });
        if (!lies)
            bare[e.window].emplace_back(&e, box);
    }
    std::vector<std::string> faults;
    for (const auto& [window, list] : bare) {
        std::string fault = window + " (" + marks.File(list.front().first->layout) + ") at " + scene.screen +
                            ": no background of its own under ";
        for (std::size_t i = 0; i < list.size() && i < 6; ++i)
            fault += (i ? "; " : "") + list[i].first->shown + " (" + Show(list[i].second) + ")";
        if (list.size() > 6)
            fault += " and " + std::to_string(list.size() - 6) + " more";
        faults.push_back(std::move(fault));
    }
    return faults;
}

// What a toggle shows of itself in a dump: each sprite and text drawn under its object, where, and
// whether it is seen (a mark at alpha 0 is not).
inline std::string ToggleLook(const nlohmann::json& dump, const std::string& path) {
    std::string look;
    for (const nlohmann::json& o : dump.at("objects")) {
        const std::string p = o.at("path").get<std::string>();
        if ((p != path && !Under(p, path)) || !o.value("activeInHierarchy", false) || !o.contains("rect") ||
            o.value("alpha", 1.0) < 0.01)
            continue;
        look += p + " " + o.value("atlas", "") + "/" + o.value("sprite", "") + " '" + o.value("label", "") +
                "' " + Show(ReadBox(o.at("rect"))) + "\n";
    }
    return look;
}

// A toggle that looks the same off (`off`, a dump) and on (`on`): a player cannot tell which it is.
inline std::vector<std::string> ToggleLooksTheSame(const nlohmann::json& off, const nlohmann::json& on,
                                                   const std::string& path, const Marks& marks,
                                                   const Parts& parts = {}) {
    if (ToggleLook(off, path) != ToggleLook(on, path))
        return {};
    const controls::Scene scene(on, parts);
    for (const Entry& e : scene.entries)
        if (e.path == path)
            return {e.window + " (" + marks.File(e.layout) + ") at " + scene.screen + ": the toggle " +
                    e.shown + " (" + Show(e.tap) + ") looks the same on and off"};
    return {path + " at " + scene.screen + ": the toggle looks the same on and off"};
}

// The three rules on one dump; `only` limits them to one window (empty: all).
inline std::vector<std::string> CheckControls(const nlohmann::json& dump, const Marks& marks,
                                              const std::set<std::string>& floating, const Parts& parts = {},
                                              const std::string& only = "") {
    const controls::Scene scene(dump, parts);
    std::vector<std::string> faults = BareControls(scene, marks, only);
    for (std::string& f : ButtonsInTheirGroundsColour(scene, marks, only))
        faults.push_back(std::move(f));
    for (std::string& f : WindowsWithoutBackground(scene, marks, parts, floating, only))
        faults.push_back(std::move(f));
    return faults;
}

}  // namespace layout_geometry
