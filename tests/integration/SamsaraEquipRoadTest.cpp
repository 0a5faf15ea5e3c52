#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

// A role carrying two samsara pieces opens the samsara window's suit tab from the HUD: the empty
// weapon and armour slots offer a piece, the chooser wears each one, and the page shows both in
// their slots with the suit bonus two pieces bring and the next bonus at four.
TEST(SamsaraEquipRoadTest, TwoPiecesWorn_ShowInTheirSlots_WithTheSuitBonus) {
    DevServerProcess server({"--start-items", "82000101,1;82000201,1"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
    const std::string page = window + "Holder/samsaraEquipPanel(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara 10\n"
           << "waitfor " << window << "Tab2 20\n"
           << "wait 1\n"
           << "tap " << window << "Tab2 5\n"
           << "waitfor " << page << "Slots/Slot1/Add 10\n"
           << "tap " << page << "Slots/Slot1 5\n"
           << "waittext 轮回之刃 10\n"
           << "tap " << page << "Chooser/Equip 5\n"
           << "waitgone " << page << "Slots/Slot1/Add 10\n"
           << "tap " << page << "Slots/Slot2 5\n"
           << "waittext 轮回之铠 10\n"
           << "tap " << page << "Chooser/Equip 5\n"
           << "waittext 套装2阶（2/2） 10\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("samsara", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    if (!run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"])
                if (e.value("path", "").find("Slot1") != std::string::npos)
                    ADD_FAILURE() << e.value("path", "") << " shown " << e.value("activeInHierarchy", false);
        FAIL() << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    }
    EXPECT_GE(server.WaitForCount("recv game 32377", 2, 1000), 2) << "both pieces asked to be worn";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> label, sprite;
    for (const auto& e : tree["objects"]) {
        if (!e.value("activeInHierarchy", false))
            continue;
        const std::string path = e.value("path", "");
        if (path.rfind(page, 0) != 0)
            continue;
        const std::string rest = path.substr(page.size());
        if (e.contains("label"))
            label.emplace(rest, e.value("label", std::string()));
        if (e.contains("sprite"))
            sprite.emplace(rest, e.value("sprite", std::string()));
    }
    EXPECT_EQ(sprite["Slots/Slot1/good"], "item_82000101");
    EXPECT_EQ(sprite["Slots/Slot2/good"], "item_82000201");
    EXPECT_FALSE(label.count("Slots/Slot1/Part")) << "a worn piece's picture reads its name, not the slot's";
    EXPECT_EQ(label["Slots/Slot3/Part"], "头盔") << "an empty slot says what it takes";
    EXPECT_EQ(label["Attrs/Cur/Level"], "套装2阶（2/2）");
    EXPECT_EQ(label["Attrs/Next/Level"], "套装4阶（2/4）");
    EXPECT_FALSE(label.count("Chooser/Equip/Caption")) << "the chooser closed";
    // The bonus rows: the two pieces' life (600) and the suit's 500 in the total, the suit's own.
    std::string rows;
    for (const auto& [path, text] : label)
        if (path.rfind("Attrs/", 0) == 0 && path.find("/Row") != std::string::npos)
            rows += path + "=" + text + "\n";
    EXPECT_NE(rows.find("Attrs/Cur/Row0/value=500"), std::string::npos) << rows;
    EXPECT_NE(rows.find("1100"), std::string::npos) << "600 worn and 500 of the suit\n" << rows;
}

}  // namespace
