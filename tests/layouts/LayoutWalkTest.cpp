#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LayoutHeads.h"
#include "support/LayoutStates.h"
#include "support/LayoutWalk.h"

// The rules of support/LayoutWalk.h, each on a small dump of one window with one fault planted:
// the sound window passes every rule, each planted fault is caught and named.
namespace layout_walk_test {

using layout_geometry::Marks;

const std::string kRoot = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kWin = kRoot + "Anchor(Center)/UIPlanted/UIPlanted(Clone)/";

struct Obj {
    std::string path = {};  // below the window's layout root
    layout_geometry::Box rect = {};
    std::array<float, 3> draw{0, 10, 0};
    std::string sprite = {};  // empty: none
    std::string label = {};   // empty: none
    std::uint32_t rgb = 0xFFFFFF;
    bool tap = false;
    int font = 20;
    bool active = true;
    float alpha = 1.0f;                            // below 1: see-through, as the painter draws it
    bool blank = false;                            // a label with no text: its place only
    std::string caption = {};                      // what a thing's sprite writes inside itself
    std::vector<layout_geometry::Box> lines = {};  // a text with an indented first line: its lines
    layout_geometry::Box tapped = {};  // where a control takes its tap, when not where it is drawn
    std::array<int, 2> toggle = {};    // a toggle's group (0: none) and whether it is on
    std::string scroll = {};          // a scroll view: how it moves; `rect` is its clip, and it draws nothing
    std::string printed = {};         // what the painter prints of a label with mark-up (empty: its text)
    layout_geometry::Box clip = {};   // the clip of its panels, when it has one
    nlohmann::json figure = nullptr;  // a window's model (see Model): it draws nothing of its own
    std::string hit = {};             // what a tap on a control's middle reaches (below the window's
                                      // root; empty: the control itself)
};

// A dump of the window (its object under the centre anchor, its layout's copy under that) and of
// any HUD part given with a path from the anchors ("Anchor(TopLeft)/Task/Name").
nlohmann::json Dump(const std::vector<Obj>& objs, float w = 1280, float h = 720) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(
        {{"path", kRoot + "Anchor(Center)/UIPlanted"}, {"activeInHierarchy", true}, {"window", "UIPlanted"}});
    objects.push_back(
        {{"path", kRoot + "Anchor(Center)/UIPlanted/UIPlanted(Clone)"}, {"activeInHierarchy", true}});
    for (const Obj& o : objs) {
        const bool hud = o.path.rfind("Anchor(", 0) == 0;
        nlohmann::json e{{"path", (hud ? kRoot : kWin) + o.path},
                         {"activeInHierarchy", o.active},
                         {"rect", {o.rect[0], o.rect[1], o.rect[2], o.rect[3]}},
                         {"draw", {o.draw[0], o.draw[1], o.draw[2]}},
                         {"rgb", {o.rgb}}};
        if (!o.sprite.empty()) {
            e["sprite"] = o.sprite;
            e["atlas"] = "Common";
        }
        if (!o.label.empty()) {
            e["label"] = o.label;
            e["font"] = o.font;
        }
        if (o.blank) {
            e.erase("rect");
            e["spot"] = {o.rect[0], o.rect[1], o.rect[2], o.rect[3]};
            e["label"] = "";
        }
        if (!o.printed.empty())
            e["printed"] = o.printed;
        if (o.alpha < 1.0f)
            e["alpha"] = o.alpha;
        if (!o.caption.empty())
            e["caption"] = o.caption;
        for (const layout_geometry::Box& l : o.lines)
            e["lines"].push_back({l[0], l[1], l[2], l[3]});
        if (o.clip[2] > o.clip[0])
            e["clip"] = {o.clip[0], o.clip[1], o.clip[2], o.clip[3]};
        if (o.toggle[0] > 0)
            e["toggle"] = {o.toggle[0], o.toggle[1] != 0};
        if (!o.scroll.empty()) {
            e["scroll"] = o.scroll;
            e["clipRegion"] = e["rect"];
            e.erase("rect");
            e.erase("draw");
            e.erase("rgb");
        }
        if (!o.figure.is_null()) {
            e.erase("rect");
            e.erase("draw");
            e.erase("rgb");
            e["figure"] = o.figure;
        }
        if (o.tap) {
            e["tap"] = o.tapped[2] > o.tapped[0]
                           ? nlohmann::json{o.tapped[0], o.tapped[1], o.tapped[2], o.tapped[3]}
                           : e["rect"];
            e["hears"] = true;
            e["hit"] = o.hit.empty() ? e["path"] : nlohmann::json(kWin + o.hit);
        }
        objects.push_back(std::move(e));
    }
    return {{"screen", {w, h}}, {"objects", objects}};
}

// A sound window: a framed face, a title, a figure with its word, a button with its caption.
std::vector<Obj> Sound() {
    return {
        {"Frame", {300, 100, 980, 620}, {0, 10, 0}, "dialog_frame", "", 0x7a5a30},
        {"Frame/Bg", {310, 110, 970, 610}, {0, 10, 1}, "dialog_bg", "", 0x2a2a40},
        {"Frame/Title", {600, 560, 680, 590}, {0, 10, 2}, "", "背包", 0xffffff},
        {"Frame/Gold", {400, 500, 440, 520}, {0, 10, 2}, "", "金币", 0xffe080},
        {"Frame/GoldNum", {450, 500, 500, 520}, {0, 10, 2}, "", "1000", 0xffffff},
        {"Frame/Ok", {580, 150, 700, 198}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true},
        {"Frame/Ok/Label", {615, 164, 665, 184}, {0, 10, 4}, "", "确定", 0xffffff},
    };
}

// A player's figure standing in the window as the painter draws it: a light box, its name across
// its chest in dark ink, drawn with the panel at `draw` (the Frame's, on its face by default).
Obj Model(const layout_geometry::Box& body, const layout_geometry::Box& name, int px,
          std::array<float, 2> draw = {0, 10}) {
    Obj o{"Frame/Model/Hero", {}};
    o.figure = {{"rect", {body[0], body[1], body[2], body[3]}},
                {"name", "法师 男"},
                {"nameRect", {name[0], name[1], name[2], name[3]}},
                {"font", px},
                {"rgb", 0x3CD2FF},
                {"ink", 0x141414},
                {"draw", {draw[0], draw[1]}}};
    return o;
}

// The sound window's model: in the face's empty middle, on its background, clear of every text.
Obj SoundModel() {
    return Model({700, 220, 780, 460}, {712, 380, 768, 396}, 16);
}

Obj* Find(std::vector<Obj>& objs, const std::string& path) {
    for (Obj& o : objs)
        if (o.path == path)
            return &o;
    return nullptr;
}

using Rule = std::function<std::vector<std::string>(const nlohmann::json&, const Marks&)>;

struct Planted {
    const char* name;
    Rule rule;
    std::function<void(std::vector<Obj>&)> plant;
    const char* says;  // what the fault names
};

void PrintTo(const Planted& p, std::ostream* os) {
    *os << p.name;
}

Rule Of(std::vector<std::string> (*rule)(const nlohmann::json&, const Marks&, const layout_geometry::Parts&,
                                         const std::string&)) {
    return [rule](const nlohmann::json& d, const Marks& m) { return rule(d, m, {}, ""); };
}

