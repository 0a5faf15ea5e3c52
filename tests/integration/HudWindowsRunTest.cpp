#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"

namespace {

// A window a player opens from the main view: the HUD widget tapped (under the UI root's anchors)
// and the window's layout, which shows under Anchor(Center) once it is open.
struct HudWindow {
    const char* name;
    const char* tap;
    const char* window;
};

void PrintTo(const HudWindow& w, std::ostream* os) {
    *os << w.name;
}

const HudWindow kWindows[] = {
    {"Bag", "Anchor(Bottom)/BottomBtn/GameObject/BagButton", "UIBagPanel"},
    {"Character", "Anchor(Bottom)/BottomBtn/GameObject/RoleButton", "UIMainCharacter"},
    {"Rankings", "Anchor(TopRight)/Map/Rank", "UIRankingList"},
    {"Guild", "Anchor(Bottom)/BottomBtn/GameObject/LeagueButton", "UIGuild"},
    {"Mail", "Anchor(TopRight)/TopRightButtons/Settings/Mail", "UISocial"},
    {"Friends", "Anchor(TopRight)/TopRightButtons/Settings/Friend", "UISocial"},
    {"DailyHall", "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityLobby", "UILobbyActivity"},
    {"DailyGoals", "Anchor(TopRight)/TopRightButtons/Panel/Grid/DailyGoals", "UIAllPlayActivity"},
    {"Settings", "Anchor(TopRight)/Map/Set", "UISystem"},
    {"Recharge", "Anchor(TopLeft)/HeadInfo/VipBtn", "UIVipPrepaid"},
    {"LoginGift", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward", "UIRewardActivity"},
    {"WorldBoss", "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss", "UIWorldBoss"},
    {"Auction", "Anchor(Bottom)/BottomBtn/Auction", "UIAuctionHouse"},
    {"Compose", "Anchor(Bottom)/BottomBtn/GameObject/CompouseBtn", "UIEquipCompose"},
    {"Treasure", "Anchor(Bottom)/BottomBtn/GameObject/TreasureButton", "UICimelia"},
    {"Wing", "Anchor(Bottom)/BottomBtn/GameObject/Wing", "UIWing"},
    {"Map", "Anchor(TopRight)/Map/Map", "UIMap"},
    {"Strengthen", "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton", "UIForge"},
};

// What an open window draws and does not, by path under its layout's clone: a new role's potions
// fill the bag's first cell, usable from level 1 by either sex, so the cell shows them unmasked.
struct Drawn {
    const char* name;
    const char* path;
    bool shown;
};

const Drawn kDrawn[] = {
    {"Bag", "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon", true},
    {"Bag", "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Mask", false},
};

// The shown windows under Anchor(Center) of a dump, by their layout's name.
std::vector<std::string> ShownWindows(const nlohmann::json& tree) {
    std::vector<std::string> out;
    const std::string center = kUiAnchors + "Anchor(Center)/";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(center, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(center.size());
        const auto slash = rest.find('/');
        if (slash != std::string::npos && rest.substr(slash + 1) == rest.substr(0, slash) + "(Clone)")
            out.push_back(rest.substr(0, slash));
    }
    return out;
}

// The labels of the window drawn under a widget they belong to (a row, a button): the widget's
// sprite, opaque and painted after the label, covers the label's middle, so the player never sees
// the text the dump holds.
std::vector<std::string> LabelsUnderTheirOwnWidget(const nlohmann::json& tree, const std::string& window) {
    const std::string root = kUiAnchors + "Anchor(Center)/" + window + "/" + window + "(Clone)/";
    std::map<std::string, const nlohmann::json*> shown;
    for (const auto& e : tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("path", "").rfind(root, 0) == 0)
            shown[e.value("path", "")] = &e;
    auto order = [](const nlohmann::json& e) {
        std::array<float, 3> d{};
        if (e.contains("draw"))
            for (int k = 0; k < 3; ++k)
                d[k] = e["draw"][k].get<float>();
        return d;
    };
    std::vector<std::string> out;
    for (const auto& [path, label] : shown) {
        if (label->value("label", std::string()).empty() || !label->contains("rect"))
            continue;
        const auto& r = (*label)["rect"];
        const float x = (r[0].get<float>() + r[2].get<float>()) / 2,
                    y = (r[1].get<float>() + r[3].get<float>()) / 2;
        for (std::string up = path; up.size() > root.size();) {
            up = up.substr(0, up.rfind('/'));
            const auto it = shown.find(up);
            if (it == shown.end())
                continue;
            const nlohmann::json& w = *it->second;
            if (!w.contains("sprite") || !w.contains("rect") || w.value("alpha", 1.0f) < 0.9f ||
                order(w) <= order(*label))
                continue;
            const auto& b = w["rect"];
            if (x > b[0].get<float>() && x < b[2].get<float>() && y > b[1].get<float>() &&
                y < b[3].get<float>())
                out.push_back(path.substr(root.size()) + " (\"" + label->value("label", std::string()) +
                              "\") is drawn under " + up.substr(root.size()));
        }
    }
    return out;
}

class HudWindowsRunTest : public ::testing::TestWithParam<HudWindow> {};

// A new player on the local server opens one window from the main view, as a player taps it: the
// window shows with what it must draw, and from the tap on the client prints no warning and no
// error (a sprite its atlas lacks, a sound, an item or a map config the sample data does not hold);
// in the window as the server filled it, no caption lies off its button, no row's label off its row
// and no label under its own row's or button's sprite.
TEST_P(HudWindowsRunTest, OpensFromTheMainView_WithNoWarningOrError) {
    const HudWindow& w = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string tap = kUiAnchors + w.tap;
    std::ostringstream script;
    // The bottom bar's buttons show once the bar is unfolded.
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\ntap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << tap << " 30\nwait 5\nquit\n";
    const ClientRun run = road.Run(std::string("hudwin") + w.name, script.str(), 5000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const auto shown = ShownWindows(tree);
    std::string windows;
    for (const std::string& name : shown)
        windows += " " + name;
    EXPECT_NE(std::find(shown.begin(), shown.end(), w.window), shown.end()) << "shown:" << windows;
    const std::string clone = kUiAnchors + "Anchor(Center)/" + w.window + "/" + w.window + "(Clone)/";
    for (const Drawn& d : kDrawn) {
        if (std::string(d.name) != w.name)
            continue;
        bool active = false;
        for (const auto& e : tree["objects"])
            active = active || (e.value("path", "") == clone + d.path && e.value("activeInHierarchy", false));
        EXPECT_EQ(active, d.shown) << d.path;
    }
    for (const std::string& line : ComplaintsSince(run.output, "input script: tap " + tap))
        ADD_FAILURE() << w.name << ": " << line;
    // What the player reads in it: every caption on its button, every row's label in its row and
    // every label above the widget it belongs to.
    const auto marks = layout_geometry::Marks::Load(std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    for (const std::string& fault : layout_fit::CaptionsOffTheirButtons(tree, marks, {}, w.window))
        ADD_FAILURE() << fault;
    for (const std::string& fault : layout_fit::RowLabelsOffTheirRows(tree, marks, {}, w.window))
        ADD_FAILURE() << fault;
    for (const std::string& fault : LabelsUnderTheirOwnWidget(tree, w.window))
        ADD_FAILURE() << w.name << ": " << fault;
}

// A new player's character window opens its skill page from its skill tab: the skill function is
// open from level 1, so the tap shows the page and posts no "complete a task" notice.
TEST(HudWindowsRunTest, TheCharacterWindowsSkillTab_OpensTheSkillPage) {
    // Two skill pills in the bag: the books the chosen skill trains with, counted on its page.
    DevServerProcess server({"--start-items", "47100009,2"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\ntap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 30\nwaitfor " << window
           << "Right/Tabs/Scroll/Skill 30\n"
           << "wait 1\ntap " << window << "Right/Tabs/Scroll/Skill 10\nwaitfor " << window
           << "Right/SkillPanel 10\n"
           << "wait 2\nquit\n";
    const ClientRun run = road.Run("hudskill", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool shown = false;
    for (const auto& e : tree["objects"]) {
        shown = shown ||
                (e.value("path", "") == window + "Right/SkillPanel" && e.value("activeInHierarchy", false));
        EXPECT_EQ(e.value("label", std::string()).find("完成任务开启"), std::string::npos)
            << e.value("path", "");
    }
    EXPECT_TRUE(shown) << run.output;
    // The page lists the career's skills, each row with its name and its icon, and tells the one
    // chosen: its heading and the learn button's word, or for a skill still short of the
    // proficiency its books train, the cultivate button's and the count of books held.
    const std::string page = window + "Right/SkillPanel/";
    std::vector<std::string> names;
    int icons = 0;
    std::map<std::string, std::string> info;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(page, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(page.size());
        if (rest.rfind("List/View/Grid/Node", 0) == 0 && rest.ends_with("/Name") &&
            !e.value("label", std::string()).empty())
            names.push_back(e.value("label", std::string()));
        if (rest.rfind("List/View/Grid/Node", 0) == 0 && rest.ends_with("/Icon") &&
            !e.value("sprite", std::string()).empty())
            ++icons;
        if (rest.rfind("Info/", 0) == 0)
            info[rest] = e.value("label", std::string());
    }
    EXPECT_GE(names.size(), 2u) << "skills listed: " << names.size();
    EXPECT_EQ(icons, static_cast<int>(names.size()));
    EXPECT_FALSE(info["Info/Head1"].empty());
    if (info.count("Info/XiuLian/Label")) {
        EXPECT_FALSE(info["Info/XiuLian/Label"].empty());
        EXPECT_EQ(info["Info/Books"], "技能书：2");
    } else {
        EXPECT_FALSE(info["Info/Learn/Label"].empty());
    }
}

// A skill trained with a book from the bag and raised from the character window's skill page keeps
// its one button on the skill bar, at its new level, and the page says it was learned, not that it
// must be learned first.
TEST(HudWindowsRunTest, ASkillRaisedOnTheSkillPage_KeepsItsOneButtonOnTheBar) {
    // At level 40 a skill's second row is within reach.
    DevServerProcess server({"--start-level", "40", "--start-items", "47100009,3"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    const std::string info = window + "Right/SkillPanel/Info/";
    const auto raised = road.client.dataDir() / "raised.json";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\ntap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 30\nwaitfor " << window
           << "Right/Tabs/Scroll/Skill 30\nwait 1\ntap " << window << "Right/Tabs/Scroll/Skill 10\n"
           << "wait 1\ntap " << info << "XiuLian 10\nwait 1.5\ntap " << info << "Learn 10\nwait 1\n"
           << "dump " << raised.string() << "\ntap " << window << "Right/Close 10\nwait 1\nquit\n";
    const ClientRun run = road.Run("skillraise", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    std::vector<std::string> hints;
    {
        std::ifstream in(raised);
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        for (const auto& e : tree["objects"])
            if (e.value("path", "").find("/UIMessageNode") != std::string::npos)
                hints.push_back(e.value("label", std::string()));
    }
    const auto learned = std::find_if(hints.begin(), hints.end(),
                                      [](const std::string& h) { return h.ends_with("技能已学会"); });
    ASSERT_NE(learned, hints.end()) << run.output;
    for (const std::string& h : hints)
        EXPECT_EQ(h.find("需要先学会"), std::string::npos) << h;

    // Every button of the bar once the window is closed: no skill on two of them.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const std::string skill = learned->substr(0, learned->size() - std::string("技能已学会").size());
    int buttons = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.find("Anchor(BottomRight)/SkillButton/") != std::string::npos && path.ends_with("/name") &&
            e.value("label", std::string()) == skill)
            ++buttons;
    }
    EXPECT_EQ(buttons, 1) << skill;
}

INSTANTIATE_TEST_SUITE_P(EveryHudWindow, HudWindowsRunTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
