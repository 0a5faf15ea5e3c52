#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Hooks.h"

// The UI tree as JSON, for tests that run the whole client and look at what it shows.
//
//   {"frame": 812, "time": 27.1, "objects": [
//     {"path": "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UICommonHint",
//      "active": true, "activeInHierarchy": true, "layer": 5, "label": "...",
//      "sprite": "btn", "atlas": "Common", "fillAmount": 0.5, "progress": 0.5}, ...]}
//
// Every object of every scene root under which a UI root lives, depth first in child order.
// "path" is the names from the top, the form SceneObject::Find and the input script take.
// "label" is the text as set (mark-up included), "sprite"/"atlas" the sprite's names,
// "fillAmount" a filled sprite's amount (the game's own fill types included), "progress" a bar's value; each
// only when the object carries that widget.
// Where things are, in screen pixels from the bottom-left corner ("screen" is its width and
// height), as [left, bottom, right, top]: "rect" what a shown widget draws (none when it draws
// nothing), "clip" the region its clipping panels let through; "tap" a collider's area, "hears"
// whether anything on the object takes taps, and "hit" the path of the object a tap on the
// middle of that area reaches (absent when the middle lies outside the object's clip).
// "draw" is a shown widget's place in the painter's order ([camera depth, panel depth, depth]:
// the later drawn above) and "alpha" its final alpha when below 1. "grid" is a grid's cell
// ([width, height] in screen pixels) and "at" the middle of each of its cells; "scroll" the axes
// a scroll view moves along ("Horizontal", "Vertical", "Unrestricted") and "clipRegion" where its
// clipping panel shows its rows.
// "toggle" is a toggle's [group, on].
// "window" names the window class on the object that carries it.
// "figure" is a model standing in a window, as the painter draws it: its "rect", its "name" with
// the "nameRect" and "font" it is printed at, its colour "rgb" and the name's "ink", "draw"
// ([camera depth, panel depth]: it stands above the last sprite of its panel that holds it, under
// the rest) and "clip".
// "world" holds, in the same form, the widgets that a panel draws in the world outside the UI
// root (what lies on the ground: its name and icon).
// Beside the windows, the features add what a player sees of the world there ("player": the own
// character's worn models, the body, weapon and helmet by the names of their models).
class UITreeDump {
public:
    static Hooks::HookList<void(nlohmann::json&)>& Sections();
    static nlohmann::json Build();
    // False (and a log line) when the file cannot be written.
    static bool Write(const std::filesystem::path& file);
};