const Planted kPlanted[] = {
    // Rows at a lower panel depth than the frame that covers them: the player sees the frame.
    {"RowsUnderTheFrame", Of(&layout_walk::DrawnBeneath),
     [](auto& o) {
         o.push_back({"Grid/Row/Name", {400, 300, 480, 320}, {0, -32, 5}, "", "成就", 0xffffff});
     },
     "Grid/Row/Name (\"成就\") (x 400..480, y 300..320) is drawn beneath Frame"},
    // A button drawn before the creation face laid over it.
    {"ButtonUnderAFace", Of(&layout_walk::DrawnBeneath),
     [](auto& o) {
         o.push_back({"Face", {500, 120, 800, 260}, {0, 10, 8}, "popup_bg", "", 0x303050});
     },
     "Frame/Ok/Label (\"确定\") (x 615..665, y 164..184) is drawn beneath Face"},
    // A text that hangs below its panel's background.
    {"TextOffItsPanel", Of(&layout_walk::OutsideTheirPanel),
     [](auto& o) {
         o.push_back({"Combo", {400, 250, 700, 470}, {0, 10, 2}, "list_bg", "", 0x404060});
         o.push_back({"Combo/Attr", {420, 480, 520, 500}, {0, 10, 3}, "", "攻击 +10", 0xffffff});
     },
     "Combo/Attr (\"攻击 +10\") (x 420..520, y 480..500) lies outside the background of its panel Combo"},
    // A close button past the window's face.
    {"CloseOffTheWindow", Of(&layout_walk::OutsideTheirPanel),
     [](auto& o) {
         o.push_back({"Close", {1000, 600, 1040, 640}, {0, 10, 5}, "btn_close", "", 0x803030, true});
     },
     "Close (x 1000..1040, y 600..640) lies outside the background of its panel Frame"},
    // A button beside the window's face, over the full-screen backdrop behind it: the backdrop
    // is no face.
    {"OffTheFaceOverABackdrop", Of(&layout_walk::OutsideTheirPanel),
     [](auto& o) {
         o.insert(o.begin(), {"Bg", {0, 0, 1280, 720}, {0, 10, -1}, "black", "", 0x000000});
         o.push_back({"Side", {1100, 300, 1200, 340}, {0, 10, 5}, "btn_green", "", 0x1d6b2a, true});
         o.push_back({"Side/Label", {1120, 310, 1180, 330}, {0, 10, 6}, "", "领取", 0xffffff});
     },
     "Side (x 1100..1200, y 300..340) lies off its window's face Frame"},
    // A tab whose collider lies on the face, its sprite drawn wider and hanging past the face's
    // left edge.
    {"TabDrawnPastTheFace", Of(&layout_walk::OutsideTheirPanel),
     [](auto& o) {
         Obj tab{"Tab", {250, 400, 410, 456}, {0, 10, 5}, "btn_green", "", 0x1d6b2a, true};
         tab.tapped = {300, 373, 360, 483};
         o.push_back(tab);
         o.push_back({"Tab/Label", {330, 418, 370, 438}, {0, 10, 6}, "", "外观", 0xffffff});
     },
     "Tab (x 250..410, y 400..456) is drawn past its window's face Frame"},
    // A button moved wholly off the screen.
    {"ButtonOffTheScreen", Of(&layout_walk::ParkedOffTheScreen),
     [](auto& o) {
         o.push_back({"Frame/Far", {1500, 150, 1600, 198}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
         o.push_back({"Frame/Far/Label", {1520, 164, 1580, 184}, {0, 10, 4}, "", "领取", 0xffffff});
     },
     "Frame/Far (x 1500..1600, y 150..198) lies wholly off the screen"},
    // A bare figure with no word beside it.
    {"FigureAlone", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Donate", {800, 400, 860, 420}, {0, 10, 2}, "", "6000", 0xffffff});
     },
     "the figure Frame/Donate (\"6000\") (x 800..860, y 400..420) stands with no word"},
    // An attribute whose name came out empty: its colon alone is no word.
    {"FigureAfterABareColon", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Attr/Name", {780, 400, 788, 420}, {0, 10, 2}, "", ":", 0xffffff});
         o.push_back({"Frame/Attr/Val", {800, 400, 860, 420}, {0, 10, 2}, "", "100", 0xffffff});
     },
     "the figure Frame/Attr/Val (\"100\") (x 800..860, y 400..420) stands with no word"},
    {"FigureOfFigures", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Shelf", {800, 400, 860, 420}, {0, 10, 2}, "", "0/0", 0xffffff});
     },
     "the figure Frame/Shelf (\"0/0\")"},
    {"RawId", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Name", {700, 500, 800, 520}, {0, 10, 2}, "", "道具100234", 0xffffff});
     },
     "Frame/Name (\"道具100234\") (x 700..800, y 500..520) shows a raw id where a text belongs"},
    // An id after a blank, a colon or a comma is as raw as one run into a word.
    {"RawIdAfterABlank", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Name", {700, 500, 800, 520}, {0, 10, 2}, "", "一元购 1090073", 0xffffff});
     },
     "Frame/Name (\"一元购 1090073\") (x 700..800, y 500..520) shows a raw id where a text belongs"},
    {"RawIdAfterAColon", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Name", {700, 500, 800, 520}, {0, 10, 2}, "", "奖励:1090073,2", 0xffffff});
     },
     "shows a raw id where a text belongs"},
    // A name with colour tags, escaped: its brackets are drawn as they stand.
    {"MarkupShownRaw", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Name", {700, 500, 800, 520}, {0, 10, 2}, "", "[[]ff0000]月影[[]-]", 0xffffff});
     },
     "shows its mark-up raw"},
    // A colour tag the mark-up cannot read is printed as it stands, brackets and all.
    {"MalformedColourShownRaw", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Name", {700, 500, 800, 520}, {0, 10, 2}, "", "[ff00]月影[-]", 0xffffff});
         o.back().printed = "[ff00]月影";
     },
     "Frame/Name (\"[ff00]月影[-]\") (x 700..800, y 500..520) shows its mark-up raw"},

    {"BareId", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Screen/Caption", {700, 500, 760, 520}, {0, 10, 2}, "", "1099999", 0xffffff});
     },
     "Frame/Screen/Caption (\"1099999\") (x 700..760, y 500..520) shows a raw id where a text belongs"},
    {"Unfilled", Of(&layout_walk::RawIdsAndUnfilled),
     [](auto& o) {
         o.push_back({"Frame/Need", {700, 500, 800, 520}, {0, 10, 2}, "", "需要等级{0}", 0xffffff});
     },
     "Frame/Need (\"需要等级{0}\") (x 700..800, y 500..520) shows an unfilled placeholder"},
    // Green on orange.
    {"GreenOnOrange", Of(&layout_walk::LowContrast),
     [](auto& o) {
         o.push_back({"Frame/Row", {400, 300, 900, 340}, {0, 10, 2}, "list_bg", "", 0xe08a30});
         o.push_back({"Frame/Row/State", {420, 310, 480, 330}, {0, 10, 3}, "", "可加入", 0x40c040});
     },
     "Frame/Row/State (\"可加入\") (#40c040, x 420..480, y 310..330) on Frame/Row (#e08a30) has a contrast "
     "of"},
    // A dimmer painted as a wall over the goods' icon it is meant to dim.
    {"DimmerAsAWall", Of(&layout_walk::HiddenUnderASprite),
     [](auto& o) {
         Obj icon{"Frame/Row/Icon", {400, 300, 448, 348}, {0, 10, 24}, "item_hp", "", 0x405060};
         icon.caption = "金创药";
         o.push_back(icon);
         o.push_back({"Frame/Row/Mask", {400, 300, 448, 348}, {0, 10, 27}, "black", "", 0x000000});
     },
     "Frame/Row/Icon (x 400..448, y 300..348) is hidden under Frame/Row/Mask (black"},
    // A "cannot use" mask over a goods' icon, dark enough that the name the icon writes in itself
    // greys into it.
    {"CaptionDimmedIntoItsIcon", Of(&layout_walk::DimmedCaptions),
     [](auto& o) {
         Obj icon{"Frame/Row/Icon", {400, 300, 464, 364}, {0, 10, 24}, "item_hp", "", 0x586878};
         icon.caption = "青铜剑";
         o.push_back(icon);
         Obj mask{"Frame/Row/Mask", {400, 300, 464, 364}, {0, 10, 27}, "black", "", 0x000000};
         mask.alpha = 0.6f;
         o.push_back(mask);
     },
     "the caption \"青铜剑\" of Frame/Row/Icon"},
    // A dimmer left over the page of its own window, with nothing opened above it: the slots it
    // covers read greyed out.
    {"DimmerOverItsOwnPage", Of(&layout_walk::DimmedByTheirOwnDimmer),
     [](auto& o) {
         Obj icon{"Frame/Slot/Icon", {400, 300, 480, 380}, {0, 10, 3}, "item_hp", "", 0x405060};
         icon.caption = "金创药";
         o.push_back(icon);
         Obj dim{"Frame/Dim", {340, 260, 940, 460}, {0, 10, 8}, "black", "", 0x000000};
         dim.alpha = 0.6f;
         o.push_back(dim);
     },
     "the dimmer Frame/Dim (black, x 340..940, y 260..460) is drawn over its own window's page, with nothing "
     "opened above it: it dims Frame/Slot/Icon (x 400..480, y 300..380)"},
    // A vertical list's caption pushed past the list's right edge: no scrolling shows the rest.
    {"CaptionCutAcrossItsList", Of(&layout_walk::TextsCutByTheirClip),
     [](auto& o) {
         Obj list{"Frame/List", {320, 200, 440, 440}};
         list.scroll = "Vertical";
         o.push_back(list);
         o.push_back({"Frame/List/Row/Label", {380, 400, 460, 420}, {0, 11, 3}, "", "特惠礼包", 0xffffff});
         o.back().clip = {320, 200, 440, 440};
         o.push_back({"Frame/List/Row2/Label", {340, 430, 420, 450}, {0, 11, 3}, "", "限时礼包", 0xffffff});
         o.back().clip = {320, 200, 440, 440};
     },
     "Frame/List/Row/Label (\"特惠礼包\") (x 380..460, y 400..420) is cut by its clip (x 320..440, y "
     "200..440)"},
    // A list page whose rows never came, with no word in their place.
    {"ListLeftBlank", Of(&layout_walk::ListsLeftBlank),
     [](auto& o) {
         Obj list{"Frame/Tasks", {340, 200, 940, 440}};
         list.scroll = "Vertical";
         o.push_back(list);
     },
     "the list Frame/Tasks (x 340..940, y 200..440) shows no rows, and no word over it says why"},
    // Two toggle tabs, the chosen one on but painted as the other: no tab reads as chosen.
    {"ToggleChosenPaintedAsTheOther",
     [](const nlohmann::json& d, const Marks&) {
         return layout_states::TabMarks(d, kWin.substr(0, kWin.size() - 1),
                                        "UIPlanted (UIPlanted) at 1280x720");
     },
     [](auto& o) {
         Obj a{"Frame/TabA", {320, 515, 440, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
         a.toggle = {7, 1};
         Obj b{"Frame/TabB", {460, 515, 580, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
         b.toggle = {7, 0};
         o.push_back(a);
         o.push_back({"Frame/TabA/Label", {350, 525, 410, 545}, {0, 10, 4}, "", "寻宝", 0xffffff});
         o.push_back(b);
         o.push_back({"Frame/TabB/Label", {490, 525, 550, 545}, {0, 10, 4}, "", "仓库", 0xffffff});
     },
     "the tabs Frame/TabA, Frame/TabB mark none of them as chosen"},
    // The marks of the tabs removed, the chosen caption tinted a shade off the others': a player
    // cannot tell which tab is chosen.
    {"ToggleChosenOnlyTintedFaintly",
     [](const nlohmann::json& d, const Marks&) {
         return layout_states::TabMarks(d, kWin.substr(0, kWin.size() - 1),
                                        "UIPlanted (UIPlanted) at 1280x720");
     },
     [](auto& o) {
         Obj a{"Frame/TabA", {320, 515, 440, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
         a.toggle = {7, 1};
         Obj b{"Frame/TabB", {460, 515, 580, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
         b.toggle = {7, 0};
         o.push_back(a);
         o.push_back({"Frame/TabA/Label", {350, 525, 410, 545}, {0, 10, 4}, "", "寻宝", 0xfad296});
         o.push_back(b);
         o.push_back({"Frame/TabB/Label", {490, 525, 550, 545}, {0, 10, 4}, "", "仓库", 0xcdb49b});
     },
     "the tabs Frame/TabA, Frame/TabB mark none of them as chosen"},
    // What the player holds, its word lost: the charm's icon before it writes the charm's name,
    // which does not say whether the count is held or spent.
    {"CountBesideAnIconsName", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         Obj icon{"Frame/Hunt/CostIcon", {600, 280, 640, 320}, {0, 10, 3}, "item_charm", "", 0x806020};
         icon.caption = "猎魂符";
         o.push_back(icon);
         o.push_back({"Frame/Hunt/Own", {648, 291, 668, 309}, {0, 10, 3}, "", "10", 0xffffff});
     },
     "the figure Frame/Hunt/Own (\"10\") (x 648..668, y 291..309) stands with no word of its own"},
    // A rule pop-up's dimmer painted opaque: the page behind it is gone.
    {"DimmerOverTheScreenAsAWall", Of(&layout_walk::WallsOverTheirWindow),
     [](auto& o) {
         o.push_back({"Rules/Dim", {-100, -100, 1400, 800}, {0, 20, 0}, "popup_bg", "", 0x000000});
         o.push_back({"Rules", {490, 210, 790, 510}, {0, 20, 1}, "popup_bg", "", 0x303050});
         o.push_back({"Rules/Text", {520, 400, 760, 420}, {0, 20, 2}, "", "每日零点结算", 0xffffff});
     },
     "Rules/Dim (popup_bg, x -100..1400, y -100..800) covers the whole screen and is not see-through: it "
     "hides Frame/Title (\"背包\")"},
    {"SpriteOverAText", Of(&layout_walk::HiddenUnderASprite),
     [](auto& o) {
         o.push_back({"Frame/Badge", {460, 500, 490, 520}, {0, 10, 5}, "red_dot", "", 0xe02020});
     },
     "Frame/GoldNum (\"1000\") (x 450..500, y 500..520) is hidden under Frame/Badge"},
    // An arena rival's row: the name words the level beside it, and nothing words the combat power
    // after the level.
    {"FigureByAnotherWord", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Rival/Name", {340, 300, 400, 320}, {0, 10, 2}, "", "阿尔多", 0xffffff});
         o.push_back({"Frame/Rival/Level", {420, 300, 440, 320}, {0, 10, 2}, "", "50", 0xffffff});
         o.push_back({"Frame/Rival/Power", {480, 300, 540, 320}, {0, 10, 2}, "", "12000", 0xffffff});
     },
     "the figure Frame/Rival/Power (\"12000\") (x 480..540, y 300..320) stands with no word of its own"},
    // A signed change takes the word of the figure before it only where that figure has one.
    {"ChangeOfABareFigure", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Power", {700, 300, 750, 320}, {0, 10, 2}, "", "298", 0xffffff});
         o.push_back({"Frame/Rise", {770, 300, 820, 320}, {0, 10, 2}, "", "+100", 0xffffff});
     },
     "the figure Frame/Rise (\"+100\") (x 770..820, y 300..320) stands with no word of its own"},
    {"FigureUnderAFarHeading", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Heading", {700, 460, 780, 480}, {0, 10, 2}, "", "剩余次数", 0xffffff});
         o.push_back({"Frame/Count", {720, 300, 760, 320}, {0, 10, 2}, "", "3/10", 0xffffff});
     },
     "the figure Frame/Count (\"3/10\")"},
    // A level under the time under the window's title: the time's heading is not the level's, and
    // one figure above another of another kind makes no column.
    {"FigureUnderAnotherFigure", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Trial/Title", {800, 440, 900, 470}, {0, 10, 2}, "", "勇者试炼", 0xffffff});
         o.push_back({"Frame/Trial/Time", {800, 410, 900, 430}, {0, 10, 2}, "", "10:00-22:00", 0xffffff});
         o.push_back({"Frame/Trial/Level", {845, 380, 855, 400}, {0, 10, 2}, "", "1", 0xffffff});
     },
     "the figure Frame/Trial/Level (\"1\") (x 845..855, y 380..400) stands with no word of its own"},
    // Each cost under its currency's name, what the player holds under it, and no row says which
    // of the two figures is held.
    {"FigureOfAnotherRow", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Cost/A/Name", {700, 300, 760, 316}, {0, 10, 2}, "", "符文精华", 0xffffff});
         o.push_back({"Frame/Cost/A/Num", {715, 276, 745, 292}, {0, 10, 2}, "", "100", 0xffffff});
         o.push_back({"Frame/Cost/A/Own", {710, 252, 750, 268}, {0, 10, 2}, "", "2000", 0xffffff});
         o.push_back({"Frame/Cost/B/Name", {800, 300, 860, 316}, {0, 10, 2}, "", "金币", 0xffffff});
         o.push_back({"Frame/Cost/B/Num", {815, 276, 845, 292}, {0, 10, 2}, "", "500", 0xffffff});
         o.push_back({"Frame/Cost/B/Own", {810, 252, 850, 268}, {0, 10, 2}, "", "6000", 0xffffff});
     },
     "the figure Frame/Cost/B/Own (\"6000\") (x 810..850, y 252..268) stands with no word of its own"},
    // A ranking reward's count under the line that states its goal: the goal's own figures make it a
    // sentence, which words no figure beneath it.
    {"FigureUnderASentence", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Goal/Des",
                      {400, 440, 620, 460},
                      {0, 10, 2},
                      "",
                      "全服前5名强化总等级达到50级",
                      0xffffff});
         o.push_back({"Frame/Goal/Left", {505, 410, 515, 430}, {0, 10, 2}, "", "5", 0xffffff});
     },
     "the figure Frame/Goal/Left (\"5\") (x 505..515, y 410..430) stands with no word of its own"},
    // The dragon's wish progress under its stars: a star names itself, not the bar under it, and
    // the stage's name over the stars is the window's, no caption of the bar's figure.
    {"BarUnderAStarsName", Of(&layout_walk::FiguresWithoutWords),
     [](auto& o) {
         o.push_back({"Frame/Develop/Level", {790, 390, 850, 420}, {0, 10, 2}, "", "一阶", 0xffffff});
         for (int k = 0; k < 5; ++k) {
             const float x = 730 + 40.0f * k;
             Obj star{"Frame/Develop/Stars/star" + std::to_string(k),
                      {x, 340, x + 32, 372},
                      {0, 10, 3},
                      "ui_common_star_102",
                      "",
                      0x603060};
             star.caption = "☆";
             o.push_back(star);
         }
         o.push_back({"Frame/Develop/Bar", {700, 300, 940, 320}, {0, 10, 4}, "bar_bg", "", 0x304060});
         o.push_back(
             {"Frame/Develop/Bar/Label", {800, 302, 840, 318}, {0, 10, 6}, "", "0/100", 0xffffff, false, 16});
     },
     "the figure Frame/Develop/Bar/Label (\"0/100\") (x 800..840, y 302..318) stands with no word of its "
     "own"},
    // A tab's lock line shrunk to fit under its name: a smudge five pixels tall.
    {"ALockLineShrunk", Of(&layout_walk::TextsTooSmall),
     [](auto& o) {
         o.push_back(
             {"Frame/Tab/Lock", {400, 450, 440, 455}, {0, 10, 3}, "", "60级开启", 0xcccccc, false, 5});
     },
     "Frame/Tab/Lock (\"60级开启\") (x 400..440, y 450..455) is drawn 5 px tall, under the 12 px a text "
     "reads "
     "at"},
    // A currency's badge shrunk to a dot: the painter shrinks its 元宝 to the box, 8 px tall.
    {"ACurrencyBadgeShrunk", Of(&layout_walk::TextsTooSmall),
     [](auto& o) {
         Obj badge{"Frame/Gold/Badge", {380, 502, 390, 512}, {0, 10, 3}, "icon_gold", "", 0xc0a030};
         badge.caption = "元宝";
         o.push_back(badge);
     },
     "Frame/Gold/Badge (x 380..390, y 502..512) writes its caption \"元宝\" 8 px tall, under the 12 px a "
     "text "
     "reads at"},
    // A shade of 88 % laid over the window's heading: the cut at 90 % let it stand as ground.
    {"HeadingUnderANearOpaqueShade", Of(&layout_walk::ShadedTexts),
     [](auto& o) {
         Obj shade{"Frame/Shade", {580, 550, 700, 600}, {0, 10, 5}, "black", "", 0x000000};
         shade.alpha = 0.88f;
         o.push_back(shade);
     },
     "Frame/Title (\"背包\") (x 600..680, y 560..590) under the see-through Frame/Shade (black, 88 %) reads "
     "#1f1f1f on #050508"},
    // The bag cell chosen when its tips opened: its `Selected` face drawn over the icon and count.
    {"ChosenFaceOverItsCell", Of(&layout_walk::StatesOverTheirCell),
     [](auto& o) {
         o.push_back({"Frame/Cell", {400, 300, 480, 380}, {0, 10, 2}, "item_frame", "", 0x604020});
         Obj icon{"Frame/Cell/Icon", {404, 304, 476, 376}, {0, 10, 3}, "item_hp", "", 0x405060};
         icon.caption = "金创药";
         o.push_back(icon);
         o.push_back({"Frame/Cell/Num", {450, 305, 475, 321}, {0, 10, 4}, "", "5", 0xffffff});
         o.push_back({"Frame/Cell/Selected", {400, 300, 480, 380}, {0, 10, 7}, "btn_green", "", 0x1d6b2a});
     },
     "the state Frame/Cell/Selected (btn_green, x 400..480, y 300..380) is painted over Frame/Cell/Icon "
     "(\"金创药\") (x 404..476, y 304..376) of the cell it marks"},
    // The grand prize's card titled as the seventh day's.
    {"TwoCardsOneTitle", Of(&layout_walk::CardsWithOneTitle),
     [](auto& o) {
         o.push_back({"Frame/Rows/Day7", {340, 300, 640, 360}, {0, 10, 2}, "item_bg", "", 0x403020});
         o.push_back({"Frame/Rows/Day7/Title", {360, 330, 460, 350}, {0, 10, 3}, "", "第七天充值", 0xffffff});
         o.push_back({"Frame/All", {660, 300, 960, 360}, {0, 10, 2}, "item_bg", "", 0x403020});
         o.push_back({"Frame/All/Title", {680, 330, 780, 350}, {0, 10, 3}, "", "第七天充值", 0xffffff});
     },
     "the cards Frame/Rows/Day7 and Frame/All of one page are both titled \"第七天充值\""},
    // A day's title wrapped inside its bracket, the count on a line of its own.
    {"TitleWrappedInItsBracket", Of(&layout_walk::BrokenInABracket),
     [](auto& o) {
         o.push_back(
             {"Frame/Day/Title", {360, 300, 460, 344}, {0, 10, 3}, "", "第一天充值（1/1）", 0xffffff});
         o.back().printed = "第一天充值（\n1/1）";
     },
     "Frame/Day/Title (\"第一天充值（1/1）\") (x 360..460, y 300..344) wraps inside a bracket or a figure: "
     "\"第一天充值（\" / \"1/1）\""},
    // A caption with no colon, its empty value set a little way after it, where the value's text
    // would start.
    {"EmptyAWayAfterItsCaption", Of(&layout_walk::EmptyWhereAWordBelongs),
     [](auto& o) {
         o.push_back({"Frame/FeeCaption", {700, 400, 748, 420}, {0, 10, 2}, "", "保管费", 0xffffff});
         Obj fee{"Frame/Fee", {800, 402, 800, 418}, {0, 10, 2}, "", "", 0xffffff};
         fee.blank = true;
         o.push_back(fee);
     },
     "Frame/Fee (x 800..800, y 402..418) shows no text where its layout places a word"},
    // The medal page's point, a value shown with no text.
    {"EmptyValue", Of(&layout_walk::EmptyWhereAWordBelongs),
     [](auto& o) {
         Obj point{"Frame/Medal/Point", {700, 400, 800, 420}, {0, 10, 2}, "", "", 0xffffff};
         point.blank = true;
         o.push_back(point);
     },
     "Frame/Medal/Point (x 700..800, y 400..420) shows no text where its layout places a word"},
    // The consignment's storage fee: a caption and, just after it, an empty label.
    {"EmptyAfterItsCaption", Of(&layout_walk::EmptyWhereAWordBelongs),
     [](auto& o) {
         o.push_back({"Frame/StorageCaption", {700, 400, 748, 420}, {0, 10, 2}, "", "保管费", 0xffffff});
         Obj fee{"Frame/Storage", {752, 402, 752, 418}, {0, 10, 2}, "", "", 0xffffff};
         fee.blank = true;
         o.push_back(fee);
     },
     "Frame/Storage (x 752..752, y 402..418) shows no text where its layout places a word"},
    {"CostWithNoFigure", Of(&layout_walk::EmptyWhereAWordBelongs),
     [](auto& o) {
         o.push_back({"Frame/CostTitle", {700, 400, 760, 420}, {0, 10, 2}, "", "消耗：", 0xffffff});
     },
     "Frame/CostTitle (\"消耗：\") (x 700..760, y 400..420) asks for a value that is not there"},
    // A tab drawn as a button with no word, taking no tap.
    {"CaptionlessButtonSprite", Of(&layout_walk::CaptionlessButtonSprites),
     [](auto& o) {
         o.push_back({"Tab2", {320, 400, 380, 510}, {0, 10, 3}, "btn_green", "", 0x1d6b2a});
     },
     "Tab2 (btn_green, x 320..380, y 400..510) is drawn as a button with no caption"},
    // A lock mark on a bag cell, drawn over the middle of the icon's name.
    {"MarkOverACaption", Of(&layout_walk::MarksOverCaptions),
     [](auto& o) {
         Obj icon{"Frame/Cell/Icon", {400, 300, 480, 380}, {0, 10, 3}, "coin", "", 0x806020};
         icon.caption = "绑定元宝";
         o.push_back(icon);
         o.push_back({"Frame/Cell/Icon/Lock", {450, 330, 478, 358}, {0, 10, 4}, "icon_lock", "", 0x404040});
     },
     "the caption \"绑定元宝\" of Frame/Cell/Icon (x 406..474, y 332..349) is covered by "
     "Frame/Cell/Icon/Lock (icon_lock) (x 450..478, y 330..358)"},
    // A count at the middle of the icon's edge, where the painter neither gives way to it nor
    // keeps out of its row.
    {"CountOverACaption", Of(&layout_walk::MarksOverCaptions),
     [](auto& o) {
         o.push_back({"Frame/Cell", {390, 290, 490, 390}});
         Obj icon{"Frame/Cell/Icon", {400, 300, 480, 380}, {0, 10, 3}, "coin", "", 0x806020};
         icon.caption = "绑定元宝";
         o.push_back(icon);
         o.push_back({"Frame/Cell/Num", {456, 332, 480, 350}, {0, 10, 4}, "", "500", 0xffffff});
     },
     "the caption \"绑定元宝\" of Frame/Cell/Icon (x 406..474, y 332..349) is covered by Frame/Cell/Num "
     "(\"500\")"},
    // A tab's red dot placed above the tab's top edge: it hangs over the tab above.
    {"DotOverTheNextTab", Of(&layout_walk::DotsOverOtherControls),
     [](auto& o) {
         o.push_back({"Frame/TabA", {320, 400, 440, 450}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
         o.push_back({"Frame/TabA/Label", {350, 415, 410, 435}, {0, 10, 4}, "", "个人", 0xffffff});
         o.push_back({"Frame/TabB", {320, 455, 440, 505}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
         o.push_back({"Frame/TabB/Label", {350, 470, 410, 490}, {0, 10, 4}, "", "精英", 0xffffff});
         o.push_back({"Frame/TabA/Red", {420, 445, 440, 465}, {0, 10, 6}, "red_dot", "", 0xe02020});
     },
     "the dot Frame/TabA/Red (x 420..440, y 445..465) of Frame/TabA hangs over Frame/TabB"},
    // The task tracker drawn over the window's face.
    {"HudOverTheWindow", Of(&layout_walk::HudOverWindows),
     [](auto& o) {
         o.push_back({"Anchor(TopLeft)/Mission_Party/Task/Name",
                      {320, 400, 420, 420},
                      {0, 20, 5},
                      "",
                      "主线",
                      0xffffff});
     },
     "the HUD's Mission_Party/Task/Name (\"主线\") (x 320..420, y 400..420) is drawn over the window's face "
     "Frame"},
    // A window's model drawn at the minimum size its anchor's unit scale leaves it: a chip with its
    // name spilling over the window around it.
    {"ATinyModel", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({730, 300, 754, 324}, {718, 308, 766, 318}, 10));
     },
     "the model at Frame/Model (\"法师 男\", x 730..754, y 300..324) is 24 px tall, under the 120 px a "
     "figure "
     "reads at"},
    // A model in a slot's cell (the worn wing in its slot) shrunk to a chip of the cell.
    {"ATinyModelInACell", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back({"Frame/Slot", {700, 300, 780, 380}, {0, 10, 3}, "item_frame"});
         o.push_back(Model({730, 330, 750, 350}, {732, 336, 748, 344}, 12));
     },
     "the model at Frame/Model (\"法师 男\", x 730..750, y 330..350) is 20 px tall, under the 48 px a "
     "figure reads at in its cell"},
    {"AModelsNameSpills", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({720, 220, 760, 460}, {705, 380, 775, 396}, 20));
     },
     "the model at Frame/Model (\"法师 男\", x 720..760, y 220..460): its name (x 705..775, y 380..396) "
     "spills "
     "past the figure"},
    {"AModelsNameTooSmall", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({720, 220, 760, 460}, {723, 380, 758, 390}, 10));
     },
     "its name is printed at 10 px, under the 12 px a word reads at"},
    // Stood where the window's gold count is, in a panel above the page: the count is lost
    // behind it; in the page's own panel the word is printed across it instead.
    {"AModelOverAText", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({380, 300, 460, 540}, {392, 460, 448, 476}, 16, {0, 20}));
     },
     "the model at Frame/Model (\"法师 男\", x 380..460, y 300..540) stands over the text Frame/Gold "
     "(\"金币\") "
     "(x 400..440, y 500..520)"},
    {"ATextAcrossAModel", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({380, 300, 460, 540}, {392, 460, 448, 476}, 16));
     },
     "the model at Frame/Model (\"法师 男\", x 380..460, y 300..540) has the text Frame/Gold (\"金币\") "
     "(x 400..440, y 500..520) across it"},
    // A slot's cell laid over the model's place covers most of it.
    {"AModelUnderACell", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(SoundModel());
         o.push_back({"Frame/Slot", {690, 200, 790, 400}, {0, 10, 5}, "btn_green", "", 0x1d6b2a});
     },
     "the model at Frame/Model (\"法师 男\", x 700..780, y 220..460) is hidden under Frame/Slot"},
    // Its feet below the window's face: the player sees a figure hanging off the window.
    {"AModelOffTheFace", Of(&layout_walk::ModelsAsSeen),
     [](auto& o) {
         o.push_back(Model({700, 40, 780, 280}, {712, 200, 768, 216}, 16));
     },
     "the model at Frame/Model (\"法师 男\", x 700..780, y 40..280) stands off its window's face Frame"},
};

