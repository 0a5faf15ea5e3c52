/*
 * Exercises the panel at the top left of the main view that switches between the task and team
 * tabs, folds to the side and has a separate objective mode. The fixture listens to the events the
 * panel sends out and records them, so a test can check both the widgets and what other parts of
 * the HUD are told. Panel opens the main view, after which tests call the panel's handlers or
 * raise events and step frames until a slide has ended. Folding also moves the mini chat, so the
 * two are checked together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "HudTestSupport.h"
#include "core/GameEventManager.h"
#include "platform/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/TeamInterFace.h"
#include "social/TeamTestSupport.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/hud/MinChat.h"
#include "ui/hud/MinMissionParty.h"

namespace {

// Has to run before the view is opened, because the panel takes its position from the screen size
// at hand.
void Screen(int w, int h) {
    auto device = std::make_unique<Engine::TestDevice>();
    device->SetScreenSize(w, h);
    Engine::Device::Install(std::move(device));
}

class MinMissionPartyTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Text(21161000, "no teams here");
        Text(1011539, "Team {0}");
        Text(10002, "No team");
        MakePlayer();
        // Records the show flag and keeps the action that comes with it, so a test can check that
        // the panel asked for the bottom bar to hide and passed on what to do next.
        UIEM::instance().AddEvent<bool, std::function<void()>>(
            UIEventEnum::BottomBtns, this, nullptr, [this](bool show, const std::function<void()>& action) {
                bottomShows.push_back(show);
                bottomAction = action;
            });
        UIEM::instance().AddEvent<bool>(UIEventEnum::Enter_Team, this, nullptr,
                                        [this](bool) { ++teamEntered; });
        UICBE::instance().AddEvent<bool>(ChatBroadcast::Chat_MiniMove, this, nullptr,
                                         [this](bool v) { miniMoves.push_back(v); });
    }
    void TearDown() override {
        Screen(1280, 720);
        HudTest::TearDown();
    }
    MinMissionParty* Panel() {
        UIMain* view = OpenMain();
        EXPECT_TRUE(view->m_minMissionParty);
        return view->m_minMissionParty.Get();
    }
    // A missing object counts as not shown. A true result therefore also proves that the object
    // exists, while a false one does not.
    static bool Shown(Engine::SceneObject* o) { return o && o->active(); }

    std::vector<bool> bottomShows;
    std::function<void()> bottomAction;
    int teamEntered = 0;
    std::vector<bool> miniMoves;
};

TEST_F(MinMissionPartyTest, StartsTopLeftOnTheTaskTab) {
    MinMissionParty* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), root->TopLeft.Get());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 177);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, -85);
    EXPECT_TRUE(panel->IsTask);
    EXPECT_FALSE(panel->IsTeam);
    EXPECT_TRUE(Shown(panel->m_task.Get()));
    EXPECT_FALSE(panel->m_team->sceneObject()->active());
    EXPECT_TRUE(Shown(panel->m_bg.Get()) && Shown(panel->m_openBtn.Get()));
    EXPECT_FALSE(Shown(panel->hideBtn.Get()) || Shown(panel->m_yellowBg.Get()));
}

TEST_F(MinMissionPartyTest, Tabs_SecondTapsAndMapsWithoutTeams) {
    MinMissionParty* panel = Panel();
    // A tap on the tab that is already selected changes nothing on the task side; on the team side
    // it opens the team window, as shown further down.
    panel->Task();  // only the sound
    EXPECT_TRUE(panel->IsTask);
    EXPECT_TRUE(bottomShows.empty());

    // Feast is a map without teams, so the tap leaves the task tab selected and sends a hint. The
    // map type is static and is put back before the same tap is tried where teams are allowed.
    SceneHelper::s_currentMapType = Map_Type::Feast;
    panel->Team();
    EXPECT_FALSE(panel->IsTeam);
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), "no teams here");
    SceneHelper::s_currentMapType = Map_Type::World_Map;

    // The first tap only switches the tab; the bottom bar is not touched until the second.
    panel->Team();
    EXPECT_TRUE(panel->IsTeam);
    EXPECT_FALSE(panel->IsTask);
    EXPECT_TRUE(panel->m_team->sceneObject()->active());
    EXPECT_FALSE(Shown(panel->m_task.Get()));
    EXPECT_TRUE(bottomShows.empty());
    // Again: the bottom bar hides and the team window opens on the own team.
    panel->Team();
    ASSERT_EQ(bottomShows.size(), 1u);
    EXPECT_FALSE(bottomShows[0]);
    ASSERT_TRUE(bottomAction);
    // The bar is hidden here, so it runs the action at once.
    EXPECT_EQ(teamEntered, 1);

    panel->Task();
    EXPECT_TRUE(panel->IsTask);
    EXPECT_FALSE(panel->m_team->sceneObject()->active());
}

TEST_F(MinMissionPartyTest, TeamLabel_CountsMembers) {
    MinMissionParty* panel = Panel();
    // The event carries the member list and the leader's id. An empty list gives the text for no
    // team.
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_Info, TeamMembers{}, std::int64_t{0});
    EXPECT_EQ(panel->m_teamButtonLabel->text(), "No team");
    const TeamMembers three = MembersOf({{1, "a"}, {2, "b"}, {3, "c"}});
    // Three members give "Team 3". The leader is 2, so the rows begin with 2 and go on with 1,
    // although the list itself starts with 1.
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_Info, three, std::int64_t{2});
    EXPECT_EQ(panel->m_teamButtonLabel->text(), "Team 3");
    // The leader's row comes first.
    ASSERT_EQ(panel->m_team->m_node.size(), 3u);
    EXPECT_EQ(panel->m_team->m_node[0]->m_ID, 2);
    EXPECT_EQ(panel->m_team->m_node[1]->m_ID, 1);
}

TEST_F(MinMissionPartyTest, Collapse_WideAndNormalScreens_TakesTheMiniChatAlong) {
    // The tuple holds the screen size and the panel's x when open and when folded. The distance is
    // not the same on both: 347 units on the wide screen and 344 on the normal one.
    for (auto [w, h, from, to] :
         {std::tuple{2400, 1000, 230.0f, -117.0f}, std::tuple{1280, 720, 177.0f, -167.0f}}) {
        Screen(w, h);
        UIMain* view = OpenMain();
        MinMissionParty* panel = view->m_minMissionParty.Get();
        MinChat* chat = view->m_minChat.Get();
        ASSERT_TRUE(panel && chat);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, from) << w;
        panel->OpenBtnCallBackHandler(panel->m_openBtn.Get());
        Frames(20);
        // m_is is true while the panel is folded.
        EXPECT_TRUE(panel->m_is);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, to) << w;
        EXPECT_FALSE(chat->IsIn()) << w;
        // Opening the task panel from elsewhere selects the task tab and expands it again.
        panel->Team();
        // The panel is folded and on the team tab at this point, so both effects of the event can
        // be seen: the change of tab and the unfolding.
        UIEM::instance().OnEvent(UIEventEnum::MissionPartyOpen);
        Frames(20);
        EXPECT_TRUE(panel->IsTask);
        EXPECT_FALSE(panel->m_is);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, w > 2000 ? 230.0f : 177.0f) << w;
        EXPECT_TRUE(chat->IsIn()) << w;
        // Removes the view before the next size is installed, so that the following round is laid
        // out anew.
        ui().DelAllUI();
        Frames(2);
    }
}

// The chat window folds the panel as it opens and unfolds it as it closes; a chat opened another
// way, closed, leaves an unfolded panel as it is. The arrow says what a tap does, the right way round.
TEST_F(MinMissionPartyTest, LeftTween_FoldsOrUnfoldsAsAsked_TheArrowSaysWhatATapDoes) {
    // The two captions mean "fold tasks" and "unfold tasks"; the first belongs to the open panel,
    // the second to the folded one.
    Text(1090301, "收起任务");
    Text(1090302, "展开任务");
    MinMissionParty* panel = Panel();
    Engine::SceneObject* arrow = panel->m_openBtn.Get();
    auto* caption = arrow->transform()->Find("Caption")->sceneObject()->GetComponent<Engine::UI::Label>();
    // True asks for the open state, which the panel already has, so it must stay at 177.
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, true);
    Frames(20);
    EXPECT_FALSE(panel->m_is);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 177);
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, false);
    Frames(20);
    EXPECT_TRUE(panel->m_is);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, -167);
    EXPECT_EQ(caption->text(), "展开任务");
    // The caption turns with the arrow, so that the two turns cancel.
    const Engine::Vector3 right = caption->transform()->localToWorldMatrix().MultiplyVector({1, 0, 0});
    // The label's own x axis is taken into world space. If only the arrow were turned by half a
    // circle, this would be negative and the caption would read the wrong way round.
    EXPECT_GT(right.x, 0);
    // The folded panel stands at x -167, so the arrow's place from the left edge is its local x
    // minus 167. Taking off 16 more must still leave zero or above, which means a local x of at
    // least 183.
    EXPECT_GE(arrow->transform()->localPosition().x - 167 - 16, 0) << "the folded arrow stands past the edge";
    // Asking twice for the folded state must not act as a toggle; the panel stays folded until
    // true is sent.
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, false);
    Frames(20);
    EXPECT_TRUE(panel->m_is);
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, true);
    Frames(20);
    EXPECT_FALSE(panel->m_is);
    EXPECT_EQ(caption->text(), "收起任务");
}

TEST_F(MinMissionPartyTest, ObjectiveMode_SlidesAndHidesOnlyThere) {
    MinMissionParty* panel = Panel();
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);  // normal mode: nothing
    EXPECT_TRUE(miniMoves.empty());
    // From here on the panel is in objective mode, where the task list gives way to the target
    // button and HideTargetleft takes effect.
    panel->OpenTarget();
    EXPECT_FALSE(Shown(panel->m_task.Get()));
    EXPECT_TRUE(panel->m_targetButton->sceneObject()->active());
    panel->HideOrShow(false);
    EXPECT_TRUE(Shown(panel->hideBtn.Get()) && Shown(panel->m_yellowBg.Get()));
    EXPECT_FALSE(Shown(panel->m_bg.Get()));
    // The same event that did nothing before now hides the panel and sends the mini chat out as
    // well, with exactly one Chat_MiniMove.
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);
    EXPECT_TRUE(panel->isHide);
    ASSERT_EQ(miniMoves.size(), 1u);
    EXPECT_FALSE(miniMoves[0]);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);  // already hidden
    EXPECT_EQ(miniMoves.size(), 1u);
    // MovePos turns the hidden state around, so here it brings the panel back and calls the mini
    // chat in with true.
    panel->MovePos();  // back
    EXPECT_FALSE(panel->isHide);
    ASSERT_EQ(miniMoves.size(), 2u);
    EXPECT_TRUE(miniMoves[1]);
    // These two calls undo OpenTarget and HideOrShow(false), bringing back the task list and the
    // normal background.
    panel->CloseTarget();
    panel->HideOrShow(true);
    EXPECT_TRUE(Shown(panel->m_task.Get()));
    EXPECT_FALSE(panel->m_targetButton->sceneObject()->active());
    EXPECT_TRUE(Shown(panel->m_bg.Get()));
}

}  // namespace
