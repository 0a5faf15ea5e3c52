/*
 * Drives the team window, its pages and the two main-view team panels through a test UI world,
 * checking what is shown, what text is raised and which requests go out. The fixture rebuilds the
 * singletons and layouts for each test, then records outgoing frames and notices. Tests put state
 * into the managers directly or pass a server answer through its handler, then act by tap, click
 * listener or direct callback. Steps that need layout or timers call Frames, so waits are counted
 * in frames of a thirtieth of a second; invitation waits use a pinned server clock instead. Order
 * matters: the page type and settings go in before the window opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <tuple>
#include "TeamTestSupport.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "guild/GuildInfo.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "social/FriendManager.h"
#include "social/TeamController.h"
#include "social/TeamInterFace.h"
#include "social/TeamProcessers.h"
#include "social/UIInvitationTeam.h"
#include "social/UIMyTeam.h"
#include "social/UINearTeam.h"
#include "social/UITeam.h"
#include "social/UITeamRequestList.h"
#include "support/Taps.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UIMain.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using namespace ProtoNetWorkMessage;

// The local player's id. Tests pass it as the leader to get leader rights, or use another leader
// to make this player a plain member.
constexpr std::int64_t kOwn = 1001;

class TeamWindowTest : public UITest {
protected:
    // The singletons are reset first, because everything after it, from the layouts to the
    // language entries and the notice handler, is set up on the fresh state.
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Start({{"UITeam", DataFile("UI/UITeam.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"UIButtonList", DataFile("UI/UIButtonList.xml")},
               {"UIMain", DataFile("UI/UIMain.xml")}});
        // Built here and not with the fixture, so that the recorder comes after the reset and the
        // started world.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        GameGlobalData::instance().playerData().m_info.m_ID = kOwn;
        // Each of these texts reads as its own id, so a test can tell which notice or caption was
        // chosen without the real wording.
        for (int id : {70188, 21125000, 21142000, 300500008, 21136000, 300500005})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
        // This one keeps its placeholder, since the tests check the count filled into it: two
        // members give 2/5.
        LanguageManager::instance().m_language.InsertOrAssign(400099103, "队伍人数{0}/5");
        // Keeps the notices in the order raised. Tests compare the whole list, or only back() when
        // earlier notices don't matter.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { notices.push_back(t); });
    }
    // Each pass steps the world by one frame and then runs the timed tasks, so both advance
    // together. With the default dt, 30 frames make one second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // Six frames pass before the controller is returned, so callers work on a window that has
    // settled. The result may be null, and each caller asserts it before use.
    TeamController* Open() {
        ui().OpenUI<UITeam>();
        Frames(6);
        return TeamController::_instance;
    }
    // Counts the recorded frames with this message id since the fixture started or since the last
    // sent->Clear(). Tests clear first when opening a page may have sent requests of its own.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // Puts a team straight into the manager, with no server message and no event. A window already
    // open is not told by this; the callbacks that run afterwards read the new state.
    static void Lead(std::int64_t leader, std::initializer_list<std::int64_t> members) {
        TeamManager& team = TeamManager::instance();
        SetTeamMembers(members);
        team.CreateTeam(7, leader);
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> notices;
};

// A tap as the pointer delivers it: to the toggle and to the click listener alike.
void Tap(Engine::SceneObject* go) {
    // A failed ASSERT in a void helper leaves only the helper: the test records the failure and
    // carries on after the call.
    ASSERT_TRUE(go);
    Engine::UI::EventCamera::Notify(go, [](Engine::UI::PointerHandler& h) { h.HandleClick(); });
}

// The server's answer to the team request, through its own handler.
void AnswerTeamInfo(std::int64_t leader, std::initializer_list<std::int64_t> members) {
    // Each member gets the name "p" and its id, and its id as join time, so sorting by join time
    // gives the same order as sorting by id.
    gs2c_team_info m;
    m.set_team_id(7);
    m.set_leader_id(leader);
    for (std::int64_t id : members)
        *m.add_member_list() = TeamMember(id, "p" + std::to_string(id), static_cast<std::int32_t>(id));
    m.set_member_size(static_cast<int>(members.size()));
    // Held in a named string because the handler is given a bare pointer to the bytes, which must
    // stay valid while it reads them.
    const std::string body = m.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_team_info::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    // Runs the handler on the spot, so callers can check the window right after this helper
    // without stepping a frame.
    h->process();
    h->Release();
}

// Opened on the my-team page, the window asks for the team; the answer shows the page and fills
// it in one frame, so the page, hidden until then, already listens. The tab asks again, and the
// no-team view's create button sends its request.
TEST_F(TeamWindowTest, MyTeamPage_TheAnswerThatShowsItFillsIt_TheTabAsksAgain_CreateSends) {
    // Set before Open, since the window goes by the selected type when it is shown. That is why
    // one request is expected with no tab touched.
    TeamManager::instance().selectedType = TeamController::ShowType::MyTeam;
    TeamController* window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Sent(23019), 1) << "the window asks for the team when shown on the my-team page";
    UIMyTeam* page = window->MyTeam->GetComponent<UIMyTeam>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(window->MyTeam->activeInHierarchy()) << "the page shows with the answer";

    // No Frames call follows: the same call must both show the page and fill it.
    AnswerTeamInfo(kOwn, {kOwn, 2});
    EXPECT_TRUE(window->MyTeam->activeInHierarchy());
    EXPECT_TRUE(page->HaveTeam->activeInHierarchy());
    EXPECT_FALSE(page->NoTeam->activeInHierarchy());
    EXPECT_EQ(page->TeamCountLabel->text(), "队伍人数2/5");
    ASSERT_TRUE(page->elementArray[1]->m_info);
    EXPECT_EQ(page->elementArray[1]->m_info->m_memberID, 2);

    // Leaves the my-team page first, so the tap below is a real change of tab and its mark has to
    // come on again.
    window->NearTeamCallBack();
    Frames(2);
    Tap(window->btnMyTeam->sceneObject());
    EXPECT_EQ(Sent(23019), 2) << "the tab asks for the team again";
    EXPECT_TRUE(window->btnMyTeam->value());

    // Empties the team locally and raises the refresh by hand, which brings the page to its
    // no-team view without a server message.
    TeamManager::instance().Clear();
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    ASSERT_TRUE(page->NoTeam->activeInHierarchy());
    Tap(page->CreateTeam.Get());
    EXPECT_EQ(Sent(23018), 1) << "创建队伍 sends the create request";
}

// The leader's 招募 opens the channel list over the member cards: each of its four buttons takes a
// finger at its centre (not the card beneath) and posts, closing the list.
TEST_F(TeamWindowTest, RecruitList_EachChannelButtonTakesItsOwnTap_OverTheCards) {
    TeamManager::instance().selectedType = TeamController::ShowType::MyTeam;
    TeamController* window = Open();
    ASSERT_TRUE(window);
    AnswerTeamInfo(kOwn, {kOwn, 2});
    Frames(2);
    UIMyTeam* page = window->MyTeam->GetComponent<UIMyTeam>();
    ASSERT_TRUE(page && page->HaveTeam->activeInHierarchy());
    auto* list = window->RecruitChannelList->GetComponent<UIRecruitChannelList>();
    ASSERT_NE(list, nullptr);
    Engine::Camera* camera = root->UICamera.Get();
    // Taps and raycasts work in screen points, so the object's world position is projected through
    // the UI camera and its depth dropped.
    auto screen = [&](Engine::SceneObject* o) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(o->transform()->position());
        return Engine::Vector2{at.x, at.y};
    };
    // Every round opens the list anew, because the tap of the round before has closed it.
    for (Engine::SceneObject* button : {list->m_BtnRecruit.Get(), list->m_BtnCurrent.Get(),
                                        list->m_BtnFaction.Get(), list->m_BtnWorld.Get()}) {
        ASSERT_NE(button, nullptr);
        taps::At(screen(page->ShouBtn.Get()), 2, [&] { Frames(1); });
        ASSERT_TRUE(window->RecruitChannelList->activeInHierarchy()) << "招募 opens the list";
        // Checked before the tap, so that a card lying over the button is reported apart from a
        // button that is hit but does not close the list.
        EXPECT_EQ(Engine::UI::EventCamera::Raycast(screen(button)), button) << button->name();
        taps::At(screen(button), 2, [&] { Frames(1); });
        EXPECT_FALSE(window->RecruitChannelList->activeInHierarchy()) << button->name() << " took its tap";
    }
}

// The setting toggles open showing the settings; a tap on one turns that setting over, mark and
// request alike.
TEST_F(TeamWindowTest, SettingToggles_OpenAsTheSettings_ATapTurnsOneOver) {
    TeamManager& team = TeamManager::instance();
    // Only auto-join starts on, so the toggles must open in different states, and the tap below
    // has a lit mark to turn off.
    team.IsAutoJoin = true;
    team.IsAutoAllow = false;
    team.IsAutoTeam = false;
    team.selectedType = TeamController::ShowType::NearTeam;
    TeamController* window = Open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->autoJoinToggle->value());
    EXPECT_FALSE(window->autoAllowToggle->value());
    EXPECT_FALSE(window->autoTeamToggle->value());
    EXPECT_EQ(window->GetCurrentType(), TeamController::ShowType::NearTeam) << "the page's tab is lit";

    // The tap reaches both the toggle and the click listener, yet the setting must turn over just
    // once. Flipping twice would leave it on, as it began.
    Tap(window->autoJoinToggle->sceneObject());
    EXPECT_FALSE(window->autoJoinToggle->value());
    EXPECT_FALSE(team.IsAutoJoin);
    ASSERT_EQ(Sent(23013), 1);
    // Exactly one such frame was asserted above, so the loop parses the body of that one. Its type
    // must be 0, matching the setting now off.
    c2gs_change_team_set sentSet;
    for (const auto& f : sent->Frames())
        if (f.id == 23013)
            ASSERT_TRUE(sentSet.ParseFromString(f.body));
    EXPECT_EQ(sentSet.type(), 0) << "the mark and the request both say off";
}

// Player 2 leads first, so opening the target list and showing the channels each raise the notice
// and show nothing. Closing the target list raises none, which is why exactly two are expected.
TEST_F(TeamWindowTest, LeaderOnly_TargetListAndRecruitChannels_OthersGet70188) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    Lead(2, {2, kOwn});
    window->OpenTeamTargetListCallBack();
    window->ShowRecruitChannelListCallBack();
    window->CloseTeamTargetListCallBack();
    EXPECT_EQ(notices, (std::vector<std::string>{"70188", "70188"}));
    EXPECT_FALSE(window->TeamTargetListList->active());
    EXPECT_FALSE(window->RecruitChannelList->active());

    notices.clear();
    // Changing only the leader id is enough to grant the rights; the members stay as they were.
    // The channel callback works as a switch, so its second call hides the list again.
    TeamManager::instance().m_leaderID = kOwn;
    window->OpenTeamTargetListCallBack();
    EXPECT_TRUE(window->TeamTargetListList->active());
    window->ShowRecruitChannelListCallBack();
    EXPECT_TRUE(window->RecruitChannelList->active());
    window->ShowRecruitChannelListCallBack();
    EXPECT_FALSE(window->RecruitChannelList->active());
    EXPECT_TRUE(notices.empty());
}

// The count holds repeats, not clicks: after the third click in a row it is 2, and the fourth
// brings the hint. Three clicks on one toggle followed by three on another therefore stay quiet,
// as the change of toggle starts over.
TEST_F(TeamWindowTest, SettingToggle_FourthClickInARowWarns_AnotherToggleStartsAgain) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    Engine::SceneObject* allow = window->autoAllowToggle->sceneObject();
    Engine::SceneObject* join = window->autoJoinToggle->sceneObject();
    // Asks the UI manager for the hint window, so a hint that was never opened reads as not shown.
    const auto hintShown = [this] {
        UICommonHint* hint = ui().GetUI<UICommonHint>();
        return hint != nullptr;
    };
    for (int i = 0; i < 3; ++i)
        window->OnClickToggle(allow);
    EXPECT_FALSE(hintShown());
    window->OnClickToggle(join);
    window->OnClickToggle(join);
    window->OnClickToggle(join);
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(window->count, 2);
    window->OnClickToggle(join);
    EXPECT_TRUE(hintShown());
    // Every click was still sent: three on allow, four on join.
    EXPECT_EQ(Sent(23013), 7);
}

// The second click comes at once and must raise the notice without sending.
TEST_F(TeamWindowTest, QuickRow_JoinWaitsThreeSeconds) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    window->QuickTeamCallBack();
    Frames(2);
    UIQuickTeam* page = window->QuickTeam->GetComponent<UIQuickTeam>();
    ASSERT_TRUE(page);
    gs2c_team_info t;
    t.set_team_id(40);
    t.set_member_size(2);
    t.set_leader_name("Oak");
    // Fills the page directly with one team, so a row exists without a server answer.
    page->Ref({t});
    ASSERT_FALSE(page->objList.empty());
    UIOtherTeamNode* row = page->objList[0].Get();
    sent->Clear();
    row->Click();
    row->Click();
    EXPECT_EQ(Sent(23026), 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"21125000"}));
    Frames(80);  // 2.67 s
    row->Click();
    EXPECT_EQ(Sent(23026), 1);
    // 80 and 12 frames make 92, about 3.07 s after the first click. The refused click at 2.67 s
    // must not start the wait again, or this one would be refused too.
    Frames(12);
    row->Click();
    EXPECT_EQ(Sent(23026), 2);
}

// With no team nearby, the first press only raises a notice. It must not start the wait, since the
// press after the list is filled has to send at once.
TEST_F(TeamWindowTest, NearbyOneKeyJoin_WaitsTenSeconds_CaptionCountsDown) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    window->NearTeamCallBack();
    Frames(2);
    UINearTeam* page = window->NearTeam->GetComponent<UINearTeam>();
    ASSERT_TRUE(page);
    page->OneKeyJoinCallBack();
    EXPECT_EQ(notices.back(), "300500008");
    gs2c_team_info t;
    t.set_team_id(40);
    TeamManager::instance().m_NearTeamList = {t};
    Frames(1);
    sent->Clear();
    page->OneKeyJoinCallBack();
    EXPECT_EQ(Sent(23026), 1);
    // 45 frames are 1.5 s, which leaves 8.5 s of the ten; the caption is expected to read 8S.
    Frames(45);
    page->OneKeyJoinCallBack();
    EXPECT_EQ(notices.back(), "21125000");
    EXPECT_EQ(Sent(23026), 1);
    EXPECT_EQ(page->OnKeyJoinLabel->text(), "8S");
    // Brings the total to 320 frames, about 10.67 s, so the wait is over and the caption is back
    // to its usual text.
    Frames(275);
    EXPECT_EQ(page->OnKeyJoinLabel->text(), "21142000");
    page->OneKeyJoinCallBack();
    EXPECT_EQ(Sent(23026), 2);
}

// Members go in as 3, 2, 4 and the player, with join times 300, 100, 100 and 50. Leader 2 comes
// first despite its later time, then 50, 100 and 300.
TEST_F(TeamWindowTest, MyTeam_LeaderFirstThenByJoinTime_EmptyPlacesLast) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    TeamManager& team = TeamManager::instance();
    team.AddMember(TeamMember(3, "c", 300));
    team.AddMember(TeamMember(2, "b", 100));
    team.AddMember(TeamMember(4, "d", 100));
    team.AddMember(TeamMember(kOwn, "me", 50));
    team.CreateTeam(7, 2);
    window->ShowMyTeam();
    Frames(2);
    UIMyTeam* page = window->MyTeam->GetComponent<UIMyTeam>();
    ASSERT_TRUE(page);
    page->RefreshTeamInfo();
    // An empty card is recorded as 0, an id no member here has, so the comparison also checks
    // where the free place lies.
    std::vector<std::int64_t> shown;
    for (const auto& card : page->elementArray)
        shown.push_back(card->m_info ? card->m_info->m_memberID : 0);
    // The leader, then join time; equal times keep the member order.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{2, kOwn, 4, 3, 0}));
    EXPECT_TRUE(page->elementArray[0]->m_isCaptain);
    EXPECT_EQ(page->TeamCountLabel->text(), "队伍人数4/5");
    // A plain member sees no kick or add buttons.
    EXPECT_FALSE(page->elementArray[2]->m_btnOut->active());
    EXPECT_FALSE(page->elementArray[4]->m_btnAdd->active());
}

// The main view's team panel, as its layout places it in the task and team area.
TEST_F(TeamWindowTest, HudPanel_LeaderInRowZero_EmptyBarWithoutMaximum) {
    // The panel is looked up under the scene roots after the main view has had frames to build,
    // and the search stops at the first one found.
    ASSERT_NE(ui().OpenUI<UIMain>(), nullptr);
    Frames(8);
    TeamInterFace* panel = nullptr;
    for (Engine::SceneObject* r : Engine::SceneObject::Roots())
        if (!panel)
            panel = r->GetComponentInChildren<TeamInterFace>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_node.size(), 1u) << "the layout's first row";

    TeamMembers members;
    // Id 5 has 150 of 600, so its bar fills to 0.25. Id 6 has a maximum of 0, where a plain
    // division would fail, so its bar must be empty. Id 9 is added last but leads, and must move
    // to row zero.
    for (auto [id, hpNow, max] : {std::tuple{5, 150, 600}, std::tuple{6, 10, 0}, std::tuple{9, 1, 1}}) {
        TeamMemberInfo info;
        info.m_memberID = id;
        info.m_HP = hpNow;
        info.m_maxHP = max;
        members.Set(id, info);
    }
    panel->SetInfo(members, 9);
    ASSERT_EQ(panel->m_node.size(), 3u);
    EXPECT_EQ(panel->m_node[0]->m_ID, 9);
    EXPECT_EQ(panel->m_node[1]->m_ID, 5);
    EXPECT_EQ(panel->m_node[2]->m_ID, 6);
    EXPECT_EQ(panel->m_node[1]->m_hp->text(), "150/600");
    EXPECT_FLOAT_EQ(panel->m_node[1]->m_spriteHP->fillAmount(), 0.25f);
    EXPECT_EQ(panel->m_node[2]->m_hp->text(), "10/0");
    EXPECT_FLOAT_EQ(panel->m_node[2]->m_spriteHP->fillAmount(), 0.0f);

    // A smaller team hides the extra rows and keeps them.
    members.Remove(6);
    panel->SetInfo(members, 9);
    EXPECT_EQ(panel->m_node.size(), 3u);
    EXPECT_FALSE(panel->m_node[2]->sceneObject()->active());
}

}  // namespace

namespace {

// In these tests online 0 is an offline friend and 1 an online one; a team id of 0 means no team.
ProtoNetWorkMessage::friend_info Friend(std::int64_t id, int online, std::int64_t teamId) {
    ProtoNetWorkMessage::friend_info f;
    f.set_player_id(id);
    f.set_name("f" + std::to_string(id));
    f.set_online(online);
    f.set_team_id(teamId);
    return f;
}

// Here -1 stands for a member who is online, and the other values used, 3600 and 5, for members
// who are not. This differs from the friend record above.
GuildMemberInfo Member(std::int64_t id, int online) {
    GuildMemberInfo m;
    m.m_id = id;
    m.m_name = "g" + std::to_string(id);
    m.m_online = online;
    return m;
}

// Calls the click listener alone, where Tap also notifies the toggle. A mark checked after Click
// must therefore have been set by the window's own code.
void Click(Engine::SceneObject* go) {
    ASSERT_TRUE(go);
    auto* listener = Engine::UI::EventListener::Get(go);
    ASSERT_TRUE(listener->onClick);
    listener->onClick(go);
}

// Rows are reused and hidden when not needed, so objList may hold more than is visible. Only
// active rows count, in their list order.
std::vector<std::string> ShownNames(const UIInvitationTeam& page) {
    std::vector<std::string> names;
    for (const auto& row : page.objList)
        if (row && row->sceneObject()->active())
            names.push_back(row->m_nameLabel->text());
    return names;
}

}  // namespace

// Each of the four tabs shows its own page and hides the others; the invitation tab too, which
// before lit itself and left the last page under it.
TEST_F(TeamWindowTest, EachTab_ShowsItsOwnPageAlone) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    const std::vector<std::pair<Engine::UI::Toggle*, Engine::SceneObject*>> tabs = {
        {window->btnNearTeam.Get(), window->NearTeam.Get()},
        {window->btnInvitationTeam.Get(), window->InvitationTeam.Get()},
        {window->btnQuickTeam.Get(), window->QuickTeam.Get()},
        {window->btnMyTeam.Get(), window->MyTeam.Get()}};
    for (const auto& [tab, page] : tabs) {
        ASSERT_TRUE(tab && page);
        SCOPED_TRACE(page->name());
        Click(tab->sceneObject());
        Frames(2);
        for (const auto& other : tabs)
            EXPECT_EQ(other.second->active(), other.second == page) << other.second->name();
        // The invitation page opens on its first source, marked.
        if (page == window->InvitationTeam.Get()) {
            ASSERT_TRUE(window->btnNearPlayer && window->btnMyFriend && window->btnHuangHui);
            EXPECT_TRUE(window->btnNearPlayer->value());
            EXPECT_FALSE(window->btnMyFriend->value() || window->btnHuangHui->value());
        }
    }
}

// The join requests have one control, the window's own: no page repeats it, in a team or out of
// one. Its mark is lit while their page shows and goes out when a tab shows another page.
TEST_F(TeamWindowTest, JoinRequests_OneControlOnEveryPage_LitWhileTheirPageShows) {
    // The player leads a team before the window opens, and the answer below repeats that team, so
    // the pages are shown in their in-team form.
    Lead(kOwn, {kOwn, 2002});
    TeamController* window = Open();
    ASSERT_TRUE(window);
    AnswerTeamInfo(kOwn, {kOwn, 2002});
    Frames(2);
    Engine::UI::Toggle* requests = window->btnShenQing.Get();
    ASSERT_TRUE(requests);
    const std::vector<std::pair<Engine::UI::Toggle*, Engine::SceneObject*>> tabs = {
        {window->btnMyTeam.Get(), window->MyTeam.Get()},
        {window->btnNearTeam.Get(), window->NearTeam.Get()},
        {window->btnQuickTeam.Get(), window->QuickTeam.Get()},
        {window->btnInvitationTeam.Get(), window->InvitationTeam.Get()}};
    for (const auto& [tab, page] : tabs) {
        ASSERT_TRUE(tab && page);
        SCOPED_TRACE(page->name());
        Tap(tab->sceneObject());
        Frames(2);
        EXPECT_FALSE(requests->value());
        // Counted by object name over the whole window, so a page with a control of its own called
        // Requests would raise the sum above one.
        int shown = 0;
        for (auto* box : window->sceneObject()->GetComponentsInChildren<Engine::BoxCollider>(false))
            shown += box->sceneObject()->name() == "Requests";
        EXPECT_EQ(shown, 1);
        Tap(requests->sceneObject());
        Frames(2);
        EXPECT_TRUE(requests->value());
        EXPECT_TRUE(window->RequestList->activeInHierarchy());
        EXPECT_FALSE(page->activeInHierarchy());
        // A second tap leaves the page up, and its mark with it.
        Tap(requests->sceneObject());
        Frames(2);
        EXPECT_TRUE(requests->value());
        EXPECT_TRUE(window->RequestList->activeInHierarchy());
    }
}

// All sources write into the same rows, so each step also checks that nothing is left from the
// source before it.
TEST_F(TeamWindowTest, Invitation_EachSourceFillsTheSharedRows_HintWhenNoneInvitable) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    UIInvitationTeam* page = window->m_invitation.Get();
    ASSERT_TRUE(page);
    sent->Clear();

    // Nearby: emptied and asked for at once, filled when the answer arrives.
    FriendManager::instance().m_nearby = {TeamMember(50, "old")};
    Click(window->btnNearPlayer->sceneObject());
    EXPECT_TRUE(window->InvitationTeam->active());
    EXPECT_EQ(Sent(23024), 1);
    EXPECT_TRUE(page->m_Tips->active());
    EXPECT_TRUE(ShownNames(*page).empty());
    FriendManager::instance().UpdateNearby({TeamMember(51, "n1"), TeamMember(52, "n2")});
    EXPECT_FALSE(page->m_Tips->active());
    EXPECT_EQ(ShownNames(*page), (std::vector<std::string>{"n1", "n2"}));

    // Friends: offline ones get no row; one in a team shows the mark instead of the button.
    ProtoNetWorkMessage::gs2c_friend_list list;
    *list.add_friend_list() = Friend(60, 0, 0);
    *list.add_friend_list() = Friend(61, 1, 9);
    FriendManager::instance().Init(list);
    Click(window->btnMyFriend->sceneObject());
    EXPECT_FALSE(page->m_Tips->active());
    ASSERT_EQ(ShownNames(*page), (std::vector<std::string>{"f61"}));
    EXPECT_TRUE(page->objList[0]->m_NotAddLab->active());
    EXPECT_FALSE(page->objList[0]->m_btnInvitation->active());
    // Takes away the one friend that had a row. The page is then filled again by its callback, as
    // the deletion alone is not relied on to do it.
    FriendManager::instance().FriendDelete(61);  // only the offline friend is left
    page->FriendCallBack();
    EXPECT_TRUE(page->m_Tips->active());
    EXPECT_TRUE(ShownNames(*page).empty());

    // Guild: nothing is asked without a guild, and the rows of the source before go under the
    // hint; only the player online shows the hint.
    page->NearPlayerCallBack();
    FriendManager::instance().UpdateNearby({TeamMember(51, "n1")});
    sent->Clear();
    Click(window->btnHuangHui->sceneObject());
    EXPECT_EQ(Sent(29007), 0);
    EXPECT_TRUE(ShownNames(*page).empty());
    EXPECT_TRUE(page->m_Tips->active());
    GuildInfo& guild = GuildInfo::instance();
    guild.m_haveGuild = true;
    page->GroupCallBack();
    EXPECT_EQ(Sent(29007), 1);
    // Hint and rows are given apart because they need not be opposites: member 71 alone gets a row
    // and the hint is still up. The hint goes with two members online, the player included, as in
    // the third case. The player never gets a row.
    struct Case {
        std::vector<std::pair<std::int64_t, int>> members;
        bool hint;
        std::vector<std::string> rows;
    };
    for (const Case& c : {Case{{{kOwn, -1}, {70, 3600}}, true, {}}, Case{{{71, -1}}, true, {"g71"}},
                          Case{{{kOwn, -1}, {72, -1}, {73, 5}}, false, {"g72"}}}) {
        guild.m_memberInfo.Clear();
        for (const auto& [id, online] : c.members)
            guild.m_memberInfo.Set(id, Member(id, online));
        // The member map was written directly, so the event is what makes the page read it again.
        UIEM::instance().OnEvent(UIEventEnum::Refresh_LeagueList);
        EXPECT_EQ(page->m_Tips->active(), c.hint) << c.members.size();
        EXPECT_EQ(ShownNames(*page), c.rows) << c.members.size();
    }
}

TEST_F(TeamWindowTest, Invitation_SamePlayerWaitsTenSeconds_FullTeamBlocksOnlyNearby) {
    TeamController* window = Open();
    ASSERT_TRUE(window);
    UIInvitationTeam* page = window->m_invitation.Get();
    ASSERT_TRUE(page);
    // The wait between invitations follows the server clock, so it is pinned and moved by hand, in
    // milliseconds. The product is taken in 64 bits, since it would not fit in 32.
    WinMain::PinServerTime(std::int64_t{1700000000} * 1000);
    page->NearPlayerCallBack();
    FriendManager::instance().UpdateNearby({TeamMember(51, "n1")});
    sent->Clear();
    Click(page->objList[0]->m_btnInvitation.Get());
    Click(page->objList[0]->m_btnInvitation.Get());
    EXPECT_EQ(Sent(23001), 1);
    EXPECT_EQ(notices.back(), "21125000");
    // Exactly ten seconds later the same player can be invited again, so the limit itself already
    // counts as over.
    WinMain::PinServerTime(std::int64_t{1700000010} * 1000);
    Click(page->objList[0]->m_btnInvitation.Get());
    EXPECT_EQ(Sent(23001), 2);

    // Five members when the list was filled: the nearby row refuses, a friend row still invites.
    Lead(kOwn, {kOwn, 2, 3, 4, 5});
    // Filled after the team became full, because the row takes that state when it is filled.
    // Player 53 has not been invited before, so the refusal comes from the full team and not from
    // the wait.
    FriendManager::instance().UpdateNearby({TeamMember(53, "n3")});
    Click(page->objList[0]->m_btnInvitation.Get());
    EXPECT_EQ(notices.back(), "300500005");
    EXPECT_EQ(Sent(23001), 2);
    ProtoNetWorkMessage::gs2c_friend_list list;
    *list.add_friend_list() = Friend(61, 1, 0);
    FriendManager::instance().Init(list);
    page->FriendCallBack();
    Click(page->objList[0]->m_btnInvitation.Get());
    EXPECT_EQ(Sent(23001), 3);
    // The pinned time is held outside the fixture, so it is released here for the tests that
    // follow.
    WinMain::PinServerTime(std::nullopt);
}

namespace {

// The fixed-row variant is placed by no shipped layout: rows of its own.
TEST_F(TeamWindowTest, FixedRowHud_LeaderFirst_MembersBeyondTheRowsNotShown_NoTeamCreated) {
    // The three rows are made by hand and are all this panel has. Unlike the other panel, it must
    // not add more when the team is larger.
    Engine::SceneObject* root = Engine::SceneObject::Create("Team");
    auto* panel = root->AddComponent<UITeamInterface>();
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* row = Engine::SceneObject::Create("Row" + std::to_string(i));
        row->transform()->SetParent(root->transform(), false);
        panel->m_node.emplace_back(row->AddComponent<TeamInterFaceNode>());
    }
    // The leader is fourth in the map but takes row zero; 2 and 3 fill the other rows, while 4 and
    // 5 find no place. A hidden row would be recorded as -1.
    panel->SetInfo(MembersOf({{2, "b"}, {3, "c"}, {4, "d"}, {9, "lead"}, {5, "e"}}), 9);
    std::vector<std::int64_t> ids;
    for (const auto& node : panel->m_node)
        ids.push_back(node->sceneObject()->active() ? node->m_ID : -1);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{9, 2, 3}));
    panel->SetInfo(MembersOf({{9, "lead"}, {2, "b"}}), 9);
    EXPECT_TRUE(panel->m_node[1]->sceneObject()->active());
    EXPECT_FALSE(panel->m_node[2]->sceneObject()->active());

    // The click must open the team window on the my-team page and send no create request, even
    // though the manager holds no team.
    sent->Clear();
    panel->OnClickMyTeam();
    Frames(4);
    EXPECT_EQ(Sent(23018), 0) << "the fixed-row panel creates no team";
    EXPECT_EQ(TeamManager::instance().selectedType, TeamController::ShowType::MyTeam);
    EXPECT_TRUE(ui().GetUI<UITeam>());
}

}  // namespace

namespace {

// Reads the layout from the source tree and needs no UI world. The problems are gathered into one
// text, so a failure lists them all at once.
TEST(TeamLayoutTest, NamesOnlyWhatExists) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/UI/UITeam.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string problems;
    for (const auto& problem : Engine::UI::CheckLayout("UI/UITeam.xml", text.str()))
        problems += problem.ToString() + "\n";
    EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