class LayoutWalkRules : public ::testing::TestWithParam<Planted> {};

TEST_P(LayoutWalkRules, CatchTheirPlantedFault_AndPassTheSoundWindow) {
    const Planted& p = GetParam();
    const Marks marks;
    const std::vector<Obj> sound = Sound();
    EXPECT_EQ(p.rule(Dump(sound), marks), std::vector<std::string>{});
    std::vector<Obj> planted = sound;
    p.plant(planted);
    const auto faults = p.rule(Dump(planted), marks);
    ASSERT_FALSE(faults.empty());
    std::string all;
    for (const std::string& f : faults) {
        EXPECT_EQ(f.rfind("UIPlanted (UIPlanted) at 1280x720: ", 0), 0u) << f;
        all += f + "\n";
    }
    EXPECT_NE(all.find(p.says), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Planted, LayoutWalkRules, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

// The payment's wait over the page: a dark blocker across the screen, its turning mark and its
// words. Sound, it says what it waits for and takes the taps of the page beneath it, and once its
// answer or its time has come it is gone; planted, it says nothing, or lets the page's button take
// its tap, or still stands.
TEST(LayoutWalkRules, AWait_SaysWhatItWaitsFor_TakesTheTapsBeneath_AndEndsByItself) {
    auto withWait = [](bool words, bool blocks) {
        std::vector<Obj> o = Sound();
        o.push_back({"Frame/PayHoldOn", {}, {0, 60, 0}});
        Obj dark{"Frame/PayHoldOn/Background", {0, 0, 1280, 720}, {0, 60, 80}, "black", "", 0x000000, true};
        dark.alpha = 0.6f;
        o.push_back(dark);
        o.push_back({"Frame/PayHoldOn/Spin", {608, 328, 672, 392}, {0, 60, 81}, "loading", "", 0x808080});
        if (words)
            o.push_back({"Frame/PayHoldOn/Label",
                         {560, 280, 720, 304},
                         {0, 60, 82},
                         "",
                         "正在等待支付结果",
                         0xffffff});
        if (blocks)
            Find(o, "Frame/Ok")->hit = "Frame/PayHoldOn/Background";
        return Dump(o);
    };
    const Marks marks;
    EXPECT_EQ(layout_walk::ModalWaits(Dump(Sound()), marks), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::ModalWaits(withWait(true, true), marks), std::vector<std::string>{});
    EXPECT_EQ(
        layout_walk::ModalWaits(withWait(false, true), marks),
        std::vector<std::string>{"UIPlanted (UIPlanted) at 1280x720: the wait Frame/PayHoldOn (x 0..1280, "
                                 "y 0..720) says nothing of what it waits for"});
    EXPECT_EQ(layout_walk::ModalWaits(withWait(true, false), marks),
              std::vector<std::string>{"UIPlanted (UIPlanted) at 1280x720: control Frame/Ok (x 580..700, y "
                                       "150..198) beneath the wait Frame/PayHoldOn takes its tap"});
    // The page behind the wait is not what the player reads there: the rest of the rules judge the
    // wait alone, and find nothing of the page drawn over or under it.
    EXPECT_EQ(layout_walk::Check(layout_walk::BehindAWait(withWait(true, true)), marks),
              std::vector<std::string>{});
    EXPECT_EQ(layout_walk::WaitsEnded(withWait(true, true), Dump(Sound()), marks),
              std::vector<std::string>{});
    EXPECT_EQ(
        layout_walk::WaitsEnded(withWait(true, true), withWait(true, true), marks),
        std::vector<std::string>{"UIPlanted (UIPlanted) at 1280x720: the wait Frame/PayHoldOn still stands "
                                 "after its answer or its time"});
}

// A model shown in a slot's cell stands most of the cell's height, not a window's floor.
TEST(LayoutWalkRules, AModelFillingItsCell_IsTallEnoughThere) {
    std::vector<Obj> o = Sound();
    o.push_back({"Frame/Slot", {700, 300, 780, 380}, {0, 10, 3}, "item_frame"});
    o.push_back(Model({724, 312, 756, 368}, {726, 336, 754, 348}, 12));
    for (const std::string& f : layout_walk::ModelsAsSeen(Dump(o), Marks{}))
        EXPECT_EQ(f.find("px tall"), std::string::npos) << f;
}

// A model on its window's face: above the stage it stands on (the last sprite of its panel that
// holds it), beneath the texts of the window around it and the cell of a slot over a corner of it;
// a text across it that its layout marks overlapMeant (a name plate laid on it) passes.
TEST(LayoutWalkRules, AModelOnItsStage_BesideItsSlots_Passes) {
    Marks marks;
    std::vector<Obj> o = Sound();
    o.push_back({"Frame/Stage", {680, 200, 800, 480}, {0, 10, 2}, "model_bg", "", 0x203040});
    o.push_back(SoundModel());
    o.push_back({"Frame/Wing", {760, 430, 820, 490}, {0, 10, 5}, "btn_green", "", 0x1d6b2a});
    o.push_back({"Frame/Plate", {705, 440, 775, 456}, {0, 10, 6}, "", "郑致远", 0xffffff});
    EXPECT_EQ(layout_walk::ModelsAsSeen(Dump(o), marks).size(), 1u);
    marks.Add("Frame/Model", "Frame/Plate");
    EXPECT_EQ(layout_walk::ModelsAsSeen(Dump(o), marks), std::vector<std::string>{});
}

// What the new rules let pass: a dimmer beneath the pop-up it dims for, a list whose hint says why it
// is empty, a chosen toggle painted with its mark, and a count with its word before its icon.
TEST(LayoutWalkRules, ADimmerUnderItsPopUp_AnEmptyListWithItsHint_AndAMarkedToggle_Pass) {
    const Marks marks;
    std::vector<Obj> o = Sound();
    Obj dim{"Rules/Dim", {300, 100, 980, 620}, {0, 20, 0}, "black", "", 0x000000};
    dim.alpha = 0.6f;
    o.push_back(dim);
    o.push_back({"Rules", {490, 210, 790, 510}, {0, 20, 1}, "popup_bg", "", 0x303050});
    o.push_back({"Rules/Text", {520, 400, 760, 420}, {0, 20, 2}, "", "每日零点结算", 0xffffff});
    Obj list{"Frame/Tasks", {340, 200, 940, 440}};
    list.scroll = "Vertical";
    o.push_back(list);
    o.push_back({"Frame/Empty", {560, 310, 720, 330}, {0, 10, 2}, "", "暂无任务", 0xffffff});
    Obj a{"Frame/TabA", {320, 515, 440, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
    a.toggle = {7, 1};
    Obj b{"Frame/TabB", {460, 515, 580, 555}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true};
    b.toggle = {7, 0};
    o.push_back(a);
    o.push_back({"Frame/TabA/Label", {350, 525, 410, 545}, {0, 10, 4}, "", "寻宝", 0xffffff});
    o.push_back({"Frame/TabA/Selected", {322, 515, 438, 521}, {0, 10, 5}, "tab_select", "", 0xffd040});
    o.push_back(b);
    o.push_back({"Frame/TabB/Label", {490, 525, 550, 545}, {0, 10, 4}, "", "仓库", 0xffffff});
    Obj icon{"Frame/Hunt/CostIcon", {600, 280, 640, 320}, {0, 10, 3}, "item_charm", "", 0x806020};
    icon.caption = "猎魂符";
    o.push_back(icon);
    o.push_back({"Frame/Hunt/OwnWord", {560, 291, 596, 309}, {0, 10, 3}, "", "拥有", 0xffffff});
    o.push_back({"Frame/Hunt/Own", {648, 291, 668, 309}, {0, 10, 3}, "", "10", 0xffffff});
    const nlohmann::json d = Dump(o);
    EXPECT_EQ(layout_walk::FiguresWithoutWords(d, marks), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::DimmedByTheirOwnDimmer(d, marks), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::ListsLeftBlank(d, marks), std::vector<std::string>{});
    EXPECT_EQ(layout_states::TabMarks(d, kWin.substr(0, kWin.size() - 1), "UIPlanted"),
              std::vector<std::string>{});
}

// A name a sprite writes in itself words a figure under it only as its column's caption in its row
// (a material's count under the material's cell); a rank under the top three's medals is worded by
// the rank column's caption over them, through the medals of the rows above it.
TEST(LayoutWalkRules, ACountUnderItsCell_AndARankUnderTheMedals_Pass) {
    const Marks marks;
    std::vector<Obj> o = Sound();
    o.push_back({"Frame/Recipe", {600, 230, 960, 330}, {0, 10, 2}, "list_row", "", 0x202020});
    Obj cell{"Frame/Recipe/Cost0", {770, 270, 830, 320}, {0, 10, 3}, "item_shard", "", 0x503060};
    cell.caption = "霸者碎片";
    o.push_back(cell);
    o.push_back({"Frame/Recipe/Need0", {785, 250, 815, 266}, {0, 10, 4}, "", "0/10", 0xffffff, false, 14});
    o.push_back({"Frame/Ranks/Caption", {340, 470, 380, 490}, {0, 10, 2}, "", "排名", 0xffffff});
    for (int k = 0; k < 5; ++k) {
        const float y = 410 - 60.0f * k;
        const std::string row = "Frame/Ranks/Row" + std::string(k ? "(Clone)" : "");
        o.push_back({row, {330, y, 960, y + 50}, {0, 10, 2}, "list_row", "", 0x502020});
        if (k < 3) {
            Obj medal{row + "/Badge", {336, y + 1, 384, y + 49}, {0, 10, 3}, "rank_medal", "", 0xd0a020};
            medal.caption = std::to_string(k + 1);
            o.push_back(medal);
        } else {
            o.push_back(
                {row + "/Rank", {354, y + 15, 366, y + 35}, {0, 10, 3}, "", std::to_string(k + 1), 0xffffff});
        }
    }
    EXPECT_EQ(layout_walk::FiguresWithoutWords(Dump(o), marks), std::vector<std::string>{});
}

// A pane the window opens beside its face (a detail beside its list), its own opaque sprite with
// its texts and controls on it, is a face of its own: what it holds lies on it. A widget off the
// face and off every pane still lies off its window, and so does a pane's that hangs over the
// window's face, as a part of the window and not a face of its own.
TEST(LayoutWalkRules, APaneBesideTheFace_IsAFaceOfItsOwn) {
    const auto withPane = [](float left) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Detail", {left, 160, left + 280, 560}, {0, 10, 8}, "popup_bg", "", 0x2a2a40});
        objs.push_back(
            {"Detail/Title", {left + 90, 520, left + 190, 544}, {0, 10, 9}, "", "金币副本", 0xffffff});
        objs.push_back(
            {"Detail/Go", {left + 70, 180, left + 210, 228}, {0, 10, 9}, "btn_green", "", 0x1d6b2a, true});
        objs.push_back(
            {"Detail/Go/Label", {left + 110, 194, left + 170, 214}, {0, 10, 10}, "", "进入", 0xffffff});
        return objs;
    };
    const Marks marks;
    EXPECT_EQ(layout_walk::OutsideTheirPanel(Dump(withPane(990)), marks, {}, ""), std::vector<std::string>{});

    // Over a backdrop that no background rule judges it by, a widget off both faces.
    std::vector<Obj> stray = withPane(990);
    stray.insert(stray.begin(), {"Bg", {0, 0, 1280, 720}, {0, 10, -1}, "black", "", 0x000000});
    stray.push_back({"Stray", {100, 300, 200, 340}, {0, 10, 5}, "btn_green", "", 0x1d6b2a, true});
    stray.push_back({"Stray/Label", {120, 310, 180, 330}, {0, 10, 6}, "", "领取", 0xffffff});
    const auto all = [&](const std::vector<Obj>& objs) {
        std::string out;
        for (const std::string& f : layout_walk::OutsideTheirPanel(Dump(objs), marks, {}, ""))
            out += f + "\n";
        return out;
    };
    EXPECT_NE(all(stray).find("Stray (x 100..200, y 300..340) lies off its window's face Frame"),
              std::string::npos)
        << all(stray);
    EXPECT_EQ(all(stray).find("Detail/"), std::string::npos) << all(stray);
    EXPECT_NE(
        all(withPane(960)).find("Detail/Go (x 1030..1170, y 180..228) lies off its window's face Frame"),
        std::string::npos)
        << all(withPane(960));
}

// What lets the icon show passes: a dimmer drawn see-through, a frame drawn as its border.
TEST(LayoutWalkRules, SeeThroughOverAnIcon_Passes) {
    std::vector<Obj> objs = Sound();
    Obj icon{"Frame/Row/Icon", {400, 300, 448, 348}, {0, 10, 24}, "item_hp", "", 0x405060};
    icon.caption = "金创药";
    objs.push_back(icon);
    Obj mask{"Frame/Row/Mask", {400, 300, 448, 348}, {0, 10, 27}, "black", "", 0x000000};
    mask.alpha = 0.6f;
    objs.push_back(mask);
    nlohmann::json dump = Dump(objs);
    EXPECT_EQ(layout_walk::HiddenUnderASprite(dump, Marks(), {}, ""), std::vector<std::string>{});
    for (auto& o : dump["objects"])
        if (o.value("path", "").find("Row/Mask") != std::string::npos) {
            o.erase("alpha");
            o["sprite"] = "quality_4";
            o["outline"] = 3;
        }
    EXPECT_EQ(layout_walk::HiddenUnderASprite(dump, Marks(), {}, ""), std::vector<std::string>{});
}

// A light mask leaves the dimmed name readable, and a dimmer over the whole window is the window's.
TEST(LayoutWalkRules, DimmedCaptions_ALightMaskAndAWindowDimmer_Pass) {
    for (const float alpha : {0.15f, 0.6f}) {
        std::vector<Obj> objs = Sound();
        Obj icon{"Frame/Row/Icon", {400, 300, 464, 364}, {0, 10, 24}, "item_hp", "", 0x586878};
        icon.caption = "青铜剑";
        objs.push_back(icon);
        Obj dim = alpha < 0.5f ? Obj{"Frame/Row/Mask", {400, 300, 464, 364}, {0, 10, 27}, "black", "", 0}
                               : Obj{"Frame/Dim", {0, 0, 1280, 720}, {0, 10, 40}, "black", "", 0};
        dim.alpha = alpha;
        objs.push_back(dim);
        EXPECT_EQ(layout_walk::DimmedCaptions(Dump(objs), Marks(), {}, ""), std::vector<std::string>{})
            << alpha;
    }
}

// A selected row's highlight drawn as its border only hides nothing of the row and is no ground of
// its texts: the row beneath is. Painted as a block, it hides them and is their ground.
// A badge in the corner the caption leaves free, one drawn see-through, a ring round the icon, an
// icon whose caption gives way to its own name across its middle, and an item's picture laid on
// the middle of a slot that names what it takes, cover no caption; a count in the cell's bottom
// row moves the caption up, so a badge over where it would have stood covers nothing either.
TEST(LayoutWalkRules, MarksClearOfTheCaption_Pass) {
    std::vector<Obj> o = Sound();
    for (const char* cell : {"Frame/Cell", "Frame/Cell2", "Frame/Cell3"})
        o.push_back({cell, {390, 290, 690, 390}});
    Obj icon{"Frame/Cell/Icon", {400, 300, 480, 380}, {0, 10, 3}, "coin", "", 0x806020};
    icon.caption = "绑定元宝";
    o.push_back(icon);
    o.push_back({"Frame/Cell/Icon/New", {456, 362, 480, 380}, {0, 10, 4}, "tag_new", "", 0xe02020});
    Obj dim{"Frame/Cell/Icon/Dim", {400, 300, 440, 340}, {0, 10, 4}, "black", "", 0x000000};
    dim.alpha = 0.5f;
    o.push_back(dim);
    Obj ring{"Frame/Cell/Icon/Ring", {398, 298, 482, 382}, {0, 10, 5}, "frame_select", "", 0xffe080};
    o.push_back(ring);
    Obj named{"Frame/Cell2/Icon", {500, 300, 580, 380}, {0, 10, 3}, "coin", "", 0x806020};
    named.caption = "绑定元宝";
    o.push_back(named);
    o.push_back({"Frame/Cell2/Icon/Name", {510, 330, 570, 350}, {0, 10, 4}, "", "元宝", 0xffffff});
    o.push_back({"Frame/Cell2/Icon/Lock", {540, 320, 570, 360}, {0, 10, 5}, "icon_lock", "", 0x404040});
    Obj counted{"Frame/Cell3/Icon", {600, 300, 680, 380}, {0, 10, 3}, "coin", "", 0x806020};
    counted.caption = "绑定元宝";
    o.push_back(counted);
    o.push_back({"Frame/Cell3/Count", {640, 302, 678, 318}, {0, 10, 4}, "", "500", 0xffffff});
    o.push_back({"Frame/Cell3/Icon/Badge", {650, 326, 676, 342}, {0, 10, 5}, "badge", "", 0xe02020});
    Obj slot{"Frame/Weapon", {700, 300, 788, 388}, {0, 10, 3}, "slot_bg", "", 0x303030};
    slot.caption = "武器";
    o.push_back(slot);
    o.push_back({"Frame/Weapon/Good", {714, 314, 774, 374}, {0, 10, 4}, "equip_sword", "", 0x808080});
    nlohmann::json dump = Dump(o);
    for (auto& obj : dump["objects"])
        if (obj["path"].get<std::string>().ends_with("/Ring"))
            obj["outline"] = 2;
    EXPECT_EQ(layout_walk::MarksOverCaptions(dump, Marks(), {}, ""), std::vector<std::string>{});
}

TEST(LayoutWalkRules, AHighlightDrawnAsItsBorder_HidesNothing_AndIsNoGround) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Row", {400, 300, 700, 356}, {0, 10, 2}, "item_frame", "", 0x1c2834, true});
    objs.push_back({"Frame/Row/Name", {420, 326, 492, 344}, {0, 10, 4}, "", "除掉野狼", 0xffffff});
    objs.push_back({"Frame/Highlight", {398, 298, 702, 358}, {0, 10, 3}, "select", "", 0xffd83a});
    nlohmann::json dump = Dump(objs);
    EXPECT_EQ(layout_walk::DrawnBeneath(dump, Marks(), {}, "").size(), 1u);
    EXPECT_EQ(layout_walk::LowContrast(dump, Marks(), {}, "").size(), 1u);
    for (auto& o : dump["objects"])
        if (o.value("path", "").find("Frame/Highlight") != std::string::npos)
            o["outline"] = 3;
    EXPECT_EQ(layout_walk::DrawnBeneath(dump, Marks(), {}, ""), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::LowContrast(dump, Marks(), {}, ""), std::vector<std::string>{});
    // Beneath the border, the row's own ground still judges its text.
    for (auto& o : dump["objects"])
        if (o.value("path", "").find("Frame/Row/Name") != std::string::npos)
            o["rgb"] = nlohmann::json::array({0x303848});
    EXPECT_EQ(layout_walk::LowContrast(dump, Marks(), {}, "").size(), 1u);
}

// A red dot in its own tab's corner, and one over the list that holds its row, mark what they lie on.
TEST(LayoutWalkRules, ADotOnItsOwnControl_HangsOverNothing) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/List", {310, 200, 970, 480}, {0, 10, 2}, "list_bg", "", 0x303848, true});
    objs.push_back({"Frame/List/Row", {320, 400, 440, 450}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
    objs.push_back({"Frame/List/Row/Label", {350, 415, 410, 435}, {0, 10, 4}, "", "个人", 0xffffff});
    objs.push_back({"Frame/List/Row/Red", {420, 430, 440, 450}, {0, 10, 6}, "red_dot", "", 0xe02020});
    objs.push_back({"Frame/Next", {320, 455, 440, 478}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
    objs.push_back({"Frame/Next/Label", {350, 458, 410, 476}, {0, 10, 4}, "", "精英", 0xffffff});
    EXPECT_EQ(layout_walk::DotsOverOtherControls(Dump(objs), Marks(), {}, ""), std::vector<std::string>{});
}

// A dimmer that lets the page show through, and a backdrop drawn beneath the window, hide nothing.
TEST(LayoutWalkRules, ADimmerSeenThrough_AndABackdropBeneath_AreNoWalls) {
    std::vector<Obj> objs = Sound();
    objs.insert(objs.begin(), {"Bg", {0, 0, 1280, 720}, {0, 10, -1}, "black", "", 0x000000});
    Obj dim{"Rules/Dim", {-100, -100, 1400, 800}, {0, 20, 0}, "black", "", 0x000000};
    dim.alpha = 0.6f;
    objs.push_back(dim);
    objs.push_back({"Rules", {490, 210, 790, 510}, {0, 20, 1}, "popup_bg", "", 0x303050});
    objs.push_back({"Rules/Text", {520, 400, 760, 420}, {0, 20, 2}, "", "每日零点结算", 0xffffff});
    EXPECT_EQ(layout_walk::WallsOverTheirWindow(Dump(objs), Marks(), {}, ""), std::vector<std::string>{});
}

// A figure with its word close beside it, a unit after it, or in a column under its heading (its
// cells in line by their left edges or their centres).
TEST(LayoutWalkRules, FiguresWithTheirOwnWords_Pass) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Cost", {400, 300, 440, 320}, {0, 10, 2}, "", "消耗：", 0xffffff});
    objs.push_back({"Frame/CostNum", {444, 300, 480, 320}, {0, 10, 2}, "", "200", 0xffffff});
    objs.push_back({"Frame/Times", {560, 300, 580, 320}, {0, 10, 2}, "", "5", 0xffffff});
    objs.push_back({"Frame/TimesUnit", {584, 300, 600, 320}, {0, 10, 2}, "", "次", 0xffffff});
    objs.push_back({"Frame/PowerWord", {400, 200, 440, 220}, {0, 10, 2}, "", "战力", 0xffffff});
    objs.push_back({"Frame/Power", {460, 200, 500, 220}, {0, 10, 2}, "", "298", 0xffffff});
    objs.push_back({"Frame/Rise", {520, 200, 560, 220}, {0, 10, 2}, "", "+100", 0x3cff5a});
    objs.push_back({"Frame/Head", {700, 440, 760, 460}, {0, 10, 2}, "", "战力", 0xffffff});
    // A total and, in brackets after it, what the chosen talent adds: "生命：0 (+100)".
    objs.push_back({"Frame/HpWord", {400, 350, 440, 370}, {0, 10, 2}, "", "生命：", 0xffffff});
    objs.push_back({"Frame/Hp", {444, 350, 456, 370}, {0, 10, 2}, "", "0", 0xffffff});
    objs.push_back({"Frame/HpAdds", {470, 350, 520, 370}, {0, 10, 2}, "", "([09e127]+100[-])", 0x3cff5a});
    // A count picker: "-" "1" "+".
    objs.push_back({"Frame/Sub", {600, 250, 610, 270}, {0, 10, 2}, "", "-", 0xffffff});
    objs.push_back({"Frame/Count", {640, 250, 650, 270}, {0, 10, 2}, "", "1", 0xffffff});
    objs.push_back({"Frame/Add", {680, 250, 690, 270}, {0, 10, 2}, "", "+", 0xffffff});
    // A pair parted by a slash of its own: "剩余 2 / 3".
    objs.push_back({"Frame/Left", {400, 250, 440, 270}, {0, 10, 2}, "", "剩余", 0xffffff});
    objs.push_back({"Frame/Alive", {450, 250, 460, 270}, {0, 10, 2}, "", "2", 0xffffff});
    objs.push_back({"Frame/Slash", {464, 250, 470, 270}, {0, 10, 2}, "", "/", 0xffffff});
    objs.push_back({"Frame/All", {474, 250, 484, 270}, {0, 10, 2}, "", "3", 0xffffff});
    for (int k = 0; k < 4; ++k)
        objs.push_back({"Frame/Row" + std::to_string(k) + "/Power",
                        {705, 400.0f - 50 * k, 755, 420.0f - 50 * k},
                        {0, 10, 2},
                        "",
                        std::to_string(1000 * (k + 1)),
                        0xffffff});
    // A ranks' column, each rank centred in its cell of a list's rows, under its heading.
    objs.push_back({"Frame/Ranks/Head", {820, 440, 880, 460}, {0, 10, 2}, "", "排名", 0xffffff});
    for (int k = 0; k < 3; ++k) {
        const float half = k == 2 ? 10.0f : 5.0f;
        objs.push_back({"Frame/Ranks/Grid/Row(Clone)/Rank",
                        {850 - half, 410.0f - 40 * k, 850 + half, 430.0f - 40 * k},
                        {0, 10, 2},
                        "",
                        std::to_string(k == 2 ? 10 : k + 1),
                        0xffffff});
    }
    // A table: a column for each thing under its name, a row for what it takes and one for what
    // the player has, each row's caption on its left.
    objs.push_back({"Frame/Cost/StoneName", {420, 164, 460, 180}, {0, 10, 2}, "", "灵石", 0xffffff});
    objs.push_back({"Frame/Cost/CoinName", {500, 164, 540, 180}, {0, 10, 2}, "", "金币", 0xffffff});
    objs.push_back({"Frame/Cost/NeedCaption", {340, 140, 380, 156}, {0, 10, 2}, "", "需要", 0xffffff});
    objs.push_back({"Frame/Cost/NeedStone", {420, 140, 436, 156}, {0, 10, 2}, "", "30", 0xffffff});
    objs.push_back({"Frame/Cost/NeedCoin", {500, 140, 532, 156}, {0, 10, 2}, "", "1000", 0xffffff});
    objs.push_back({"Frame/Cost/HaveCaption", {340, 118, 380, 134}, {0, 10, 2}, "", "拥有", 0xffffff});
    objs.push_back({"Frame/Cost/HaveStone", {420, 118, 436, 134}, {0, 10, 2}, "", "12", 0xffffff});
    objs.push_back({"Frame/Cost/HaveCoin", {500, 118, 532, 134}, {0, 10, 2}, "", "6000", 0xffffff});
    const nlohmann::json dump = Dump(objs);
    EXPECT_EQ(layout_walk::FiguresWithoutWords(dump, Marks(), {}, ""), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::EmptyWhereAWordBelongs(dump, Marks(), {}, ""), std::vector<std::string>{});
}

// A bare id is named as an id, not as a figure that lacks its word.
TEST(LayoutWalkRules, ABareId_IsAnId_NotAFigure) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Screen/Caption", {700, 300, 760, 320}, {0, 10, 2}, "", "1099999", 0xffffff});
    EXPECT_EQ(layout_walk::FiguresWithoutWords(Dump(objs), Marks(), {}, ""), std::vector<std::string>{});
}

// A long number its caption names as an id is the id a player reads (and quotes to a helper).
TEST(LayoutWalkRules, RawIds_OneItsCaptionNamesAnId_Passes) {
    std::vector<Obj> objs = Sound();
    objs.push_back(
        {"Frame/RoleId", {700, 500, 900, 520}, {0, 10, 2}, "", "角色ID: 140737488355329", 0xffffff});
    // Mark-up drawn as colour, and a literal bracket a player typed, are no raw mark-up.
    objs.push_back({"Frame/Coloured", {700, 450, 900, 470}, {0, 10, 2}, "", "[ff0000]月影[-]", 0xffffff});
    objs.back().printed = "月影";
    objs.push_back({"Frame/Bracket", {700, 400, 900, 420}, {0, 10, 2}, "", "a[[]1]", 0xffffff});
    objs.back().printed = "a[1]";
    EXPECT_EQ(layout_walk::RawIdsAndUnfilled(Dump(objs), Marks()), std::vector<std::string>{});
}

// A widget its layout marks offScreenMeant may lie off the screen, with all it holds.
TEST(LayoutWalkRules, OffTheScreen_MarkedMeant_Passes) {
    Marks marks;
    marks.AddOffScreen("Frame/Far");
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Far", {1500, 150, 1600, 198}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
    objs.push_back({"Frame/Far/Label", {1520, 164, 1580, 184}, {0, 10, 4}, "", "领取", 0xffffff});
    EXPECT_EQ(layout_walk::ParkedOffTheScreen(Dump(objs), marks), std::vector<std::string>{});
}

// A pair the layout marks as meant passes the rule that would name it.
TEST(LayoutWalkRules, APairMarkedMeant_Passes) {
    Marks marks;
    marks.Add("Frame/Ok/Label", "Face");
    marks.Add("Frame/Ok", "Face");
    std::vector<Obj> objs = Sound();
    objs.push_back({"Face", {500, 120, 800, 260}, {0, 10, 8}, "popup_bg", "", 0x303050});
    EXPECT_EQ(layout_walk::DrawnBeneath(Dump(objs), marks), std::vector<std::string>{});
}

// A tab's page faded to 1 %: shown, and holding its text, yet nothing of it reads; at full opacity,
// or with a model of its own, it reads.
TEST(LayoutWalkRules, APageFadedOut_ReadsNothing) {
    const std::string page = kWin + "Frame/Page";
    for (const float alpha : {0.01f, 1.0f}) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Frame/Page/Tip", {400, 300, 600, 320}, {0, 10, 3}, "", "每日可领取一次", 0xffffff});
        objs.back().alpha = alpha;
        const auto faults = layout_walk::PageReads(Dump(objs), "UIPlanted", page);
        if (alpha < 0.5f) {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0],
                      "UIPlanted: the page Page draws nothing a player reads: no text, icon or model "
                      "of its own shows at an opacity that reads");
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{});
        }
    }
    std::vector<Obj> model = Sound();
    model.push_back(Model({700, 220, 780, 460}, {712, 380, 768, 396}, 16));
    model.back().path = "Frame/Page/Model/Hero";
    EXPECT_EQ(layout_walk::PageReads(Dump(model), "UIPlanted", page), std::vector<std::string>{});
}

