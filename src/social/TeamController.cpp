/*
 * Switches the team window between its pages and passes the player's setting and target choices on
 * to TeamManager. A page change runs through ShowTab, reached from a tab's click or from a UI
 * event that Subscribe ties to a handler, so other windows can turn the page too. The request list
 * and the target list are laid over the pages without ShowTab, so `type` and the lit tab go on
 * naming the page beneath. The settings, the chosen target and the page to open on live in
 * TeamManager; Shown copies them into the widgets at start and at each later showing.
 */
#include "social/TeamController.h"

#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_23xxx.pb.h"
#include "social/UIInvitationTeam.h"
#include "social/UIMyTeam.h"
#include "social/UITeam.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

// Set in OnStart and cleared in OnDestroy, so it is null until the first start has run.
TeamController* TeamController::_instance = nullptr;

// The strings are the registered names and are separate from the C++ identifiers: renaming a
// member, odd spelling such as TeamTargetLable included, leaves its string as it was. Only
// CreateTeamCallBack is registered as a method; the other clicks are wired in OnStart.
const Engine::ClassInfo<TeamController> TeamController::s_class =
    Engine::ClassInfo<TeamController>("TeamController")
        .Field("MyTeam", &TeamController::MyTeam)
        .Field("NearTeam", &TeamController::NearTeam)
        .Field("InvitationTeam", &TeamController::InvitationTeam)
        .Field("QuickTeam", &TeamController::QuickTeam)
        .Field("RequestList", &TeamController::RequestList)
        .Field("TeamTargetListList", &TeamController::TeamTargetListList)
        .Field("RecruitChannelList", &TeamController::RecruitChannelList)
        .Field("btnMyTeam", &TeamController::btnMyTeam)
        .Field("btnNearTeam", &TeamController::btnNearTeam)
        .Field("btnInvitationTeam", &TeamController::btnInvitationTeam)
        .Field("btnQuickTeam", &TeamController::btnQuickTeam)
        .Field("btnNearPlayer", &TeamController::btnNearPlayer)
        .Field("btnMyFriend", &TeamController::btnMyFriend)
        .Field("btnHuangHui", &TeamController::btnHuangHui)
        .Field("btnShenQing", &TeamController::btnShenQing)
        .Field("autoTeamToggle", &TeamController::autoTeamToggle)
        .Field("autoAllowToggle", &TeamController::autoAllowToggle)
        .Field("autoJoinToggle", &TeamController::autoJoinToggle)
        .Field("m_title", &TeamController::m_title)
        .Field("ExitButton", &TeamController::ExitButton)
        .Field("TeamTargetBtn", &TeamController::TeamTargetBtn)
        .Field("CloseTeamTargetBtn", &TeamController::CloseTeamTargetBtn)
        .Field("TeamTargetLable", &TeamController::TeamTargetLable)
        .Field("m_invitation", &TeamController::m_invitation)
        .Method("CreateTeamCallBack", &TeamController::CreateTeamCallBack);

namespace {

// Text id of the notice a member gets for trying what only the leader may do: opening the target
// list or the recruit channel list.
constexpr int kLeaderOnly = 70188;

void Notice(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(id));
}

// Gives null for an unset reference, which OnClick passes over. A layout without one of the
// buttons loses that click and nothing else.
template <class T>
Engine::SceneObject* ObjectOf(const Engine::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? c->sceneObject() : nullptr;
}

void OnClick(Engine::SceneObject* go, std::function<void(Engine::SceneObject*)> action) {
    if (go)
        Engine::UI::EventListener::Get(go)->onClick = std::move(action);
}

void SetToggle(const Engine::Ref<Engine::UI::Toggle>& toggle, bool on) {
    if (Engine::UI::Toggle* t = toggle.Get())
        t->Set(on, false);
}

void CloseHint(EUICameraType camera) {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, camera);
}

}  // namespace

