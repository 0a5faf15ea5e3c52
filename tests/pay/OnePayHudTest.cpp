/*
 * Opens the main view with a known purchase state and follows one button through it: its place in
 * the corner grid, the window its tap opens, and its visibility after each pushed variant. The
 * steps share one view and one button, so each starts from the state the step before left behind.
 */
#include <gtest/gtest.h>

#include "VipTestSupport.h"
#include "pay/OnePayData.h"
#include "pay/OnePayInterface.h"
#include "pay/UIOnePay.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/hud/TopRightButtons.h"

namespace {

// The HUD's one-yuan button as the data pack's main view lays it out.
class OnePayHudTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIOnePay", "UI/UIOnePay"}};
    }
};

TEST_F(OnePayHudTest, MainViewHostsTheButton_ItOpensTheWindow_AndFollowsTheVariant) {
    MakePlayer();
    // Set before the main view opens, so the button is first laid out for a player who has not
    // bought the offer.
    OnePayData::instance().set_Bought(0);
    UIMain* view = OpenMain();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_topRightButtons);
    Engine::UI::Grid* grid = view->m_topRightButtons->m_grid.Get();
    ASSERT_NE(grid, nullptr);
    Engine::Transform* at = grid->transform()->Find("OnePay");
    ASSERT_NE(at, nullptr) << "the button sits in the corner's grid";
    auto* button = at->sceneObject()->GetComponent<OnPayButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_grid.Get(), grid);
    EXPECT_TRUE(at->sceneObject()->activeInHierarchy());

    // The tap opens the one-yuan window.
    auto* tap = at->sceneObject()->GetComponent<Engine::UI::Button>();
    ASSERT_NE(tap, nullptr);
    tap->HandleClick();
    Frames(4);
    EXPECT_NE(UIManager::instance().GetUI<UIOnePay>(), nullptr);
    UIManager::instance().CloseUI<UIOnePay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(1);

    // The order matters: 1 and 0 show the button and 2 hides it, while 3 leaves it as it was. That
    // is why 3 appears twice, shown after 1 and hidden after 2.
    struct Step {
        std::int32_t value;
        bool shown;
    } steps[] = {{1, true}, {3, true}, {2, false}, {3, false}, {0, true}};
    for (const Step& s : steps) {
        PushPlayerVariant(77, s.value);
        Frames(1);
        EXPECT_EQ(at->sceneObject()->active(), s.shown) << s.value;
    }
}

}  // namespace
