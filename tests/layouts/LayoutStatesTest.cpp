#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "support/LayoutStates.h"

// The rules of support/LayoutStates.h, each on a small dump of one window with its fault planted:
// the sound window passes, the planted fault is caught and named.
namespace layout_states_test {

using layout_geometry::Marks;

const std::string kRoot = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kBase = kRoot + "Anchor(Center)/UIPlanted/UIPlanted(Clone)";
const std::string kWin = kBase + "/";

struct Obj {
    std::string path = {};  // below the window's layout root; "Anchor(...)/..." a HUD part
    layout_geometry::Box rect = {};
    float depth = 0;
    std::string sprite = {};
    std::string label = {};
    bool tap = false;
    bool active = true;
    std::string hit = {};  // below the UI root's panel; empty: the object itself; "-": nothing
    int toggle = 0;        // a toggle's group (-1: a toggle of no group)
    bool on = false;
    bool checkBox = false;     // a toggle of no group
    std::string caption = {};  // what its sprite writes in itself (a thing's icon its name)
    long long rgb = -1;        // the colour the painter draws it in (-1: none given)
    int outline = 0;           // drawn as its border only, this thick (a selection ring)
};

nlohmann::json Dump(const std::vector<Obj>& objs) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(
        {{"path", kRoot + "Anchor(Center)/UIPlanted"}, {"activeInHierarchy", true}, {"window", "UIPlanted"}});
    objects.push_back({{"path", kBase}, {"activeInHierarchy", true}});
    for (const Obj& o : objs) {
        const std::string path = (o.path.rfind("Anchor(", 0) == 0 ? kRoot : kWin) + o.path;
        nlohmann::json e{{"path", path}, {"activeInHierarchy", o.active}, {"draw", {0, 10, o.depth}}};
        // An object that draws nothing itself has no place in a dump.
        if (o.active && (!o.sprite.empty() || !o.label.empty()))
            e["rect"] = {o.rect[0], o.rect[1], o.rect[2], o.rect[3]};
        if (!o.sprite.empty()) {
            e["sprite"] = o.sprite;
            e["atlas"] = "Common";
        }
        if (!o.label.empty())
            e["label"] = o.label;
        if (!o.caption.empty())
            e["caption"] = o.caption;
        if (o.rgb >= 0)
            e["rgb"] = {o.rgb};
        if (o.outline > 0)
            e["outline"] = o.outline;
        if (o.tap) {
            e["tap"] = {o.rect[0], o.rect[1], o.rect[2], o.rect[3]};
            e["hears"] = true;
            if (o.hit == "-")
                e["unreached"] = true;
            else
                e["hit"] = o.hit.empty() ? path : kRoot + o.hit;
        }
        if (o.toggle || o.checkBox)
            e["toggle"] = {o.checkBox ? 0 : o.toggle, o.on};
        objects.push_back(std::move(e));
    }
    return {{"screen", {1280, 720}}, {"objects", objects}};
}

// A window with its face, the part's active button and a HUD button beside it.
std::vector<Obj> Sound() {
    return {
        {"Frame", {300, 100, 980, 620}, 1, "dialog_bg"},
        {"Bottom/OneBtn", {580, 150, 700, 198}, 3, "btn_green", "", true},
        {"Bottom/OneBtn/Label", {615, 164, 665, 184}, 4, "", "升级"},
        {"Anchor(TopRight)/Map/Setting", {1200, 640, 1260, 700}, 5, "btn_green", "", true},
        {"Anchor(TopRight)/Map/Setting/Label", {1210, 660, 1250, 680}, 6, "", "设置"},
    };
}

void ExpectCaught(const std::vector<std::string>& faults, const std::string& says) {
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_NE(all.find(says), std::string::npos) << all;
}

// 幻武 shows its not-yet-active part's 激活 under its active part's 升级.
TEST(LayoutStatesRules, TwoStatesAtOnce_AControlUnderAnother) {
    const Marks marks;
    EXPECT_EQ(layout_states::ControlsOverControls(Dump(Sound()), marks), std::vector<std::string>{});
    auto objs = Sound();
    objs.push_back({"NoActive/JiHuo", {585, 150, 705, 198}, 2, "btn_green", "", true});
    objs.push_back({"NoActive/JiHuo/Label", {620, 164, 670, 184}, 3, "", "激活"});
    ExpectCaught(
        layout_states::ControlsOverControls(Dump(objs), marks),
        "UIPlanted (UIPlanted) at 1280x720: control NoActive/JiHuo (x 585..705, y 150..198) is drawn "
        "under control Bottom/OneBtn");
    // A button on the panel that takes the taps around it is no second state.
    objs = Sound();
    objs.push_back({"Bottom", {300, 100, 980, 300}, 2, "list_bg", "", true});
    EXPECT_EQ(layout_states::ControlsOverControls(Dump(objs), marks), std::vector<std::string>{});
}

