/*
 * Handles the replies on the way from account login to role choice. Each process() passes its
 * message to a function in LoginReplies, some marking a request as answered first. Login success
 * asks for the server list, a chosen server leads to the game-server login, and that leads to
 * choosing or creating a role. LoginRoad::m_autoLogin is the shared switch: while it is set, the
 * replies drive the next step themselves instead of going through the windows, and most refusals
 * fall back to a full re-login.
 */
#include "login/LoginProcessers.h"

#include <string>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "core/UserData.h"
#include "core/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "login/ChoiceRoleData.h"
#include "login/LoginData.h"
#include "login/LoginNet.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "login/UILoginBroadcastEvent.h"
#include "login/UINotice.h"
#include "login/UIRegister.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/LoginAnswer.h"
#include "net/LoginRoad.h"
#include "net/NetworkHelper.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_login_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_hide);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_announcement);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_register_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_gameserverlist_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_sel_gameserver_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_login_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_create_player_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_delete_player_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_kick_out);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_announcement);

using GameSpace::GameEventEnum;
using ProtoNetWorkMessage::GameCode;
using Zenfold::SDK::ZSDKManager;

namespace NetWorkMessage {

void Processerls2c_login_ret::process() {
    // Marked before the reply is handled, because handling may already send the next request, as
    // OnLoginRet does with the server list.
    LoginAnswer::Answered(ID);
    LoginReplies::OnLoginRet(*m_ProtoObj);
}
void Processerls2c_hide::process() {
    // A push, not an answer: it keeps no request from its time-out.
    LoginReplies::OnHide(*m_ProtoObj);
}
void Processerls2c_announcement::process() {
    LoginAnswer::Answered(ID);
    LoginReplies::OnLoginAnnouncement(*m_ProtoObj);
}
void Processerls2c_register_ret::process() {
    LoginAnswer::Answered(ID);
    LoginReplies::OnRegisterRet(*m_ProtoObj);
}
void Processerls2c_gameserverlist_ret::process() {
    LoginAnswer::Answered(ID);
    LoginReplies::OnServerList(*m_ProtoObj);
}
void Processerls2c_sel_gameserver_ret::process() {
    LoginAnswer::Answered(ID);
    // Passes the shared pointer itself rather than a reference, since OnSelServer hands it on to
    // ServerDataManager.
    LoginReplies::OnSelServer(m_ProtoObj);
}
void Processergs2c_login_ret::process() {
    // The game server's login has its own answer mark, apart from the one the login-server replies
    // use with their ID.
    GameLoginAnswer::Answered();
    LoginReplies::OnGameLogin(*m_ProtoObj);
}
void Processergs2c_create_player_ret::process() {
    LoginReplies::OnCreatePlayer(*m_ProtoObj);
}
void Processergs2c_delete_player_ret::process() {
    LoginReplies::OnDeletePlayer(*m_ProtoObj);
}
void Processergs2c_kick_out::process() {
    LoginReplies::OnKickOut(*m_ProtoObj);
}
void Processergs2c_announcement::process() {
    LoginReplies::OnGameAnnouncement(*m_ProtoObj);
}

}  // namespace NetWorkMessage

