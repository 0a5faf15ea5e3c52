#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "ui/hud/RightButton.h"
#include "world/combat/ui/SkillButton.h"

namespace {

// The quick slots and the auto-fight and target buttons beside the skill wheel, as a finger finds
// them: each takes a touch at its centre, none lies under the wheel.
class RightButtonsLayoutTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"SkillButton", "UI/SkillButton"}};
    }
};

TEST_F(RightButtonsLayoutTest, QuickSlotsAndFightButtons_TakeATouchAtTheirCentres) {
    MakePlayer();
    UIMain* view = OpenMain();
    ASSERT_NE(view, nullptr);
    Frames(10);
    RightButton* buttons = view->m_rightButton.Get();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(view->m_skillButton.Get(), nullptr) << "the wheel the buttons must stay clear of";
    std::vector<std::string> untappable;
    for (const char* path : {"Quick1", "OpenQuick", "AutoFight", "Target(Button)"}) {
        Engine::Transform* t = buttons->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        Engine::Vector2 at;
        if (!AutoLoginDriver::ScreenPointOf(t->sceneObject(), at) || at.x < 0 || at.x > 1280 || at.y < 0 ||
            at.y > 720)
            untappable.push_back(std::string(path) + " (" +
                                 (Engine::UI::EventCamera::Raycast(at)
                                      ? Engine::UI::EventCamera::Raycast(at)->name()
                                      : std::string("nothing")) +
                                 " takes the touch)");
    }
    EXPECT_EQ(untappable, std::vector<std::string>{});
}

}  // namespace
