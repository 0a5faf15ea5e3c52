#include "net/NetworkHelper.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/UserData.h"
#include "core/states/GameStateMachine.h"
#include "net/AnswerWatch.h"
#include "net/GlobalServer.h"
#include "net/HeartBeat.h"
#include "net/LoginAnswer.h"
#include "net/LoginRoad.h"
#include "net/MapServer.h"
#include "net/NetworkCheck.h"
#include "net/NetworkHooks.h"
#include "platform/Device.h"
#include "protocol/block_10xxx.pb.h"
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

// The login-server requests waiting for their answers, by the answer's id: how many wait, and the
// time-outs of the oldest of them, each from its own send. A peer that answers a flood of its own
// with requests gets no more timers than these; the oldest ones time the connection, and each
// answer hands its timer on to the oldest untimed one, timed from then.
struct AwaitedKind {
    std::size_t waiting = 0;
    std::deque<std::shared_ptr<TimeTask>> timeouts;
};
constexpr std::size_t kTimedPerKind = 64;

std::map<int, AwaitedKind>& AwaitedAnswers() {
    static std::map<int, AwaitedKind> awaited;
    return awaited;
}

// Answers that came before their wait began: the announcement request leaves from the worker as
// it connects, and its answer may be dispatched before the main thread hears of the connect.
std::vector<int>& EarlyAnswers() {
    static std::vector<int> early;
    return early;
}

// The time-out of the game login sent on the current game connection, or none.
std::shared_ptr<TimeTask>& GameLoginTimeout() {
    static std::shared_ptr<TimeTask> timeout;
    return timeout;
}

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

int CurrentGameState() {
    if (TheBridge().gameState)
        return TheBridge().gameState();
    const auto kind = GameStateMachine::instance().CurrentKind();
    return kind ? static_cast<int>(*kind) : -1;
}

bool InGamePlay() {
    return CurrentGameState() == kGamePlayState;
}

// The login state of this build: the game's own login when no channel SDK owns it.
void ToLoginState() {
    if (TheBridge().toLoginState) {
        TheBridge().toLoginState();
        return;
    }
    if (!NetworkHooks::SdkOwnsLogin()())
        GameStateMachine::instance().NextState(GameStateEnum::Login);
    else
        GameStateMachine::instance().NextState(GameStateEnum::SDKLogin);
}

void ClearAutoLogin() {
    LoginRoad::m_autoLogin = false;
    LoginRoad::m_autoLoginState = false;
}

void SetAutoLogin() {
    LoginRoad::m_autoLogin = true;
    LoginRoad::m_autoLoginState = true;
}

void ShowHint(const NetworkHelper::Hint& hint) {
    if (TheBridge().openHint) {
        TheBridge().openHint(hint);
        return;
    }
    NetworkHooks::OpenHint()(hint);
}

// An automatic re-login whose game side cannot go on: the full re-login with both flags cleared,
// which leads to the login window.
void FallBackToTheLoginWindow() {
    NetworkHelper::CloseHoldOn();
    ClearAutoLogin();
    NetworkHelper::RepeatLogin();
}

}  // namespace

NetworkHelper::Bridge& NetworkHelper::bridge() {
    return TheBridge();
}

void NetworkHelper::ResetStatics() {
    LoginAnswer::Forget();
    GameLoginAnswer::Forget();
    TheBridge() = Bridge{};
    task.reset();
    IsReconnected = false;
}

void NetworkHelper::OpenHoldOn() {
    if (TheBridge().openHoldOn)
        TheBridge().openHoldOn();
    else
        NetworkHooks::OpenHoldOn()();
}

void NetworkHelper::CloseHoldOn() {
    if (TheBridge().closeHoldOn)
        TheBridge().closeHoldOn();
    else
        NetworkHooks::CloseHoldOn()();
}

void NetworkHelper::CloseCommonHint(const std::string&) {
    if (TheBridge().closeHint) {
        TheBridge().closeHint();
        return;
    }
    NetworkHooks::CloseHint()();
}

void NetworkHelper::LoginServiceConnection() {
    GlobalServer::instance().DisConnect();
    GlobalServer::instance().ConnectionServer(LoginRoad::IP, LoginRoad::Port);
    OpenHoldOn();
    NetLog("LoginServiceConnection");
}

