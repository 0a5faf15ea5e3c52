/*
 * Tests the panel that switches between a target page and a team page, built by hand from bare
 * objects. The fixture listens in place of the bottom bar and the mini chat and records what the
 * panel tells them. The tests press the tabs or send slide events, then compare the records and
 * the panel's own state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HudTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "social/TeamInterFace.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/hud/ChangeTarget.h"

namespace {

// The tab switch's pages built bare (the boss-home overlay's road test drives the shipped one).
class ChangeTargetTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Info");
        auto make = [&](const char* name) {
            Engine::SceneObject* o = Engine::SceneObject::Create(name);
            o->transform()->SetParent(root->transform(), false);
            return o;
        };
        // The panel's fields are filled before any frame runs, so its first frames already find
        // the pages, tabs and slide tween.
        panel = root->AddComponent<ChangeTarget>();
        panel->m_target = make("TargetPage");
        panel->m_team = make("TeamPage")->AddComponent<TeamInterFace>();
        panel->m_teamButton = make("TeamTab")->AddComponent<Engine::UI::Button>();
        panel->m_targetButton = make("TargetTab")->AddComponent<Engine::UI::Button>();
        panel->tp = make("Slide")->AddComponent<Engine::UI::TweenPosition>();
        UIEM::instance().AddEvent<bool, std::function<void()>>(
            UIEventEnum::BottomBtns, this, &bottom, [this](bool show, const std::function<void()>& then) {
                // Keeps the follow-up instead of running it, so a test can decide when the bottom
                // bar counts as hidden.
                bottom.push_back(show);
                after = then;
            });
        UICBE::instance().AddEvent<bool>(ChatBroadcast::Chat_MiniMove, this, &moves,
                                         [this](bool v) { moves.push_back(v); });
        Frames(2);
    }
    ChangeTarget* panel = nullptr;
    std::vector<bool> bottom;
    std::function<void()> after;
    std::vector<bool> moves;
};

TEST_F(ChangeTargetTest, MemberTabTwice_ThenTheTeamWindow) {
    EXPECT_FALSE(panel->IsTeam);
    EXPECT_FALSE(panel->m_targetButton->isEnabled());
    panel->Team();
    EXPECT_TRUE(panel->IsTeam);
    EXPECT_FALSE(panel->m_target->active());
    EXPECT_TRUE(panel->m_team->sceneObject()->active());
    EXPECT_TRUE(panel->m_teamButton->isEnabled()) << "the second press must reach it";
    EXPECT_TRUE(panel->m_targetButton->isEnabled());
    // The first press only turns the page and asks nothing of the bottom bar.
    EXPECT_TRUE(bottom.empty());
    panel->Team();
    // The second press asks the bar to hide and passes the opening of the team window along as the
    // follow-up, which the test then runs itself.
    ASSERT_EQ(bottom, std::vector<bool>{false});
    ASSERT_TRUE(after);
    after();
    ASSERT_NE(ui().GetUI<UITeam>(), nullptr);
    EXPECT_EQ(ui().GetUI<UITeam>()->m_type, TeamController::ShowType::MyTeam);

    // Going back to the target page makes the next Team() a first press again. On this map it is
    // refused with a hint, and the page does not turn.
    panel->Target();
    SceneHelper::s_currentMapType = Map_Type::KungFu;
    Text(21161000, "not here");
    panel->Team();
    EXPECT_FALSE(panel->IsTeam);
    EXPECT_EQ(hints, std::vector<std::string>{"not here"});
}

TEST_F(ChangeTargetTest, SlidesTellTheMiniChat) {
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);
    // Two hide events give one message: the second finds the panel hidden already.
    EXPECT_EQ(moves, std::vector<bool>{false});
    EXPECT_TRUE(panel->isHide);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, true);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, true);
    // A repeated show is not ignored in the same way: the first sends true and the second sends
    // false.
    EXPECT_EQ(moves, (std::vector<bool>{false, true, false}));
    panel->MovePos();
    EXPECT_TRUE(panel->isHide);
    // The tween's end is called by hand here. The last word to the mini chat must still be false,
    // in line with the hidden panel.
    panel->OnFinished();
    EXPECT_EQ(moves.back(), false);
}

}  // namespace
