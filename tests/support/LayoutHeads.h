#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LayoutGeometry.h"
#include "support/LayoutWalk.h"

// The head bars over the world's units (the names, HP bars, titles and bubbles the four binds
// MainCharacterBind, MonsterBind, NPCBind and OtherPlayerBind draw on the HUD panel): no window's
// rule reads them, since they follow their units, so these rules judge what a player reads of them
// on a dump of the world in play:
//   - HeadTextsOverEachOther: no text of one head bar lies over another's text (two names on one
//     spot read as one garbled name), nor over another text of its own bar; a title plate counts
//     as a text;
//   - HeadTextsRaw: no head text shows a raw id (six digits, as a window's text, or any bare
//     number, since nothing on a head bar words a figure), an unfilled placeholder or raw mark-up;
//   - HeadTextsLowContrast: a head text drawn on a sprite of its bar (a VIP plate, a bubble)
//     stands out from it as a window's text must (4.5:1, 3:1 from 24 px up);
//   - HeadTextsUnderTheHud: no text of the HUD is printed over a head text, and no see-through
//     strip of it (a notice's backdrop) lies over one, with nothing opaque between them: the
//     name would show through and the two read as neither. A head text an opaque control covers
//     is hidden by it, as the HUD stands above the world; a dimmer over the whole screen (a
//     window's) dims what lies beneath it, as it means to;
//   - OwnNameUnderTheHud: no opaque part of the HUD covers the player's own name (every other
//     unit's is the main view's walk's, WalkHudRunTest).
// Each fault starts "<bind> at <w>x<h>: " and names the head's part below the HUD panel. The
// numbers that float up off a unit (damage, experience, healing) and rise over whatever stands
// there are not judged.
namespace layout_heads {

using layout_geometry::Box;

inline const std::string kPanel = "/HUDPanel/";

struct HeadPart {
    const nlohmann::json* raw = nullptr;
    std::string shown;  // below the HUD panel: "OtherPlayerHead[2]/panel/table/name"
    std::string head;   // the head it belongs to: "OtherPlayerHead[2]"
    std::string bind;   // its layout: "OtherPlayerBind"
    Box box{};
    std::size_t index = 0;  // the dump's order, the painter's last word
};

// A bubble (chat) carries its own ground; floating numbers rise through everything.
inline bool Floating(const std::string& shown) {
    for (const char* part : {"HUDText", "FloatLabels", "BeHit", "ExpFont", "QiPao", "/SMS"})
        if (shown.find(part) != std::string::npos)
            return true;
    return false;
}

inline std::vector<HeadPart> HeadParts(const nlohmann::json& dump) {
    std::vector<HeadPart> out;
    const auto& objects = dump.at("objects");
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const nlohmann::json& o = objects[k];
        const std::string path = o.value("path", "");
        const std::size_t at = path.find(kPanel);
        if (at == std::string::npos || !o.value("activeInHierarchy", false) || !o.contains("rect") ||
            o.value("alpha", 1.0f) < 0.1f)
            continue;
        HeadPart p;
        p.raw = &o;
        p.index = k;
        p.shown = path.substr(at + kPanel.size());
        p.head = p.shown.substr(0, p.shown.find('/'));
        std::string kind = p.head.substr(0, p.head.find('['));
        if (kind.size() > 4 && kind.compare(kind.size() - 4, 4, "Head") == 0)
            kind = kind.substr(0, kind.size() - 4);
        p.bind = kind + "Bind";
        p.box = layout_geometry::ReadBox(o.at("rect"));
        if (Floating(p.shown) || p.box[2] - p.box[0] <= layout_geometry::kSlack ||
            p.box[3] - p.box[1] <= layout_geometry::kSlack)
            continue;
        out.push_back(std::move(p));
    }
    return out;
}

inline bool IsText(const HeadPart& p) {
    return !layout_walk::PlainText(p.raw->value("label", std::string())).empty();
}

