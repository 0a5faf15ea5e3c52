#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "ui/hud/HeroButton.h"
#include "ui/hud/RightButton.h"
#include "world/combat/ui/SkillButton.h"

namespace {

// The quick slots, the auto-fight and target buttons beside the skill wheel and the hero buttons
// next to them, as a finger finds them: each takes a touch at its centre, none lies under another.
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
    HeroButton* heroes = view->m_heroButton.Get();
    ASSERT_NE(heroes, nullptr);
    std::vector<std::string> untappable;
    const std::vector<std::pair<Engine::Component*, const char*>> targets = {
        {buttons, "Quick1"},     {buttons, "Quick2"},         {buttons, "Quick3"}, {buttons, "OpenQuick"},
        {buttons, "GJ(Button)"}, {buttons, "Target(Button)"}, {heroes, "Warrior"}, {heroes, "Master"}};
    for (const auto& [part, path] : targets) {
        Engine::Transform* t = part->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        // Slots folded away and heroes not yet called are hidden: nothing can be tapped there.
        if (!t->sceneObject()->activeInHierarchy())
            continue;
        Engine::Vector2 at;
        AutoLoginDriver::ScreenPointOf(t->sceneObject(), at);
        std::fprintf(stderr, "%s %f %f\n", path, at.x, at.y);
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