// A window's button whose tap the HUD's forecast takes, or that no tap reaches.
TEST(LayoutStatesRules, TapTakenByAnother_TheHudOrSomethingOfNoWindow) {
    const Marks marks;
    EXPECT_EQ(layout_states::TapsTakenByAnother(Dump(Sound()), marks), std::vector<std::string>{});
    auto objs = Sound();
    objs[1].hit = "Anchor(Top)/Forecast";
    objs.push_back({"Anchor(Top)/Forecast", {560, 140, 720, 210}, 9, "btn_yellow", "", true});
    ExpectCaught(
        layout_states::TapsTakenByAnother(Dump(objs), marks),
        "a tap on the middle of Bottom/OneBtn (x 580..700, y 150..198) reaches the HUD's Forecast, not "
        "it");
    // Something of no window laid over it (a layer left behind) takes it as much.
    objs = Sound();
    objs[1].hit = "Anchor(Center)/Stray/Block";
    ExpectCaught(layout_states::TapsTakenByAnother(Dump(objs), marks),
                 "reaches Anchor(Center)/Stray/Block, not it");
    // Drawn, yet no touch reaches it at all (a window stacked past the camera's depth).
    objs = Sound();
    objs[1].hit = "-";
    ExpectCaught(layout_states::TapsTakenByAnother(Dump(objs), marks),
                 "a tap on the middle of Bottom/OneBtn (x 580..700, y 150..198) reaches nothing, not it");
    // A card of another window, drawn beneath the button, takes its tap: what shows on top is dead.
    // A dialog opened over the window, drawn above it, takes it as meant.
    for (const float depth : {0.0f, 9.0f}) {
        objs = Sound();
        const std::string card = "Anchor(Center)/UIUnder/UIUnder(Clone)/Grid/Card2";
        objs[1].hit = card;
        objs.push_back({card, {540, 120, 740, 230}, depth, "item_bg", "", true});
        nlohmann::json dump = Dump(objs);
        dump["objects"].push_back(
            {{"path", kRoot + "Anchor(Center)/UIUnder"}, {"activeInHierarchy", true}, {"window", "UIUnder"}});
        const auto faults = layout_states::TapsTakenByAnother(dump, marks, {}, "UIPlanted");
        if (depth == 0)
            ExpectCaught(faults,
                         "a tap on the middle of Bottom/OneBtn (x 580..700, y 150..198) reaches UIUnder's "
                         "Grid/Card2, drawn beneath it, not it");
        else
            EXPECT_EQ(faults, std::vector<std::string>{});
    }
}

// A row of tabs whose chosen one wears its Select face: laid beside its caption, or holding its
// own, the chosen tab reads; laid over the caption with none of its own (a text or an icon's name),
// it reads nothing where the others read theirs.
TEST(LayoutStatesRules, ChosenWithoutItsCaption_AMarkOverThePlainOne) {
    const Marks none;
    // `cover`: the chosen face drawn over the caption; `own`: it holds a caption of its own;
    // `icon`: the tabs say what they are by an icon's caption, not a text.
    const auto tabs = [](bool cover, bool own, bool icon) {
        std::vector<Obj> o = Sound();
        for (int i = 0; i < 3; ++i) {
            const float x = 320 + 130.0f * i;
            const std::string tab = "Tabs/Tab" + std::to_string(i);
            o.push_back({tab, {x, 540, x + 120, 590}, 2, "ui_common_tab_02", "", true});
            const std::string word = std::string(i == 0 ? "背包" : i == 1 ? "仓库" : "商店");
            if (icon) {
                Obj pic{tab + "/Icon", {x + 30, 545, x + 90, 585}, 3, "item_bag"};
                pic.caption = word;
                o.push_back(pic);
            } else {
                o.push_back({tab + "/Label", {x + 40, 555, x + 80, 575}, 3, "", word});
            }
            if (i == 0) {
                o.push_back(
                    {tab + "/Select", {x, 540, x + 120, 590}, cover ? 5.0f : 1.0f, "ui_common_tab_01"});
                if (own)
                    o.push_back({tab + "/Select/Label", {x + 40, 555, x + 80, 575}, 6, "", word});
            } else {
                o.push_back(
                    {tab + "/Select", {x, 540, x + 120, 590}, 1, "ui_common_tab_01", "", false, false});
            }
        }
        return o;
    };
    for (const bool icon : {false, true}) {
        EXPECT_EQ(layout_states::ChosenWithoutItsCaption(Dump(tabs(false, false, icon)), none),
                  std::vector<std::string>{})
            << icon;
        EXPECT_EQ(layout_states::ChosenWithoutItsCaption(Dump(tabs(true, true, icon)), none),
                  std::vector<std::string>{})
            << icon;
        // A gold ring laid over the caption is its border only: the caption reads through it.
        std::vector<Obj> ring = tabs(true, false, icon);
        for (Obj& o : ring)
            if (o.path == "Tabs/Tab0/Select")
                o.outline = 3;
        EXPECT_EQ(layout_states::ChosenWithoutItsCaption(Dump(ring), none), std::vector<std::string>{})
            << icon;
        ExpectCaught(layout_states::ChosenWithoutItsCaption(Dump(tabs(true, false, icon)), none),
                     "UIPlanted (UIPlanted) at 1280x720: the chosen Tabs/Tab0 (x 320..440, y 540..590) reads "
                     "no caption of its own where the others of its group read theirs (\"仓库\")");
    }
}

