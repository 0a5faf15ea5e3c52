/*
 * Decides what the client does when the login-server or game-server connection starts, succeeds,
 * fails or drops. Windows and state changes go through the callbacks of the Bridge, each tested
 * before its call, so the logic also runs without them. A dropped game connection is retried on a
 * timer with the chosen role's key; when the timer ends, RepeatLogin starts a full login or
 * returns to the login state. The auto-login flags, IsReconnected and the role's key select the
 * path, so they must be set before the call that reads them.
 */
#include "app/net/NetworkHelper.h"

#include <exception>

#include "app/Game.h"
#include "app/WinMain.h"
#include "app/net/GlobalServer.h"
#include "app/net/MapServer.h"
#include "app/net/NetworkCheck.h"
#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "login/ChoiceRoleData.h"
#include "login/ServerDataManager.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

std::shared_ptr<TimeTask> NetworkHelper::task;
bool NetworkHelper::IsReconnected = false;
const char NetworkHelper::kLoginErrorOwner = 0;
const char NetworkHelper::kGameErrorOwner = 0;

namespace {

constexpr int kGamePlayState = 0;
constexpr float kReconnectPeriod = 8.0f;
constexpr float kReconnectTotal = 35.0f;

NetworkHelper::Bridge& TheBridge() {
    static NetworkHelper::Bridge bridge;
    return bridge;
}

void NetLog(const std::string& text) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, text);
}

void Unbridged(const char* what) {
    NetLog(std::string("no window or state for ") + what);
}

// Without a gameState callback the answer is false, so callers take the path for being outside
// game play.
bool InGamePlay() {
    auto& b = TheBridge();
    return b.gameState && b.gameState() == kGamePlayState;
}

void ClearAutoLogin() {
    Game::m_autoLogin = false;
    Game::m_autoLoginState = false;
}

// m_autoLogin steers the connection handlers below, while m_autoLoginState lets RepeatLogin
// connect again at once. They are set and cleared as a pair.
void SetAutoLogin() {
    Game::m_autoLogin = true;
    Game::m_autoLoginState = true;
}

void ShowHint(const NetworkHelper::Hint& hint) {
    if (TheBridge().openHint)
        TheBridge().openHint(hint);
    else
        Unbridged("the common hint");
}

}  // namespace

NetworkHelper::Bridge& NetworkHelper::bridge() {
    return TheBridge();
}

void NetworkHelper::ResetStatics() {
    TheBridge() = Bridge{};
    task.reset();
    IsReconnected = false;
}

void NetworkHelper::OpenHoldOn() {
    if (TheBridge().openHoldOn)
        TheBridge().openHoldOn();
    else
        Unbridged("the wait mask");
}

void NetworkHelper::CloseHoldOn() {
    if (TheBridge().closeHoldOn)
        TheBridge().closeHoldOn();
}

void NetworkHelper::CloseCommonHint(const std::string&) {
    if (TheBridge().closeHint)
        TheBridge().closeHint();
}

void NetworkHelper::LoginServiceConnection() {
    // The old connection is dropped first, so the new attempt does not run beside it.
    GlobalServer::instance().DisConnect();
    GlobalServer::instance().ConnectionServer(Game::IP, Game::Port);
    OpenHoldOn();
    NetLog("LoginServiceConnection");
}

void NetworkHelper::LoginServiceConnectionSuccessful() {
    CloseHoldOn();
    ActionList::instance().ExeLoginServer();
    NetLog("LoginServiceConnectionSuccessful");
}

void NetworkHelper::ConnectLoginRetryHint() {
    Hint hint;
    hint.textId = 1011560;
    hint.onButton = [] {
        CloseCommonHint();
        // The bridge's own way to connect is preferred; the direct connection to Game::IP and
        // Game::Port is the fallback.
        if (TheBridge().connectLoginServer)
            TheBridge().connectLoginServer();
        else
            LoginServiceConnection();
    };
    ShowHint(hint);
}

