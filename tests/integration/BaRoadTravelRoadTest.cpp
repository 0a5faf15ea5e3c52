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
           << "tap " << kWindow << "Rows/Row0/Go 10\n"
           << "wait 8\nquit\n";
    const ClientRun run = road.Run("baroad", script.str(), 4000, 150000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Printed("arrived on map 808081")) << run.output;
}

}  // namespace
