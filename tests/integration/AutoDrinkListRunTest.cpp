#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace auto_drink_list {

std::string Field(const nlohmann::json& tree, const std::string& path, const char* key) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e ? e->value(key, std::string()) : std::string("<none>");
}

bool Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false);
}

// The real client opens the settings from the map's button, goes to the auto-drink page and taps
// the health potion slot: the potion list shows a row per candidate potion, named, with its count
// held, below the tabs; a tap on the row puts the potion in the slot and closes the list.
TEST(AutoDrinkListRunTest, TheHealthSlotListsThePotions_ARowTapFillsTheSlot) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string settings = kUiAnchors + "Anchor(Center)/UISystem/UISystem(Clone)/";
    const std::string page = settings + "Pages/Auto/";
    const std::string row = page + "MedicineList/List/Grid/MedicineNode(Clone)";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Set 10\n"
           << "waitfor " << settings << "Tabs/Auto 20\n"
           << "wait 1\n"
           << "tap " << settings << "Tabs/Auto 5\n"
           << "waitfor " << page << "HpBtn 10\n"
           << "wait 1\n"
           << "tap " << page << "HpBtn 5\n"
           << "waitfor " << row << " 10\n"
           << "wait 1\n"
           << "dump " << (road.client.dataDir() / "list.json").string() << "\n"
           << "tap " << row << " 5\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("drinker", script.str(), 4000, 180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.find("UISystem") != std::string::npos && path.size() < settings.size() + 24)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false);
            }
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_FALSE(Shown(tree, page + "MedicineList")) << "the row tap closed the list";
    EXPECT_EQ(Field(tree, page + "HpBtn/HpIcon", "sprite"), "item_hp");
    EXPECT_EQ(Field(tree, row + "/Name", "label"), "金创药");
    EXPECT_EQ(Field(tree, row + "/Icon", "sprite"), "item_hp");
    EXPECT_EQ(Field(tree, page + "QuickWord", "label"), "快捷道具")
        << "the quick-use row says what its cells are";

    // While open, each row's count stands with its word, and the list lies below the tabs.
    const DumpTree list = road.Page("list.json");
    ASSERT_FALSE(list.tree.is_discarded());
    EXPECT_EQ(list.Text(row + "/NumWord"), "拥有:");
    EXPECT_EQ(list.Text(row + "/Num"), "20");
    const std::vector<float> back = list.Rect(page + "MedicineList"),
                             tab = list.Rect(settings + "Tabs/Other");
    ASSERT_EQ(back.size(), 4u);
    ASSERT_EQ(tab.size(), 4u);
    EXPECT_LT(back[3], tab[1]) << "the list is drawn over the tabs";
    const std::vector<float> close = list.Rect(page + "MedicineList/BackBtn");
    ASSERT_EQ(close.size(), 4u);
    EXPECT_LT(close[3], tab[1]) << "返回 is drawn over the tabs";
}

}  // namespace auto_drink_list
