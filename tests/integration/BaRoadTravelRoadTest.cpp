#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIBaEquipRoad/UIBaEquipRoad(Clone)/";

// The real client at level 80 opens the 'ba' road from the HUD, and the first road's 前往 takes the
// role onto the road's own map.
TEST(BaRoadTravelRoadTest, TheFirstRoadsGo_TakesTheRoleOntoItsMap) {
    DevServerProcess server({"--start-level", "80"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/BaEquipRoad 30\n"
           << "waitfor " << kWindow << "Rows/Row0/Go 30\n"
           << "wait 2\n"
           << "dump " << (road.client.dataDir() / "roads.json").string() << "\n"
           << "tap " << kWindow << "Rows/Row0/Go 10\n"
           << "wait 8\nquit\n";
    const ClientRun run = road.Run("baroad", script.str(), 4000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 808081")) << run.output;

    // Each row is named by its road, so the three 前往 say where they lead; the bosses alive of
    // the total read as one figure.
    const DumpTree page = road.Page("roads.json");
    ASSERT_FALSE(page.tree.is_discarded());
    const char* names[] = {"霸者之路一", "霸者之路二", "霸者之路三"};
    for (int i = 0; i < 3; ++i) {
        const std::string row = kWindow + "Rows/Row" + std::to_string(i) + "/";
        EXPECT_EQ(page.Text(row + "Name"), names[i]);
        const std::vector<float> alive = page.Rect(row + "BossAlive"), slash = page.Rect(row + "Slash"),
                                 all = page.Rect(row + "BossAll"), word = page.Rect(row + "BossWord");
        ASSERT_TRUE(alive.size() == 4 && slash.size() == 4 && all.size() == 4 && word.size() == 4) << row;
        EXPECT_NEAR(slash[0], alive[2], 2.0f) << row << " the count runs into its slash";
        EXPECT_NEAR(all[0], slash[2], 2.0f) << row << " and the slash into the total";
        EXPECT_LT(word[2], alive[0]) << row << " the word stands before the figure";
        const std::vector<float> name = page.Rect(row + "Name"), time = page.Rect(row + "TimeWord");
        ASSERT_TRUE(name.size() == 4 && time.size() == 4);
        EXPECT_LE(time[3], name[1] + 1.0f) << row << " the name heads the row";
    }
}

}  // namespace
