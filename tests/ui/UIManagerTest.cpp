/*
 * Exercises UIManager with small test windows: creation and reuse, show styles, shielding, parent
 * links between windows, saved window states, the second camera and the list of muted prompts.
 * Opening makes the window object at once, while its layout arrives some frames later, so tests
 * step the world before they touch layout children or tween results. Each test starts from the
 * same six layouts and reads the outcome from scene objects and from the show and hide counters
 * the windows keep.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestWindows.h"
#include "UITestWorld.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/ClickCheck.h"

namespace {

class UIManagerTest : public UITest {
protected:
    void SetUp() override {
        Start({{"WinPlain", Layout("WinPlain")},
               {"WinPlain2", Layout("WinPlain2")},
               {"WinShieldA", Layout("WinShieldA")},
               {"WinShieldB", Layout("WinShieldB")},
               {"WinKeep", Layout("WinKeep")},
               {"UISkill", Layout("UISkill")}});
    }
    // Samples one edge and one corner anchor to stand for the screen's surrounding controls.
    bool EdgesShown() const {
        return root->Bottom->sceneObject()->active() && root->TopRight->sceneObject()->active();
    }
};

TEST_F(UIManagerTest, OpenCreatesOnceUnderItsAnchor_LayoutArrivesLater_CloseOfUnknownDoesNothing) {
    ui().CloseUI<WinPlain>();
    EXPECT_EQ(ui().GetUI<WinPlain>(), nullptr);
    WinPlain* w = ui().OpenUI<WinPlain>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ui().OpenUI<WinPlain>(), w);
    EXPECT_EQ(w->transform()->parent(), root->Center.Get());
    // The second opening returned the same window but still counted as a show.
    EXPECT_EQ(w->shows, 2);
    EXPECT_EQ(w->MeshController(), nullptr);
    world.Step(5);
    EXPECT_TRUE(w->loaded);
    ASSERT_NE(w->MeshController(), nullptr);
    EXPECT_EQ(w->sceneObject()->name(), "WinPlain");
    EXPECT_EQ(w->transform()->GetChild(0)->sceneObject()->name(), "WinPlain(Clone)");
}

TEST_F(UIManagerTest, CenterScaleOpenedTwice_ReplaysFromZero_CloseShrinksThenDeactivates) {
    WinPlain* w = ui().OpenUI<WinPlain>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(12);
    EXPECT_NEAR(w->transform()->localScale().x, 1, 1e-4);
    ui().OpenUI<WinPlain>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(1);
    // One frame into the replay the scale is still under half, so the tween restarted from zero
    // instead of staying at the 1 it had reached.
    EXPECT_LT(w->transform()->localScale().x, 0.5f);
    EXPECT_EQ(w->shows, 2);
    world.Step(12);
    ui().CloseUI<WinPlain>(ePanelShowStyle::CenterScaleBigNomal);
    // The hide is reported as soon as the close begins. The object stays active until the shrink
    // has played, which three frames are too few for.
    EXPECT_EQ(w->hides, 1);
    world.Step(3);
    EXPECT_TRUE(w->sceneObject()->active());
    world.Step(10);
    EXPECT_FALSE(w->sceneObject()->active());
}

TEST_F(UIManagerTest, SlideOutStaysActiveOffScreen_ShowAndHideOnlyWhenTheSlideEnds) {
    WinPlain* w = ui().OpenUI<WinPlain>(ePanelShowStyle::LeftToSlide);
    EXPECT_EQ(w->shows, 0);
    world.Step(20);
    EXPECT_EQ(w->shows, 1);
    EXPECT_NEAR(w->transform()->localPosition().x, 0, 1e-3);
    ui().CloseUI<WinPlain>(ePanelShowStyle::LeftToSlide);
    world.Step(20);
    EXPECT_EQ(w->hides, 1);
    EXPECT_TRUE(w->sceneObject()->active());
    // The window is parked 1280 units to the left of its resting place and is not deactivated, so
    // being active does not mean being visible for this style.
    EXPECT_NEAR(w->transform()->localPosition().x, -1280, 1e-2);
}

// The shield belongs to the windows together: closing B must leave it up because A still needs it,
// and only the last close lifts it.
TEST_F(UIManagerTest, ClosingOneShieldingWindowWhileAnotherIsOpen_KeepsEdgesHidden_LastRestores) {
    ui().OpenUI<WinShieldA>();
    ui().OpenUI<WinShieldB>();
    EXPECT_FALSE(EdgesShown());
    EXPECT_FALSE(ClickCheck::NeedCheck());
    ui().CloseUI<WinShieldB>();
    EXPECT_FALSE(EdgesShown());
    EXPECT_FALSE(ClickCheck::NeedCheck());
    ui().CloseUI<WinShieldA>();
    EXPECT_TRUE(EdgesShown());
    EXPECT_TRUE(ClickCheck::NeedCheck());
}

TEST_F(UIManagerTest, ChildClosedWithShrink_ReshowsParentOnlyAfterTheShrink_NomalAtOnce) {
    WinPlain* parent = ui().OpenUI<WinPlain>();
    ui().OpenUI<WinPlain2>(ePanelShowStyle::CenterScaleBigNomal);
    // The child comes first and the parent second. Closing the child is what reopens the parent,
    // so the parent can be closed in the meantime.
    ui().PushRelevan<WinPlain2, WinPlain>();
    ui().CloseUI<WinPlain>();
    world.Step(12);
    ui().CloseUI<WinPlain2>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(2);
    EXPECT_FALSE(parent->sceneObject()->active());
    world.Step(12);
    EXPECT_TRUE(parent->sceneObject()->active());
    // The link is used up by the reopening, which lets the same pair be pushed again below.
    EXPECT_EQ(ui().RelevanCount(), 0u);

    ui().OpenUI<WinPlain2>();
    ui().PushRelevan<WinPlain2, WinPlain>();
    ui().CloseUI<WinPlain>();
    ui().CloseUI<WinPlain2>();
    EXPECT_TRUE(parent->sceneObject()->active());
}

TEST_F(UIManagerTest, PushRelevanTwice_KeepsFirstParentLogsAndReturns) {
    ui().OpenUI<WinPlain>();
    ui().OpenUI<WinPlain2>();
    ui().OpenUI<WinKeep>();
    ui().PushRelevan<WinPlain2, WinPlain>();
    // The inner parentheses are needed: without them the macro would take the comma between the
    // template arguments as a separator of its own arguments.
    EXPECT_NO_THROW((ui().PushRelevan<WinPlain2, WinKeep>()));
    EXPECT_EQ(ui().RelevanParentOf(ui().GetUI<WinPlain2>()), ui().GetUI<WinPlain>());
    EXPECT_TRUE(Engine::Log::Contains("already has a parent window recorded"));
}

TEST_F(UIManagerTest, ParentUISkill_ReopensWithPopAndRaisesBottomBtns) {
    int raised = 0;
    bool flag = false;
    // The handler is registered under this fixture and the address of raised, and the same pair
    // must be given to remove it.
    UIEM::instance().AddEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, this, &raised,
                                                           [&](bool show, const std::function<void()>&) {
                                                               ++raised;
                                                               flag = show;
                                                           });
    UISkill* skill = ui().OpenUI<UISkill>();
    world.Step(3);
    ui().OpenUI<WinPlain>();
    ui().PushRelevan<WinPlain, UISkill>();
    ui().CloseUI<UISkill>();
    ui().CloseUI<WinPlain>();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(skill->sceneObject()->active());
    // The tween shows that the parent came back with the pop animation, although the child was
    // closed without naming a style.
    EXPECT_NE(skill->GetComponent<Engine::UI::TweenScale>(), nullptr);
    // The event manager is a singleton and the handler refers to locals of this test, so it must
    // be removed before they go out of scope.
    UIEM::instance().RemoveEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, this, &raised);
}

// Pushing a state records the open windows, their panel depths, their z and which anchors are
// active, then closes the windows. Popping puts these back. The test changes each of them in
// between to prove that the recorded values win.
TEST_F(UIManagerTest, PushAndRevert_RestoreWindowsDepthsZAndAnchors) {
    WinPlain* a = ui().OpenUI<WinPlain>();
    WinKeep* keep = ui().OpenUI<WinKeep>();
    world.Step(5);
    Engine::Transform* layout = a->transform()->GetChild(0);
    auto* panel = layout->sceneObject()->GetComponent<Engine::UI::Panel>();
    const int depth = panel->depth();
    const float z = layout->localPosition().z;
    root->TopLeft->sceneObject()->set_active(false);

    ui().OpenUIPushState<WinPlain2>(ePanelShowStyle::Nomal);
    EXPECT_FALSE(a->sceneObject()->active());
    EXPECT_TRUE(keep->sceneObject()->active());
    EXPECT_TRUE(ui().GetUI<WinPlain2>()->sceneObject()->active());
    // Pushing again for the same window adds no second state, so a single pop is enough to return.
    ui().OpenUIPushState<WinPlain2>(ePanelShowStyle::Nomal);
    EXPECT_EQ(ui().StateCount(), 1u);
    panel->set_depth(77);
    layout->set_localPosition({3, 4, -999});
    root->TopLeft->sceneObject()->set_active(true);

    ui().CloseUIPopState<WinPlain2>(ePanelShowStyle::Nomal);
    EXPECT_TRUE(a->sceneObject()->active());
    EXPECT_EQ(panel->depth(), depth);
    EXPECT_FLOAT_EQ(layout->localPosition().z, z);
    // Only z is restored: the x of 3 set while the state was pushed stays.
    EXPECT_FLOAT_EQ(layout->localPosition().x, 3);
    // TopLeft was inactive at the push, so the pop hides it again even though it was switched on
    // meanwhile.
    EXPECT_FALSE(root->TopLeft->sceneObject()->active());
    EXPECT_EQ(ui().StateCount(), 0u);
}

TEST_F(UIManagerTest, CloseAll_LeavesIgnoreCloseWindows_ClearsRelevance_NameRouteAndEmptyName) {
    WinPlain* a = ui().OpenUI<WinPlain>();
    WinKeep* keep = ui().OpenUI<WinKeep>();
    ui().OpenUI<WinPlain2>();
    ui().PushRelevan<WinPlain2, WinPlain>();
    ui().CloseAllUI();
    EXPECT_FALSE(a->sceneObject()->active());
    EXPECT_TRUE(keep->sceneObject()->active());
    EXPECT_EQ(ui().RelevanCount(), 0u);

    EXPECT_EQ(ui().OpenUI("", ePanelShowStyle::Nomal), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("panleName name is Empty"));
    EXPECT_EQ(ui().OpenUI("NoSuchWindowClass", ePanelShowStyle::Nomal), nullptr);
    EXPECT_EQ(ui().GetUI("NoSuchWindowClass"), nullptr);
    // The route by name finds the window made through the template and reopens it, so both share
    // one instance.
    EXPECT_EQ(ui().OpenUI("WinPlain", ePanelShowStyle::Nomal), a);
    EXPECT_TRUE(a->sceneObject()->active());
    // Open gives null here, with the window already made and showing, where OpenUI would return
    // it.
    EXPECT_EQ(ui().Open<WinPlain>(ePanelShowStyle::Nomal), nullptr);
}

// The second camera stays on while High openings outnumber High closes. Two openings and one close
// leave 1, so it is still on; the second close brings 0 and switches it off. A close given Normal
// moves the window back under Center but takes nothing off the count.
TEST_F(UIManagerTest, HighCamera_ParentsUnderSecondCamera_SwitchesItOnAndOff) {
    WinPlain* w = ui().OpenUI<WinPlain>(ePanelShowStyle::Nomal, EUICameraType::High);
    EXPECT_EQ(w->transform()->parent(), root->UICamera2->transform());
    EXPECT_TRUE(root->UICamera2->sceneObject()->active());
    EXPECT_EQ(w->CameraType(), 1);
    ui().CloseUI<WinPlain>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    EXPECT_TRUE(root->UICamera2->sceneObject()->active());
    EXPECT_EQ(w->transform()->parent(), root->Center.Get());
    ui().OpenUI<WinPlain>(ePanelShowStyle::Nomal, EUICameraType::High);
    ui().CloseUI<WinPlain>(ePanelShowStyle::Nomal, EUICameraType::High);
    EXPECT_TRUE(root->UICamera2->sceneObject()->active());
    ui().CloseUI<WinPlain>(ePanelShowStyle::Nomal, EUICameraType::High);
    EXPECT_FALSE(root->UICamera2->sceneObject()->active());
}

// Adding a key twice stores it once, so a single removal is enough to forget it.
TEST_F(UIManagerTest, DontShowAgainList) {
    ui().AddKeyToDontShowAgain("buy");
    ui().AddKeyToDontShowAgain("buy");
    ui().AddKeyToDontShowAgain("");
    EXPECT_TRUE(ui().DontShowAgain("buy"));
    ui().RemoveDontShowAgain("buy");
    EXPECT_FALSE(ui().DontShowAgain("buy"));
    ui().AddKeyToDontShowAgain("sell");
    ui().ClearDontShowList();
    EXPECT_FALSE(ui().DontShowAgain("sell"));
}

TEST_F(UIManagerTest, DelUI_DestroysAndForgets_NextOpenMakesANewWindow) {
    WinPlain* a = ui().OpenUI<WinPlain>();
    Engine::Ref<WinPlain> ref = a;
    ui().DelUI<WinPlain>();
    EXPECT_EQ(ui().GetUI<WinPlain>(), nullptr);
    // The manager forgets the window at once, but the object is checked a frame later, when the
    // weak reference has gone empty. The raw pointer must not be used after this.
    world.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(ui().OpenUI<WinPlain>(), nullptr);
}

}  // namespace
