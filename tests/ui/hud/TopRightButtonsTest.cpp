#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "platform/ui/Grid.h"
#include "ui/hud/TopRightButtons.h"

namespace {

class TopRightButtonsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer();
        view = OpenMain();
        ASSERT_TRUE(view->m_topRightButtons);
        corner = view->m_topRightButtons.Get();
    }
    float BackScale() const { return corner->m_back->transform()->localScale().x; }
    UIMain* view = nullptr;
    TopRightButtons* corner = nullptr;
};

TEST_F(TopRightButtonsTest, CollapseAndExpand_FollowTheHeadPanelAndObjectivePanels) {
    EXPECT_FALSE(corner->m_is);
    // Before any tap there is no toggle to go back to.
    corner->RightOpenHandler();
    EXPECT_FALSE(corner->m_is);
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtonHideOrShowHandler, false);
    EXPECT_TRUE(corner->m_is);
    EXPECT_EQ(corner->m_tweenState, 0);
    Frames(12);
    EXPECT_NEAR(BackScale(), 0, 1e-4);
    EXPECT_FALSE(corner->m_grid->sceneObject()->active());
    EXPECT_EQ(corner->m_tweenState, -1);
    // Hidden while collapsed: nothing more.
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtonHideOrShowHandler, false);
    EXPECT_TRUE(corner->m_is);

    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, false, false);
    EXPECT_TRUE(corner->m_is);
    EXPECT_EQ(corner->m_tweenState, 0);
    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, true, false);
    EXPECT_FALSE(corner->m_is);
    Frames(12);
    EXPECT_NEAR(BackScale(), 1, 1e-4);
    EXPECT_TRUE(corner->m_grid->sceneObject()->active());
}

TEST_F(TopRightButtonsTest, GlowOnlyWhileCollapsedWithALitDot) {
    Engine::SceneObject* dot = Engine::SceneObject::Create("Dot");
    corner->m_remindList = {dot};
    corner->TagBtnClick();
    EXPECT_TRUE(corner->m_is);
    EXPECT_TRUE(corner->m_breath->active());
    dot->set_active(false);
    corner->SetBreath();
    EXPECT_FALSE(corner->m_breath->active());
    dot->set_active(true);
    corner->TagBtnClick();
    EXPECT_FALSE(corner->m_is);
    EXPECT_FALSE(corner->m_breath->active());
    // The guide pointing into the corner opens it; the remembered toggle answers the guide too.
    corner->TagBtnClick();
    UIEM::instance().OnEvent(UIEventEnum::TopRightOpen);
    EXPECT_FALSE(corner->m_is);
}

TEST_F(TopRightButtonsTest, CalculateTrail) {
    corner->interPol = 0;
    corner->CalculateTrail({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(corner->trailPos.empty());
    corner->interPol = 20;
    corner->CalculateTrail({0, 0, 0}, {10, 0, 0});
    ASSERT_EQ(corner->trailPos.size(), 20u);
    EXPECT_FLOAT_EQ(corner->trailPos[1].x, 0.5f);
    EXPECT_FLOAT_EQ(corner->trailPos[0].y, 0.4f);
    EXPECT_FLOAT_EQ(corner->trailPos[1].y, 0.2f);
}

}  // namespace