// The guild's purgatory page kept its own 关闭 beside the window's; the lottery's store page had a
// 关闭 that only went back to the draw.
TEST(LayoutStatesRules, TwoControlsSayTheSame_ASecondCloseOnOnePage) {
    const Marks none;
    std::vector<Obj> objs = Sound();
    objs.push_back({"Close", {900, 560, 970, 600}, 3, "btn_red", "", true});
    objs.push_back({"Close/Label", {910, 570, 960, 590}, 4, "", "关闭"});
    EXPECT_EQ(layout_states::TwoControlsSayTheSame(Dump(objs), none), std::vector<std::string>{});
    std::vector<Obj> planted = objs;
    planted.push_back({"Page/Purgatory/Exit", {860, 110, 960, 150}, 3, "btn_green", "", true});
    planted.push_back({"Page/Purgatory/Exit/Caption", {880, 120, 940, 140}, 4, "", " 关 闭"});
    ExpectCaught(layout_states::TwoControlsSayTheSame(Dump(planted), none),
                 "UIPlanted (UIPlanted) at 1280x720: control Close (x 900..970, y 560..600) and control "
                 "Page/Purgatory/Exit (x 860..960, y 110..150) both say \"关闭\": two controls say the same");
    // A caption laid on the button beside it, not under it, is its caption as much.
    planted = objs;
    planted.push_back({"Page/Back", {860, 110, 960, 150}, 3, "btn_green", "", true});
    planted.push_back({"Page/BackLabel", {880, 120, 940, 140}, 4, "", "关闭"});
    ExpectCaught(layout_states::TwoControlsSayTheSame(Dump(planted), none), "control Page/Back (");
    // What is not seen says nothing; another word says something else.
    planted = objs;
    planted.push_back({"Page/Back", {860, 110, 960, 150}, 3, "btn_green", "", true, false});
    planted.push_back({"Page/Back/Label", {880, 120, 940, 140}, 4, "", "关闭", false, false});
    planted.push_back({"Page/Return", {740, 110, 840, 150}, 3, "btn_green", "", true});
    planted.push_back({"Page/Return/Label", {760, 120, 820, 140}, 4, "", "返回"});
    EXPECT_EQ(layout_states::TwoControlsSayTheSame(Dump(planted), none), std::vector<std::string>{});
    // Rows of one list, numbered rows and tabs of one group may say the same.
    planted = objs;
    for (int k = 1; k <= 2; ++k) {
        const float y = 300 + 60.0f * k;
        const std::string row = "Grid/Row(Clone)[" + std::to_string(k) + "]/Get";
        planted.push_back({row, {700, y, 780, y + 40}, 3, "btn_green", "", true});
        planted.push_back({row + "/Label", {710, y + 10, 770, y + 30}, 4, "", "领取"});
        const std::string tier = "Tiers/Tier" + std::to_string(k) + "/Get";
        planted.push_back({tier, {500, y, 580, y + 40}, 3, "btn_green", "", true});
        planted.push_back({tier + "/Label", {510, y + 10, 570, y + 30}, 4, "", "购买"});
        const std::string tab = k == 1 ? "Left/Equip" : "Left/Compose";
        planted.push_back({tab, {320, y, 420, y + 40}, 3, "btn_green", "", true, true, "", 7, k == 1});
        planted.push_back({tab + "/Label", {330, y + 10, 410, y + 30}, 4, "", "3级战魂"});
    }
    EXPECT_EQ(layout_states::TwoControlsSayTheSame(Dump(planted), none), std::vector<std::string>{});
    // The chosen tab and its page's button that does what the page is for; a thing's icon in a
    // chooser and in its detail; two cells' counts.
    for (Obj& o : planted)
        if (o.path == "Left/Compose/Label")
            o.label = "合成";
    planted.push_back({"Page/Refine", {860, 110, 960, 150}, 3, "btn_green", "", true});
    planted.push_back({"Page/Refine/Label", {880, 120, 940, 140}, 4, "", "3级战魂"});
    for (const char* icon : {"Page/Icon", "Detail/Icon"}) {
        const float x = icon[0] == 'P' ? 600 : 750;
        planted.push_back(
            {icon, {x, 200, x + 64, 264}, 3, "item_icon", "", true, true, "", 0, false, false, "金创药"});
        planted.push_back({std::string(icon) + "/Num", {x + 40, 200, x + 64, 220}, 4, "", "1"});
    }
    EXPECT_EQ(layout_states::TwoControlsSayTheSame(Dump(planted), none), std::vector<std::string>{});
    // A tab not chosen is no heading of the page.
    for (Obj& o : planted)
        if (o.path == "Left/Equip" || o.path == "Left/Compose")
            o.on = o.path == "Left/Compose";
    ExpectCaught(
        layout_states::TwoControlsSayTheSame(Dump(planted), none),
        "control Left/Equip (x 320..420, y 360..400) and control Page/Refine (x 860..960, y 110..150) "
        "both say \"3级战魂\"");
    // A layout marks the pair it means: one action a player finds in either of two places.
    const auto dir = std::filesystem::temp_directory_path() / ("same-caption-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "UIPlanted.xml")
        << R"(<Object name="UIPlanted"><Object name="Close"/><Object name="Page">)"
        << R"(<Object name="Purgatory"><Object name="Exit" sameCaptionMeant="Close"/></Object></Object></Object>)";
    const Marks marks = Marks::Load(dir);
    std::filesystem::remove_all(dir);
    planted = objs;
    planted.push_back({"Page/Purgatory/Exit", {860, 110, 960, 150}, 3, "btn_green", "", true});
    planted.push_back({"Page/Purgatory/Exit/Caption", {880, 120, 940, 140}, 4, "", "关闭"});
    EXPECT_EQ(layout_states::TwoControlsSayTheSame(Dump(planted), marks), std::vector<std::string>{});
    EXPECT_FALSE(layout_states::TwoControlsSayTheSame(Dump(planted), Marks()).empty());
}

// Tabs with no tab's name, found by what they do: a toggle group, a shared mark, a tab's sprite.
TEST(LayoutStatesRules, TabGroups_FoundByWhatTheyDo_OneMarked) {
    auto tab = [](const std::string& path, float x, const std::string& sprite, const std::string& word) {
        return std::vector<Obj>{{path, {x, 500, x + 100, 540}, 3, sprite, "", true},
                                {path + "/Label", {x + 20, 510, x + 80, 530}, 4, "", word}};
    };
    std::vector<Obj> objs = Sound();
    // The handbook's column: a mark shown on the chosen one.
    for (const auto& [name, x, on] : std::vector<std::tuple<std::string, float, bool>>{
             {"achievementbtn", 320, true}, {"xunZhangbtn", 430, false}, {"hunwubtn", 540, false}}) {
        for (Obj& o : tab("BtnGrid/" + name, x, "ui_common_tab_02", name))
            objs.push_back(o);
        objs.push_back(
            {"BtnGrid/" + name + "/mark", {x, 500, x + 100, 540}, 3.5f, "ui_common_tab_01", "", false, on});
    }
    // Toggles of one group under two parents.
    for (const auto& [path, x, on] : std::vector<std::tuple<std::string, float, bool>>{
             {"Left/All", 320, true}, {"Right/Equip", 700, false}}) {
        for (Obj& o : tab(path, x, "btn_green", path))
            objs.push_back(o);
        objs[objs.size() - 2].toggle = 7;
        objs[objs.size() - 2].on = on;
    }
    // Two sets told apart by their sprites alone.
    for (Obj& o : tab("Tabs/1", 320, "ui_common_tab_01", "第一套"))
        objs.push_back(o);
    for (Obj& o : tab("Tabs/2", 430, "ui_common_tab_02", "第二套"))
        objs.push_back(o);
    // The guild fight's two boards, told by the face each wears.
    for (const auto& [name, x, face] : std::vector<std::tuple<std::string, float, std::string>>{
             {"top/guideBtn", 320, "ui_common_btn_301"}, {"top/persionBtn", 430, "ui_common_btn_303"}}) {
        for (Obj& o : tab(name, x, "btn_green", name))
            objs.push_back(o);
        objs.push_back({name + "/btnSprite", {x, 450, x + 100, 490}, 3.5f, face});
    }
    // The friends' lists: the chosen one shows its Disabled caption, under an object that draws
    // nothing itself.
    for (const auto& [name, x, on] :
         std::vector<std::tuple<std::string, float, bool>>{{"Options/MyFriend", 320, true},
                                                           {"Options/Validate", 430, false},
                                                           {"Options/Nearby", 540, false}}) {
        objs.push_back({name, {x, 400, x + 100, 440}, 3, "btn_green", "", true});
        objs.push_back({name + "/Normal", {x, 400, x + 100, 440}, 3, "", "", false, !on});
        objs.push_back({name + "/Normal/Label", {x + 20, 410, x + 80, 430}, 4, "", "好友", false, !on});
        objs.push_back({name + "/Disabled", {x, 400, x + 100, 440}, 3, "", "", false, on});
        objs.push_back({name + "/Disabled/Label", {x + 20, 410, x + 80, 430}, 4, "", "好友", false, on});
    }
    // Buttons with no mark are no tabs.
    for (Obj& o : tab("Buttons/Get", 320, "btn_green", "领取"))
        objs.push_back(o);
    // Nor are check boxes, drawn as tabs with their mark: toggles of no group, each on or off by
    // itself (the resolve shop's level bands).
    for (const auto& [name, x, on] : std::vector<std::tuple<std::string, float, bool>>{
             {"Bands/Lv50", 320, true}, {"Bands/Lv60", 430, false}, {"Bands/Lv70", 540, true}}) {
        for (Obj& o : tab(name, x, "btn_green", name))
            objs.push_back(o);
        objs[objs.size() - 2].checkBox = true;
        objs[objs.size() - 2].on = on;
        objs.push_back({name + "/Selected", {x, 500, x + 100, 506}, 5, "tab_select", "", false, on});
    }
    for (Obj& o : tab("Buttons/Go", 430, "btn_green", "前往"))
        objs.push_back(o);
    // Nor are check boxes side by side, toggles of no group each with its tick (the team's
    // settings).
    for (const auto& [name, x, on] :
         std::vector<std::tuple<std::string, float, bool>>{{"Settings/AutoTeam", 320, true},
                                                           {"Settings/AutoAllow", 430, false},
                                                           {"Settings/AutoJoin", 540, true}}) {
        for (Obj& o : tab(name, x, "btn_green", name))
            objs.push_back(o);
        objs[objs.size() - 2].toggle = -1;
        objs[objs.size() - 2].on = on;
        objs.push_back({name + "/Check", {x + 4, 512, x + 20, 528}, 5, "check_on", "", false, on});
    }
    // The server race's categories: copies of one button the page fills, the chosen one in the
    // other button's sprite. Copies all alike (a row's buttons) are no tabs.
    for (int k = 0; k < 4; ++k)
        for (Obj& o : tab("BtnList/Btn(Clone)", 320 + 110.0f * k,
                          k == 1 ? "ui_common_btn_301" : "ui_common_btn_302", "等级"))
            objs.push_back(o);
    for (int k = 0; k < 3; ++k)
        for (Obj& o : tab("Rows/Get(Clone)", 320 + 110.0f * k, "ui_common_btn_302", "领取"))
            objs.push_back(o);
    const auto groups = layout_states::TabGroups(Dump(objs), kBase);
    std::vector<std::string> found;
    for (const auto& g : groups)
        for (const std::string& m : g.members)
            found.push_back(m.substr(kWin.size()));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found,
              (std::vector<std::string>{"BtnGrid/achievementbtn", "BtnGrid/hunwubtn", "BtnGrid/xunZhangbtn",
                                        "BtnList/Btn(Clone)", "BtnList/Btn(Clone)", "BtnList/Btn(Clone)",
                                        "BtnList/Btn(Clone)", "Left/All", "Options/MyFriend",
                                        "Options/Nearby", "Options/Validate", "Right/Equip", "Tabs/1",
                                        "Tabs/2", "top/guideBtn", "top/persionBtn"}));
    EXPECT_EQ(layout_states::TabMarks(Dump(objs), kBase, "UIPlanted"), std::vector<std::string>{});

    // 霸装's two sets in one sprite, and a column with two marks shown: neither group marks one.
    for (Obj& o : objs) {
        if (o.path == "Tabs/1")
            o.sprite = "ui_common_tab_02";
        if (o.path == "BtnGrid/hunwubtn/mark")
            o.active = true;
        if (o.path == "Right/Equip")
            o.on = true;
        if (o.path == "top/persionBtn/btnSprite")
            o.sprite = "ui_common_btn_301";
        if (o.path.rfind("Options/MyFriend/", 0) == 0)
            o.active = o.path.rfind("Options/MyFriend/Normal", 0) == 0;
    }
    const auto faults = layout_states::TabMarks(Dump(objs), kBase, "UIPlanted");
    ExpectCaught(faults, "UIPlanted: the tabs Tabs/1, Tabs/2 mark none of them as chosen");
    ExpectCaught(faults,
                 "UIPlanted: the tabs BtnGrid/achievementbtn, BtnGrid/xunZhangbtn, BtnGrid/hunwubtn mark 2");
    ExpectCaught(faults, "UIPlanted: the tabs Left/All, Right/Equip mark 2");
    ExpectCaught(faults, "UIPlanted: the tabs top/guideBtn, top/persionBtn mark none of them as chosen");
    ExpectCaught(
        faults,
        "UIPlanted: the tabs Options/MyFriend, Options/Validate, Options/Nearby mark none of them as chosen");
}

