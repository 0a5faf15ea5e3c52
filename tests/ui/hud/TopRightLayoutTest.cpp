#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "core/SystemControlManager.h"
#include "login/AutoLoginDriver.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "ui/hud/TopRightButtons.h"

namespace {

// The corner's buttons as a finger finds them: every shown button of the top-right group is on
// the 1280x720 screen and takes a touch at its centre, however many of the grid's buttons are on.
class TopRightLayoutTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        SystemControlManager::ResetSwitches();
        MakePlayer();
    }
    void TearDown() override {
        SystemControlManager::ResetSwitches();
        HudTest::TearDown();
    }

    // The shown buttons of the corner that a touch cannot reach at their centres, with where they are.
    std::vector<std::string> Untappable(TopRightButtons* corner) const {
        std::vector<std::string> out;
        std::vector<Engine::SceneObject*> buttons;
        Engine::UI::Grid* grid = corner->m_grid.Get();
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i)
            buttons.push_back(grid->transform()->GetChild(i)->sceneObject());
        for (const char* path : {"Panel/WorldBoss", "Activity", "tageBtn", "Settings/Friend", "Settings/Mail",
                                 "Settings/Rank", "Settings/SettingButton", "Buttons/Carriage"})
            if (Engine::Transform* t = corner->transform()->Find(path))
                buttons.push_back(t->sceneObject());
        for (Engine::SceneObject* b : buttons) {
            if (!b->activeInHierarchy())
                continue;
            Engine::Vector2 at;
            const bool hit = AutoLoginDriver::ScreenPointOf(b, at);
            if (!hit || at.x < 0 || at.x > 1280 || at.y < 0 || at.y > 720)
                out.push_back(b->name() + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
        }
        return out;
    }
};

TEST_F(TopRightLayoutTest, EveryShownButton_TakesATouchAtItsCentre_AsTheGridFillsUp) {
    UIMain* view = OpenMain();
    ASSERT_TRUE(view->m_topRightButtons);
    TopRightButtons* corner = view->m_topRightButtons.Get();
    Frames(70);  // the grid lays itself out again 2 s after the corner is built
    EXPECT_EQ(Untappable(corner), std::vector<std::string>{}) << "as the corner starts";

    // The buttons the server switches on later (sale bag, time-limited, merge, mall) join the row.
    for (const char* name : {"TimeLimit", "Merge", "ActivityMall"})
        if (Engine::Transform* t = corner->m_grid->transform()->Find(name))
            t->sceneObject()->set_active(true);
    if (Engine::Transform* carriage = corner->transform()->Find("Buttons/Carriage"))
        carriage->sceneObject()->set_active(true);
    corner->RepositionGridBtns();
    Frames(2);
    EXPECT_EQ(Untappable(corner), std::vector<std::string>{}) << "with the late buttons on";
    ASSERT_TRUE(corner->m_grid->transform()->Find("Merge"));
    Engine::Vector2 at;
    EXPECT_TRUE(
        AutoLoginDriver::ScreenPointOf(corner->m_grid->transform()->Find("Merge")->sceneObject(), at));

    // Hidden buttons leave no gap: the row closes up.
    Engine::Transform* mergeT = corner->m_grid->transform()->Find("Merge");
    const float before = mergeT->localPosition().x;
    corner->m_grid->transform()->Find("TimeLimit")->sceneObject()->set_active(false);
    corner->RepositionGridBtns();
    Frames(2);
    EXPECT_NE(mergeT->localPosition().x, before);
    EXPECT_EQ(Untappable(corner), std::vector<std::string>{});
}

}  // namespace