namespace LoginReplies {

namespace {

// A probe set on the network bridge replaces the state machine here, and must return the enum's
// integer value.
bool InState(GameStateEnum kind) {
    if (const auto& probe = NetworkHelper::bridge().gameState)
        return probe() == static_cast<int>(kind);
    return GameStateMachine::instance().IsIn(kind);
}

// Gives up the automatic road. Both flags are cleared before the login is repeated; with
// m_autoLogin still set, the next replies would take the automatic branches again and a refusal
// would end up back here.
void FullReLogin() {
    LoginRoad::m_autoLoginState = false;
    LoginRoad::m_autoLogin = false;
    NetworkHelper::RepeatLogin();
}

// The id is held in two places, the global data and the entry instance, and both must agree; the
// entry instance may be absent.
void SetUserId(std::int64_t id) {
    GameGlobalData::instance().userData().set_userId(id);
    if (UserData* entry = UserData::EntryInstance()())
        entry->set_userId(id);
}

}  // namespace

int LoginRefusalText(int result) {
    // Results -1 to -16 map onto consecutive texts counting upwards: -1 gives 20015, -3 gives
    // 20017, -16 gives 20030. Anything else gets the general text 760024, which the caller fills
    // with the number.
    if (result <= -1 && result >= -16)
        return 20015 + (-1 - result);
    return 760024;
}

std::string SelServerRefusalText(int code) {
    // Codes 2, 3 and 4 give texts 70803, 70804 and 70805; other codes are written into text 70806.
    if (code >= 2 && code <= 4)
        return GameHelpers::Language(70801 + code);
    return Format(GameHelpers::Language(70806), code);
}

int GameLoginRefusalText(int code) {
    // Code 1 gives 760025 and code 7 gives 760031; 760032 covers the rest and expects the code to
    // be formatted in by the caller.
    return code >= 1 && code <= 7 ? 760024 + code : 760032;
}

int KickOutText(int type) {
    switch (type) {
        case 1:
            return 760038;
        case 2:
            return 760039;
        case 4:
            return 760040;
        // Type 3 lands here too, as it has no text of its own; OnKickOut then shows the number.
        default:
            return 760041;
    }
}

int QueueMinutes(int queueSeconds) {
    // Whole minutes, rounded down: 150 seconds give 2, and 59 seconds give 0.
    return queueSeconds / 60;
}

void OnLoginRet(const ProtoNetWorkMessage::ls2c_login_ret& msg) {
    NetworkHelper::CloseHoldOn();
    if (msg.result() == 0) {
        SetUserId(msg.user_id());
        // On the automatic road no window is told, and the list request below goes out either way.
        if (!LoginRoad::m_autoLogin)
            UILBE::instance().OnEvent(LoginBroadcast::Login_Success);
        if (msg.first_login() == 1) {
            DebugHelper::Log(DebugTypeEnum::NetWorkLog, "SDK的注册登录");
            TrackGameSDKManager::instance().set_IsRegisterAccount(true);
        }
        ProtoNetWorkMessage::c2ls_request_game_server_list list;
        LoginNet::ToLogin(list, GameCode::CMD_C2LS_RequestGameServerList);
        // Opened again after the close at the top, because a new request is now under way;
        // OnServerList closes it.
        NetworkHelper::OpenHoldOn();
        return;
    }
    if (LoginRoad::m_autoLogin) {
        FullReLogin();
        return;
    }
    const int textId = LoginRefusalText(msg.result());
    if (msg.result() == -3) {
        // The connection-lost hint, whose OK logs in again, saying why the login failed.
        NetworkHelper::OpenCommonHint(GameHelpers::Language(textId), true);
        return;
    }
    NetworkHelper::Hint hint;
    // The AutoLogin state has one text for whatever refusal reaches this point. Otherwise the
    // general text needs the result formatted in and so goes as finished text, while the specific
    // ones go by id.
    if (InState(GameStateEnum::AutoLogin))
        hint.textId = 404025;
    else if (textId == 760024)
        hint.text = Format(GameHelpers::Language(760024), msg.result());
    else
        hint.textId = textId;
    // The connection is dropped before the login state is requested, so the next attempt does not
    // continue on the refused one.
    hint.onButton = [] {
        LoginNet::CloseHint();
        GlobalServer::instance().DisConnect();
        GameStateMachine::instance().NextState(GameStateEnum::Login);
    };
    LoginNet::OpenHint(hint);
}

// Stored as well as broadcast, so a window opened later can still read the value from LoginData.
void OnHide(const ProtoNetWorkMessage::ls2c_hide& msg) {
    const bool tourist = msg.hide() == 1;
    LoginData::instance().set_tourist(tourist);
    UILBE::instance().OnEvent(LoginBroadcast::Login_Tourist, tourist);
}

namespace {

// The two servers' entries name their body text differently, so the caller supplies `content` to
// read it. The old notices are dropped even when the new list is empty, and the index follows the
// order of the list from 0.
template <class List, class Content>
void FillNotices(const List& list, Content content) {
    auto& notices = NoticeDataManager::instance().notice();
    notices.clear();
    int index = 0;
    for (const auto& entry : list) {
        notices.emplace_back(index++, entry.title(), content(entry),
                             static_cast<eNoticeStateType>(entry.type()));
    }
}

}  // namespace

void OnLoginAnnouncement(const ProtoNetWorkMessage::ls2c_announcement& msg) {
    FillNotices(msg.announcement_list(),
                [](const ProtoNetWorkMessage::announcement_info& a) { return a.announcement(); });
    // On the automatic road the announcement is the cue to send the login again, with the account
    // and password LoginData still holds; OnLoginRet takes over from its answer.
    if (LoginRoad::m_autoLogin) {
        const LoginData& data = LoginData::instance();
        LoginData::SendRoadLogin(data.account(), data.password());
    }
}

void OnGameAnnouncement(const ProtoNetWorkMessage::gs2c_announcement& msg) {
    FillNotices(msg.announcement_list(),
                [](const ProtoNetWorkMessage::announcement& a) { return a.content(); });
    // Checked after the notices are filled, so they are up to date even when the board is not
    // opened.
    if (!SystemControlManager::IsOpen_DengLuGongGao())
        return;
    // Set before the window is opened, so the flag is already there for a window that reads it
    // while opening.
    NoticeDataManager::instance().m_gameBoard = true;
    UIManager::instance().OpenUI<UINotice>(ePanelShowStyle::Nomal);
    // Already shown: it reads the new board at once.
    if (Notice* shown = Notice::s_shown.Get())
        shown->ShowGameBoard();
}

void OnRegisterRet(const ProtoNetWorkMessage::ls2c_register_ret& msg) {
    NetworkHelper::CloseHoldOn();
    if (msg.result() == 1) {
        LoginNet::OpenTextHint(730014);
        return;
    }
    if (msg.result() != 0)
        return;
    UIEM::instance().OnEvent(UIEventEnum::RegisterOver);
    LoginData& data = LoginData::instance();
    data.m_registerAccount = msg.account();
    // The login fields take over the new account's name at once, whatever the registration type.
    data.set_account(msg.account());
    // Only type 1 goes on to log in by itself. For the others the button closes the hint and the
    // registration window, and the player logs in from there.
    if (msg.type() != 1) {
        NetworkHelper::Hint hint;
        hint.textId = 730013;
        hint.onButton = [] {
            LoginNet::CloseHint();
            UIManager::instance().CloseUI<UIRegister>();
        };
        LoginNet::OpenHint(hint);
        return;
    }
    // The server's own sign of the new account, not a password sign.
    auto login = LoginData::BuildAccountLogin(msg.account(), msg.sign());
    LocallySaveFile& save = LocallySaveFile::instance();
    // The password comes from LoginData, where the registration left it, because the reply is read
    // only for account, type and sign.
    save.SetLoginData(msg.account(), data.m_registerPassword);
    NetworkHelper::Hint hint;
    // Shown once; the password is kept only in protected storage from here on.
    hint.text = Format(GameHelpers::Language(901126), msg.account(), data.m_registerPassword);
    // The request is captured by value: the button is pressed after this function has returned,
    // when neither the local nor the message can be relied on.
    hint.onButton = [login] {
        LoginNet::CloseHint();
        LoginNet::ToLogin(login, GameCode::CMD_C2LS_Login_Test);
        NetworkHelper::OpenHoldOn();
    };
    LoginNet::OpenHint(hint);
}

void OnServerList(const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg) {
    NetworkHelper::CloseHoldOn();
    // Asks for the remembered server straight away and leaves the received list unread, so
    // ServerDataManager keeps its earlier content.
    if (LoginRoad::m_autoLogin) {
        ProtoNetWorkMessage::c2ls_request_sel_gameserver select;
        select.set_server_id(LoginRoad::m_serverID);
        LoginNet::ToLogin(select, GameCode::CMD_C2LS_RequestSelGameServer);
        if (ZSDKManager::instance().UseSdk())
            ZSDKManager::instance().SetServer(std::to_string(LoginRoad::m_serverID));
        return;
    }
    ServerDataManager& servers = ServerDataManager::instance();
    // Filled before choiceServer() is asked and before any state or window is told, so they all
    // work from the new list.
    servers.Init(msg);
    const GameStateEnum target =
        servers.choiceServer() ? GameStateEnum::Recent_Server : GameStateEnum::Choice_Server;
    GameStateMachine& machine = GameStateMachine::instance();
    // A list pushed again while its window shows refills that window: entering the state anew would
    // close every window and restart the music once a list.
    const auto pending = machine.GetNextState();
    // The wanted state is already on its way and will find the list filled above, so a second
    // request is not needed.
    if (pending && pending->Kind() == target)
        return;
    // Being in the target state counts only while no other state is pending; otherwise the client
    // is about to leave it, and the state has to be requested again.
    if (!pending && machine.IsIn(target)) {
        UILBE::instance().OnEvent(target == GameStateEnum::Recent_Server ? LoginBroadcast::RecentServer_Init
                                                                         : LoginBroadcast::ChoiceServer_Init);
        return;
    }
    machine.NextState(target);
}

void OnSelServer(std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> msg) {
    NetworkHelper::CloseHoldOn();
    if (!msg)
        return;
    if (msg->ret_code() == 0) {
        // Copied out before the message is handed over, so the connection below does not depend on
        // what becomes of it there.
        const std::string ip = msg->ip();
        const int port = msg->port();
        ServerDataManager::instance().ChoiceServerSuccess(msg);
        // The automatic road connects to the game server here; otherwise the broadcast leaves that
        // step to its listeners.
        if (LoginRoad::m_autoLogin)
            NetworkHelper::GameServiceConnection(ip, port);
        else
            UILBE::instance().OnEvent(LoginBroadcast::RecentServer_Login);
        // Reaches the analytics SDK only for an account registered in this run.
        const auto& server = ServerDataManager::instance().choiceServer();
        TrackGameSDKManager::instance().Game_Register(
            std::to_string(GameGlobalData::instance().userData().userId()), TrackGame::Gender::track_o, "0",
            server ? server->name() : std::string(), "unknow", "unknow");
        return;
    }
    // Code 1 is a place in the queue, not a refusal: rank 12 with 150 seconds to wait is shown as
    // 12 and 2 minutes. It is shown on the automatic road as well.
    if (msg->ret_code() == 1) {
        LoginNet::OpenTextHint(
            Format(GameHelpers::Language(70601), msg->queue_rank(), QueueMinutes(msg->queue_time())));
        return;
    }
    if (LoginRoad::m_autoLogin)
        FullReLogin();
    else
        NetworkHelper::OpenCommonHint(SelServerRefusalText(msg->ret_code()), true);
}

void OnGameLogin(const ProtoNetWorkMessage::gs2c_login_ret& msg) {
    NetworkHelper::CloseHoldOn();
    if (LoginRoad::m_autoLogin) {
        if (msg.ret_code() != 0) {
            FullReLogin();
            return;
        }
        // Enters with the role already in use, without a role choice. The game-play state is
        // requested only when the enter-game answer arrives.
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(ChoiceRoleData::instance().usePlayerId());
        LoginNet::ToGame(enter, GameCode::cmd_c2gs_enter_game);
        // The automatic road ends here; with the flags cleared, later replies follow the ordinary
        // branches.
        LoginRoad::m_autoLoginState = false;
        LoginRoad::m_autoLogin = false;
        return;
    }
    if (msg.ret_code() != 0) {
        const int textId = GameLoginRefusalText(msg.ret_code());
        const std::string text = textId == 760032 ? Format(GameHelpers::Language(textId), msg.ret_code())
                                                  : GameHelpers::Language(textId);
        NetworkHelper::OpenCommonHint(text, true);
        return;
    }
    const auto& chosen = ServerDataManager::instance().choiceServer();
    // A server in state 10 turns away only accounts without a role on it; an account with at least
    // one role goes on.
    if (chosen && chosen->state() == 10 && msg.player_list_size() == 0) {
        NetworkHelper::OpenCommonHint(GameHelpers::Language(5500099), true);
        return;
    }
    ChoiceRoleData& roles = ChoiceRoleData::instance();
    roles.Init(&msg.player_list());
    // The last role is entered directly only if its id is in this reply's list. An id that is no
    // longer there, or belongs to another server, falls through to the ordinary choice below.
    if (InState(GameStateEnum::AutoSelectRole)) {
        const std::int64_t last = LocallySaveFile::instance().LastPlayerId();
        for (const auto& role : msg.player_list()) {
            if (role.player_id() == last) {
                roles.LoginPlayer(last);
                return;
            }
        }
    }
    if (msg.player_list_size() > 0)
        GameStateMachine::instance().NextState(GameStateEnum::Choice_Role);
    else
        GameStateMachine::instance().NextState(GameStateEnum::Create_Role);
}

void OnCreatePlayer(const ProtoNetWorkMessage::gs2c_create_player_ret& msg) {
    NetworkHelper::CloseHoldOn();
    switch (msg.ret_code()) {
        case 0:
            // Success without role data cannot be entered, so it is logged and nothing is changed.
            if (!msg.has_player()) {
                DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "创建角色返回没有角色数据");
                return;
            }
            GameGlobalData::instance().set_CreatePlayer(true);
            // Added first, so the role is in the list by the time it is entered by its id.
            ChoiceRoleData::instance().Add(msg.player());
            ChoiceRoleData::instance().PlayerIntoGame(msg.player().player_id());
            return;
        case 1:
        case 2:
        case 3:
        case 4:
            // Codes 1 to 4 give texts 760034 to 760037.
            LoginNet::OpenTextHint(760033 + msg.ret_code());
            return;
        default:
            // A code this client does not know still tells the player the role was not made.
            LoginNet::OpenTextHint(Format(GameHelpers::Language(760024), msg.ret_code()));
            return;
    }
}

