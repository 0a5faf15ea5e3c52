/*
 * Runs the start screen between account login and game entry: it shows the chosen server, the logo
 * and the new-server hint, and takes the press that enters the game. The panel loads its layout
 * and then raises RecentServer_Init, on which RecentServer or, in review mode, ReviewServerLine
 * fills the labels from ServerDataManager's chosen server. Entry takes two steps: EnterGameOnClick
 * sends the server choice to the login server, and RecentServer_Login later runs Connect, which
 * opens the game connection and sends the game login once it stands. m_canEnterGame bars the first
 * step while the opening notice is pending.
 */
#include "login/UIRecentServer.h"

#include "core/ActionList.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "core/UserData.h"
#include "core/hotfix/HotFixManager.h"
#include "core/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/WebPicture.h"
#include "login/LoginNet.h"
#include "login/LoginServerMgr.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "login/StoreReviewMgr.h"
#include "login/UILoginBroadcastEvent.h"
#include "login/UINotice.h"
#include "login/sdk/ZSDKManager.h"
#include "net/LoginAnswer.h"
#include "net/LoginRoad.h"
#include "net/NetworkHelper.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/WebRequest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/GamePlayerInfo.h"

using UICommon::UICommonMethod;
using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<UIRecentServer> UIRecentServer::s_class =
    Engine::ClassInfo<UIRecentServer>("UIRecentServer");

// Each string is the registered name of the member beside it, so renaming a member in C++ leaves
// the registered name as it was until the string is changed too.
const Engine::ClassInfo<RecentServer> RecentServer::s_class =
    Engine::ClassInfo<RecentServer>("RecentServer")
        .Field("logo", &RecentServer::logo)
        .Field("m_logoEffect1", &RecentServer::m_logoEffect1)
        .Field("m_logoEffect2", &RecentServer::m_logoEffect2)
        .Field("m_logoEffect3", &RecentServer::m_logoEffect3)
        .Field("m_areaCode", &RecentServer::m_areaCode)
        .Field("m_name", &RecentServer::m_name)
        .Field("m_change", &RecentServer::m_change)
        .Field("m_copyright", &RecentServer::m_copyright)
        .Field("m_othertext", &RecentServer::m_othertext)
        .Field("m_note", &RecentServer::m_note)
        .Field("m_NewServerHint", &RecentServer::m_NewServerHint)
        .Field("m_NewServerLabel", &RecentServer::m_NewServerLabel)
        .Field("m_scaleDelay", &RecentServer::m_scaleDelay)
        .Field("m_noticeDelay", &RecentServer::m_noticeDelay)
        .Field("m_serverStateLabel", &RecentServer::m_serverStateLabel)
        .Field("m_versionLabel", &RecentServer::m_versionLabel)
        .Field("m_logoutBtn", &RecentServer::m_logoutBtn)
        .Method("EnterGameOnClick", &RecentServer::EnterGameOnClick)
        .Method("ChangeOnClick", &RecentServer::ChangeOnClick)
        .Method("NoticeOnClick", &RecentServer::NoticeOnClick)
        .Method("BackOnClick", &RecentServer::BackOnClick)
        .Method("PlayEffect", &RecentServer::PlayEffect);

const Engine::ClassInfo<ReviewServerLine> ReviewServerLine::s_class =
    Engine::ClassInfo<ReviewServerLine>("ReviewServerLine")
        .Field("m_name", &ReviewServerLine::m_name)
        .Field("m_state", &ReviewServerLine::m_state);

bool RecentServer::s_firstShowDone = false;

// CheckRecentServer picks the layout, but the scene object is named ResName, so its name stays the
// same whichever layout is loaded.
void UIRecentServer::OnStart() {
    const std::string name = StoreReviewMgr::CheckRecentServer(ResName);
    sceneObject()->set_name(ResName);
    // The event waits for a successful load, because the labels its handlers fill come with the
    // layout; a failed load raises nothing.
    InitResource(name, StopWithoutLayout(name, [](bool ok, Engine::SceneObject*) {
                     if (ok)
                         UILBE::instance().OnEvent(LoginBroadcast::RecentServer_Init);
                 }));
}

// Raised again at each showing, since the chosen server may have changed while the panel was
// hidden.
void UIRecentServer::Show() {
    UIPanelBase::Show();
    UILBE::instance().OnEvent(LoginBroadcast::RecentServer_Init);
}