// A title plate is read as a word too: its sprite prints the title, and laid on a name it hides it.
inline bool Reads(const HeadPart& p) {
    return IsText(p) || !p.raw->value("caption", std::string()).empty();
}

inline bool OnScreen(const nlohmann::json& dump, const Box& b) {
    const float w = dump["screen"][0].get<float>(), h = dump["screen"][1].get<float>();
    return b[2] > 0 && b[0] < w && b[3] > 0 && b[1] < h;
}

inline std::string ScreenOf(const nlohmann::json& dump) {
    return std::to_string(dump["screen"][0].get<int>()) + "x" + std::to_string(dump["screen"][1].get<int>());
}

inline std::string Said(const HeadPart& p) {
    const std::string label = p.raw->value("label", std::string());
    return p.shown + " (\"" + (label.empty() ? p.raw->value("caption", std::string()) : label) + "\", " +
           layout_geometry::Show(p.box) + ")";
}

inline std::vector<std::string> HeadTextsOverEachOther(const nlohmann::json& dump) {
    const std::vector<HeadPart> parts = HeadParts(dump);
    std::vector<std::string> faults;
    for (std::size_t a = 0; a < parts.size(); ++a) {
        if (!Reads(parts[a]) || !OnScreen(dump, parts[a].box))
            continue;
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (!Reads(parts[b]) || !layout_geometry::Overlap(parts[a].box, parts[b].box))
                continue;
            const HeadPart& over = parts[a].index > parts[b].index ? parts[a] : parts[b];
            const HeadPart& under = &over == &parts[a] ? parts[b] : parts[a];
            faults.push_back(over.bind + " at " + ScreenOf(dump) + ": " + Said(over) + " lies over " +
                             (over.head == under.head ? "its own " : "") + Said(under));
        }
    }
    return faults;
}

// What a head text shows that no player should read: the window rules' raw text, or a figure
// standing alone. A window's figure may take its word from a caption beside it; a head bar has
// none, so a name, a guild or a title that is a bare number ("20001") is an id shown raw, however
// few its digits.
inline std::string HeadTextFault(const std::string& label) {
    if (std::string why = layout_walk::RawTextFault(label); !why.empty())
        return why;
    const std::string text = layout_walk::PlainText(label);
    if (!layout_walk::OnlyFigure(text))
        return "";
    return text.find_first_not_of("0123456789") == std::string::npos ? "shows a raw id where a text belongs"
                                                                     : "stands with no word of its own";
}

inline std::vector<std::string> HeadTextsRaw(const nlohmann::json& dump) {
    std::vector<std::string> faults;
    for (const HeadPart& p : HeadParts(dump))
        if (IsText(p) && OnScreen(dump, p.box))
            if (const std::string why = HeadTextFault(p.raw->value("label", std::string())); !why.empty())
                faults.push_back(p.bind + " at " + ScreenOf(dump) + ": " + Said(p) + " " + why);
    return faults;
}

// The painter's order of a part: its draw triple (camera, panel, depth), then the dump's order.
inline std::pair<std::array<float, 3>, std::size_t> Order(const HeadPart& p) {
    std::array<float, 3> d{0, 0, 0};
    if (p.raw->contains("draw"))
        for (std::size_t k = 0; k < 3 && k < p.raw->at("draw").size(); ++k)
            d[k] = p.raw->at("draw")[k].get<float>();
    return {d, p.index};
}