// Reads the tabs themselves and not `type`. They are tested in a fixed order and the first lit one
// wins; with none lit the answer is None, as it is before OnStart.
TeamController::ShowType TeamController::GetCurrentType() {
    if (!_instance)
        return ShowType::None;
    const auto on = [](const Engine::Ref<Engine::UI::Toggle>& t) { return t.Get() && t.Get()->value(); };
    if (on(_instance->btnMyTeam))
        return ShowType::MyTeam;
    if (on(_instance->btnNearTeam))
        return ShowType::NearTeam;
    if (on(_instance->btnInvitationTeam))
        return ShowType::InvitationTeam;
    if (on(_instance->btnQuickTeam))
        return ShowType::QuickTeam;
    return ShowType::None;
}

// Subscribes before any click is wired, since several clicks do their work by raising an event
// that this same object handles. Shown comes last, once the handlers it relies on are in place.
void TeamController::OnStart() {
    Subscribe();
    _instance = this;
    // The my-team tab shows its page and asks for the team: the answer refills the page.
    OnClick(ObjectOf(btnMyTeam), [this](Engine::SceneObject*) {
        UIEM::instance().OnEvent(UIEventEnum::Show_MyTeam);
        MyTeamCallBack();
    });
    OnClick(ObjectOf(btnNearTeam), [this](Engine::SceneObject*) { NearTeamCallBack(); });
    // The invitation tab shows its page as the invitation sources do; a tab that only lit would
    // leave the last page under it.
    OnClick(ObjectOf(btnInvitationTeam), [this](Engine::SceneObject*) {
        // The page is asked for before its source is picked. ShowTab also puts out the request
        // mark and closes the lists lying over the pages.
        UIEM::instance().OnEvent(UIEventEnum::Show_Invitation);
        // It opens on its first source, the nearby players, marked as the source shown.
        SetToggle(btnNearPlayer, true);
        if (UIInvitationTeam* page = m_invitation.Get())
            page->NearPlayerCallBack();
    });
    OnClick(ObjectOf(btnQuickTeam), [this](Engine::SceneObject*) { QuickTeamCallBack(); });
    OnClick(ObjectOf(btnShenQing),
            [](Engine::SceneObject*) { UIEM::instance().OnEvent(UIEventEnum::Show_RequestList); });
    // Builds the click handler for one source button from the page method it should call. The
    // returned handler holds `this` and `pick` by value, so it stays usable after the local
    // `source` is gone.
    const auto source = [this](void (UIInvitationTeam::*pick)()) {
        return [this, pick](Engine::SceneObject*) {
            UIEM::instance().OnEvent(UIEventEnum::Show_Invitation);
            if (UIInvitationTeam* page = m_invitation.Get())
                (page->*pick)();
        };
    };
    OnClick(ObjectOf(btnNearPlayer), source(&UIInvitationTeam::NearPlayerCallBack));
    OnClick(ObjectOf(btnMyFriend), source(&UIInvitationTeam::FriendCallBack));
    OnClick(ObjectOf(btnHuangHui), source(&UIInvitationTeam::GroupCallBack));
    OnClick(ExitButton.Get(), [this](Engine::SceneObject*) { Close(); });
    // The three settings share one handler, which tells them apart by the name of the clicked
    // object.
    for (const auto* toggle : {&autoTeamToggle, &autoAllowToggle, &autoJoinToggle})
        OnClick(ObjectOf(*toggle), [this](Engine::SceneObject* go) { OnClickToggle(go); });
    OnClick(TeamTargetBtn.Get(), [this](Engine::SceneObject*) { OpenTeamTargetListCallBack(); });
    OnClick(CloseTeamTargetBtn.Get(), [this](Engine::SceneObject*) { CloseTeamTargetListCallBack(); });
    Shown();
}