namespace {

// False both when no server is current and when its bulletin address is empty, so callers need no
// null check of their own.
bool HasBulletin() {
    const auto& server = LoginServerMgr::instance().CurrentServer();
    return server && !server->bulletin.empty();
}

}  // namespace

// Handlers are bound here rather than in OnStart, so they are in place before the first
// RecentServer_Init. Each AddEvent has its RemoveEvent in OnDestroy; keep the two lists alike, or
// the hub would keep a handler of a destroyed object.
void RecentServer::OnCreate() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.AddEvent(LoginBroadcast::RecentServer_Init, this, &RecentServer::Show);
    hub.AddEvent(LoginBroadcast::RecentServer_Login, this, &RecentServer::Connect);
    hub.AddEvent(LoginBroadcast::NewServer_Hint, this, &RecentServer::ShowNewServerHint);
    UIEM::instance().AddEvent(UIEventEnum::showLoginNotice, this, &RecentServer::SetLoginNoticeState);
    if (m_NewServerHint.Get())
        m_NewServerHint->set_active(false);
    if (m_note.Get() && (!SystemControlManager::IsOpen_DengLuGongGao() || !HasBulletin()))
        m_note->set_active(false);
}

void RecentServer::OnDestroy() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.RemoveEvent(LoginBroadcast::RecentServer_Init, this, &RecentServer::Show);
    hub.RemoveEvent(LoginBroadcast::RecentServer_Login, this, &RecentServer::Connect);
    hub.RemoveEvent(LoginBroadcast::NewServer_Hint, this, &RecentServer::ShowNewServerHint);
    UIEM::instance().RemoveEvent(UIEventEnum::showLoginNotice, this, &RecentServer::SetLoginNoticeState);
    if (disableTask)
        TimeTaskManager::instance().RemoveTask(disableTask);
    disableTask.reset();
}

// m_first lives in the NoticeDataManager singleton and so outlasts this object: the first start
// locks entry and leaves FirstShow to release it, while later starts open it at once.
void RecentServer::OnStart() {
    const std::string version = AppEntry::Version()();
    UICommonMethod::SetLabel(m_versionLabel.Get(),
                             GameHelpers::Language(1011582) + version + "(" + HotFixManager::HFVersion + ")");
    ZSDKManager& sdk = ZSDKManager::instance();
    // The button is touched only when the SDK is in use without the game's own login; otherwise it
    // keeps the state the layout gave it.
    if (sdk.UseSdk() && !ZSDKManager::UseGameLogin() && m_logoutBtn.Get())
        m_logoutBtn->set_active(sdk.SupportLogout());
    NoticeDataManager& notices = NoticeDataManager::instance();
    if (notices.m_first) {
        m_canEnterGame = false;
        StartRoutine(FirstShow());
        notices.m_first = false;
    } else {
        m_canEnterGame = true;
    }
    // Comes after the first-show branch on purpose: review mode opens entry even while FirstShow
    // is still waiting, and FirstShow never sets the flag back to false.
    if (StoreReviewMgr::IsInReview)
        m_canEnterGame = true;
    SetLogo();
}

void RecentServer::PlayEffect() {
    StartRoutine(FirstShow());
}

// The three waits add up: with the default delays of 1 and 1, the choice is made after 0.05 + 1 +
// 1 = 2.05 seconds. With a bulletin the notice window opens and the flag is left alone, so a
// locked entry stays locked until showLoginNotice brings true or the player presses change.
// Without one, entry opens here.
Engine::Routine RecentServer::FirstShow() {
    co_await Engine::Seconds{0.05f};
    co_await Engine::Seconds{m_scaleDelay};
    co_await Engine::Seconds{m_noticeDelay};
    if (SystemControlManager::IsOpen_DengLuGongGao() && HasBulletin())
        UIManager::instance().OpenUI<UINotice>(ePanelShowStyle::Nomal);
    else
        m_canEnterGame = true;
}