inline std::vector<std::string> HeadTextsLowContrast(const nlohmann::json& dump) {
    const std::vector<HeadPart> parts = HeadParts(dump);
    std::vector<std::string> faults;
    for (const HeadPart& t : parts) {
        if (!IsText(t) || !OnScreen(dump, t.box) || !t.raw->contains("rgb"))
            continue;
        const float midX = (t.box[0] + t.box[2]) / 2, midY = (t.box[1] + t.box[3]) / 2;
        const HeadPart* ground = nullptr;
        for (const HeadPart& s : parts)
            if (s.head == t.head && !s.raw->contains("label") && s.raw->contains("sprite") &&
                s.raw->contains("rgb") && s.raw->value("alpha", 1.0f) >= 0.9f && midX > s.box[0] &&
                midX < s.box[2] && midY > s.box[1] && midY < s.box[3] && Order(s) < Order(t) &&
                (!ground || Order(*ground) < Order(s)))
                ground = &s;
        if (!ground || ground->raw->at("rgb").empty())
            continue;
        const std::uint32_t under = ground->raw->at("rgb")[0].get<std::uint32_t>();
        const double need = t.raw->value("font", 20) >= 24 ? 3.0 : 4.5;
        for (const auto& c : t.raw->at("rgb")) {
            const double ratio = layout_walk::Contrast(c.get<std::uint32_t>(), under);
            if (ratio < need) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", ratio);
                faults.push_back(t.bind + " at " + ScreenOf(dump) + ": " + Said(t) + " (" +
                                 layout_walk::Hex(c.get<std::uint32_t>()) + ") on " + ground->shown + " (" +
                                 layout_walk::Hex(under) + ") has a contrast of " + figure + ":1");
                break;
            }
        }
    }
    return faults;
}

// The painter's order of any shown thing of the dump, as Order() for a head's part.
inline std::pair<std::array<float, 3>, std::size_t> OrderOf(const nlohmann::json& o, std::size_t index) {
    std::array<float, 3> d{0, 0, 0};
    if (o.contains("draw"))
        for (std::size_t k = 0; k < 3 && k < o.at("draw").size(); ++k)
            d[k] = o.at("draw")[k].get<float>();
    return {d, index};
}

inline std::vector<std::string> HeadTextsUnderTheHud(const nlohmann::json& dump) {
    const float sw = dump["screen"][0].get<float>(), sh = dump["screen"][1].get<float>();
    // What the HUD draws, where it shows (inside its clip).
    struct Drawn {
        const nlohmann::json* raw;
        std::string path;
        Box box;
        std::pair<std::array<float, 3>, std::size_t> order;
        bool text, opaque;
    };
    std::vector<Drawn> hud;
    const auto& objects = dump.at("objects");
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const nlohmann::json& o = objects[k];
        const std::string path = o.value("path", "");
        const float alpha = o.value("alpha", 1.0f);
        if (path.find(kPanel) != std::string::npos || !o.value("activeInHierarchy", false) ||
            !o.contains("rect") || alpha < 0.1f)
            continue;
        const bool text = !layout_walk::PlainText(o.value("label", std::string())).empty();
        // A ring (a frame drawn as its border) hides nothing inside it.
        if (!text &&
            (!o.contains("sprite") || o.contains("outline") || o.value("sprite", std::string()).empty()))
            continue;
        Box box = layout_geometry::ReadBox(o.at("rect"));
        if (o.contains("clip")) {
            const Box clip = layout_geometry::ReadBox(o.at("clip"));
            box = {std::max(box[0], clip[0]), std::max(box[1], clip[1]), std::min(box[2], clip[2]),
                   std::min(box[3], clip[3])};
        }
        if (box[2] - box[0] <= layout_geometry::kSlack || box[3] - box[1] <= layout_geometry::kSlack)
            continue;
        // A dimmer over the page.
        if (!text && alpha < 0.9f && box[2] - box[0] >= 0.6f * sw && box[3] - box[1] >= 0.6f * sh)
            continue;
        const std::size_t cam = path.find("/Camera/");
        hud.push_back({&o, cam == std::string::npos ? path : path.substr(cam + 8), box, OrderOf(o, k), text,
                       !text && alpha >= 0.9f});
    }
    const auto inside = [](const Box& b, float x, float y) {
        return x > b[0] && x < b[2] && y > b[1] && y < b[3];
    };
    std::vector<std::string> faults;
    for (const HeadPart& t : HeadParts(dump)) {
        if (!IsText(t) || !OnScreen(dump, t.box))
            continue;
        const auto under = Order(t);
        for (const Drawn& d : hud) {
            if (d.opaque || d.order < under || !layout_geometry::Overlap(d.box, t.box))
                continue;
            // Where the two meet: hidden there when an opaque sprite drawn between them covers it.
            const float x = (std::max(d.box[0], t.box[0]) + std::min(d.box[2], t.box[2])) / 2;
            const float y = (std::max(d.box[1], t.box[1]) + std::min(d.box[3], t.box[3])) / 2;
            const bool hidden = std::any_of(hud.begin(), hud.end(), [&](const Drawn& c) {
                return c.opaque && under < c.order && c.order < d.order && inside(c.box, x, y);
            });
            if (hidden)
                continue;
            const std::string what =
                d.text
                    ? "the HUD's text " + d.path + " (\"" + d.raw->value("label", std::string()) + "\", " +
                          layout_geometry::Show(d.box) + ") is printed over"
                    : "the HUD's see-through " + d.path + " (" + layout_geometry::Show(d.box) + ", alpha " +
                          std::to_string(d.raw->value("alpha", 1.0f)).substr(0, 4) + ") lies over";
            faults.push_back(t.bind + " at " + ScreenOf(dump) + ": " + what + " " + Said(t) +
                             ", which shows through");
        }
    }
    return faults;
}

