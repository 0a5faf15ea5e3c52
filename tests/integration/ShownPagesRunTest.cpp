/*
 * Plays one scripted client session against a local server, then judges JSON dumps of the UI tree
 * that the script took on the way. The script is composed as text and run to its end before the
 * first dump is read, so the checks work on files and not on a live window. Small helpers find an
 * object by its path and tell whether it is shown, what it says, or which of two is painted later.
 * All windows share the one session, so a changed step can alter the dumps taken after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

// These strings are initialised in the order they are defined, so kCenter has to stay above the
// paths built from it.
const std::string kCenter = kUiAnchors + "Anchor(Center)/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
const std::string kRight = kUiAnchors + "Anchor(BottomRight)/RightButtons/";
const std::string kTeam = kCenter + "UITeam/UITeam(Clone)/";
const std::string kBag = kCenter + "UIBagPanel/UIBagPanel(Clone)/";
const std::string kCharacter = kCenter + "UIMainCharacter/UIMainCharacter(Clone)/";
const std::string kTitle = kCenter + "UITitle/UITitle(Clone)/";
const std::string kMap = kCenter + "UIMap/UIMap(Clone)/";
// No slash at the end, unlike the other prefixes: this path is itself the target of the script's
// tapat, and its children are appended with a leading slash.
const std::string kTips = kCenter + "UIGoodsTips/UIGoodsTips(Clone)";
const std::string kHandbook = kCenter + "UIEquipHandbook/UIEquipHandbook(Clone)/";

// A path that is not in the dump gives false, the same answer as for a hidden object, so expecting
// false holds in both cases.
bool Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false);
}

// Reads the label whether or not the object is active, so a check that the player sees the text
// needs Shown or Drawn beside it. A missing object and a missing label both give an empty string.
std::string Label(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e ? e->value("label", std::string()) : std::string();
}

// A mark the player sees: shown, drawing something, at full strength.
bool Drawn(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    // An entry without an alpha counts as 1.0, and the 0.99 bound leaves room for float rounding:
    // 0.995 passes, a mark faded to 0.5 does not.
    return e && e->value("activeInHierarchy", false) && e->contains("rect") &&
           e->value("alpha", 1.0f) > 0.99f;
}

// Whether the painter draws `above` after `below` (the dump's painter order): what lies under the
// window's background is not seen.
bool DrawnAbove(const nlohmann::json& tree, const std::string& above, const std::string& below) {
    const nlohmann::json* a = DumpEntry(tree, above);
    const nlohmann::json* b = DumpEntry(tree, below);
    // Without a draw order on both sides nothing can be compared, and the answer is false, as if
    // `above` were covered.
    if (!a || !b || !a->contains("draw") || !b->contains("draw"))
        return false;
    // Vectors compare element by element and the first difference decides: {1, 5} is above {1, 3}.
    // When one is the start of the other the longer is greater, so {1, 3, 0} is above {1, 3}.
    // Equal orders give false.
    return (*a)["draw"].get<std::vector<float>>() > (*b)["draw"].get<std::vector<float>>();
}

// One run of the real client against the local server through the windows that showed the wrong
// thing: each is looked at in a dump taken while it is open, for what the player reads there.
TEST(ShownPagesRunTest, TeamQuickSlotsTipsWarehouseTitleWorldMapAndMedal_EachShowsWhatItSays) {
    // A second sword in the bag, to set beside the worn one.
    DevServerProcess server(WithSpedClock({"--start-items", "10010002,1"}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    // The command comes back with its newline, so whatever is streamed after it starts a new
    // command.
    const auto dump = [&](const char* name) { return "dump " + (dir / name).string() + "\n"; };
    std::ostringstream script;
    // A command ends only where a \n stands, not where a piece of the stream does: "tap " << kTeam
    // << "Close 10\n" is one line. Each part hands the screen on to the next, closing its window
    // or tapping OpenQuick a second time, so parts can't be moved or dropped without looking at
    // what follows.
    script << "waitfor " << kBottom
           << "HpMp/back 120\nwait 2\n"
           // The HUD's team button, then its my-team button: the team window on the player's team.
           << "tap " << kParty << "TeamBtn 10\nwait 1\ntap " << kParty << "Team/None/MyTeam 10\nwait 4\n"
           << dump("team.json") << "tap " << kTeam
           << "Close 10\nwait 1\n"
           // The quick slots unfolded, and a tap on the third.
           << "tap " << kRight << "OpenQuick 10\nwait 1\n"
           << dump("quick.json") << "tap " << kRight
           << "OpenQuick 10\nwait 1\n"
           // The bag's paged warehouse.
           << "tap " << kBottom << "HpMp/back\nwait 1\ntap " << kBottom
           << "BottomBtn/GameObject/BagButton 30\n"
           << "tap " << kBag << "PackagePanel/Scroll/Grid/Box_1/PackageItem_1/Icon 20\nwait 2\n"
           << dump("tips.json") << "tapat " << kTips << " 560 300\nwait 1\n"
           << "tap " << kBag << "Left/Character/WHouseBtn 20\nwait 2\n"
           << dump("bag.json") << "tap " << kBag
           << "Top/Close 10\nwait 2\n"
           // The title window from the character window, closed and opened again.
           << "tap " << kBottom << "HpMp/back\nwait 1\ntap " << kBottom
           << "BottomBtn/GameObject/RoleButton 30\n"
           << "waitfor " << kCharacter << "Right/Attribute/TitleBtn 30\nwait 2\n"
           << "tap " << kCharacter << "Right/Attribute/TitleBtn 30\nwait 2\n"
           << "tap " << kTitle << "CurrentTitle/Detail/Close 20\nwait 3\n"
           << "tap " << kCharacter << "Right/Attribute/TitleBtn 30\nwait 2\n"
           << dump("title.json") << "tap " << kTitle << "CurrentTitle/Detail/Close 20\nwait 3\n"
           << "tap " << kCharacter
           << "Right/Close 20\nwait 2\n"
           // The world map's level limits.
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Map 30\ntap " << kMap
           << "WorldMapBtn 20\nwait 2\n"
           << dump("map.json") << "tap " << kMap
           << "Close 10\nwait 2\n"
           // The bottom bar's 勋章.
           << "tap " << kBottom << "HpMp/back\nwait 1\ntap " << kBottom << "BottomBtn/Medal 30\nwait 3\n"
           << dump("medal.json") << "quit\n";
    const ClientRun run = road.Run("shown", script.str(), 5000, 300000);
    // Expected, not asserted: after a run that stopped early, the dumps already written are still
    // judged below.
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    // With exceptions turned off, a missing or broken dump parses to a discarded value instead of
    // throwing. Each block asserts on that first, so the failure carries the client's output.
    const auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    };

    {
        // The braces end the trace with its block, so a failure names one window. An ASSERT that
        // fails in a block leaves the whole test, and the windows after it go unjudged.
        SCOPED_TRACE("team");
        const nlohmann::json tree = read("team.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        EXPECT_TRUE(Shown(tree, kTeam + "Content/MyTeam"));
        EXPECT_TRUE(Shown(tree, kTeam + "Content/MyTeam/HaveTeam")) << "the player's team";
        EXPECT_FALSE(Shown(tree, kTeam + "Content/MyTeam/NoTeam"));
        EXPECT_EQ(Label(tree, kTeam + "Content/MyTeam/HaveTeam/Count"), "队伍人数2/5");
        // Drawn asks more than Shown: a mark that is active but stands at alpha 0 passes Shown and
        // fails here. The two false checks on the toggles below rest on the same difference.
        EXPECT_TRUE(Drawn(tree, kTeam + "Tabs/MyTeam/Selected")) << "the my-team tab is chosen";
        // A new role joins teams by itself: 自动加入 carries its mark, the other two do not.
        EXPECT_TRUE(Drawn(tree, kTeam + "Settings/AutoJoinToggle/Check"));
        EXPECT_FALSE(Drawn(tree, kTeam + "Settings/AutoAllowToggle/Check"));
        EXPECT_FALSE(Drawn(tree, kTeam + "Settings/AutoTeamToggle/Check"));
    }
    {
        SCOPED_TRACE("quick slots");
        const nlohmann::json tree = read("quick.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        for (const char* slot : {"Quick1", "Quick2", "Quick3"}) {
            const nlohmann::json* e = DumpEntry(tree, kRight + slot);
            ASSERT_NE(e, nullptr) << slot;
            ASSERT_TRUE(e->value("activeInHierarchy", false)) << slot;
            // Reading a missing key through operator[] of a const json is undefined, so the rect
            // is asserted before it is used.
            ASSERT_TRUE(e->contains("rect")) << slot;
            const auto& r = (*e)["rect"];
            // Elements 0 and 2 are the left and right edges, held against a screen 1280 wide: a
            // slot from 1240 to 1300 passes the first check and fails the second.
            EXPECT_GE(r[0].get<float>(), 0) << slot;
            EXPECT_LE(r[2].get<float>(), 1280) << slot << " lies off the screen";
            // The entry's hit has to be the slot's own path; another object's path fails, and so
            // does an entry without a hit, which reads as an empty string.
            EXPECT_EQ(e->value("hit", std::string()), kRight + slot) << "a tap on " << slot;
        }
    }
    {
        SCOPED_TRACE("equipment tips");
        const nlohmann::json tree = read("tips.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        const std::string bagSide = kTips + "/EquipGoodsTips", wornSide = kTips + "/CompartGoodsTips";
        // Both sides must be visible before their texts count, since Label would read them from a
        // hidden tip as well.
        ASSERT_TRUE(Shown(tree, bagSide)) << "the bag's sword";
        ASSERT_TRUE(Shown(tree, wornSide)) << "the worn sword beside it";
        for (const std::string& side : {bagSide, wornSide}) {
            EXPECT_EQ(Label(tree, side + "/ScrollView/Table/BaseAttribute/base"), "基础属性") << side;
            EXPECT_EQ(Label(tree, side + "/ScrollView/Table/RandAttribute/rand"), "随机属性") << side;
            EXPECT_TRUE(DrawnAbove(tree, side + "/ScrollView/Table/BaseAttribute/base", side))
                << side << ": the attribute sections lie under the tip's background";
        }
        EXPECT_TRUE(Drawn(tree, wornSide + "/IsEquip")) << "the worn side carries the worn mark";
        EXPECT_EQ(Label(tree, wornSide + "/IsEquip/Label"), "已装备");
        EXPECT_FALSE(Shown(tree, bagSide + "/IsEquip"));
    }
    {
        SCOPED_TRACE("warehouse");
        const nlohmann::json tree = read("bag.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        const std::string panel = kBag + "Left/WHousePanel/";
        ASSERT_TRUE(Shown(tree, panel + "Scroll")) << run.output;
        EXPECT_TRUE(Drawn(tree, panel + "Pages/P1/On")) << "the first page's marker";
        EXPECT_FALSE(Drawn(tree, panel + "Pages/P2/On"));
        int inside = 0;
        for (int k = 0; k < 20; ++k) {
            const std::string cell = panel + "Scroll/Grid/Box_1/PackageItem_" + std::to_string(k);
            const nlohmann::json* icon = DumpEntry(tree, cell + "/Frame");
            ASSERT_NE(icon, nullptr) << cell;
            ASSERT_TRUE(icon->contains("rect") && icon->contains("clip")) << cell;
            const auto& r = (*icon)["rect"];
            const auto& c = (*icon)["clip"];
            // Elements 0 and 1 are the low edges, 2 and 3 the high ones, and each may overstep the
            // clip by 1. With a clip starting at 100, a frame starting at 99.5 is inside and one
            // at 98 is not.
            const bool in =
                r[0].get<float>() >= c[0].get<float>() - 1 && r[2].get<float>() <= c[2].get<float>() + 1 &&
                r[1].get<float>() >= c[1].get<float>() - 1 && r[3].get<float>() <= c[3].get<float>() + 1;
            EXPECT_TRUE(in) << cell << " lies outside its clip: " << r.dump() << " in " << c.dump();
            EXPECT_TRUE(DrawnAbove(tree, cell + "/Frame", panel + "Back")) << cell << " lies under the panel";
            // The bool adds 0 or 1. Only the clip test is counted; the painter order is judged
            // cell by cell above.
            inside += in;
        }
        EXPECT_EQ(inside, 20) << "the page's 20 cells the player sees";
    }
    {
        SCOPED_TRACE("title");
        const nlohmann::json tree = read("title.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        // The script dumps only after closing the window and opening it again, so this judges the
        // second opening.
        EXPECT_TRUE(Shown(tree, kTitle + "CurrentTitle")) << "the title page, the second time too";
        EXPECT_TRUE(Shown(tree, kTitle + "CurrentTitle/Detail/Close"));
    }
    {
        SCOPED_TRACE("world map");
        const nlohmann::json tree = read("map.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        int limits = 0;
        for (const auto& e : tree["objects"]) {
            const std::string path = e.value("path", "");
            // Keeps the active objects under the map's root whose path ends in "/Limit". The size
            // check comes first because size() - 6 is unsigned and would wrap round for a shorter
            // path.
            if (path.rfind(kMap + "WorldMapObj/Root/", 0) != 0 || path.size() < 6 ||
                path.compare(path.size() - 6, 6, "/Limit") != 0 || !e.value("activeInHierarchy", false))
                continue;
            const std::string text = e.value("label", std::string());
            if (text.empty())
                continue;
            ++limits;
            // The dash is part of the search: "30-0级" is caught, while "30-100级" passes although
            // it too ends in 0级.
            EXPECT_EQ(text.find("-0级"), std::string::npos) << path << ": " << text;
            EXPECT_NE(text.find("-100级"), std::string::npos) << path << ": " << text;
        }
        // A loop that matched nothing would pass without a single check, so at least two labelled
        // limits must have been seen.
        EXPECT_GE(limits, 2);
    }
    {
        SCOPED_TRACE("medal");
        const nlohmann::json tree = read("medal.json");
        ASSERT_FALSE(tree.is_discarded()) << run.output;
        EXPECT_TRUE(Shown(tree, kHandbook + "Content/Medal")) << "the 勋章 page";
        // The button must have brought up neither the other page of this window nor the UIForge
        // window.
        EXPECT_FALSE(Shown(tree, kHandbook + "Content/ChengJiu"));
        EXPECT_FALSE(Shown(tree, kCenter + "UIForge/UIForge(Clone)"));
    }
}

}  // namespace
