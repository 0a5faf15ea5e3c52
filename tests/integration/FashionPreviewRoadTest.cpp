#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DumpPage.h"
#include "ScriptedRoad.h"

namespace {

// The first of clones that share a path is the one read.
using Shown = dump_page::Page;
using dump_page::Read;

// The real client opens the make-strong window from the head info and its 外观 tab: the preview
// lists the level-50 set and the wing look, selects the set a level-1 player's band names, and
// shows the six pieces of the player's career at the strengthen level its menu names, each glowing
// as that level says, with the medal of the level; the career toggles show the other careers'
// sets; the wing look shows its wing with the wing menu; the 变强 tab goes back to the guide.
TEST(FashionPreviewRoadTest, TheAppearanceTab_ShowsTheSetOfEachCareer_AndTheWingLook) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIStrong/UIStrong(Clone)/";
    const std::string page = window + "FashionList/";
    const auto dump = [&](const char* name) { return road.client.dataDir() / (std::string(name) + ".json"); };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/Strong 10\n"
           << "waitfor " << window << "Tab3 20\n"
           << "wait 1\n"
           << "tap " << window << "Tab3 5\n"
           << "waitfor " << page << "Equipment/Slots/S5 10\n"
           << "wait 1\n"
           << "dump " << dump("own").string()
           << "\n"
           // The strengthen menu's second level (the first row is its template).
           << "tap " << page << "Equipment/Strengthen 5\nwait 1\n"
           << "tap " << page << "Equipment/Strengthen/Menu/Items/Item[3] 5\nwait 1\n"
           << "dump " << dump("three").string() << "\n"
           << "tap " << page << "Careers/3 5\n"
           << "waittext 天尊套装 10\n"
           << "wait 1\n"
           << "dump " << dump("taoist").string() << "\n"
           << "tap " << page << "Careers/1 5\n"
           << "waittext 战神套装 10\n"
           << "wait 1\n"
           << "dump " << dump("warrior").string() << "\n"
           << "tap " << page << "Nodes/Grid/Node0(Clone) 5\n"
           << "waitfor " << page << "Wing/Choose 10\n"
           << "wait 1\n"
           << "dump " << dump("wing").string() << "\n"
           << "tap " << window << "Tab2 5\n"
           << "waitfor " << window << "StrongList/infolist 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("fashion", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);

    // Each career's set: helmet, armour, belt, bracelet, ring, weapon, then the medal of level 1.
    const std::map<std::string, std::vector<std::string>> sets{
        {"战神套装",
         {"item_10040050", "item_armor", "item_10050050", "item_10080050", "item_10090002", "item_10010050",
          "item_10100001"}},
        {"法神套装",
         {"item_10040051", "item_10020051", "item_10050051", "item_10080051", "item_10090002",
          "item_10010051", "item_10100001"}},
        {"天尊套装",
         {"item_10040052", "item_10020052", "item_10050052", "item_10080052", "item_10090002",
          "item_10010052", "item_10100001"}}};
    const auto pieces = [](const Shown& shown) {
        std::vector<std::string> out;
        for (int i = 0; i < 7; ++i)
            out.push_back(shown.Sprite("Equipment/Slots/S" + std::to_string(i) + "/Icon"));
        return out;
    };
    // The player's own career (a new role's is drawn at random) first: the level band selects the set.
    const Shown own = Read(dump("own"), page);
    EXPECT_EQ(own.Label("Title"), "时装");
    const std::string name = own.Label("Nodes/Grid/Node0/Select/Name");
    ASSERT_TRUE(sets.count(name)) << name;
    EXPECT_EQ(pieces(own), sets.at(name));
    EXPECT_EQ(own.Label("Nodes/Grid/Node0(Clone)/Normal/Name"), "翅膀外观");
    EXPECT_EQ(own.Label("Equipment/Strengthen/Label"), "强化+7");
    EXPECT_EQ(own.Label("Equipment/Slots/S5/LevelBg/Level"), "+7") << "the pieces show the level named";
    EXPECT_EQ(own.Label("Equipment/Medal/Label"), "青铜勋章");
    EXPECT_EQ(own.Label("Equipment/Tips").rfind("五十级可得的职业套装", 0), 0u)
        << own.Label("Equipment/Tips");
    EXPECT_EQ(own.Label("Wing/Choose/Label"), "<none>") << "the wing view stays hidden";
    // Each piece glows as its level says: the brightest glow at +7, the first one at +3.
    const Shown three = Read(dump("three"), page);
    EXPECT_EQ(three.Label("Equipment/Strengthen/Label"), "强化+3");
    const DumpTree ownTree = road.Page("own.json"), threeTree = road.Page("three.json");
    for (int i = 0; i < 6; ++i) {
        const std::string slot = page + "Equipment/Slots/S" + std::to_string(i) + "/";
        EXPECT_TRUE(ownTree.Shown(slot + "ui_qianghua_3")) << slot;
        EXPECT_FALSE(ownTree.Shown(slot + "ui_qianghua_1")) << slot;
        EXPECT_TRUE(threeTree.Shown(slot + "ui_qianghua_1")) << slot;
        EXPECT_FALSE(threeTree.Shown(slot + "ui_qianghua_3")) << slot << ": the old glow is taken off";
        EXPECT_EQ(threeTree.Text(slot + "LevelBg/Level"), "+3") << slot;
    }
    // The career toggles show the other careers' sets.
    EXPECT_EQ(pieces(Read(dump("taoist"), page)), sets.at("天尊套装"));
    EXPECT_EQ(pieces(Read(dump("warrior"), page)), sets.at("战神套装"));

    // Nothing on the way warns or fails: every piece, wing and text the pages name is there.
    std::string complaints;
    for (const std::string& line : ComplaintsSince(run.output, "input script: tap " + window + "Tab3"))
        complaints += line + "\n";
    EXPECT_EQ(complaints, "");

    const Shown wing = Read(dump("wing"), page);
    EXPECT_EQ(wing.Label("Wing/Choose/Label"), "天罡之翼");
    EXPECT_EQ(wing.Label("Wing/Tips").rfind("羽翼进阶至天罡之翼后的外观", 0), 0u) << wing.Label("Wing/Tips");
    EXPECT_EQ(wing.Label("Equipment/Medal/Label"), "<none>") << "the set's view is hidden";
}

}  // namespace