void NetworkHelper::LoginServiceConnectionSuccessful() {
    // The connection sent its announcement request: the wait mask stays until its answer.
    LoginAnswer::Await(
        LoginAnswer::AnswerOf(static_cast<int>(ProtoNetWorkMessage::GameCode::CMD_C2LS_Announcement)));
    ActionList::instance().ExeLoginServer();
    NetLog("LoginServiceConnectionSuccessful");
}

int LoginAnswer::AnswerOf(int requestId) {
    using ProtoNetWorkMessage::GameCode;
    switch (static_cast<GameCode>(requestId)) {
        case GameCode::CMD_C2LS_Announcement:
            return static_cast<int>(GameCode::CMD_LS2C_Announcement);
        case GameCode::CMD_C2LS_Login_Test:
            return static_cast<int>(GameCode::CMD_LS2C_Login_Ret);
        case GameCode::CMD_C2LS_Register_Test:
            return static_cast<int>(GameCode::CMD_LS2C_Register_Ret);
        case GameCode::CMD_C2LS_RequestGameServerList:
            return static_cast<int>(GameCode::CMD_LS2C_GameServerList_Ret);
        case GameCode::CMD_C2LS_RequestSelGameServer:
            return static_cast<int>(GameCode::CMD_LS2C_SelGameServer_Ret);
        default:
            return 0;
    }
}

namespace {

void LoginAnswerTimedOut() {
    // Requests sent together time out in one step: the first ends the wait for all of them.
    if (!LoginAnswer::Awaiting())
        return;
    LoginAnswer::Forget();
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                          "the login server has not answered for " +
                              std::to_string(static_cast<int>(LoginAnswer::kSeconds)) +
                              " s; the connection is closed");
    GlobalServer::instance().DisConnect();
    // In the world the login server is asked only by an automatic re-login, which falls back to
    // the full one; anything else asked there needs no window over the world.
    if (InGamePlay() && !LoginRoad::m_autoLogin) {
        NetworkHelper::CloseHoldOn();
        return;
    }
    NetworkHelper::LoginServiceConnectionFailed();
}

}  // namespace

void LoginAnswer::Await(int answerId) {
    if (answerId == 0)
        return;
    auto& early = EarlyAnswers();
    if (const auto it = std::find(early.begin(), early.end(), answerId); it != early.end()) {
        early.erase(it);
        return;
    }
    auto& awaited = AwaitedAnswers();
    if (awaited.empty())
        NetworkHelper::OpenHoldOn();
    AwaitedKind& kind = awaited[answerId];
    ++kind.waiting;
    if (kind.timeouts.size() < kTimedPerKind)
        kind.timeouts.push_back(
            TimeTaskManager::instance().AddTask([](const std::any&) { LoginAnswerTimedOut(); }, kSeconds));
}

void LoginAnswer::Answered(int answerId) {
    auto& awaited = AwaitedAnswers();
    if (const auto it = awaited.find(answerId); it != awaited.end()) {
        AwaitedKind& kind = it->second;
        if (!kind.timeouts.empty()) {
            TimeTaskManager::instance().RemoveTask(kind.timeouts.front());
            kind.timeouts.pop_front();
        }
        if (--kind.waiting == 0)
            awaited.erase(it);
        else if (kind.timeouts.size() < kind.waiting)
            kind.timeouts.push_back(TimeTaskManager::instance().AddTask(
                [](const std::any&) { LoginAnswerTimedOut(); }, kSeconds));
        if (awaited.empty())
            NetworkHelper::CloseHoldOn();
        return;
    }
    // Kept for the wait that may follow; a push nobody waits for is forgotten with the connection.
    if (EarlyAnswers().size() < 8)
        EarlyAnswers().push_back(answerId);
}

void LoginAnswer::Forget() {
    // Moved out first: a removal may run code that asks again.
    EarlyAnswers().clear();
    std::map<int, AwaitedKind> awaited;
    awaited.swap(AwaitedAnswers());
    for (auto& [id, kind] : awaited)
        for (auto& timeout : kind.timeouts)
            TimeTaskManager::instance().RemoveTask(timeout);
}

bool LoginAnswer::Awaiting() {
    return !AwaitedAnswers().empty();
}

