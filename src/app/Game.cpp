/*
 * Drives the client from start to shutdown. Init brings up the SDK and the event hubs and enters
 * the first state, Update then advances one frame at a time, and GameDestroy ends the session. The
 * way back to login runs through the Return_Login event: the dialog of TimeDisConnect raises it
 * and ReturnLogin answers it, so Init must have registered the handler by then.
 */
#include "app/Game.h"

#include "app/WorldExit.h"

#include <memory>

#include "activity/hub/ActivityManager.h"
#include "app/init/GS_Init.h"
#include "app/states/GS_Login.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/TimeUtility.h"
#include "login/sdk/ZSDKManager.h"
#include "net/GlobalServer.h"
#include "net/LoginRoad.h"
#include "net/MapServer.h"
#include "net/MessageProcesser.h"
#include "net/NetWorkEventMananger.h"
#include "net/NetworkHelper.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "protocol/block_12xxx.pb.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/CharacterManager.h"

using GameSpace::GameEventEnum;
using Zenfold::SDK::ZSDKManager;

Game* Game::s_game = nullptr;
std::int64_t Game::s_startTime = 0;
bool& Game::m_autoLogin = LoginRoad::m_autoLogin;
bool& Game::m_autoLoginState = LoginRoad::m_autoLoginState;
std::int32_t& Game::m_serverID = LoginRoad::m_serverID;
std::string& Game::IP = LoginRoad::IP;
int& Game::Port = LoginRoad::Port;
DateTime Game::m_lastTick = DateTime::FromMilliseconds(0);

namespace {

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

}  // namespace

// Writes through the references, so LoginRoad's own fields are reset with them. An existing Game
// object stays alive; only s_game stops naming it.
void Game::ResetStatics() {
    s_game = nullptr;
    s_startTime = 0;
    IP.clear();
    Port = 20011;
    m_autoLogin = false;
    m_autoLoginState = false;
    m_serverID = 0;
    m_lastTick = DateTime::FromMilliseconds(0);
}

// The handler is bound to this object, so it must be removed before the object goes. A Game whose
// Init never ran has nothing to remove, and s_game is cleared only while it still names this
// object, which leaves a newer Game's pointer alone.
Game::~Game() {
    if (m_registered && GEM::HasInstance())
        GEM::instance().RemoveEvent(GameEventEnum::Return_Login, this, &Game::ReturnLogin);
    if (s_game == this)
        s_game = nullptr;
}

void Game::Init() {
    s_game = this;
    m_lastTick = TimeUtility::Now();
    s_startTime = m_lastTick.milliseconds();

    ZSDKManager::instance().Init();

    // The results are dropped: the calls are here so that the hubs exist before the first state is
    // entered below.
    GEM::instance();
    UIEM::instance();
    SEM::instance();
    UITBE::instance();
    UICBE::instance();
    UIRLBE::instance();
    GameStateMachine::instance();
    NetWEM::instance();
    UISSBE::instance();

    WorldExit::Install();
    m_data = GameStateData{};
    GEM::instance().AddEvent(GameEventEnum::Return_Login, this, &Game::ReturnLogin);
    m_registered = true;

    // Comes last, so that the hubs, the exit hook and the login handler are in place for whatever
    // the first state does.
    GameStateMachine::instance().NextState(std::make_shared<GS_Init>());
}

void Game::Update() {
    GameStateMachine::instance().Update(m_data);
    MessageProcesser::instance().Update();
    BackKey();
    SecondTick();
    TimeTaskManager::instance().Update();
}

// The channel's own exit dialog is used only with the SDK on, game login off and a channel that
// has one. Otherwise the game opens its own hint, where one button closes it and the other quits.
void Game::BackKey() {
    if (!Engine::Device::Instance().HasBackKey() || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        return;
    ZSDKManager& sdk = ZSDKManager::instance();
    if (sdk.UseSdk() && !ZSDKManager::UseGameLogin() && sdk.IsChannelHasExitDialog()) {
        sdk.Exit();
        return;
    }
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            HintType::Text | HintType::Both, GameHelpers::Language(70367), GameHelpers::Language(70002),
            [] { CloseHint(); }, GameHelpers::Language(70001), [] { Engine::Device::Instance().Quit(); });
}

// Gives at most one tick per call, so a stall is not made up for: a frame at 10:00:05 followed by
// one at 10:00:08 raises m_secondTicks by 1, not 3.
void Game::SecondTick() {
    const DateTime now = TimeUtility::Now();
    // Only the second of the minute is compared: a frame exactly whole minutes later gives none.
    if (now.milliseconds() == m_lastTick.milliseconds() || now.Second() == m_lastTick.Second())
        return;
    m_lastTick = now;
    ++m_secondTicks;
    ActivityManager::instance().OnSecondTick();
}

// A missing main character, control or player data is skipped, so the event may also arrive before
// a role has entered the world.
void Game::ReturnLogin() {
    GameStateMachine::instance().NextState(std::make_shared<GS_Login>());
    UIManager::instance().DelAllUI();
    CharacterManager::instance().Clear();
    if (MainCharacter* own = MainCharacter::instance(); own && own->m_control)
        own->m_control->Destroy();
    if (GameGlobalData::HasInstance())
        GameGlobalData::instance().Destroy();
}

void Game::OnPause(std::int64_t time) {
    (void)time;
    if (auto state = GameStateMachine::instance().GetState())
        state->OnPause();
}

void Game::OnResume(std::int64_t pauseTime) {
    GameStateMachine& machine = GameStateMachine::instance();
    // Exactly 60 still counts as short. After 61 the state's OnResume is not called: the four
    // states below lose their connections and get the dialog, and in others nothing happens.
    if (pauseTime <= 60) {
        if (auto state = machine.GetState())
            state->OnResume();
        return;
    }
    auto state = machine.GetState();
    if (!state)
        return;
    if (!state->KindOf(GameStateEnum::Game_Play) && !state->KindOf(GameStateEnum::Choice_Server) &&
        !state->KindOf(GameStateEnum::Create_Role) && !state->KindOf(GameStateEnum::Choice_Role))
        return;
    GlobalServer::instance().DisConnect();
    MapServer::instance().DisConnect();
    TimeDisConnect();
}

void Game::TimeDisConnect() {
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(HintType::Text | HintType::Center, GameHelpers::Language(760007),
                      GameHelpers::Language(70001),
                      [] { GEM::instance().OnEvent(GameEventEnum::Return_Login); });
}

// The leave request must precede Over, which ends the connection it travels on. The HasInstance
// checks keep shutdown from asking for a connection that was never made.
void Game::GameDestroy() {
    UGuideData::instance().SendMessage();
    if (MapServer::HasInstance()) {
        ProtoNetWorkMessage::c2gs_leave_game leave;
        MapServer::instance().ImmediatelySend(&leave, ProtoNetWorkMessage::GameCode::cmd_c2gs_leave_game);
    }
    if (GlobalServer::HasInstance())
        GlobalServer::instance().Over();
    if (MapServer::HasInstance())
        MapServer::instance().Over();
    LocallySaveFile::instance().Save();
    s_game = nullptr;
}