// A tab's page whose cards and buttons are hidden still draws its heading: that is no page. With a
// card, a button or a line below the heading shown, it passes, and so does a lone hint mid-face (an
// empty page's); the window's tabs are not its page.
TEST(LayoutWalkRules, APageReducedToItsHeading_Fails) {
    const std::string page = kWin + "Frame/Page";
    const std::vector<std::string> besides{kWin + "Frame/Tab1"};
    struct Case {
        const char* shown;
        bool fails;
    };
    for (const Case c : {Case{"", true}, Case{"card", false}, Case{"button", false}, Case{"line", false},
                         Case{"hint", false}}) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Frame/Page/Name", {580, 520, 700, 544}, {0, 10, 3}, "", "轮回 1阶", 0xffffff});
        objs.push_back({"Frame/Tab1", {310, 450, 370, 550}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
        objs.push_back({"Frame/Tab1/Label", {320, 490, 360, 510}, {0, 10, 4}, "", "轮回", 0xffffff});
        const std::string shown = c.shown;
        // An empty page's hint, mid-face, alone: no heading.
        if (shown == "hint")
            objs[objs.size() - 3].rect = {560, 340, 720, 364};
        if (shown == "card") {
            objs.push_back({"Frame/Page/Card", {400, 300, 480, 380}, {0, 10, 3}, "item_cell", "", 0x404060});
            objs.back().caption = "轮回石";
        } else if (shown == "button") {
            objs.push_back(
                {"Frame/Page/Up", {580, 200, 720, 252}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
        } else if (shown == "line") {
            objs.push_back(
                {"Frame/Page/Need", {560, 400, 720, 420}, {0, 10, 3}, "", "等级要求 60", 0xffffff});
        }
        const auto faults =
            layout_walk::PageBeyondItsHeading(Dump(objs), "UIPlanted", page, besides, {300, 100, 980, 620});
        if (c.fails) {
            ASSERT_EQ(faults.size(), 1u) << c.shown;
            EXPECT_EQ(faults[0],
                      "UIPlanted: the page Page draws only its heading \"轮回 1阶\": none of its "
                      "lists, grids, cards or controls shows");
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.shown;
        }
    }
}

// A mark belongs to the layout it is written in: another layout's object of the same name (a
// wheel turned half off the screen in the skill buttons, a rule panel parked in the escort's
// window) exempts nothing here, while the window's own mark, or a copy of the marking layout
// placed inside it, does.
TEST(LayoutWalkRules, MarksOfAnotherLayout_ExemptNothing) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Far", {1500, 150, 1600, 198}, {0, 10, 3}, "btn_green", "", 0x1d6b2a, true});
    objs.push_back({"Frame/Far/Label", {1520, 164, 1580, 184}, {0, 10, 4}, "", "领取", 0xffffff});
    objs.push_back({"Face", {500, 120, 800, 260}, {0, 10, 8}, "popup_bg", "", 0x303050});
    Marks elsewhere;
    elsewhere.AddOffScreen("Far", "SkillButton");
    elsewhere.AddOffScreen("Frame/Far", "UICarriage");
    elsewhere.Add("Frame/Ok/Label", "Face", "UICarriage");
    elsewhere.Add("Frame/Ok", "Face", "UICarriage");
    EXPECT_EQ(layout_walk::ParkedOffTheScreen(Dump(objs), elsewhere).size(), 1u);
    EXPECT_FALSE(layout_walk::DrawnBeneath(Dump(objs), elsewhere).empty());
    Marks own;
    own.AddOffScreen("Frame/Far", "UIPlanted");
    own.Add("Frame/Ok/Label", "Face", "UIPlanted");
    own.Add("Frame/Ok", "Face", "UIPlanted");
    EXPECT_EQ(layout_walk::ParkedOffTheScreen(Dump(objs), own), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::DrawnBeneath(Dump(objs), own), std::vector<std::string>{});
    // The marking layout placed as a part of the window: its copy's objects are its own.
    std::vector<Obj> placed = Sound();
    placed.push_back({"Frame/SkillButton(Clone)/Far",
                      {1500, 150, 1600, 198},
                      {0, 10, 3},
                      "btn_green",
                      "",
                      0x1d6b2a,
                      true});
    placed.push_back(
        {"Frame/SkillButton(Clone)/Far/Label", {1520, 164, 1580, 184}, {0, 10, 4}, "", "领取", 0xffffff});
    EXPECT_EQ(layout_walk::ParkedOffTheScreen(Dump(placed), elsewhere), std::vector<std::string>{});
}

// A chat line: the sender's name, and the text indented after it on its first line and wrapping
// beneath it. The name is followed by its text and lies over none of it; a text drawn over the name
// (its first line not indented, or a name past the indent) is caught.
TEST(LayoutWalkRules, AnIndentedTextAfterItsName_FollowsIt_AndLiesOverNothing) {
    const auto faults = [](const std::vector<layout_geometry::Box>& lines, float nameRight) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Chat/Line/Name", {400, 338, nameRight, 354}, {0, 10, 2}, "", "[系统]: ", 0xffff00});
        Obj content{
            "Chat/Line/Content", {360, 322, 620, 354}, {0, 10, 2}, "", "路人甲击败了boss火龙", 0xffffff};
        content.lines = lines;
        objs.push_back(content);
        const nlohmann::json dump = Dump(objs);
        std::vector<std::string> out = layout_walk::EmptyWhereAWordBelongs(dump, Marks(), {}, "");
        for (const std::string& f : layout_geometry::Check(dump, Marks(), {}, ""))
            out.push_back(f);
        return out;
    };
    const std::vector<layout_geometry::Box> indented{{458, 338, 620, 354}, {360, 322, 520, 338}};
    EXPECT_EQ(faults(indented, 456), std::vector<std::string>{});
    for (const auto& [lines, right] :
         {std::pair{std::vector<layout_geometry::Box>{}, 456.0f}, std::pair{indented, 500.0f}}) {
        std::string all;
        for (const std::string& f : faults(lines, right))
            all += f + "\n";
        EXPECT_NE(all.find("labels Chat/Line/Name"), std::string::npos) << all;
        EXPECT_NE(all.find(") overlap"), std::string::npos) << all;
    }
}

// Large text takes the lower ratio: grey on purple reads at 30 px, not at 20.
TEST(LayoutWalkRules, Contrast_LargeTextTakesTheLowerRatio) {
    EXPECT_NEAR(layout_walk::Contrast(0x000000, 0xffffff), 21.0, 0.01);
    const Marks marks;
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Tab", {400, 300, 520, 340}, {0, 10, 2}, "tab_purple", "", 0x6a3a8a});
    objs.push_back({"Frame/Tab/Label", {420, 310, 500, 330}, {0, 10, 3}, "", "技能", 0xb0b0b0, false, 20});
    const double ratio = layout_walk::Contrast(0xb0b0b0, 0x6a3a8a);
    ASSERT_GT(ratio, 3.0);
    ASSERT_LT(ratio, 4.5);
    EXPECT_EQ(layout_walk::LowContrast(Dump(objs), marks).size(), 1u);
    objs.back().font = 30;
    EXPECT_EQ(layout_walk::LowContrast(Dump(objs), marks), std::vector<std::string>{});
}

// A picture drawn beneath a text (a map) is its ground as a sprite is: dark names read on the light
// map, light ones do not.
TEST(LayoutWalkRules, Contrast_APictureIsTheGroundOfTheTextsOnIt) {
    const Marks marks;
    for (const std::uint32_t ink : {0x1a1a26u, 0xffffffu}) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Frame/Map/Town", {420, 310, 500, 330}, {0, 10, 3}, "", "新手村", ink});
        nlohmann::json dump = Dump(objs);
        dump["objects"].push_back({{"path", kWin + "Frame/Map"},
                                   {"activeInHierarchy", true},
                                   {"rect", {330, 130, 700, 450}},
                                   {"draw", {0, 10, 2}},
                                   {"texture", "map_1001"},
                                   {"rgb", {0xf0f0f0}}});
        // The picture is painted before the text on it: put it ahead of the text in the dump.
        auto& objects = dump["objects"];
        std::rotate(objects.end() - 2, objects.end() - 1, objects.end());
        EXPECT_EQ(layout_walk::LowContrast(dump, marks).size(), ink == 0xffffffu ? 1u : 0u)
            << std::hex << ink;
    }
}

