#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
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
//     spot read as one garbled name), nor over another text of its own bar;
//   - HeadTextsRaw: no head text shows a raw id, an unfilled placeholder or raw mark-up;
//   - HeadTextsLowContrast: a head text drawn on a sprite of its bar (a VIP plate, a bubble)
//     stands out from it as a window's text must (4.5:1, 3:1 from 24 px up).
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

inline bool OnScreen(const nlohmann::json& dump, const Box& b) {
    const float w = dump["screen"][0].get<float>(), h = dump["screen"][1].get<float>();
    return b[2] > 0 && b[0] < w && b[3] > 0 && b[1] < h;
}

inline std::string ScreenOf(const nlohmann::json& dump) {
    return std::to_string(dump["screen"][0].get<int>()) + "x" + std::to_string(dump["screen"][1].get<int>());
}

inline std::string Said(const HeadPart& p) {
    return p.shown + " (\"" + p.raw->value("label", std::string()) + "\", " + layout_geometry::Show(p.box) +
           ")";
}

inline std::vector<std::string> HeadTextsOverEachOther(const nlohmann::json& dump) {
    const std::vector<HeadPart> parts = HeadParts(dump);
    std::vector<std::string> faults;
    for (std::size_t a = 0; a < parts.size(); ++a) {
        if (!IsText(parts[a]) || !OnScreen(dump, parts[a].box))
            continue;
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (!IsText(parts[b]) || !layout_geometry::Overlap(parts[a].box, parts[b].box))
                continue;
            const HeadPart& over = parts[a].index > parts[b].index ? parts[a] : parts[b];
            const HeadPart& under = &over == &parts[a] ? parts[b] : parts[a];
            faults.push_back(over.bind + " at " + ScreenOf(dump) + ": " + Said(over) + " lies over " +
                             (over.head == under.head ? "its own " : "") + Said(under));
        }
    }
    return faults;
}

inline std::vector<std::string> HeadTextsRaw(const nlohmann::json& dump) {
    std::vector<std::string> faults;
    for (const HeadPart& p : HeadParts(dump))
        if (IsText(p) && OnScreen(dump, p.box))
            if (const std::string why = layout_walk::RawTextFault(p.raw->value("label", std::string()));
                !why.empty())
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

// Every head-bar rule: rule name (the walk's) and fault.
inline std::vector<std::pair<std::string, std::string>> HeadBarFaults(const nlohmann::json& dump) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& f : HeadTextsOverEachOther(dump))
        out.emplace_back("text over text", f);
    for (const std::string& f : HeadTextsRaw(dump))
        out.emplace_back("words", f);
    for (const std::string& f : HeadTextsLowContrast(dump))
        out.emplace_back("contrast", f);
    return out;
}

}  // namespace layout_heads