// The player's own name over its head, where the camera holds it, is never covered by the main
// view: an opaque part of the HUD (a strip, a button, a panel) drawn over part of it cuts the name
// a player reads of themself. A window opened over the world covers it as it covers the world.
inline std::vector<std::string> OwnNameUnderTheHud(const nlohmann::json& dump) {
    const auto entries = layout_geometry::Read(dump);
    const auto screen = layout_walk::ScreenOf(dump);
    std::map<std::string, std::size_t> index;
    const auto& objects = dump.at("objects");
    for (std::size_t k = 0; k < objects.size(); ++k)
        index[objects[k].value("path", "")] = k;
    std::vector<std::string> faults;
    for (const HeadPart& t : HeadParts(dump)) {
        std::string last = t.shown.substr(t.shown.rfind('/') + 1);
        std::transform(last.begin(), last.end(), last.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (t.bind != "MainCharacterBind" || !IsText(t) || last != "name" || !OnScreen(dump, t.box))
            continue;
        for (const layout_geometry::Entry& e : entries) {
            const nlohmann::json& o = objects[index.at(e.path)];
            Box seen;
            if (e.window != layout_geometry::kHud || e.isLabel || o.value("sprite", std::string()).empty() ||
                o.contains("outline") || o.value("alpha", 1.0f) < 0.9f || !layout_geometry::Seen(e, seen) ||
                layout_walk::WholeScreen(seen, screen) || OrderOf(o, index.at(e.path)) < Order(t))
                continue;
            const Box cover = layout_fit::Intersection(seen, t.box);
            if (layout_walk::Area(cover) < 0.1f * layout_walk::Area(t.box))
                continue;
            faults.push_back(t.bind + " at " + ScreenOf(dump) + ": the HUD's " + e.shown + " (" +
                             o.value("sprite", std::string()) + ", " + layout_geometry::Show(seen) +
                             ") covers " + "the player's own name " + Said(t));
            break;
        }
    }
    return faults;
}

// Every head-bar rule: rule name (the walk's) and fault.
inline std::vector<std::pair<std::string, std::string>> HeadBarFaults(const nlohmann::json& dump) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& f : HeadTextsOverEachOther(dump))
        out.emplace_back("text over text", f);
    for (const std::string& f : HeadTextsRaw(dump))
        out.emplace_back("words", f);
    for (const std::string& f : HeadTextsLowContrast(dump))
        out.emplace_back("contrast", f);
    for (const std::string& f : HeadTextsUnderTheHud(dump))
        out.emplace_back("over and under", f);
    for (const std::string& f : OwnNameUnderTheHud(dump))
        out.emplace_back("over and under", f);
    return out;
}

}  // namespace layout_heads