// A ring (a quality frame drawn as its border only) is no ground for the name inside it: the name is
// read on what shows through the ring. Drawn solid, the ring is the ground; and a dark name inside
// the ring still fails on the dark face beneath.
TEST(LayoutWalkRules, Contrast_InsideARing_TheGroundIsWhatLiesUnderIt) {
    const Marks marks;
    struct Case {
        const char* name;
        std::uint32_t ink;
        bool outline;
        std::size_t faults;
        const char* on;  // the ground the fault names
    } const cases[] = {
        {"white in a ring on the dark face", 0xffffff, true, 0, ""},
        {"white on a solid light frame", 0xffffff, false, 1, "Frame/Slot/Ring"},
        {"dark in a ring on the dark face", 0x303040, true, 1, "Frame/Bg"},
    };
    for (const Case& c : cases) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Frame/Slot/Ring", {400, 300, 480, 380}, {0, 10, 2}, "quality_4", "", 0xf0e0c0});
        objs.push_back({"Frame/Slot/Name", {410, 330, 470, 350}, {0, 10, 3}, "", "鎏金戒", c.ink});
        nlohmann::json dump = Dump(objs);
        if (c.outline)
            for (auto& o : dump["objects"])
                if (o.value("path", "").ends_with("Slot/Ring"))
                    o["outline"] = 3;
        const auto found = layout_walk::LowContrast(dump, marks);
        ASSERT_EQ(found.size(), c.faults) << c.name << (found.empty() ? "" : ": " + found[0]);
        if (c.faults)
            EXPECT_NE(found[0].find(std::string(" on ") + c.on), std::string::npos)
                << c.name << ": " << found[0];
    }
    // On the ring's border the ring is the ground.
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Slot/Ring", {400, 300, 480, 380}, {0, 10, 2}, "quality_4", "", 0xf0e0c0});
    objs.push_back({"Frame/Slot/Lv", {400, 294, 440, 308}, {0, 10, 3}, "", "Lv", 0xffffff});
    nlohmann::json dump = Dump(objs);
    for (auto& o : dump["objects"])
        if (o.value("path", "").ends_with("Slot/Ring"))
            o["outline"] = 3;
    EXPECT_EQ(layout_walk::LowContrast(dump, marks).size(), 1u);
}

