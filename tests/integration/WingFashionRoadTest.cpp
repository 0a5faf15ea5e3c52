#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace {

const std::string kRight = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";

// The last "wing self" line of the client's world reports: the model the own wing wears.
std::string OwnWing(const std::string& output) {
    const std::string key = "wing self ";
    const auto at = output.rfind(key);
    if (at == std::string::npos)
        return {};
    const auto end = output.find('\n', at);
    return output.substr(at + key.size(),
                         end == std::string::npos ? std::string::npos : end - at - key.size());
}

}  // namespace

// The real client on the local server: the role owns the first fashion suit, its wing among it.
// In the character window's fashion page the wing part lists it; a tap wears it, and the role's
// own wing in the world takes the fashion's model, 龙吟翼's own (Wing_02), not the wing row's (Wing_01).
TEST(WingFashionRoadTest, WearingTheWingFashion_DressesTheOwnWingInTheWorld) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string fashion = kRight + "FashionPanel(Clone)/Fashion/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << kRight << "Tabs/Scroll/Fashion 30\n"
           << "wait 1\n"
           << "tap " << kRight << "Tabs/Scroll/Fashion 5\n"
           << "waitfor " << fashion << "Parts/4 30\n"
           << "wait 1\n"
           << "tap " << fashion << "Parts/4 10\n"
           << "waitfor " << fashion << "Bag/Scroll/Grid/Slot 30\n"
           << "wait 1\n"
           << "tap " << fashion << "Bag/Scroll/Grid/Slot 10\n"
           << "wait 3\n"
           << "quit\n";
    const ClientRun run = road.Run("wingfashion", script.str(), 6000, 300000,
                                   {"--set", "autoFight=false", "--world-report", "100000"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_EQ(OwnWing(run.output), "Wing_02") << run.output;
}