namespace {

void GameLoginTimedOut() {
    if (!GameLoginTimeout())
        return;
    GameLoginTimeout().reset();
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                          "the game server has not answered the game login for " +
                              std::to_string(static_cast<int>(LoginAnswer::kSeconds)) +
                              " s; the connection is closed");
    MapServer::instance().DisConnect();
    if (LoginRoad::m_autoLogin)
        FallBackToTheLoginWindow();
    else
        NetworkHelper::OpenCommonHint({}, false);
}

}  // namespace

void GameLoginAnswer::Await() {
    Forget();
    GameLoginTimeout() = TimeTaskManager::instance().AddTask([](const std::any&) { GameLoginTimedOut(); },
                                                             LoginAnswer::kSeconds);
}

void GameLoginAnswer::Answered() {
    Forget();
}

void GameLoginAnswer::Forget() {
    // Moved out first: the removal may run code that asks again.
    if (const auto timeout = std::exchange(GameLoginTimeout(), nullptr))
        TimeTaskManager::instance().RemoveTask(timeout);
}

bool GameLoginAnswer::Awaiting() {
    return GameLoginTimeout() != nullptr;
}

void NetworkHelper::ConnectLoginRetryHint() {
    Hint hint;
    hint.textId = 1011560;
    hint.onButton = [] {
        CloseCommonHint();
        // The broken connection never asked what it was opened for (the login): the next one does.
        ActionList::instance().RestoreLoginServer();
        if (TheBridge().connectLoginServer)
            TheBridge().connectLoginServer();
        else
            NetworkHooks::ConnectLoginServer()();
    };
    ShowHint(hint);
}

void NetworkHelper::LoginServiceConnectionFailed() {
    // The answers the lost connection waited for never come: their timers would end the next one.
    LoginAnswer::Forget();
    CloseHoldOn();
    if (LoginRoad::m_autoLogin) {
        ClearAutoLogin();
        RepeatLogin();
    } else {
        ConnectLoginRetryHint();
    }
    NetLog("LoginServiceConnectionFailed");
}

void NetworkHelper::GameServiceConnection(const std::string& ip, int port) {
    GameLoginAnswer::Forget();
    MapServer::instance().DisConnect();
    MapServer::instance().ConnectionServer(ip, port);
    OpenHoldOn();
    NetLog("GameServiceConnection");
}

void NetworkHelper::GameServiceConnectionSuccessful() {
    CloseHoldOn();
    if (LoginRoad::m_autoLogin) {
        const auto choice = NetworkHooks::ChosenGameServer()();
        if (choice) {
            ProtoNetWorkMessage::c2gs_login login;
            login.set_account_id(GameGlobalData::instance().userData().m_userId);
            login.set_sign(choice->sign());
            login.set_version(Define::ClientVersion);
            MapServer::instance().Send(&login, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
            GameLoginAnswer::Await();
        } else {
            ClearAutoLogin();
            RepeatLogin();
        }
    }
    ActionList::instance().ExeGameServer();
    NetLog("GameServiceConnectionSuccessful");
}

void NetworkHelper::GameServiceConnectionFailed() {
    GameLoginAnswer::Forget();
    if (LoginRoad::m_autoLogin) {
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
    if (CurrentGameState() == static_cast<int>(GameStateEnum::AutoLogin)) {
        hint.textId = 404025;
        hint.onButton = [] {
            CloseCommonHint();
            ToLoginState();
        };
    } else {
        hint.textId = 902412;
        hint.onButton = [] {
            CloseCommonHint();
            if (TheBridge().quit)
                TheBridge().quit();
            else
                Engine::Device::Instance().Quit();
        };
    }
    ShowHint(hint);
}

void NetworkHelper::NetworkException(const std::any& o) {
    ReConnectedServer(o);
}

void NetworkHelper::LoginNetworkException(const std::any&) {
    // An automatic re-login that loses its login server cannot go on: it falls back to the full
    // one, as a failed connect does.
    if (InGamePlay() && LoginRoad::m_autoLogin) {
        LoginAnswer::Forget();
        GlobalServer::instance().DisConnect();
        LoginServiceConnectionFailed();
        return;
    }
    // What the lost connection waited for is not coming: its answer timers go with it.
    LoginAnswer::Forget();
    if (InGamePlay()) {
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog, "login-server connection lost in game play");
        return;
    }
    CloseHoldOn();
    ConnectLoginRetryHint();
}

void NetworkHelper::SendReconnectOnConnect(bool forgetKey) {
    ActionList::instance().SetGameServer([forgetKey] {
        ProtoNetWorkMessage::c2gs_reconnect reconnect;
        reconnect.set_player_id(NetworkHooks::RolePlayerId()());
        reconnect.set_key(NetworkHooks::RoleKey()());
        MapServer::instance().Send(&reconnect, ProtoNetWorkMessage::GameCode::cmd_c2gs_reconnect);
        if (forgetKey)
            NetworkHooks::SetRoleKey()(-1);
    });
}

void NetworkHelper::ReConnectedServer(const std::any&) {
    GameLoginAnswer::Forget();
    NetworkCheck::instance()->Clear();
    HeartBeat::End();
    if (IsReconnected)
        return;
    // The automatic re-login's own game connection broke or closed: there is no role key to take
    // back, and a reconnect would end in the same re-login again; the player goes to the login
    // window, as when its connect fails.
    if (LoginRoad::m_autoLogin) {
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                "game-server connection lost during the automatic re-login");
        MapServer::instance().DisConnect();
        FallBackToTheLoginWindow();
        return;
    }
    // On the way in (a game server chosen, no role entered yet) there is nothing to take back: a
    // game server that broke its stream or closed at once gets the network hint, as one that
    // never answers does, instead of 35 s of attempts that end at the server choice.
    if (!InGamePlay() && NetworkHooks::RoleKey()() == -1 && NetworkHooks::ChosenGameServer()()) {
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog, "game-server connection lost before the world");
        MapServer::instance().DisConnect();
        OpenCommonHint({}, false);
        return;
    }
    IsReconnected = true;
    DoReconnect();
    task = TimeTaskManager::instance().AddTask([](const std::any&) { DoReconnect(); }, kReconnectTotal,
                                               kReconnectPeriod,
                                               [] {
                                                   CloseTimeTask();
                                                   SetAutoLogin();
                                                   RepeatLogin();
                                               },
                                               {});
}