// A dialog over its parent: above it, with a face of its own colour and a frame.
TEST(LayoutWalkRules, Dialogs_AreAboveTheirParent_InAFaceOfTheirOwn_WithAFrame) {
    const Marks marks;
    const std::string dialog = kWin + "Hint";
    const std::string parent = kRoot + "Anchor(Center)/UIPlanted";
    std::vector<Obj> objs = Sound();
    objs.push_back({"Hint", {500, 250, 780, 450}, {0, 20, 0}, "popup_frame", "", 0x806040});
    objs.push_back({"Hint/Bg", {505, 255, 775, 445}, {0, 20, 1}, "popup_bg", "", 0x203040});
    EXPECT_EQ(layout_walk::DialogFaces(Dump(objs), marks, dialog, parent), std::vector<std::string>{});
    // In the parent's colour.
    std::vector<Obj> same = objs;
    Find(same, "Hint/Bg")->rgb = 0x2a2a40;
    auto faults = layout_walk::DialogFaces(Dump(same), marks, dialog, parent);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("is drawn in its parent's colour (Frame/Bg, dialog_bg)"), std::string::npos);
    // With no frame, and beneath its parent.
    std::vector<Obj> bare = objs;
    bare.pop_back();
    bare.back().draw = {0, 5, 0};
    faults = layout_walk::DialogFaces(Dump(bare), marks, dialog, parent);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("has no frame"), std::string::npos);
    EXPECT_NE(faults[1].find("is drawn beneath its parent's Frame/Bg"), std::string::npos);
    // The dimmer laid over the whole screen behind the dialog is no face of it: the framed face
    // passes, and a bare face in the parent's colour is still named.
    std::vector<Obj> dimmed = objs;
    dimmed.insert(dimmed.end() - 2,
                  Obj{"Hint/Dimmer", {-1280, -720, 2560, 1440}, {0, 20, 0}, "black", "", 0x000000});
    EXPECT_EQ(layout_walk::DialogFaces(Dump(dimmed), marks, dialog, parent), std::vector<std::string>{});
    dimmed.pop_back();
    dimmed.back().rgb = 0x2a2a40;
    faults = layout_walk::DialogFaces(Dump(dimmed), marks, dialog, parent);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("the dialog's face Hint (popup_frame"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("is drawn in its parent's colour"), std::string::npos);
}

// Of a window's pages, one shows, the one its tab chose; never two, never none.
TEST(LayoutWalkRules, OnePageAtATime) {
    const std::vector<std::string> pages{kWin + "Bag", kWin + "Wheel", kWin + "Refine"};
    auto dump = [&](bool bag, bool wheel, bool refine) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Bag/Bg", {400, 200, 900, 500}, {0, 10, 2}, "list_bg", "", 0x404060, false, 20, bag});
        objs.push_back(
            {"Wheel/Bg", {400, 200, 900, 500}, {0, 10, 2}, "list_bg", "", 0x404060, false, 20, wheel});
        objs.push_back(
            {"Refine/Bg", {400, 200, 900, 500}, {0, 10, 2}, "list_bg", "", 0x404060, false, 20, refine});
        return Dump(objs);
    };
    EXPECT_EQ(layout_walk::PagesShown(dump(true, false, false), "UIMoHun", pages, 0),
              std::vector<std::string>{});
    EXPECT_EQ(layout_walk::PagesShown(dump(true, true, false), "UIMoHun", pages, 0),
              std::vector<std::string>{"UIMoHun: the pages Bag and Wheel show at once"});
    EXPECT_EQ(layout_walk::PagesShown(dump(false, false, false), "UIMoHun", pages, -1),
              std::vector<std::string>{"UIMoHun: no page shows"});
    EXPECT_EQ(layout_walk::PagesShown(dump(false, false, true), "UIMoHun", pages, 1),
              std::vector<std::string>{"UIMoHun: its tab does not show the page Wheel"});
    // A tab locked at the player's level: its hint shows, the page before it stays (chosen).
    std::vector<Obj> locked = Sound();
    locked.push_back({"Bag/Bg", {400, 200, 900, 500}, {0, 10, 2}, "list_bg", ""});
    const auto silent = Dump(locked);
    locked.push_back({"Hint/Label", {500, 600, 700, 630}, {0, 30, 2}, "", "60级开启"});
    const auto hinted = Dump(locked);
    EXPECT_EQ(layout_walk::LockedTabHint(hinted, "UIMoHun", "Tabs/Wheel", "60级开启"),
              std::vector<std::string>{});
    EXPECT_EQ(layout_walk::PagesShown(hinted, "UIMoHun", pages, 0), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::LockedTabHint(silent, "UIMoHun", "Tabs/Wheel", "60级开启"),
              std::vector<std::string>{"UIMoHun: its locked tab Tabs/Wheel shows no hint \"60级开启\""});
    // The locked page opened anyway, over the page before or in its place.
    EXPECT_EQ(layout_walk::PagesShown(dump(true, true, false), "UIMoHun", pages, 0),
              std::vector<std::string>{"UIMoHun: the pages Bag and Wheel show at once"});
    EXPECT_EQ(layout_walk::PagesShown(dump(false, true, false), "UIMoHun", pages, 0),
              std::vector<std::string>{"UIMoHun: its tab does not show the page Bag"});
}

// A pop-up window opened over the page that asked for it cuts the page's captions by its edge
// unless the page lies dimmed behind it; a caption wholly beside it is no fault.
TEST(LayoutWalkRules, AWindowOpenedOverAPage_CutsItsCaptions_UnlessThePageIsDimmed) {
    nlohmann::json dump = Dump(Sound());
    const std::string pop = kRoot + "Anchor(Center)/UIPop";
    const auto add = [&](nlohmann::json& d, const std::string& path, std::array<float, 4> rect, float depth,
                         const std::string& sprite, const std::string& label, float alpha) {
        nlohmann::json o{{"path", pop + "/UIPop(Clone)/" + path},
                         {"activeInHierarchy", true},
                         {"rect", {rect[0], rect[1], rect[2], rect[3]}},
                         {"draw", {0, 20, depth}},
                         {"rgb", {sprite == "black" ? 0 : 0x604848}}};
        if (!sprite.empty()) {
            o["sprite"] = sprite;
            o["atlas"] = "Common";
        }
        if (!label.empty()) {
            o["label"] = label;
            o["font"] = 20;
            o["rgb"] = {0xffffff};
        }
        if (alpha < 1.0f)
            o["alpha"] = alpha;
        d["objects"].push_back(std::move(o));
    };
    dump["objects"].push_back({{"path", pop}, {"activeInHierarchy", true}, {"window", "UIPop"}});
    dump["objects"].push_back({{"path", pop + "/UIPop(Clone)"}, {"activeInHierarchy", true}});
    add(dump, "Bg", {420, 300, 860, 540}, 1, "popup_bg", "", 1.0f);
    add(dump, "Bg/Title", {600, 480, 680, 510}, 2, "", "称号属性", 1.0f);
    const Marks marks;
    const auto cut = layout_walk::CutByAWindowOverIt(dump, marks, {}, "UIPop");
    // 金币 (x 400..440) is half under the pop-up's left edge; 1000 and 确定 lie wholly on its face.
    ASSERT_EQ(cut.size(), 1u) << (cut.empty() ? "" : cut[0]);
    EXPECT_NE(cut[0].find("Frame/Gold (\"金币\") (x 400..440, y 500..520) is cut by the edge of UIPop"),
              std::string::npos)
        << cut[0];
    nlohmann::json dimmed = dump;
    add(dimmed, "Dimmer", {-1280, -720, 2560, 1440}, 0, "black", "", 0.6f);
    EXPECT_EQ(layout_walk::CutByAWindowOverIt(dimmed, marks, {}, "UIPop"), std::vector<std::string>{});
    // A wash too faint to see (the item tips' old 18%) or a clear tap catcher dims nothing.
    for (const float faint : {0.18f, 0.0f}) {
        nlohmann::json washed = dump;
        add(washed, "Dimmer", {-1280, -720, 2560, 1440}, 0, "black", "", faint);
        EXPECT_EQ(layout_walk::CutByAWindowOverIt(washed, marks, {}, "UIPop").size(), 1u) << faint;
    }
    // Judged for another window, the pop-up is not asked about.
    EXPECT_EQ(layout_walk::CutByAWindowOverIt(dump, marks, {}, "UIOther"), std::vector<std::string>{});
}