void OnDeletePlayer(const ProtoNetWorkMessage::gs2c_delete_player_ret& msg) {
    NetworkHelper::CloseHoldOn();
    // Taken ahead of the result check, so it happens on a refusal too. It may be empty, and then
    // no locally saved entry is removed.
    const auto deleted = ChoiceRoleData::instance().TakeDeleting();
    if (msg.ret_code() != 0) {
        LoginNet::OpenTextHint(70406);
        return;
    }
    if (deleted)
        LocallySaveFile::instance().m_roleList.erase(std::to_string(*deleted));
    // Sent while the old list is still in place; Choie_Init follows once the new one is filled, so
    // only listeners of the second event see the roles that remain.
    UILBE::instance().OnEvent(LoginBroadcast::Choie_DeleteSuccess);
    ChoiceRoleData::instance().Init(&msg.player_list());
    UILBE::instance().OnEvent(LoginBroadcast::Choie_Init);
}

void OnKickOut(const ProtoNetWorkMessage::gs2c_kick_out& msg) {
    const int textId = KickOutText(msg.type());
    NetworkHelper::Hint hint;
    // The fallback text has a place for the type, so it is formatted here; type 3, for example, is
    // shown with its number.
    if (textId == 760041)
        hint.text = Format(GameHelpers::Language(textId), msg.type());
    else
        hint.textId = textId;
    hint.onButton = [] {
        LoginNet::CloseHint();
        // The way back to the login starts only when the player presses the button, through the
        // event's listeners.
        GEM::instance().OnEvent(GameEventEnum::Return_Login);
    };
    LoginNet::OpenHint(hint);
}

}  // namespace LoginReplies