void RecentServer::SetLogo() {
    ZSDKManager& sdk = ZSDKManager::instance();
    const std::string name = sdk.UseSdk() ? sdk.GetLogoResName() : std::string();
    if (name.empty()) {
        if (Engine::UI::Texture* texture = logo.Get())
            texture->sceneObject()->set_active(false);
        if (m_logoEffect1.Get())
            m_logoEffect1->set_active(false);
    } else {
        StartRoutine(LoadLogo(name));
    }
    const std::string copyright = sdk.UseSdk() ? sdk.GetCopyRightInfo() : std::string();
    UICommonMethod::SetLabel(m_copyright.Get(), copyright);
    // Without a legal line the further text takes its place.
    if (copyright.empty())
        if (Engine::UI::Label* other = m_othertext.Get()) {
            // Only the height changes: a local position of (10, -20, 0) becomes (10, 0, 0).
            Engine::Vector3 at = other->transform()->localPosition();
            at.y = 0;
            other->transform()->set_localPosition(at);
        }
}

Engine::Routine RecentServer::LoadLogo(std::string address) {
    return FetchWebPicture(std::move(address), [this](const std::string& loaded) { WebSus(loaded); });
}

// The logo is given its present width and height along with the picture. An effect that is unset
// or has no renderer is skipped, so a layout may carry fewer than three.
void RecentServer::WebSus(const std::string& address) {
    if (Engine::UI::Texture* texture = logo.Get())
        texture->set_mainTexture(address, texture->width(), texture->height());
    for (const auto& effect : {m_logoEffect1, m_logoEffect2, m_logoEffect3})
        if (Engine::SceneObject* o = effect.Get())
            if (auto* renderer = o->GetComponent<Engine::Renderer>())
                renderer->material()->set_mainTexture(address);
}

// Review mode returns before any label is written, as ReviewServerLine answers the same event
// there. Without a chosen server the labels keep their text, but the hint is still evaluated.
void RecentServer::Show() {
    if (StoreReviewMgr::IsInReview)
        return;
    if (const auto& server = ServerDataManager::instance().choiceServer()) {
        UICommonMethod::SetLabel(m_areaCode.Get(), std::string());
        UICommonMethod::SetLabel(m_name.Get(), Format(GameHelpers::Language(760022), server->name()));
        UICommonMethod::SetLabel(m_change.Get(), GameHelpers::Language(760023));
        UICommonMethod::SetLabel(m_serverStateLabel.Get(),
                                 UIHelper::GetServerState(server->state(), server->isNew()));
    }
    ShowNewServerHint();
}

void ReviewServerLine::OnCreate() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.AddEvent(LoginBroadcast::RecentServer_Init, this, &ReviewServerLine::Show);
    // The server-choice window raises the hint after a choice.
    hub.AddEvent(LoginBroadcast::NewServer_Hint, this, &ReviewServerLine::Show);
}

void ReviewServerLine::OnDestroy() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.RemoveEvent(LoginBroadcast::RecentServer_Init, this, &ReviewServerLine::Show);
    hub.RemoveEvent(LoginBroadcast::NewServer_Hint, this, &ReviewServerLine::Show);
}

// Unlike RecentServer::Show, this empties both labels when no server is chosen, so no earlier
// server's name or state stays on screen.
void ReviewServerLine::Show() {
    const auto& server = ServerDataManager::instance().choiceServer();
    UICommonMethod::SetLabel(m_name.Get(),
                             server ? Format(GameHelpers::Language(760022), server->name()) : std::string());
    UICommonMethod::SetLabel(
        m_state.Get(), server ? UIHelper::GetServerState(server->state(), server->isNew()) : std::string());
}

void RecentServer::ShowNewServerHint() {
    // The earlier task goes first, so that it cannot hide a hint raised again after it was set.
    if (disableTask)
        TimeTaskManager::instance().RemoveTask(disableTask);
    disableTask.reset();
    const ServerDataManager& model = ServerDataManager::instance();
    const auto& chosen = model.choiceServer();
    // The hint invites to a new server, so it is raised only for a player whose chosen server is
    // not new itself. The empty-list check also guards the front() call below.
    if (!chosen || chosen->isNew() || model.NewServerList().empty())
        return;
    if (m_NewServerHint.Get())
        m_NewServerHint->set_active(true);
    // The task holds a Ref and looks it up when it runs, so it does nothing if this object is gone
    // by then.
    disableTask = TimeTaskManager::instance().AddTask(
        [self = Engine::Ref<RecentServer>(this)](const std::any&) {
            if (RecentServer* r = self.Get())
                r->SetDisableHint();
        },
        3);
    UICommonMethod::SetLabel(m_NewServerLabel.Get(),
                             Format(GameHelpers::Language(20034), model.NewServerList().front()->name()));
}