// A rule panel opened over the page inside its window hides what it covers: the page's texts and
// controls under its face are not judged as seen (nor do they word its figures), while what it
// holds is judged on its face. Without its collider or a panel of its own it is no panel but a
// sprite laid over the page.
TEST(LayoutWalkRules, ASubPanel_HidesThePageItCovers_AndItsOwnAreJudgedOnIt) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Frame/Tip", {500, 300, 600, 320}, {0, 10, 2}, "", "提示", 0xffffff});
    objs.push_back({"Frame/Times", {425, 400, 465, 420}, {0, 10, 2}, "", "次数", 0xffffff});
    objs.push_back({"Rule", {420, 140, 860, 540}, {0, 10, 20}, "popup_bg", "", 0x303050});
    objs.push_back({"Rule/Text", {560, 480, 720, 500}, {0, 10, 21}, "", "规则说明", 0xffffff});
    objs.push_back({"Rule/Count", {470, 400, 510, 420}, {0, 10, 21}, "", "3/10", 0xffffff});
    objs.push_back({"Rule/Close", {760, 490, 840, 530}, {0, 10, 21}, "btn_green", "", 0x1d6b2a, true});
    objs.push_back({"Rule/Close/Label", {780, 500, 820, 520}, {0, 10, 22}, "", "关闭", 0xffffff});
    nlohmann::json dump = Dump(objs);
    const auto rule = [](const std::string& path) { return kWin + path; };
    for (auto& o : dump["objects"]) {
        // The panel's collider takes the taps across its face; it hears none of them.
        if (o["path"] == rule("Rule")) {
            o["tap"] = o["rect"];
            o["hears"] = false;
            o["hit"] = o["path"];
        }
        if (o["path"] == rule("Frame/Ok"))
            o["hit"] = rule("Rule");
    }
    const Marks marks;
    const auto all = [&](const nlohmann::json& d) {
        std::vector<std::string> out;
        for (const auto& rules :
             {layout_walk::DrawnBeneath(d, marks, {}, ""), layout_walk::HiddenUnderASprite(d, marks, {}, ""),
              layout_walk::FiguresWithoutWords(d, marks, {}, ""),
              layout_walk::OutsideTheirPanel(d, marks, {}, ""), layout_walk::LowContrast(d, marks, {}, ""),
              layout_walk::OverASubPanel(d, marks, {}, ""), layout_geometry::Check(d, marks, {}, "")})
            out.insert(out.end(), rules.begin(), rules.end());
        std::string joined;
        for (const std::string& f : out)
            joined += f + "\n";
        return joined;
    };
    // Taken as the dump has it, the page beneath counts as seen.
    const std::string taken = all(dump);
    EXPECT_NE(taken.find("Frame/Tip (\"提示\") (x 500..600, y 300..320) is drawn beneath Rule"),
              std::string::npos)
        << taken;
    EXPECT_NE(taken.find("a tap on the middle of Frame/Ok"), std::string::npos) << taken;
    EXPECT_EQ(taken.find("Rule/Count"), std::string::npos) << taken;
    // As a player sees it: only the panel, and its figure with no word of its own.
    const std::string seen = all(layout_walk::AsSeen(dump));
    EXPECT_EQ(seen.find("Frame/"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Rule/Count (\"3/10\")"), std::string::npos) << seen;
    // Nothing of the page shows through it.
    nlohmann::json through = dump;
    through["objects"].push_back({{"path", rule("Frame/Over")},
                                  {"activeInHierarchy", true},
                                  {"rect", {600, 250, 680, 270}},
                                  {"draw", {0, 10, 30}},
                                  {"rgb", {0xffffff}},
                                  {"label", "开战时间"},
                                  {"font", 20}});
    EXPECT_NE(all(layout_walk::AsSeen(through))
                  .find("Frame/Over (\"开战时间\") (x 600..680, y 250..270) is drawn over the panel Rule"),
              std::string::npos);
    // A text of the page half under it reads cut, unless the page lies dimmed behind it.
    const auto cut = layout_walk::CutByASubPanel(dump, marks, {}, "");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(
        cut[0].find("Frame/Gold (\"金币\") (x 400..440, y 500..520) is cut by the edge of the panel Rule"),
        std::string::npos)
        << cut[0];
    nlohmann::json dimmed = dump;
    dimmed["objects"].push_back({{"path", rule("Rule/Dim")},
                                 {"activeInHierarchy", true},
                                 {"rect", {-100, -100, 1380, 820}},
                                 {"draw", {0, 10, 19}},
                                 {"rgb", {0}},
                                 {"sprite", "black"},
                                 {"atlas", "Common"},
                                 {"alpha", 0.6}});
    EXPECT_EQ(layout_walk::CutByASubPanel(dimmed, marks, {}, ""), std::vector<std::string>{});
    // A light see-through sprite between them (a row's wash) is no dimmer.
    nlohmann::json washed = dimmed;
    for (auto& o : washed["objects"])
        if (o["path"] == rule("Rule/Dim"))
            o["rgb"] = {0x604848};
    EXPECT_EQ(layout_walk::CutByASubPanel(washed, marks, {}, "").size(), 1u);
    // What it holds lies on its face.
    for (auto& o : dump["objects"])
        if (o["path"] == rule("Rule/Text"))
            o["rect"] = {870, 480, 960, 500};
    EXPECT_NE(all(layout_walk::AsSeen(dump)).find("Rule/Text (\"规则说明\") (x 870..960, y 480..500) lies"),
              std::string::npos);
    // A sprite with no collider laid over the page covers it by mistake: the page is still judged.
    for (auto& o : dump["objects"])
        if (o["path"] == rule("Rule"))
            o.erase("tap");
    EXPECT_NE(all(layout_walk::AsSeen(dump)).find("Frame/Tip"), std::string::npos);
    // Drawn in a panel of its own, it is a panel still, and with no collider it lets a tap on its
    // face through to the page's button beneath.
    for (auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path == rule("Rule") || path.rfind(rule("Rule/"), 0) == 0)
            o["draw"][1] = 30;
        if (path == rule("Frame/Ok"))
            o["hit"] = path;
    }
    EXPECT_EQ(all(layout_walk::AsSeen(dump)).find("Frame/Tip"), std::string::npos);
    const auto leaks = layout_walk::TapsThroughASubPanel(dump, marks, {}, "");
    ASSERT_EQ(leaks.size(), 1u);
    EXPECT_NE(leaks[0].find("a tap on the middle of Frame/Ok (x 580..700, y 150..198) reaches it through "
                            "the panel Rule"),
              std::string::npos)
        << leaks[0];
}

// A drop-down opened over a grid hides the cells under it and takes their taps: what a player sees
// there is the list's entry, and the entry takes the tap. An entry drawn beneath the cell, or one
// with no face of its own (a clear collider over it), robs the cell still.
TEST(LayoutWalkRules, ACellUnderAnOpenDropDown_IsCoveredNotRobbed) {
    const auto dump = [](std::array<float, 3> face, const std::string& sprite) {
        std::vector<Obj> objs = Sound();
        objs.push_back({"Grid/Cell", {600, 300, 690, 390}, {0, 10, 3}, "item_frame", "", 0x1d2530, true});
        Find(objs, "Grid/Cell")->hit = "Types/Crit";
        objs.push_back({"Types/Crit", {620, 330, 770, 370}, {0, 11, 4}, "", "", 0xffffff, true});
        objs.push_back({"Types/Crit/Background", {620, 330, 770, 370}, face, sprite, "", 0x3a2a60});
        objs.push_back({"Types/Crit/Label", {680, 342, 712, 358}, {0, 11, 6}, "", "暴击", 0xffcc99});
        return Dump(objs);
    };
    const auto robbed = [](const nlohmann::json& d) {
        std::vector<std::string> faults;
        const auto covered = layout_walk::CoveredByTheirTaker(d);
        for (const std::string& f : layout_geometry::Check(d, Marks(), {}, ""))
            if (f.find("a tap on the middle of Grid/Cell") != std::string::npos &&
                std::none_of(covered.begin(), covered.end(),
                             [&](const std::string& c) { return f.find(c) != std::string::npos; }))
                faults.push_back(f);
        return faults;
    };
    EXPECT_EQ(robbed(dump({0, 11, 5}, "Bs_NotChose")), std::vector<std::string>{});
    EXPECT_EQ(robbed(dump({0, 10, 2}, "Bs_NotChose")).size(), 1u) << "its face beneath the cell";
    EXPECT_EQ(robbed(dump({0, 11, 5}, "")).size(), 1u) << "no face: a clear collider";
}

// A rule pop-up that closes where it is tapped (幻武's) hears the taps across its face: opened over
// the page, it is a sub-panel still, so a text of the page half under it reads cut unless the page
// is dimmed; a card that hears taps and lies over no text of the page is no pop-up.
TEST(LayoutWalkRules, APopUpThatClosesWhereTapped_CutsThePageLikeAnyPanel) {
    std::vector<Obj> objs = Sound();
    objs.push_back({"Rule", {420, 140, 860, 540}, {0, 10, 20}, "popup_bg", "", 0x6b5249, true});
    objs.push_back(
        {"Rule/Text", {460, 330, 820, 350}, {0, 10, 21}, "", "幻兵与幻甲消耗材料逐级提升", 0xffffff});
    const nlohmann::json dump = Dump(objs);
    const Marks marks;
    const auto cut = layout_walk::CutByASubPanel(dump, marks, {}, "");
    ASSERT_EQ(cut.size(), 1u) << testing::PrintToString(cut);
    EXPECT_NE(
        cut[0].find("Frame/Gold (\"金币\") (x 400..440, y 500..520) is cut by the edge of the panel Rule"),
        std::string::npos)
        << cut[0];
    // Its taps are its own: the page's button beneath takes none through it.
    EXPECT_EQ(layout_walk::TapsThroughASubPanel(dump, marks, {}, ""), std::vector<std::string>{});
    std::vector<Obj> dimmed = objs;
    dimmed.push_back({"Dim", {-100, -100, 1380, 820}, {0, 10, 19}, "black", "", 0, false, 20, true, 0.6f});
    EXPECT_EQ(layout_walk::CutByASubPanel(Dump(dimmed), marks, {}, ""), std::vector<std::string>{});
    // A card the player taps, clear of the page's texts, is no pop-up over them.
    std::vector<Obj> card = Sound();
    card.push_back({"Card", {320, 230, 560, 470}, {0, 10, 20}, "popup_bg", "", 0x6b5249, true});
    card.push_back({"Card/Name", {400, 440, 480, 460}, {0, 10, 21}, "", "普通镖车", 0xffffff});
    EXPECT_EQ(layout_walk::CutByASubPanel(Dump(card), marks, {}, ""), std::vector<std::string>{});
}

// A figure is judged by its characters, not its bytes: a word whose bytes the signs' "万" and "亿"
// share ("人" after "0") still words its figure.
TEST(LayoutWalkRules, FigureRule_ReadsCharactersNotBytes) {
    for (const auto& [text, figure] : std::vector<std::pair<std::string, bool>>{{"0人", false},
                                                                                {"3/5人", false},
                                                                                {"等级1", false},
                                                                                {"1000", true},
                                                                                {"0/0", true},
                                                                                {":1000", true},
                                                                                {"1.5万", true},
                                                                                {"（3亿）", true},
                                                                                {"×2", true},
                                                                                {"万", false},
                                                                                {"", false}})
        EXPECT_EQ(layout_walk::OnlyFigure(text), figure) << text;
}

// On the wide screen an anchored part keeps its distance from its edge (in reference pixels), and
// a window as tall as the reference screen is as tall as the wide one.
TEST(LayoutWalkRules, AtTheWideScreen_AnchorsHoldAndWindowsTakeTheHeight) {
    const Marks marks;
    auto hud = [](float left, float w, float h, float windowHeight) {
        std::vector<Obj> objs{{"Frame", {0, 0, 0, 0}, {0, 10, 0}, "dialog_bg", "", 0x2a2a40}};
        objs[0].rect = {w / 2 - 600, h / 2 - windowHeight / 2, w / 2 + 600, h / 2 + windowHeight / 2};
        const float k = h / 720;
        objs.push_back(
            {"Anchor(BottomLeft)/HpMp/Back", {left, 0, left + 200 * k, 150 * k}, {0, 20, 0}, "bar_bg", ""});
        return Dump(objs, w, h);
    };
    const auto reference = hud(0, 1280, 720, 720);
    EXPECT_EQ(layout_walk::AnchorsKept(reference, hud(0, 2340, 1080, 1080)), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::WindowsKeepTheScreensHeight(reference, hud(0, 2340, 1080, 1080), marks),
              std::vector<std::string>{});
    const auto hanging = layout_walk::AnchorsKept(reference, hud(565, 2340, 1080, 1080));
    ASSERT_EQ(hanging.size(), 1u);
    EXPECT_NE(hanging[0].find(
                  "Anchor(BottomLeft)/HpMp (x 565..865, y 0..225) lies 376 px from the left edge, not 0"),
              std::string::npos)
        << hanging[0];
    const auto small = layout_walk::WindowsKeepTheScreensHeight(reference, hud(0, 2340, 1080, 720), marks);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_NE(small[0].find("takes 66% of the screen's height, not 100% as at 1280x720"), std::string::npos)
        << small[0];
}