void NetworkHelper::LoginServiceConnectionFailed() {
    CloseHoldOn();
    if (Game::m_autoLogin) {
        // With the flags cleared, RepeatLogin takes its login-state branch instead of connecting
        // again, so a failing server does not cause an endless loop.
        ClearAutoLogin();
        RepeatLogin();
    } else {
        ConnectLoginRetryHint();
    }
    NetLog("LoginServiceConnectionFailed");
}

void NetworkHelper::GameServiceConnection(const std::string& ip, int port) {
    MapServer::instance().DisConnect();
    MapServer::instance().ConnectionServer(ip, port);
    OpenHoldOn();
    NetLog("GameServiceConnection");
}

void NetworkHelper::GameServiceConnectionSuccessful() {
    CloseHoldOn();
    // During an automatic login nobody presses a button, so the login message is sent from here
    // with the chosen server's sign. Without a chosen server there is no sign, and the player goes
    // back to the login state.
    if (Game::m_autoLogin) {
        const auto& choice = ServerDataManager::instance().ipPort;
        if (choice) {
            ProtoNetWorkMessage::c2gs_login login;
            login.set_account_id(GameGlobalData::instance().userData().m_userId);
            login.set_sign(choice->sign());
            login.set_version(Define::ClientVersion);
            MapServer::instance().Send(&login, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        } else {
            ClearAutoLogin();
            RepeatLogin();
        }
    }
    // Runs the action left for this connection, such as the reconnect message set by
    // SendReconnectOnConnect.
    ActionList::instance().ExeGameServer();
    NetLog("GameServiceConnectionSuccessful");
}

void NetworkHelper::GameServiceConnectionFailed() {
    if (Game::m_autoLogin) {
        ClearAutoLogin();
        RepeatLogin();
        CloseHoldOn();
    } else if (!IsReconnected) {
        OpenCommonHint({}, false);
        CloseHoldOn();
    }
    NetLog("GameServiceConnectionFailed");
}

void NetworkHelper::NotReachable() {
    Hint hint;
    // In state 5 the button leads back to the login state; in other states, or with no gameState
    // callback, it quits.
    if (TheBridge().gameState && TheBridge().gameState() == 5) {
        hint.textId = 404025;
        hint.onButton = [] {
            CloseCommonHint();
            if (TheBridge().toLoginState)
                TheBridge().toLoginState();
        };
    } else {
        hint.textId = 902412;
        hint.onButton = [] {
            CloseCommonHint();
            if (TheBridge().quit)
                TheBridge().quit();
        };
    }
    ShowHint(hint);
}

void NetworkHelper::NetworkException(const std::any& o) {
    ReConnectedServer(o);
}

void NetworkHelper::LoginNetworkException(const std::any&) {
    // The game server has its own connection, so losing the login server during play is logged and
    // the player is not interrupted.
    if (InGamePlay()) {
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog, "login-server connection lost in game play");
        return;
    }
    CloseHoldOn();
    ConnectLoginRetryHint();
}

// Leaves the reconnect message with ActionList until GameServiceConnectionSuccessful runs it.
// Player id and key are read at that moment, not when the action is set. With forgetKey the key
// becomes -1 after sending, so it serves one attempt; the timed reconnect passes false because its
// later attempts need the same key.
void NetworkHelper::SendReconnectOnConnect(bool forgetKey) {
    ActionList::instance().SetGameServer([forgetKey] {
        ProtoNetWorkMessage::c2gs_reconnect reconnect;
        reconnect.set_player_id(ChoiceRoleData::instance().usePlayerId());
        reconnect.set_key(ChoiceRoleData::instance().useKey());
        MapServer::instance().Send(&reconnect, ProtoNetWorkMessage::GameCode::cmd_c2gs_reconnect);
        if (forgetKey)
            ChoiceRoleData::instance().set_useKey(-1);
    });
}