// Run by the task itself; dropping the handle here means the next hint does not try to remove a
// finished task.
void RecentServer::SetDisableHint() {
    if (disableTask)
        TimeTaskManager::instance().RemoveTask(disableTask);
    disableTask.reset();
    if (m_NewServerHint.Get())
        m_NewServerHint->set_active(false);
}

// The checks run in order: a missing choice is told to the player, while a locked entry or an
// unanswered earlier choice ends the press silently. Past them, the chosen id goes to the login
// server, to LoginRoad::m_serverID and, with the SDK in use, to the SDK as text, so all three name
// the same server.
void RecentServer::EnterGameOnClick() {
    StoreReviewMgr::TR_RV_StartGame();
    const auto& chosen = ServerDataManager::instance().choiceServer();
    if (!chosen) {
        LoginNet::OpenTextHint(1011324);
        return;
    }
    if (!m_canEnterGame)
        return;
    // A second choice while the first is unanswered would bring two answers, and the second's
    // connection would drop the first's half-way: the press waits, as the wait mask says.
    if (LoginAnswer::Awaiting())
        return;
    ProtoNetWorkMessage::c2ls_request_sel_gameserver select;
    select.set_server_id(chosen->id());
    LoginRoad::m_serverID = chosen->id();
    LoginNet::ToLogin(select, ProtoNetWorkMessage::GameCode::CMD_C2LS_RequestSelGameServer);
    ZSDKManager& sdk = ZSDKManager::instance();
    if (sdk.UseSdk())
        sdk.SetServer(std::to_string(chosen->id()));
    NetworkHelper::OpenHoldOn();
    TrackEM::instance().OnEvent(TrackEventEnum::TrackCustomEvent1, std::string("点击事件"),
                                std::string("开始游戏"), GameHelpers::playerInfo().m_ID);
}

// Runs on RecentServer_Login and needs the address reply in ipPort; without it nothing is
// connected. The login message is not sent here but from the action given to ActionList, because
// it needs the game connection.
void RecentServer::Connect() {
    const auto& reply = ServerDataManager::instance().ipPort;
    if (!reply)
        return;
    NetworkHelper::GameServiceConnection(reply->ip(), reply->port());
    ActionList::instance().SetGameServer([self = Engine::Ref<RecentServer>(this)] {
        if (RecentServer* r = self.Get())
            r->OnGameServerConnnecter();
    });
}

// Reads ipPort again instead of keeping Connect's copy, since the connection comes up later and
// the reply may have been reset meanwhile. The sign from that reply goes out with the account id
// and client version.
void RecentServer::OnGameServerConnnecter() {
    const auto& reply = ServerDataManager::instance().ipPort;
    if (!reply)
        return;
    ProtoNetWorkMessage::c2gs_login login;
    login.set_account_id(GameGlobalData::instance().userData().userId());
    login.set_sign(reply->sign());
    login.set_version(Define::ClientVersion);
    LoginNet::ToGame(login, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
    GameLoginAnswer::Await();
    NetworkHelper::OpenHoldOn();
}

// Going to the server choice also lifts the lock of the first show, so a player who changes
// servers is not held up by a notice still pending.
void RecentServer::ChangeOnClick() {
    GameStateMachine::instance().NextState(GameStateEnum::Choice_Server);
    m_canEnterGame = true;
}

// Opens the notice without the conditions FirstShow checks, and leaves m_canEnterGame as it is.
void RecentServer::NoticeOnClick() {
    UIManager::instance().OpenUI<UINotice>(ePanelShowStyle::Nomal);
    UIEM::instance().OnEvent(UIEventEnum::WebView);
}

// Leaves through the SDK's logout where it has one, otherwise by returning to the Login state.
// Entry is locked again in both cases, so a press during the change does not send a server choice.
void RecentServer::BackOnClick() {
    ZSDKManager& sdk = ZSDKManager::instance();
    if (sdk.UseSdk() && sdk.SupportLogout())
        sdk.Logout();
    else
        GameStateMachine::instance().NextState(GameStateEnum::Login);
    m_canEnterGame = false;
}