// A part the layout means to move on a screen wider than 2.1 : 1 (wideScreenMeant: 50 px right of
// its place, 5 down) passes there, and only there; one left in place, or moved too far, fails.
TEST(LayoutWalkRules, AtTheWideScreen_AMeantMove_MovesThatFarAndNoFurther) {
    Marks marks;
    marks.AddWideScreen("Chat", 50, -5);
    // The chat at `left` (reference pixels, as the root keeps its 720 lines) from the left edge,
    // its top 100 down, on a screen w x h.
    auto hud = [](float left, float down, float w, float h) {
        const float k = h / 720;
        return Dump(
            {{"Anchor(TopLeft)/Chat/Line",
              {left * k, h - (down + 40) * k, (left + 300) * k, h - down * k},
              {0, 20, 0},
              "",
              "世界: 你好"},
             {"Anchor(TopLeft)/Task/Back", {0, h - 300 * k, 200 * k, h - 150 * k}, {0, 20, 0}, "bar_bg", ""}},
            w, h);
    };
    const auto reference = hud(10, 100, 1280, 720);
    EXPECT_EQ(layout_walk::AnchorsKept(reference, hud(60, 105, 2340, 1080), marks),
              std::vector<std::string>{});
    // A screen not as wide as 2.1 : 1 keeps the reference's place.
    EXPECT_EQ(layout_walk::AnchorsKept(reference, hud(10, 100, 1920, 1080), marks),
              std::vector<std::string>{});
    for (const float left : {10.0f, 120.0f}) {
        const auto wrong = layout_walk::AnchorsKept(reference, hud(left, 105, 2340, 1080), marks);
        ASSERT_EQ(wrong.size(), 1u) << left;
        EXPECT_NE(wrong[0].find("Anchor(TopLeft)/Chat ("), std::string::npos) << wrong[0];
        EXPECT_NE(wrong[0].find("from the left edge, not 60 as at 1280x720"), std::string::npos) << wrong[0];
        EXPECT_NE(wrong[0].find("with the move its layout means on a wide screen"), std::string::npos)
            << wrong[0];
    }
    // A UI camera zoomed out a little on the large screen (its units 1.41 px, not 1.5): the
    // distances are the root's units all the same.
    auto zoomed = [](float left, float down) {
        const float k = 1080.0f / 720 / 1.06f;
        return Dump({{"Anchor(TopLeft)/Chat/Line",
                      {left * k, 1080 - (down + 40) * k, (left + 300) * k, 1080 - down * k},
                      {0, 20, 0},
                      "",
                      "世界: 你好"},
                     {"Anchor(TopLeft)/Task/Back",
                      {0, 1080 - 300 * k, 200 * k, 1080 - 150 * k},
                      {0, 20, 0},
                      "bar_bg",
                      ""}},
                    2340, 1080);
    };
    EXPECT_EQ(layout_walk::AnchorsKept(reference, zoomed(60, 105), marks), std::vector<std::string>{});
    EXPECT_EQ(layout_walk::AnchorsKept(reference, zoomed(10, 100), marks).size(), 1u);
    // Unmarked, the same move is a fault.
    EXPECT_EQ(layout_walk::AnchorsKept(reference, hud(60, 105, 2340, 1080)).size(), 1u);
}

}  // namespace layout_walk_test

namespace layout_walk_test {

// The head bars' rules (support/LayoutHeads.h), each on a small world of head bars with one fault
// planted: the sound world passes every rule, each planted fault is caught and named.
struct Head {
    std::string path;  // below the HUD panel, or below the main view's layout when `hud`
    layout_geometry::Box rect;
    std::string label;  // empty: a sprite
    std::uint32_t rgb = 0xFFFFFF;
    int depth = 3;
    float alpha = 1;
    bool hud = false;     // a part of the main view, drawn above the head bars
    std::string caption;  // the words a sprite prints (a title plate)
};

nlohmann::json HeadDump(const std::vector<Head>& heads) {
    nlohmann::json objects = nlohmann::json::array();
    for (const Head& h : heads) {
        nlohmann::json e{{"path", (h.hud ? "UIRootInstrance/UI Root/Camera/Anchor(Top)/UIMain/UIMain(Clone)/"
                                         : "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/") +
                                      h.path},
                         {"activeInHierarchy", true},
                         {"rect", {h.rect[0], h.rect[1], h.rect[2], h.rect[3]}},
                         {"draw", {0, h.hud ? 10 : 0, h.depth}},
                         {"rgb", {h.rgb}}};
        if (h.alpha < 1)
            e["alpha"] = h.alpha;
        if (!h.caption.empty())
            e["caption"] = h.caption;
        if (h.label.empty()) {
            e["sprite"] = "ui_common_btn_304";
            e["atlas"] = "Common";
        } else {
            e["label"] = h.label;
            e["font"] = 20;
        }
        objects.push_back(std::move(e));
    }
    return {{"screen", {1280, 720}}, {"objects", objects}};
}

// The player, another player with its VIP plate, a monster with its HP bar, an NPC, and a damage
// number rising over the monster's name.
std::vector<Head> SoundHeads() {
    return {
        {"MainCharacterHead/panel/table/name", {600, 320, 680, 344}, "郑玄武"},
        {"OtherPlayerHead/panel/table/vip/bg", {650, 260, 698, 280}, "", 0x20305a, 3},
        {"OtherPlayerHead/panel/table/vip", {660, 260, 690, 280}, "V1", 0xffd040, 4},
        {"OtherPlayerHead/panel/table/name", {710, 258, 790, 282}, "路人乙"},
        {"MonsterHead/panel/name", {400, 300, 460, 324}, "野狼", 0xff8080},
        {"MonsterHead/panel/hp", {390, 290, 470, 298}, "", 0xd03030},
        {"MonsterHead/panel/FloatLabels/Label", {405, 305, 450, 330}, "-120", 0xff4040},
        {"NPCHead/panel/Name", {800, 400, 880, 424}, "村长"},
        // A button of the HUD and an opaque notice strip, each over a name: they hide it.
        {"NPCHead[2]/panel/Name", {900, 460, 980, 484}, "云游传送使"},
        {"Target(Button)", {920, 450, 970, 500}, "", 0x2c3e5a, 2, 1, true},
        {"Target(Button)/Caption", {926, 464, 964, 486}, "目标", 0xFFFFFF, 3, 1, true},
        {"NPCHead[3]/panel/Name", {300, 200, 380, 224}, "暗殿使者"},
        {"Marquee/Background", {200, 195, 800, 235}, "", 0x181818, 1, 1, true},
        {"Marquee/Line", {280, 200, 520, 230}, "勇者无敌击败了boss", 0xFFFFFF, 2, 1, true},
    };
}

struct PlantedHead {
    const char* name;
    std::function<std::vector<std::string>(const nlohmann::json&)> rule;
    std::function<void(std::vector<Head>&)> plant;
    const char* says;
};

void PrintTo(const PlantedHead& p, std::ostream* os) {
    *os << p.name;
}

const PlantedHead kPlantedHeads[] = {
    // The main view's strip over the top of the player's own name, where the camera holds it.
    {"OwnNameUnderAHudStrip", [](const nlohmann::json& d) { return layout_heads::OwnNameUnderTheHud(d); },
     [](auto& h) {
         h.push_back({"Mission_Party/Back", {560, 336, 760, 420}, "", 0x202830, 1, 1, true});
     },
     "MainCharacterBind at 1280x720: the HUD's UIMain/UIMain(Clone)/Mission_Party/Back (ui_common_btn_304, "
     "x 560..760, y "
     "336..420) covers the player's own name MainCharacterHead/panel/table/name (\"郑玄武\""},
    // Two roles on one spot: their names print as one garbled name.
    {"TwoNamesOnOneSpot", &layout_heads::HeadTextsOverEachOther,
     [](auto& h) {
         h.push_back({"OtherPlayerHead[2]/panel/table/name", {604, 322, 684, 346}, "杨北辰"});
     },
     "OtherPlayerBind at 1280x720: OtherPlayerHead[2]/panel/table/name (\"杨北辰\", x 604..684, y 322..346) "
     "lies over MainCharacterHead/panel/table/name (\"郑玄武\""},
    // A guild line laid over its own name.
    {"GuildLineOverItsName", &layout_heads::HeadTextsOverEachOther,
     [](auto& h) {
         h.push_back({"MainCharacterHead/panel/fac_name", {610, 330, 670, 350}, "天下会"});
     },
     "MainCharacterBind at 1280x720: MainCharacterHead/panel/fac_name (\"天下会\", x 610..670, y 330..350) "
     "lies over its own MainCharacterHead/panel/table/name"},
    // A title plate laid on its own name, the name read through nowhere.
    {"TitlePlateOverItsName", &layout_heads::HeadTextsOverEachOther,
     [](auto& h) {
         h.push_back(
             {"MainCharacterHead/panel/title", {580, 316, 700, 348}, "", 0x243f39, 4, 1, false, "初出茅庐"});
     },
     "MainCharacterBind at 1280x720: MainCharacterHead/panel/title (\"初出茅庐\", x 580..700, y 316..348) "
     "lies over its own MainCharacterHead/panel/table/name"},
    // A monster named by its table id.
    {"MonsterNamedByItsId", &layout_heads::HeadTextsRaw,
     [](auto& h) {
         h.push_back({"MonsterHead[2]/panel/name", {100, 100, 180, 124}, "2000100"});
     },
     "MonsterBind at 1280x720: MonsterHead[2]/panel/name (\"2000100\", x 100..180, y 100..124) shows a raw "
     "id where a text belongs"},
    // A monster named by its five-digit table id: fewer digits than a window's id, still no name.
    {"MonsterNamedByAFiveDigitId", &layout_heads::HeadTextsRaw,
     [](auto& h) {
         h.push_back({"MonsterHead[2]/panel/name", {100, 100, 160, 124}, "20001"});
     },
     "MonsterBind at 1280x720: MonsterHead[2]/panel/name (\"20001\", x 100..160, y 100..124) shows a raw id "
     "where a text belongs"},
    {"NpcNamedByItsId", &layout_heads::HeadTextsRaw,
     [](auto& h) {
         h.push_back({"NPCHead[2]/panel/Name", {100, 100, 200, 124}, "100355"});
     },
     "NPCBind at 1280x720: NPCHead[2]/panel/Name (\"100355\", x 100..200, y 100..124) shows a raw id where a "
     "text belongs"},
    // A guild line with its colour tag drawn raw.
    {"GuildLineMarkupRaw", &layout_heads::HeadTextsRaw,
     [](auto& h) {
         h.push_back({"OtherPlayerHead/panel/fac_name", {700, 230, 800, 254}, "[[]ff0000]天下会[-]"});
     },
     "OtherPlayerHead/panel/fac_name (\"[[]ff0000]天下会[-]\", x 700..800, y 230..254) shows its mark-up "
     "raw"},
    {"TitleUnfilled", &layout_heads::HeadTextsRaw,
     [](auto& h) {
         h.push_back({"OtherPlayerHead/panel/fac_name", {700, 230, 800, 254}, "{0}的队伍"});
     },
     "shows an unfilled placeholder"},
    // The notice strip see-through: the name under it shows through its line.
    {"NameThroughASeeThroughStrip", &layout_heads::HeadTextsUnderTheHud,
     [](auto& h) {
         for (Head& x : h)
             if (x.path == "Marquee/Background")
                 x.alpha = 0.3f;
     },
     "Marquee/Line (\"勇者无敌击败了boss\", x 280..520, y 200..230) is printed over NPCHead[3]/panel/Name "
     "(\"暗殿使者\", x 300..380, y 200..224), which shows through"},
    // A strip with no line on it yet, see-through over a name.
    {"StripOverAName", &layout_heads::HeadTextsUnderTheHud,
     [](auto& h) {
         h.push_back({"MarqueeOther/Background", {200, 95, 800, 135}, "", 0x181818, 1, 0.4f, true});
         h.push_back({"NPCHead[4]/panel/Name", {600, 100, 680, 124}, "路人乙"});
     },
     "MarqueeOther/Background (x 200..800, y 95..135, alpha 0.40) lies over NPCHead[4]/panel/Name"},
    // A text of the HUD with no ground of its own laid over a name.
    {"HudTextOverAName", &layout_heads::HeadTextsUnderTheHud,
     [](auto& h) {
         h.push_back({"Activity/Hint", {790, 395, 900, 420}, "有活动开启啦", 0xFFFFFF, 3, 1, true});
     },
     "Activity/Hint (\"有活动开启啦\", x 790..900, y 395..420) is printed over NPCHead/panel/Name (\"村长\""},
    // A VIP figure in the plate's own colour.
    {"VipOnItsPlateUnread", &layout_heads::HeadTextsLowContrast,
     [](auto& h) {
         for (Head& x : h)
             if (x.path == "OtherPlayerHead/panel/table/vip")
                 x.rgb = 0x304070;
     },
     "OtherPlayerBind at 1280x720: OtherPlayerHead/panel/table/vip (\"V1\", x 660..690, y 260..280) "
     "(#304070) "
     "on OtherPlayerHead/panel/table/vip/bg (#20305a) has a contrast of"},
};

class HeadBarRules : public ::testing::TestWithParam<PlantedHead> {};

TEST_P(HeadBarRules, CatchTheirPlantedFault_AndPassTheSoundWorld) {
    const PlantedHead& p = GetParam();
    EXPECT_EQ(p.rule(HeadDump(SoundHeads())), std::vector<std::string>{});
    std::vector<Head> planted = SoundHeads();
    p.plant(planted);
    const auto faults = p.rule(HeadDump(planted));
    ASSERT_FALSE(faults.empty());
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_NE(all.find(p.says), std::string::npos) << all;
    // The walk's judge takes every head rule's faults together.
    EXPECT_FALSE(layout_heads::HeadBarFaults(HeadDump(planted)).empty());
}

INSTANTIATE_TEST_SUITE_P(Planted, HeadBarRules, ::testing::ValuesIn(kPlantedHeads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace layout_walk_test

// A recipe row scrolled half out of its list: the icon's caption is fitted to the whole icon and
// cut at the clip, as the painter draws it, not shrunk into the sliver left.
namespace layout_walk_test {
TEST(LayoutWalkRules, AnIconCutAtItsListsClip_KeepsItsCaptionsSize) {
    std::vector<Obj> o = Sound();
    Obj icon{"Frame/List/Row/Icon", {700, 294, 762, 356}, {0, 10, 3}, "item_frame", "", 0x603060};
    icon.caption = "霸者之盔";
    icon.clip = {600, 350, 900, 560};
    o.push_back(icon);
    EXPECT_EQ(layout_walk::TextsTooSmall(Dump(o), Marks{}), std::vector<std::string>{});
}
}  // namespace layout_walk_test