void NetworkHelper::ReConnectedServer(const std::any&) {
    NetworkCheck::instance()->Clear();
    WinMain::EndSendHearttime();
    // More exceptions can arrive while a reconnect is running; they must not start a second timer.
    if (IsReconnected)
        return;
    // Set before the first attempt, so that a failure reported during it already takes the quiet
    // path in GameServiceConnectionFailed.
    IsReconnected = true;
    DoReconnect();
    task = TimeTaskManager::instance().AddTask([](const std::any&) { DoReconnect(); }, kReconnectTotal,
                                               kReconnectPeriod,
                                               [] {
                                                   // The order matters: CloseTimeTask closes the wait
                                                   // mask and clears IsReconnected, and RepeatLogin
                                                   // then opens the mask again for the new login. The
                                                   // flags must be set before RepeatLogin reads them.
                                                   CloseTimeTask();
                                                   SetAutoLogin();
                                                   RepeatLogin();
                                               },
                                               {});
}

void NetworkHelper::DoReconnect() {
    MapServer::instance().DisConnect();
    const auto choice = ServerDataManager::instance().ipPort;
    // With no server chosen this attempt ends here, after the old connection has been dropped.
    if (!choice)
        return;
    GameServiceConnection(choice->ip(), choice->port());
    SendReconnectOnConnect(false);
}

// Ends the timed reconnect, and does nothing when no task is held. Clearing IsReconnected lets the
// next lost connection start a new one.
void NetworkHelper::CloseTimeTask() {
    if (!task)
        return;
    TimeTaskManager::instance().RemoveTask(task);
    task->Stop();
    task.reset();
    CloseHoldOn();
    IsReconnected = false;
}

void NetworkHelper::RepeatLogin() {
    // The full login replaces the old session, so its key is forgotten and a later OpenCommonHint
    // offers a login instead of a reconnect.
    ChoiceRoleData::instance().set_useKey(-1);
    try {
        if (TheBridge().leaveWorld)
            TheBridge().leaveWorld();
        ProtoNetWorkMessage::c2gs_leave_game leave;
        // The leave message has to go out before the connection is dropped below.
        MapServer::instance().ImmediatelySend(&leave, ProtoNetWorkMessage::GameCode::cmd_c2gs_leave_game);
        GlobalServer::instance().DisConnect();
        MapServer::instance().DisConnect();
        OpenHoldOn();
    } catch (const std::exception& e) {
        // A failure while leaving is logged, and the choice of the next step below is still made.
        NetLog(std::string("RepeatLogin try error :") + e.what());
    }
    // Both conditions are needed: after SetAutoLogin a player in game play is connected again
    // directly, while outside play, or after ClearAutoLogin, the way leads to the login state.
    if (InGamePlay() && Game::m_autoLoginState) {
        LoginServiceConnection();
    } else {
        ClearAutoLogin();
        if (TheBridge().toLoginState)
            TheBridge().toLoginState();
        else
            Unbridged("the login state");
    }
    WinMain::EndSendHearttime();
}

// With b the given text is shown; otherwise the key picks the text: a key of 57 gives 404024, and
// -1 gives 404023.
void NetworkHelper::OpenCommonHint(const std::string& text, bool b) {
    CloseHoldOn();
    NetworkCheck::instance()->Clear();
    WinMain::EndSendHearttime();
    Hint hint;
    const bool hasKey = ChoiceRoleData::instance().useKey() != -1;
    if (b)
        hint.text = text;
    else
        hint.textId = hasKey ? 404024 : 404023;
    hint.onButton = [] {
        // The key is read again when the button is pressed, since it may have changed while the
        // hint was open. Without a key the press starts a full login; with one it reconnects and
        // uses the key up, so the next hint offers the login.
        if (ChoiceRoleData::instance().useKey() == -1) {
            SetAutoLogin();
            RepeatLogin();
            return;
        }
        MapServer::instance().DisConnect();
        const auto choice = ServerDataManager::instance().ipPort;
        if (!choice)
            return;
        GameServiceConnection(choice->ip(), choice->port());
        SendReconnectOnConnect(true);
    };
    ShowHint(hint);
}

void NetworkHelper::OpenTimeout() {
    CloseHoldOn();
    NetworkCheck::instance()->Clear();
    WinMain::EndSendHearttime();
    Hint hint;
    hint.textId = 902411;
    hint.buttonTextId = 902413;
    hint.onButton = [] {
        // Cleared first, so that RepeatLogin goes to the login state even from game play.
        ClearAutoLogin();
        RepeatLogin();
    };
    ShowHint(hint);
}
