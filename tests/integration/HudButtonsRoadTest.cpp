#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "ScriptedRoad.h"

namespace hud_buttons_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kCenter = kUiAnchors + "Anchor(Center)/";

std::string Tail(const std::string& output) {
    return output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
}

struct Button {
    const char* name;
    // Script lines that tap the button from the HUD as it stands after the entry.
    std::string tap;
    // A node of the window the tap opens.
    std::string opened;
};

void PrintTo(const Button& button, std::ostream* os) {
    *os << button.name;
}

std::string BottomBar(const std::string& button) {
    return "tap " + kBottom + "HpMp/back\nwait 1\ntap " + kBottom + "BottomBtn/" + button + " 30\n";
}

// A HUD button that opened nothing opens its window in the real client: the bottom bar's social and
// medal buttons (the medal one opens the forge, whose medal page has no tab of its own) and the
// top-right god-dragon and siege buttons.
class HudButtonsRoadTest : public ::testing::TestWithParam<Button> {};

TEST_P(HudButtonsRoadTest, TheTapOpensItsWindow) {
    const Button& button = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 2\n"
           << button.tap << "waitfor " << button.opened << " 30\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("hudbuttons", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_FALSE(run.Printed("did not appear")) << Tail(run.output);
}

// The bottom bar's 更多 leads to nothing yet and says so in words that fit a button of more
// functions: it spoke of an activity reminder.
TEST(HudMoreButtonRoadTest, TheTap_SaysItsFunctionIsNotOpenYet) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 2\n"
           << BottomBar("More") << "waittext 该功能暂未开放 10\nwait 0.5\nquit\n";
    const ClientRun run = road.Run("hudmore", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_TRUE(run.Printed("input script: text shown")) << Tail(run.output);
}

INSTANTIATE_TEST_SUITE_P(
    Hud, HudButtonsRoadTest,
    ::testing::Values(
        Button{"Social", BottomBar("GameObject/SocialButton"),
               kCenter + "UISocial/UISocial(Clone)/Frame/BtnClose"},
        Button{"Medal", BottomBar("Medal"),
               kCenter + "UIEquipHandbook/UIEquipHandbook(Clone)/Content/PanelFrame/BtnClose"},
        // The task panel's 组队 tab, tapped again once chosen, opens the team window
        // on 我的队伍: the chosen tab took no taps.
        Button{"TeamTabAgain",
               "tap " + kUiAnchors + "Anchor(TopLeft)/Mission_Party/TeamBtn 30\nwait 1\ntap " + kUiAnchors +
                   "Anchor(TopLeft)/Mission_Party/TeamBtn 10\n",
               kCenter + "UITeam/UITeam(Clone)/Content/MyTeam"},
        Button{"GodDragon",
               "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/GodDragon 30\n",
               kCenter + "UIGodDragon/UIGodDragon(Clone)"},
        // 攻城, the castle siege, opens the castle war's window: it took taps and
        // did nothing.
        Button{"Siege", "tap " + kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/ShaBaKe 30\n",
               kCenter + "UINewShaBaKe/UINewShaBaKe(Clone)"}),
    [](const ::testing::TestParamInfo<Button>& info) { return std::string(info.param.name); });

}  // namespace hud_buttons_road