void NetworkHelper::DoReconnect() {
    MapServer::instance().DisConnect();
    const auto choice = NetworkHooks::ChosenGameServer()();
    if (!choice)
        return;
    GameServiceConnection(choice->ip(), choice->port());
    SendReconnectOnConnect(false);
}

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
    GameLoginAnswer::Forget();
    NetworkHooks::SetRoleKey()(-1);
    NetworkHooks::CloseAllWindows()();
    try {
        if (TheBridge().leaveWorld)
            TheBridge().leaveWorld();
        else
            Unbridged("leaving the world");
        // Without a UI root there is no guide camera to hide.
        NetworkHooks::HideGuideCamera()();
        // The next role starts with every per-role manager empty.
        NetworkHooks::ResetRoleManagers()();
        ProtoNetWorkMessage::c2gs_leave_game leave;
        MapServer::instance().ImmediatelySend(&leave, ProtoNetWorkMessage::GameCode::cmd_c2gs_leave_game);
        GlobalServer::instance().DisConnect();
        MapServer::instance().DisConnect();
        OpenHoldOn();
    } catch (const std::exception& e) {
        NetLog(std::string("RepeatLogin try error :") + e.what());
    }
    if (InGamePlay() && LoginRoad::m_autoLoginState) {
        LoginServiceConnection();
    } else {
        ClearAutoLogin();
        ToLoginState();
    }
    HeartBeat::End();
}

void NetworkHelper::OpenCommonHint(const std::string& text, bool b) {
    CloseHoldOn();
    NetworkCheck::instance()->Clear();
    HeartBeat::End();
    // The hint tells of the silence: no request sent into it ends in a second message.
    AnswerWatch::Lost();
    Hint hint;
    const bool hasKey = NetworkHooks::RoleKey()() != -1;
    if (b)
        hint.text = text;
    else
        hint.textId = hasKey ? 404024 : 404023;
    hint.onButton = [] {
        if (NetworkHooks::RoleKey()() == -1) {
            SetAutoLogin();
            RepeatLogin();
            return;
        }
        MapServer::instance().DisConnect();
        const auto choice = NetworkHooks::ChosenGameServer()();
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
    HeartBeat::End();
    AnswerWatch::Lost();
    Hint hint;
    hint.textId = 902411;
    hint.buttonTextId = 902413;
    hint.onButton = [] {
        ClearAutoLogin();
        RepeatLogin();
    };
    ShowHint(hint);
}
