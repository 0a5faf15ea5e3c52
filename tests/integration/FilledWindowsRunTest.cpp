#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace filled_windows {

std::string Text(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e ? e->value("label", std::string()) : std::string("<none>");
}

std::string SpriteOf(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e ? e->value("sprite", std::string()) : std::string("<none>");
}

bool Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false);
}

// The real client against the local server opens the forecast preview on the HUD: its reward
// cells show the forecast's items and counts, its title the first reward's name; its close button
// closes it.
TEST(FilledWindowsRunTest, ForecastPreview_ShowsTheRewards) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string forecast = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/ForecastPanel/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << forecast << "ForecastBtn 20\n"
           << "waitfor " << forecast << "RewardPreView/ScrollView/ItemGrid/RewardItem(Clone) 10\n"
           << "wait 1\n"
           << "tap " << forecast << "RewardPreView/CloseBtn 5\n"
           << "waitgone " << forecast << "RewardPreView 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("forecast", script.str(), 4000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_EQ(Text(tree, forecast + "RewardPreView/TitleText"), "霸者精华");
    const std::string cell = forecast + "RewardPreView/ScrollView/ItemGrid/RewardItem(Clone)/";
    EXPECT_EQ(SpriteOf(tree, cell + "Icon"), "item_8080802");
    EXPECT_EQ(Text(tree, cell + "Num"), "5");
}

// The real client opens the castle-war window's castle suit tab, then another player's view from
// the leaderboard with its 'ba' suit tab and a treasure description; the dump shows them filled.
TEST(FilledWindowsRunTest, CastleSuitTab_AndAnotherPlayersView_AreFilled) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string castle = kUiAnchors + "Anchor(Center)/UINewShaBaKe/UINewShaBaKe(Clone)/";
    const std::string ranking = kUiAnchors + "Anchor(Center)/UIRankingList/UIRankingList(Clone)/";
    const std::string view = kUiAnchors + "Anchor(Center)/UIPlayerInfo/UIPlayerInfo(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe 30\n"
           << "waitfor " << castle << "Tabs/Tab2 20\n"
           << "wait 1\n"
           << "tap " << castle << "Tabs/Tab2 5\n"
           << "waitfor " << castle << "Suit/Slots/1_Weapon 10\n"
           << "wait 1\n"
           << "tap " << castle << "Close 5\n"
           << "wait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Rank 10\n"
           << "waitfor " << ranking << "Scroll/Fighting/Row 20\n"
           << "wait 3\n"
           << "tap " << ranking << "Scroll/Fighting/Row/Name 5\n"
           << "waitfor " << ranking << "Menu/Items/See 10\n"
           << "tap " << ranking << "Menu/Items/See 5\n"
           << "waitfor " << view << "Tabs/Ba 20\n"
           << "wait 2\n"
           << "tap " << view << "Tabs/Ba 5\n"
           << "wait 1\n"
           << "tap " << view << "BaoWu/BaoWu0 5\n"
           << "waitfor " << view << "CimeliaDes/Name 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("filled", script.str(), 6000, 220000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;

    const std::string suit = castle + "Suit/";
    // Each part draws its own captioned icon: the weapon's says 武器.
    EXPECT_EQ(SpriteOf(tree, suit + "Slots/1_Weapon/good"), "sbk_1");
    EXPECT_EQ(Text(tree, suit + "Cost/Name"), "霸者精华");
    EXPECT_NE(Text(tree, suit + "Cost/Count").find('/'), std::string::npos);
    EXPECT_EQ(Text(tree, suit + "LevelUp/Label"), "激活");
    EXPECT_EQ(Text(tree, suit + "Attrs/Table/CurTitle"), "激活后属性");
    EXPECT_EQ(Text(tree, suit + "Attrs/Table/NextTitle"), "下一级");

    // The ranked player's guild, as the boards show it.
    EXPECT_FALSE(Text(tree, view + "AttrPanel/Rows/league").empty());
    EXPECT_EQ(Text(tree, view + "AttrPanel/Rows/leagueCaption"), "行会");
    // The ranked player's own attack and speed, and what that player wears.
    EXPECT_NE(Text(tree, view + "AttrPanel/Rows/phyAttact"), "0-0");
    EXPECT_NE(Text(tree, view + "AttrPanel/Rows/moveSpeed"), "0");
    EXPECT_TRUE(Shown(tree, view + "Equip/Slot5/Item"));
    EXPECT_FALSE(Shown(tree, view + "Equip/Slot5/Empty"));
    EXPECT_EQ(Text(tree, view + "Tabs/Ba/Label"), "霸装");
    EXPECT_TRUE(Shown(tree, view + "BaPanel"));
    EXPECT_EQ(SpriteOf(tree, view + "BaPanel/Slots/Slot3/good"), "item_8081003");
    // An empty slot names the part it takes; the worn helmet's icon stands alone.
    EXPECT_TRUE(Shown(tree, view + "BaPanel/Slots/Slot1/Part"));
    EXPECT_EQ(Text(tree, view + "BaPanel/Slots/Slot1/Part"), "武器");
    EXPECT_FALSE(Shown(tree, view + "BaPanel/Slots/Slot3/Part"));
    EXPECT_TRUE(Shown(tree, view + "CimeliaDes"));
    EXPECT_FALSE(Text(tree, view + "CimeliaDes/Name").empty());
    EXPECT_EQ(SpriteOf(tree, view + "CimeliaDes/Icon"), "baowu_1");
}

}  // namespace filled_windows