// 魔魂's column marked its chosen tab with a copy of the tab's own sprite a few pixels larger behind
// it: painted alike, the chosen tab reads as the others. A ring of another colour marks it.
TEST(LayoutStatesRules, TabMarks_AMarkPaintedAsItsTab_IsNoMark) {
    const auto column = [](const std::string& markSprite, long long markRgb) {
        std::vector<Obj> objs = Sound();
        for (const auto& [name, y, on] : std::vector<std::tuple<std::string, float, bool>>{
                 {"Tabs/Bag", 200, false}, {"Tabs/LianMo", 280, false}, {"Tabs/MoPan", 360, true}}) {
            objs.push_back({name, {320, y, 430, y + 70}, 3, "btn_green", "", true});
            objs.back().rgb = 0x2f4055;
            objs.push_back({name + "/Check", {317, y - 3, 433, y + 73}, 2, markSprite, "", false, on});
            objs.back().rgb = markRgb;
            objs.push_back({name + "/Label", {350, y + 25, 400, y + 45}, 6, "", name});
        }
        return layout_states::TabMarks(Dump(objs), kBase, "UIPlanted");
    };
    ExpectCaught(column("btn_green", 0x2f4055),
                 "UIPlanted: the tabs Tabs/Bag, Tabs/LianMo, Tabs/MoPan mark none of them as chosen");
    EXPECT_EQ(column("check_on", 0xf0c040), std::vector<std::string>{});
    EXPECT_EQ(column("btn_green", 0xf0c040), std::vector<std::string>{});
}