// The flag keeps a handler from being registered twice. An event added here needs its matching
// RemoveEvent in OnDestroy, or the event manager would go on calling a destroyed object.
void TeamController::Subscribe() {
    if (m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Enter_Team, this, &TeamController::EnterTeamCallBack);
    ui.AddEvent(UIEventEnum::Show_MyTeam, this, &TeamController::ShowMyTeam);
    ui.AddEvent(UIEventEnum::Show_RequestList, this, &TeamController::RequestListCallBack);
    ui.AddEvent(UIEventEnum::Show_Invitation, this, &TeamController::InvitationTeamCallBack);
    ui.AddEvent(UIEventEnum::Set_Team_Target, this, &TeamController::SetTeamTargetCallBack);
    ui.AddEvent(UIEventEnum::Show_Recruit_Channel_List, this,
                &TeamController::ShowRecruitChannelListCallBack);
    m_subscribed = true;
}

// On the first showing the layout's toggles are made after this body and would take their start
// value over what is set here; the start callback, once the whole layout exists, shows it then.
void TeamController::OnEnable() {
    if (started())
        Shown();
}

// Only MyTeam is told apart here: a selectedType of QuickTeam, say, gives false and opens the
// nearby teams. For MyTeam just the request goes out, and the page turns when Show_MyTeam is
// raised.
void TeamController::Shown() {
    const TeamManager& team = TeamManager::instance();
    SetToggle(autoTeamToggle, team.IsAutoTeam);
    SetToggle(autoAllowToggle, team.IsAutoAllow);
    SetToggle(autoJoinToggle, team.IsAutoJoin);
    EnterTeamCallBack(team.selectedType == ShowType::MyTeam);
    SetTeamTargetCallBack();
}

void TeamController::OnDestroy() {
    // The event manager may be gone before this object is, so its presence is tested before it is
    // used.
    if (m_subscribed && UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::Enter_Team, this, &TeamController::EnterTeamCallBack);
        ui.RemoveEvent(UIEventEnum::Show_MyTeam, this, &TeamController::ShowMyTeam);
        ui.RemoveEvent(UIEventEnum::Show_RequestList, this, &TeamController::RequestListCallBack);
        ui.RemoveEvent(UIEventEnum::Show_Invitation, this, &TeamController::InvitationTeamCallBack);
        ui.RemoveEvent(UIEventEnum::Set_Team_Target, this, &TeamController::SetTeamTargetCallBack);
        ui.RemoveEvent(UIEventEnum::Show_Recruit_Channel_List, this,
                       &TeamController::ShowRecruitChannelListCallBack);
    }
    m_subscribed = false;
    // A newer window may already have put itself here in its OnStart; its pointer must survive the
    // end of the old one.
    if (_instance == this)
        _instance = nullptr;
}

// The two branches differ in kind: true only sends a request and leaves the page as it is, false
// turns the page at once.
void TeamController::EnterTeamCallBack(bool isEnterMyTeam) {
    if (isEnterMyTeam)
        MyTeamCallBack();
    else
        NearTeamCallBack();
}

// The request carries no fields. Nothing is shown here, which is why the my-team tab raises
// Show_MyTeam itself before calling this.
void TeamController::MyTeamCallBack() {
    const ProtoNetWorkMessage::c2gs_team_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_team_info);
}

