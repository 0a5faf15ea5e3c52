/*
 * Tests the main view's bottom button bar inside the real main view, opened for a level 30 player.
 * The bar starts hidden and is shown by the BottomBtns event; a press then hides it before the
 * window opens, so frames have to run between showing, pressing and checking. Buttons are pressed
 * through their click listeners or by calling the bar's callbacks directly.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "growth/artifact/ArtifactMgr.h"
#include "helpers/GameHelpers.h"
#include "items/windows/UIBag.h"
#include "platform/ui/EventListener.h"
#include "shop/UIActionHouse.h"
#include "ui/hud/BottomButton.h"
#include "ui/widgets/UICommonHint.h"
#include "world/units/GamePlayerInfo.h"

namespace {

// The bar as the main view's layout builds it.
class MainBottomBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(30);
        view = OpenMain();
        bar = dynamic_cast<BottomButton*>(view->m_bottomButton.Get());
        ASSERT_NE(bar, nullptr);
    }
    // Calls the button's click listener directly, with no touch or hit test. A failed assertion
    // here leaves only Tap, and the calling test runs on.
    void Tap(const char* path) {
        Engine::Transform* button = bar->transform()->Find(path);
        ASSERT_NE(button, nullptr) << path;
        Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(button->sceneObject());
        ASSERT_TRUE(listener->onClick) << path;
        listener->onClick(button->sceneObject());
    }
    // Writes a one-row table to bytes and loads it as the global settings. The rule reads
    // "vip;level", and meeting either number is enough.
    static void AuctionRule(const std::string& rule) {
        GlobalVariableDef row;
        row.m_id = 1;
        row.m_auctionHouseOpen = rule;
        TableWriter w;
        row.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    }
    UIMain* view = nullptr;
    BottomButton* bar = nullptr;
};

TEST_F(MainBottomBarTest, StartsHidden_AsksTheFirstRequests) {
    EXPECT_FALSE(bar->sceneObject()->active());
    EXPECT_EQ(Sent(22010), 1);
    EXPECT_EQ(Sent(29011), 1);
    EXPECT_EQ(Sent(29023), 1);
}

TEST_F(MainBottomBarTest, BagOpensAfterTheHideTween_ClosedFeaturesOnlySayWhy) {
    Text(8808007, "no artifact");
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    Frames(10);
    ASSERT_TRUE(bar->sceneObject()->active());
    Tap("GameObject/BagButton");
    // Right after the press there is still no window: it opens only once the bar's hide tween has
    // run, within the ten frames below.
    EXPECT_EQ(ui().GetUI<UIBag>(), nullptr);
    Frames(10);
    EXPECT_NE(ui().GetUI<UIBag>(), nullptr);
    EXPECT_FALSE(bar->sceneObject()->active());

    ArtifactMgr::instance().IsOpen = false;
    // Earlier hints are dropped so that the comparison sees only the artifact's own text.
    hints.clear();
    bar->ArtifactCallBack();
    EXPECT_EQ(hints, std::vector<std::string>{"no artifact"});
    // Compose only asks; its reply opens the window.
    Tap("GameObject/CompouseBtn");
    EXPECT_EQ(Sent(32113), 1);
}

TEST_F(MainBottomBarTest, Auction_EitherThresholdOpensIt_OtherwiseTheRechargeQuestion) {
    struct Case {
        const char* rule;
        int vip;
        bool opens;
    };
    // At level 30, "3;40" with VIP 0 misses both numbers and is refused. "3;30" passes by level,
    // "0;40" by VIP 0, and "3;40" with VIP 3 by VIP.
    const Case cases[] = {{"3;40", 0, false}, {"3;30", 0, true}, {"0;40", 0, true}, {"3;40", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Windows are closed before each case, so an auction window left open by one case cannot
        // satisfy the next.
        ui().CloseAllUI();
        Frames(2);
        AuctionRule(c.rule);
        GameHelpers::playerInfo().m_vipLevel = c.vip;
        UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
        Frames(10);
        bar->ActionShopBtnCallBack();
        Frames(10);
        UIActionHouse* auction = ui().GetUI<UIActionHouse>();
        EXPECT_EQ(auction && auction->sceneObject()->activeInHierarchy(), c.opens);
        if (!c.opens) {
            UICommonHint* hint = ui().GetUI<UICommonHint>();
            EXPECT_NE(hint, nullptr);
        }
    }
}

}  // namespace