// Tabs a window's component lists in a field: the toggles' marks name their tabs.
TEST(LayoutStatesRules, TabFields_NameTheirTabs) {
    const auto dir = std::filesystem::temp_directory_path() / ("tab-fields-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "UIPlanted.xml")
        << R"(<Object name="UIPlanted"><Soul mToggles="Content/Tab0/On;Content/Tab1/On" m_attrTable="A;B"/>)"
        << R"(<Suit><m_tabs><Item>Tabs/1</Item><Item>Tabs/2</Item></m_tabs></Suit></Object>)";
    const auto fields = layout_states::TabFields(dir);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(fields.count("UIPlanted"), 1u);
    ASSERT_EQ(fields.at("UIPlanted").size(), 2u);
    std::vector<Obj> objs = Sound();
    objs.push_back({"Content/Tab0", {320, 500, 420, 540}, 3, "btn_green", "", true});
    objs.push_back({"Content/Tab0/On", {320, 500, 420, 540}, 4, "check_on", "", false, false});
    objs.push_back({"Content/Tab1", {430, 500, 530, 540}, 3, "btn_green", "", true});
    objs.push_back({"Content/Tab1/On", {430, 500, 530, 540}, 4, "check_on"});
    EXPECT_EQ(layout_states::FieldTabs(Dump(objs), kBase, fields.at("UIPlanted").front()),
              (std::vector<std::string>{kWin + "Content/Tab0", kWin + "Content/Tab1"}));
}

// What a tab's page shows, less the tabs: the rankings' 等级 showing 战力's rows reads the same.
TEST(LayoutStatesRules, PageLook_TheSameRowsUnderAnotherTabReadTheSame) {
    auto page = [](bool secondChosen, const std::string& row) {
        std::vector<Obj> objs = Sound();
        objs.push_back(
            {"Tabs/Tab1", {320, 500, 420, 540}, 3, secondChosen ? "btn_grey" : "btn_green", "", true});
        objs.push_back(
            {"Tabs/Tab2", {430, 500, 530, 540}, 3, secondChosen ? "btn_green" : "btn_grey", "", true});
        objs.push_back({"List/Row1/Name", {500, 400, 600, 420}, 4, "", row});
        return Dump(objs);
    };
    const std::vector<std::string> tabs{kWin + "Tabs/Tab1", kWin + "Tabs/Tab2"};
    EXPECT_EQ(layout_states::PageLook(page(false, "战力 12000"), kBase, tabs),
              layout_states::PageLook(page(true, "战力 12000"), kBase, tabs));
    EXPECT_NE(layout_states::PageLook(page(false, "战力 12000"), kBase, tabs),
              layout_states::PageLook(page(true, "等级 30"), kBase, tabs));
}

// A chosen tab's or row's mark (a child named as a mark: Check, Select, SelectSprite...) drawn in
// the sprite and colour of what it marks, a few pixels larger behind it, with nothing of its own
// on it: in a layout, the marks each of these paths names.
std::vector<std::string> MarksPaintedAsWhatTheyMark(const pugi::xml_node& root) {
    std::vector<std::string> found;
    const std::function<void(const pugi::xml_node&, const std::string&)> walk = [&](const pugi::xml_node& n,
                                                                                    const std::string& at) {
        const pugi::xml_node sprite = n.child("Sprite");
        for (const pugi::xml_node& c : n.children("Object")) {
            const std::string path = at + "/" + c.attribute("name").value();
            const pugi::xml_node own = c.child("Sprite");
            if (sprite && own && layout_states::MarkName(c.attribute("name").value()) &&
                std::string(own.attribute("atlas").value()) == sprite.attribute("atlas").value() &&
                std::string(own.attribute("sprite").value()) == sprite.attribute("sprite").value() &&
                std::string(own.attribute("color").value()) == sprite.attribute("color").value() &&
                !c.find_node([](const pugi::xml_node& d) { return std::string(d.name()) == "Label"; }))
                found.push_back(path);
            walk(c, path);
        }
    };
    walk(root, root.attribute("name").value());
    return found;
}

TEST(LayoutStatesRules, ShippedMarks_LookApartFromWhatTheyMark) {
    pugi::xml_document planted;
    ASSERT_TRUE(planted.load_string(R"xml(<Object name="UIPlanted">
  <Object name="Tab"><Sprite atlas="Common" sprite="btn_green" width="110" height="70"/>
    <Object name="Check" active="false"><Sprite atlas="Common" sprite="btn_green" width="116" height="76"/></Object>
  </Object>
  <Object name="Ring"><Sprite atlas="Common" sprite="btn_green" width="110" height="70"/>
    <Object name="Check" active="false"><Sprite atlas="Common" sprite="check_on" width="116" height="76"/></Object>
  </Object>
</Object>)xml"));
    EXPECT_EQ(MarksPaintedAsWhatTheyMark(planted.document_element()),
              std::vector<std::string>{"UIPlanted/Tab/Check"});
    const std::filesystem::path ui = std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        pugi::xml_document doc;
        if (!entry.is_regular_file() || entry.path().extension() != ".xml" ||
            !doc.load_file(entry.path().c_str()))
            continue;
        for (const std::string& mark : MarksPaintedAsWhatTheyMark(doc.document_element()))
            ADD_FAILURE() << std::filesystem::relative(entry.path(), ui).generic_string() << ": " << mark
                          << " is painted as what it marks: the chosen one reads as the others";
    }
}

// A toggle that says nothing: one of a group that marks none of its members chosen (the guard's
// 1倍/2倍/3倍 showed no mark), or a button-faced toggle with no label anywhere under it (the shop's
// one-key sale's five quality toggles were five blank buttons).
std::vector<std::string> TogglesThatSayNothing(const pugi::xml_node& root) {
    std::vector<std::string> found;
    const std::function<void(const pugi::xml_node&, const std::string&)> walk = [&](const pugi::xml_node& n,
                                                                                    const std::string& at) {
        for (const pugi::xml_node& c : n.children("Object")) {
            const std::string path = at + "/" + c.attribute("name").value();
            const pugi::xml_node toggle = c.child("Toggle");
            const pugi::xml_node sprite = c.child("Sprite");
            if (toggle && *toggle.attribute("group").value() && !*toggle.attribute("activeSprite").value())
                found.push_back(path + ": no mark of the chosen one");
            // A caption is a label, or a picture the code names (a tab's title sprite); the mark
            // of the chosen one is neither.
            const std::string mark = toggle.attribute("activeSprite").value();
            const auto says = [&](const pugi::xml_node& d) {
                if (std::string(d.name()) == "Label")
                    return true;
                return std::string(d.name()) == "Object" && d.child("Sprite") && d != c &&
                       mark.substr(mark.rfind('/') + 1) != d.attribute("name").value();
            };
            if (toggle && sprite && std::string(sprite.attribute("sprite").value()).rfind("btn_", 0) == 0 &&
                !c.find_node(says))
                found.push_back(path + ": no caption");
            walk(c, path);
        }
    };
    walk(root, root.attribute("name").value());
    return found;
}

TEST(LayoutStatesRules, ShippedToggles_MarkTheChosenAndSayWhatTheyAre) {
    pugi::xml_document planted;
    ASSERT_TRUE(planted.load_string(R"xml(<Object name="UIPlanted">
  <Object name="Unmarked"><Sprite atlas="Common" sprite="btn_green"/><Toggle group="7"/><Object name="Label"><Label text="1倍"/></Object></Object>
  <Object name="Blank"><Sprite atlas="Common" sprite="btn_green"/><Toggle activeSprite="Blank/Selected"/><Object name="Selected"><Sprite atlas="Common" sprite="tab_select"/></Object></Object>
  <Object name="Sound"><Sprite atlas="Common" sprite="btn_green"/><Toggle group="7" activeSprite="Sound/Selected"/><Object name="Selected"><Sprite atlas="Common" sprite="check_on"/></Object><Object name="Label"><Label text="2倍"/></Object></Object>
  <Object name="Tick"><Sprite atlas="Common" sprite="check_bg"/><Toggle activeSprite="Tick/On"/><Object name="On"><Sprite atlas="Common" sprite="check_tick"/></Object></Object>
</Object>)xml"));
    EXPECT_EQ(TogglesThatSayNothing(planted.document_element()),
              (std::vector<std::string>{"UIPlanted/Unmarked: no mark of the chosen one",
                                        "UIPlanted/Blank: no caption"}));
    const std::filesystem::path ui = std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        pugi::xml_document doc;
        if (!entry.is_regular_file() || entry.path().extension() != ".xml" ||
            !doc.load_file(entry.path().c_str()))
            continue;
        for (const std::string& fault : TogglesThatSayNothing(doc.document_element()))
            ADD_FAILURE() << std::filesystem::relative(entry.path(), ui).generic_string() << ": " << fault;
    }
}

// A mark laid over a chosen cell is a ring: the bag cell's Selected was a button face over the
// icon, its name and its count once an item's tips closed; and where a chosen cell swaps its own
// face for a ring (鎏金's parts), a face of its own lies under it, or the cell loses its fill.
TEST(LayoutStatesRules, ShippedCellMarks_LeaveTheCellReadable) {
    const std::filesystem::path data = std::filesystem::path(ORRIN_SOURCE_DIR) / "data";
    std::ifstream in(data / "Common.atlas");
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(atlas.is_object());
    const auto ring = [&](const std::string& name) {
        for (const auto& s : atlas["sprites"])
            if (s.value("name", "") == name)
                return s.value("outline", 0) > 0;
        return false;
    };
    const auto load = [&](const char* file, pugi::xml_document& doc) {
        return static_cast<bool>(doc.load_file((data / "UI" / file).c_str()));
    };
    for (const char* file : {"UIBagPanel.xml", "UIBag_1.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(load(file, doc)) << file;
        const pugi::xml_node mark = doc.document_element()
                                        .select_node("Object[@name='PackagePanel']/Object[@name='Selected']")
                                        .node();
        ASSERT_TRUE(mark) << file;
        EXPECT_TRUE(ring(mark.child("Sprite").attribute("sprite").value()))
            << file << ": the bag cell's mark covers it";
    }
    pugi::xml_document gilding;
    ASSERT_TRUE(load("UIPrefab/UITurnIntoGold.xml", gilding));
    ASSERT_TRUE(ring("ui_common_circle_bk_03")) << "the chosen part's frame";
    int cells = 0;
    for (const pugi::xml_node& cell : gilding.document_element().child("Object").children("Object")) {
        ++cells;
        const int faceDepth = cell.find_child_by_attribute("Object", "name", "good")
                                  .child("Sprite")
                                  .attribute("depth")
                                  .as_int();
        bool bed = false;
        for (const pugi::xml_node& part : cell.children("Object")) {
            const pugi::xml_node sprite = part.child("Sprite");
            bed = bed || (sprite && *sprite.attribute("sprite").value() &&
                          !ring(sprite.attribute("sprite").value()) &&
                          sprite.attribute("depth").as_int() < faceDepth);
        }
        EXPECT_TRUE(bed) << cell.attribute("name").value() << ": chosen, the cell is an empty ring";
    }
    EXPECT_EQ(cells, 4);
}

// The VIP bosses' list lays its cards out from the chosen one at its middle, one grid step apart:
// each card then lies wholly inside the list's clip or wholly past it. The clip of 760 cut the third
// card in half at its edge.
TEST(LayoutStatesRules, VipBossCards_WholeInsideTheClipOrPastIt) {
    pugi::xml_document doc;
    ASSERT_TRUE(
        doc.load_file((std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI" / "UIWorldBoss.xml").c_str()));
    const pugi::xml_node list =
        doc.document_element()
            .select_node("//Object[@name='VIPBoss']/Object[@name='CenterInfos']/Object[@name='WorldList']")
            .node();
    ASSERT_TRUE(list);
    float x = 0, y = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(list.child("Panel").attribute("clipRegion").value(), "%f,%f,%f,%f", &x, &y, &width,
                          &height),
              4);
    const float step = list.find_child_by_attribute("Object", "name", "WorldBossGrid")
                           .child("Grid")
                           .attribute("cellWidth")
                           .as_float();
    ASSERT_GT(step, 0);
    const float edge = x + width / 2;
    for (int k = 0; k * step - step / 2 < edge; ++k) {
        const float left = k * step - step / 2, right = k * step + step / 2;
        EXPECT_TRUE(right <= edge || left >= edge)
            << "card " << k << " (" << left << ".." << right << ") is cut by the clip's edge at " << edge;
    }
}

}  // namespace layout_states_test