// Lights one tab, closes the other pages and whatever lies over them, then opens the wanted page.
// Tabs are matched by pointer, so `tab` has to come from one of the four references in the loop; a
// different toggle would leave all four dark.
void TeamController::ShowTab(int title, Engine::UI::Toggle* tab, Engine::SceneObject* page, ShowType shown) {
    if (Engine::UI::Label* label = m_title.Get())
        label->set_text(GameHelpers::Language(title));
    for (const auto* t : {&btnMyTeam, &btnNearTeam, &btnInvitationTeam, &btnQuickTeam})
        SetToggle(*t, t->Get() == tab);
    // The join requests' mark says their page is up: another page puts it out.
    SetToggle(btnShenQing, false);
    for (Engine::SceneObject* p : {MyTeam.Get(), NearTeam.Get(), InvitationTeam.Get(), QuickTeam.Get()})
        if (p != page)
            UICommonMethod::SetActive(p, false);
    UICommonMethod::SetActive(RequestList.Get(), false);
    UICommonMethod::SetActive(TeamTargetListList.Get(), false);
    UICommonMethod::SetActive(RecruitChannelList.Get(), false);
    // The my-team page is turned off first, so that turning it on below is a real change even if
    // it was already up. The other pages get no such restart: the loop above skips the wanted
    // page, and one already showing just stays on.
    if (shown == ShowType::MyTeam && page)
        page->set_active(false);
    UICommonMethod::SetActive(page, true);
    // Stays put while the request or target list is open, and those handlers read it to know
    // whether the my-team page has to make room.
    type = shown;
}

void TeamController::ShowMyTeam() {
    ShowTab(21145000, btnMyTeam.Get(), MyTeam.Get(), ShowType::MyTeam);
}

void TeamController::NearTeamCallBack() {
    ShowTab(21146000, btnNearTeam.Get(), NearTeam.Get(), ShowType::NearTeam);
}

// Reached through Show_Invitation, raised by the invitation tab and by the three source buttons,
// so picking a source also brings its page up from wherever the player was.
void TeamController::InvitationTeamCallBack() {
    ShowTab(21147000, btnInvitationTeam.Get(), InvitationTeam.Get(), ShowType::InvitationTeam);
}

void TeamController::QuickTeamCallBack() {
    ShowTab(21148000, btnQuickTeam.Get(), QuickTeam.Get(), ShowType::QuickTeam);
}

// Puts the request list in place of the page without going through ShowTab: title, lit tab and
// `type` stay, and GetCurrentType still reports the earlier page. The next ShowTab closes the list
// and puts its mark out.
void TeamController::RequestListCallBack() {
    SetToggle(btnShenQing, true);
    UICommonMethod::SetActive(RequestList.Get(), true);
    UICommonMethod::SetActive(RecruitChannelList.Get(), false);
    if (type == ShowType::MyTeam)
        UICommonMethod::SetActive(MyTeam.Get(), false);
    UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_Team);
    UICommonMethod::SetActive(NearTeam.Get(), false);
    UICommonMethod::SetActive(InvitationTeam.Get(), false);
    UICommonMethod::SetActive(QuickTeam.Get(), false);
}

// Compared afresh at each call, so a change of leader counts from the next click on.
bool TeamController::IsLeader() const {
    return GameGlobalData::instance().playerData().m_info.m_ID == TeamManager::instance().m_leaderID;
}

// Anyone but the leader gets the notice and nothing on screen changes. For the leader the list
// takes the place of the my-team page, which CloseTeamTargetListCallBack brings back.
void TeamController::OpenTeamTargetListCallBack() {
    if (!IsLeader()) {
        Notice(kLeaderOnly);
        return;
    }
    UICommonMethod::SetActive(RecruitChannelList.Get(), false);
    UICommonMethod::SetActive(TeamTargetListList.Get(), true);
    if (type == ShowType::MyTeam)
        UICommonMethod::SetActive(MyTeam.Get(), false);
}

// The target is sent on closing and not on each pick in the list, so trying several targets ends
// in one request. It goes out at each close by the leader, with no test here of whether the choice
// changed.
void TeamController::CloseTeamTargetListCallBack() {
    if (!IsLeader())
        return;
    UICommonMethod::SetActive(TeamTargetListList.Get(), false);
    if (type == ShowType::MyTeam)
        UICommonMethod::SetActive(MyTeam.Get(), true);
    TeamManager::instance().ReqChangeTeamTarget();
}

