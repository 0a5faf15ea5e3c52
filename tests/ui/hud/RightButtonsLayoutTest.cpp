#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/SceneObject.h"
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

// Folded and once unfolded (the slide played out), every shown button lies on a 1280 screen and a
// touch at its centre reaches that button.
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
    const std::vector<std::pair<Engine::Component*, const char*>> targets = {
        {buttons, "Quick1"},     {buttons, "Quick2"},         {buttons, "Quick3"}, {buttons, "OpenQuick"},
        {buttons, "GJ(Button)"}, {buttons, "Target(Button)"}, {heroes, "Warrior"}, {heroes, "Master"}};
    const auto untappable = [&] {
        std::vector<std::string> out;
        for (const auto& [part, path] : targets) {
            Engine::Transform* t = part->transform()->Find(path);
            if (!t) {
                out.push_back(std::string(path) + " is missing");
                continue;
            }
            // Slots folded away and heroes not yet called are hidden: nothing can be tapped there.
            if (!t->sceneObject()->activeInHierarchy())
                continue;
            Engine::Vector2 at;
            const bool placed = AutoLoginDriver::ScreenPointOf(t->sceneObject(), at);
            Engine::SceneObject* hit = placed ? Engine::UI::EventCamera::Raycast(at) : nullptr;
            bool reached = false;
            for (Engine::Transform* h = hit ? hit->transform() : nullptr; h && !reached; h = h->parent())
                reached = h == t;
            if (!placed || at.x < 0 || at.x > 1280 || at.y < 0 || at.y > 720 || !reached)
                out.push_back(std::string(path) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                              " (" + (hit ? hit->name() : std::string("nothing")) + " takes the touch)");
        }
        return out;
    };
    EXPECT_EQ(untappable(), std::vector<std::string>{}) << "folded";
    buttons->OpenQuickBtns();
    Frames(15);
    ASSERT_TRUE(buttons->m_Quick2Button->activeInHierarchy());
    EXPECT_FLOAT_EQ(buttons->m_Quick2Button->transform()->localPosition().x, -638.0f);
    EXPECT_FLOAT_EQ(buttons->m_Quick3Button->transform()->localPosition().x, -728.0f);
    EXPECT_EQ(untappable(), std::vector<std::string>{}) << "unfolded";
    buttons->OpenQuickBtns();
    Frames(15);
    EXPECT_FALSE(buttons->m_Quick2Button->activeInHierarchy()) << "folded away again";
    EXPECT_EQ(untappable(), std::vector<std::string>{}) << "folded again";
}

}  // namespace
