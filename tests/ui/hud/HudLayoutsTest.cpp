/*
 * Opens the marquee and combat power windows from their real layout files and checks what the
 * player would read in them. The fixture registers four layouts under their window names; a test
 * then queues a text or sends a value, steps some frames with Frames so that the layout can
 * arrive, and reads the label. Much of it is about order: content given before the layout exists
 * must still show afterwards. The review switch is static, so it is reset both before and after a
 * test.
 */
#include <gtest/gtest.h>

#include "../UITestWorld.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "login/StoreReviewMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/FightingChange.h"
#include "ui/hud/Marquee.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/UIMarquee.h"
#include "world/player/PlayerData.h"

namespace {

class HudLayoutsTest : public UITest {
protected:
    void SetUp() override {
        StoreReviewMgr::ResetStatics();
        Start({{"Marquee", DataFile("UI/Marquee.xml")},
               {"MarqueeOther", DataFile("UI/MarqueeOther.xml")},
               {"MarqueeDaLaBa", DataFile("UI/MarqueeDaLaBa.xml")},
               {"FightingChange", DataFile("UI/FightingChange.xml")}});
    }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }
    // Each round steps the world once and then updates TimeTaskManager, so timed work advances at
    // the same pace as the frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
};

TEST_F(HudLayoutsTest, Layouts_AreSound) {
    for (const char* name :
         {"UI/Marquee.xml", "UI/MarqueeOther.xml", "UI/MarqueeDaLaBa.xml", "UI/FightingChange.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(HudLayoutsTest, FirstLoudspeakerText_StartsOnceTheLayoutArrives_AndTheWindowSurvivesCloseAll) {
    MarqueeData::instance().PushDalaba("[00ff00]Ann[-]:hello");
    ui().OpenUI<UIMarqueeDaLaBa>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // The flush event is raised before any frame has run, so the queued text has to wait for the
    // strip instead of being lost.
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    Frames(5);
    auto* window = ui().GetUI<UIMarqueeDaLaBa>();
    ASSERT_NE(window, nullptr);
    auto* strip = window->sceneObject()->GetComponentInChildren<MarqueeDaLaBa>(true);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->m_label->text(), "[00ff00]Ann[-]:hello");
    ui().CloseAllUI();
    Frames(2);
    EXPECT_EQ(ui().GetUI<UIMarqueeDaLaBa>(), window);
}

TEST_F(HudLayoutsTest, StoreReview_TheMainMarqueeShowsNothing_TheOtherStillShows) {
    // The switch must be set before the notice is sent, since SendMarquee is what brings up the
    // main marquee window here.
    StoreReviewMgr::set_Review(1);
    GameHelpers::SendMarquee("system notice");
    MarqueeData::instance().PushOther("other notice");
    ui().OpenUI<UIMarqueeOther>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(5);
    ASSERT_NE(ui().GetUI<UIMarquee>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIMarquee>()->sceneObject()->GetComponentInChildren<Marquee>(true), nullptr);
    EXPECT_EQ(MarqueeData::instance().Count(), 1u);
    auto* other = ui().GetUI<UIMarqueeOther>()->sceneObject()->GetComponentInChildren<MarqueeOther>(true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_label->text(), "other notice");
}

TEST_F(HudLayoutsTest, CombatPowerWindow_ShowsTheRiseAskedBeforeItsLayout) {
    auto* window = ui().OpenUI<UIFightingChange>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // No frame has passed since OpenUI, so the window has to remember the pair until its content
    // exists: 1150 - 1000 gives +150.
    window->ShowFighting(1150, 1000);
    Frames(5);
    ASSERT_NE(window->mFighting.Get(), nullptr);
    EXPECT_EQ(window->mFighting->mAdd->text(), "+150");
}

TEST_F(HudLayoutsTest, ServersFightUpdate_ARiseOpensTheCountAndCountsOn_AFallOpensNothing) {
    PlayerData& player = GameHelpers::playerData();
    player.m_info.m_fightIngcapacity = 1000;
    ProtoNetWorkMessage::gs2c_player_fight_property update;
    update.set_fight(900);
    player.FightPropertyChange(update);
    Frames(5);
    EXPECT_EQ(ui().GetUI<UIFightingChange>(), nullptr) << "a fall shows nothing";

    // The fall to 900 showed nothing but still became the new base: 1050 - 900 is +150, while 1050
    // against the first 1000 would read +50.
    update.set_fight(1050);
    player.FightPropertyChange(update);
    Frames(8);
    auto* window = ui().GetUI<UIFightingChange>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->mFighting.Get(), nullptr);
    EXPECT_EQ(window->mFighting->mAdd->text(), "+150");
    EXPECT_EQ(window->mFighting->mStr.back(), "1050");
    // A second rise while the count runs restarts it in the same window.
    update.set_fight(1100);
    // The new difference is readable at once, without a frame: 1100 - 1050 is +50.
    player.FightPropertyChange(update);
    EXPECT_EQ(ui().GetUI<UIFightingChange>(), window);
    EXPECT_EQ(window->mFighting->mAdd->text(), "+50");
    Frames(60);
    EXPECT_EQ(window->mFighting->mFight->text(), "1100");
}

}  // namespace