void TeamController::ShowRecruitChannelListCallBack() {
    if (!IsLeader()) {
        Notice(kLeaderOnly);
        return;
    }
    Engine::SceneObject* list = RecruitChannelList.Get();
    // The event works as a switch: an open list is closed, a closed one opened.
    UICommonMethod::SetActive(list, !(list && list->active()));
}

// Runs at each showing and on Set_Team_Target. An id without a row in the target table falls back
// to text 100054.
void TeamController::SetTeamTargetCallBack() {
    Engine::UI::Label* label = TeamTargetLable.Get();
    if (!label)
        return;
    const TeamTargetDef* row =
        TeamTargetDefManagerInstance::instance().GetDataByID(TeamManager::instance().m_curSelectTeamTargetID);
    label->set_text(row ? row->m_name : GameHelpers::Language(100054));
}

// Applies a click on one of the three settings and counts repeated clicks on the same one. The
// first click only stores the name, with count at 0; the second, third and fourth make it 1, 2 and
// 3, so the hint comes up at the fourth. It does not stop the click: the setting below still
// changes. A click on another toggle starts the count again.
void TeamController::OnClickToggle(Engine::SceneObject* go) {
    if (!go)
        return;
    const std::string name = go->name();
    if (name == toggleName) {
        ++count;
        if (count >= 3)
            if (UICommonHint* hint =
                    UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::High))
                hint->SetHint(HintType::Text | HintType::Center, GameHelpers::Language(21125000),
                              GameHelpers::Language(10070), [this] {
                                  count = 0;
                                  CloseHint(EUICameraType::High);
                              });
    } else {
        count = 0;
    }
    TeamManager& team = TeamManager::instance();
    if (name == "AutoTeamToggle") {
        // The flag flips at once, but turning it on goes to ChangeTeamSet only after the player
        // agrees in the hint. Turning it off needs no question and is passed on directly.
        team.IsAutoTeam = !team.IsAutoTeam;
        if (team.IsAutoTeam) {
            if (UICommonHint* hint =
                    UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::High)) {
                // The hint is a window of its own and may be answered after this one is gone. The
                // reference is tested then, and the team state is put right even if there is no
                // toggle left to reset.
                Engine::Ref<TeamController> self(this);
                hint->SetHint(
                    HintType::Text | HintType::Both, GameHelpers::Language(21144000),
                    GameHelpers::Language(70002),
                    [self] {
                        CloseHint(EUICameraType::High);
                        // On refusal the toggle and the flag both go back to off. ChangeTeamSet is
                        // not called, because the on state was never passed to it.
                        if (TeamController* c = self.Get())
                            SetToggle(c->autoTeamToggle, false);
                        TeamManager::instance().IsAutoTeam = false;
                    },
                    GameHelpers::Language(70001),
                    [] {
                        CloseHint(EUICameraType::High);
                        // Written again so that the flag agrees with the value passed on below,
                        // whatever became of it while the hint was open.
                        TeamManager::instance().IsAutoTeam = true;
                        TeamManager::instance().ChangeTeamSet(TeamManager::TeamSetType::autoTeam, true);
                    });
            }
        } else {
            team.ChangeTeamSet(TeamManager::TeamSetType::autoTeam, false);
        }
    } else if (name == "AutoAllowToggle") {
        // These two settings ask nothing: the flag flips and its new value is passed on in the
        // same step, so off becomes on and true is sent.
        team.IsAutoAllow = !team.IsAutoAllow;
        team.ChangeTeamSet(TeamManager::TeamSetType::autoAllow, team.IsAutoAllow);
    } else if (name == "AutoJoinToggle") {
        team.IsAutoJoin = !team.IsAutoJoin;
        team.ChangeTeamSet(TeamManager::TeamSetType::autoJoin, team.IsAutoJoin);
    }
    // Stored last, because the count above has to compare against the previous click's name.
    toggleName = name;
}

void TeamController::Close() {
    TeamMemberElement::ClearList();
    UIManager::instance().CloseUI<UITeam>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
