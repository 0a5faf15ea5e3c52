/*
 * Runs the program from its entry object: OnCreate reads the deployment settings, OnStart makes
 * the Game, subscribes to the logout and login events and may add the automatic drivers, and
 * OnUpdate passes the frames on. OnPause and OnQuit save the local data and switch or end the work
 * of the server connections, while OnDestroy takes back the event subscriptions and frees the
 * Game. The clock and heartbeat methods only forward to ServerClock and HeartBeat. The
 * registration block at the end offers this object's values through AppEntry and UserData, whose
 * users need not know WinMain.
 */
#include "app/WinMain.h"

#include "app/WorldExit.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <mutex>
#include <vector>

#include "activity/hub/DailyManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "app/Game.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UIHelper.h"
#include "login/AutoLoginDriver.h"
#include "login/LoginNet.h"
#include "login/ServerDataManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/GlobalServer.h"
#include "net/HeartBeat.h"
#include "net/MapServer.h"
#include "net/NetworkCheck.h"
#include "net/NetworkHelper.h"
#include "pay/VIPHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "protocol/block_10xxx.pb.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoPlayDriver.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"

using GameSpace::GameEventEnum;
using Zenfold::SDK::SDKLoginInfo;
using Zenfold::SDK::ZSDKManager;

// The program makes the entry object by this name.
const Engine::ClassInfo<WinMain> WinMain::s_class = Engine::ClassInfo<WinMain>("WinMain");

WinMain::WinMain() = default;

// Defined here, where Game is a complete type: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
WinMain::~WinMain() = default;

// --- settings ---

void WinMain::ReadSettings() {
    // The order must follow WorldInfoType, because WorldInfoArr uses its value as the index:
    // Tarnwick is 3 and takes the fourth entry.
    m_worldInfoArr = {Engine::Settings::GetString("worldInfoDev"),
                      Engine::Settings::GetString("worldInfoRelease"),
                      Engine::Settings::GetString("worldInfoYuLeRelease"),
                      Engine::Settings::GetString("worldInfoTarnwick")};
    GetOutIpAddr = Engine::Settings::GetString("getOutIpAddr");
    m_worldInfoType = static_cast<WorldInfoType>(Engine::Settings::GetInt("worldInfoType", 0));
    m_version = Engine::Settings::GetString("version");
    InReveiwState = Engine::Settings::GetBool("InReveiwState", false);
    const std::int64_t platformId = Engine::Settings::GetInt("default_platform_id", 100);
    // The range is checked in 64 bits before narrowing; otherwise 4294967301 would wrap round to 5
    // and pass for a real id.
    if (platformId < std::numeric_limits<int>::min() || platformId > std::numeric_limits<int>::max()) {
        Engine::Log::Error("WinMain: the setting default_platform_id is out of range; using 100");
        default_platform_id = 100;
    } else {
        default_platform_id = static_cast<int>(platformId);
    }
    // A switch the deployment leaves out keeps the logger's own.
    mShowLog = Engine::Settings::GetBool("mShowLog", DebugHelper::m_debug);
    mShowWarn = Engine::Settings::GetBool("mShowWarn", DebugHelper::m_debugWarn);
    mShowError = Engine::Settings::GetBool("mShowError", DebugHelper::m_debugError);
}

std::string WinMain::WorldInfoArr() const {
    std::string direct = Engine::Settings::GetString("serverListUrl");
    if (!direct.empty())
        return direct;
    const int index = static_cast<int>(m_worldInfoType);
    // ReadSettings casts the setting to the enum without checking it, so a value such as 7 can get
    // here. It is logged and gives an empty address instead of an index past the four entries.
    if (index < 0 || index >= static_cast<int>(m_worldInfoArr.size())) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "WinMain: no server list for worldInfoType " + std::to_string(index));
        return {};
    }
    return m_worldInfoArr[static_cast<std::size_t>(index)];
}

float WinMain::ScreenScale() {
    // A negative value means not yet measured. A screen 1080 high gives 1.5, and the result is
    // kept, so a later change of the height is not seen.
    if (screenScale < 0)
        screenScale = static_cast<float>(Engine::Device::Instance().ScreenHeight()) / NormalHeight;
    return screenScale;
}

int WinMain::VersionNumber(std::string_view version) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    // An empty version splits into one empty part and ends here. This case returns 0 without a log
    // line, while a malformed part below is logged.
    if (parts.size() < 3)
        return 0;
    std::int64_t n[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string_view p = parts[static_cast<std::size_t>(i)];
        const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n[i]);
        // from_chars stops at the first character it cannot use and still reports success, so "3b"
        // would pass as 3 without the test that the whole part was read. It also accepts a minus
        // sign, hence the test for negative numbers.
        if (p.empty() || ec != std::errc{} || end != p.data() + p.size() || n[i] < 0) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "WinMain: the version \"" + std::string(version) + "\" is not a.b.c");
            return 0;
        }
    }
    const std::int64_t value = n[0] * 1000000 + n[1] * 1000 + n[2];
    if (n[0] > std::numeric_limits<int>::max() / 1000000 || value > std::numeric_limits<int>::max()) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "WinMain: the version \"" + std::string(version) + "\" is too large");
        return 0;
    }
    return static_cast<int>(value);
}

int WinMain::GetVersion() const {
    return VersionNumber(m_version);
}

void WinMain::SetLoading() {
    ZSDKManager::instance();
}

// --- life cycle ---

void WinMain::OnCreate() {
    ComponentSingleInstanceDontDestroy::OnCreate();
    // The settings are in place before OnStart, which copies the log switches from them.
    ReadSettings();
}

void WinMain::OnStart() {
    m_game = std::make_unique<Game>();
    // The log switches from the settings are applied further down, so Game::Init and SetLoading
    // still log by the logger's own.
    m_game->Init();
    SetLoading();

    Engine::Device& device = Engine::Device::Instance();
    device.SetRunInBackground(true);
    device.SetSleepTimeout(Engine::Device::kNeverSleep);
    sceneObject()->set_persistent(true);
    device.SetTargetFrameRate(30);
    // From here on OnPause does its work; a pause or resume that comes earlier is ignored.
    m_isAppStarting = true;
    // Owned here, while the EntryInstance callback hands out a bare pointer to it: null before
    // this line, and not to be kept beyond this object's life.
    userData = std::make_unique<UserData>(UserData::EntryCopy());

    DebugHelper::m_showInWindow = false;
    DebugHelper::m_debug = mShowLog;
    DebugHelper::m_debugWarn = mShowWarn;
    DebugHelper::m_debugError = mShowError;

    GEM::instance().AddEvent(GameEventEnum::Game_Logout, this, &WinMain::GameLogout);
    GEM::instance().AddEvent(GameEventEnum::VerifyLogin, this, &WinMain::VerifyLogin);
    // Tells OnDestroy that there are subscriptions to remove; an object destroyed before OnStart
    // has none.
    m_registered = true;
    ServerDataManager::instance().OnChangeServer = [this](const ServerData& data) { SendRoleInfo(data); };

    TrackGameSDKManager::instance().AddAction([] {
        TrackGameSDKManager::instance().Game_SetEvent("进游戏后第一次闪屏");
        TrackGameSDKManager::instance().Game_SetEvent("startGame");
    });
    // "autoLogin" plays the login road alone, for runs whose input script plays the rest.
    const bool autoPlay = Engine::Settings::GetBool("autoPlay");
    // Either setting creates the login driver, and autoPlay adds the play driver to the same
    // object, so autoPlay includes the login.
    if (autoPlay || Engine::Settings::GetBool("autoLogin")) {
        Engine::SceneObject* driver = Engine::SceneObject::Create("AutoLoginDriver");
        driver->set_persistent(true);
        driver->AddComponent<AutoLoginDriver>();
        if (autoPlay)
            driver->AddComponent<AutoPlayDriver>();
    }
}

void WinMain::OnUpdate() {
    // The Game is missing before OnStart and after OnDestroy.
    if (m_game)
        m_game->Update();
}

void WinMain::OnPause(bool paused) {
    if (!m_isAppStarting)
        return;
    // Asked once for both branches: while no MapServer exists, neither pause nor resume touches
    // it.
    const bool hasMapServer = MapServer::HasInstance();
    if (paused) {
        // Going to the background closes the heartbeat check and turns on MapServer's own
        // heartbeat sending. The resume branch reverses both, so a change to one branch needs its
        // counterpart in the other.
        NetworkCheck::instance()->CloseHeartbeatCheck();
        if (hasMapServer)
            MapServer::instance().SetSendHeart(true);
        Engine::Log::Error(".................IN Pause!--------------");
        // What changed since the last save point would be lost if the system ends the app now.
        LocallySaveFile::instance().Save();
        m_pausedAt = Engine::Time::realTimeAsDouble();
        if (m_game)
            m_game->OnPause(0);
        return;
    }
    NetworkCheck* check = NetworkCheck::instance();
    if (!check->isOpenHeartBeatCheck)
        check->OpenHeartBeatCheck();
    if (hasMapServer)
        MapServer::instance().SetSendHeart(false);
    Engine::Log::Error(".................Out Pause!--------------");
    // The cast drops the fraction, so a difference of 12.7 between the two clock readings is
    // passed on as 12.
    if (m_game)
        m_game->OnResume(static_cast<std::int64_t>(Engine::Time::realTimeAsDouble() - m_pausedAt));
}

void WinMain::OnQuit() {
    if (ZSDKManager::instance().UseSdk())
        QuitReport();
    LocallySaveFile::instance().Save();
    // The connection threads decode into the message handlers' pools: they end here, before the
    // program's static objects (the handler builders among them) are destroyed in any order.
    if (MapServer::HasInstance())
        MapServer::instance().Over();
    if (GlobalServer::HasInstance())
        GlobalServer::instance().Over();
}

// Gathers whatever is known at the moment of quitting. Each source is checked first, and a missing
// one leaves its strings empty or the gold at 0, so quitting before a role is chosen still sends a
// report.
void WinMain::QuitReport() {
    try {
        TrackGameSDKManager::instance().CheckendFTUE();
        ZSDKManager& sdk = ZSDKManager::instance();
        const auto& login = sdk.LoginInfo();
        const std::string accountId = login ? login->userId : std::string();
        const int gold = GameGlobalData::HasInstance() ? UIHelper::GetGold() : 0;
        std::string zoneId;
        std::string zoneName;
        if (const auto& server = ServerDataManager::instance().choiceServer()) {
            zoneId = std::to_string(server->id());
            zoneName = server->name();
        }
        std::string roleId;
        std::string roleName;
        std::string roleLevel;
        std::string vipLevel;
        if (MainCharacter* own = MainCharacter::instance(); own && own->m_control) {
            const GamePlayerInfo& info = own->m_control->Info();
            roleId = std::to_string(info.m_ID);
            roleName = info.m_name;
            roleLevel = std::to_string(info.m_level);
            vipLevel = std::to_string(info.m_vipLevel);
        }
        std::string createTime;
        if (GameGlobalData::HasInstance())
            createTime = std::to_string(GameGlobalData::instance().playerData().RoleCreateTime);
        sdk.SendRoleInfo("4", accountId, roleId, roleName, roleLevel, vipLevel, gold, zoneId, zoneName,
                         createTime, {}, {}, {}, {}, {});
    } catch (...) {
        // The application is ending: a failed report changes nothing.
    }
}

void WinMain::OnDestroy() {
    Engine::Resources::UnloadUnused();
    // During shutdown the event manager may already be gone, so it is asked for first. The
    // removals must name the same event, object and method as the AddEvent calls in OnStart.
    if (m_registered && GEM::HasInstance()) {
        GEM::instance().RemoveEvent(GameEventEnum::Game_Logout, this, &WinMain::GameLogout);
        GEM::instance().RemoveEvent(GameEventEnum::VerifyLogin, this, &WinMain::VerifyLogin);
    }
    m_registered = false;
    if (TrackGameSDKManager::HasInstance())
        TrackGameSDKManager::instance().OnDestroy();
    m_game.reset();
}

// --- game events ---

void WinMain::GameLogout() {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "WinMainGameLogout登出游戏");
    UIManager::ClearDepth();
    // Saving comes before ResetRoleManagers, so the file is written while the managers still hold
    // the leaving role's state.
    LocallySaveFile::instance().Save();
    WorldExit::ResetRoleManagers();
    ZSDKManager::instance().Destroy();
    UGuideData::instance().SendMessage();
    NetworkHelper::RepeatLogin();
    ParticleSystemManager::instance().Remove();
    // A logout can come when no character is in the world, so both the character and its control
    // are checked.
    if (MainCharacter* own = MainCharacter::instance(); own && own->m_control)
        own->m_control->Destroy();
    DebugHelper::Log(DebugTypeEnum::RunningLog, "WinMainGameLogout登出游戏结束");
}

// Turns the SDK's login result into the login server's request. The platform id comes from the
// event, not from default_platform_id, and channelId is accepted but not sent.
void WinMain::VerifyLogin(const SDKLoginInfo& loginInfo, int platForm, int channelId) {
    (void)channelId;
    ProtoNetWorkMessage::c2ls_login_test login;
    // The login server reads the session id from the screen-size field.
    login.set_screen_size(loginInfo.sessionID);
    login.set_platform_id(platForm);
    login.set_account(loginInfo.userId);
    login.set_sign(loginInfo.token);
    login.set_device_imei(Engine::Device::Instance().DeviceUniqueIdentifier());
    LoginNet::ToLogin(login, ProtoNetWorkMessage::GameCode::CMD_C2LS_Login_Test);
    // The user id is stored without looking at the outcome of the login.
    LocallySaveFile::instance().SetLoginData(loginInfo.userId, "");
}

// --- server clock and heartbeat ---

std::int64_t WinMain::ServerTime() {
    // This and the clock methods below are static and keep nothing here, so they can be called
    // without a WinMain object.
    return ServerClock::Now();
}
void WinMain::set_ServerTime(std::int64_t value) {
    ServerClock::Set(value);
}
bool WinMain::ServerTimeKnown() {
    return ServerClock::Known();
}
std::int64_t WinMain::DelayServerTime() {
    return ServerClock::Delayed();
}
void WinMain::PinServerTime(std::optional<std::int64_t> value) {
    ServerClock::Pin(value);
}
void WinMain::ResetServerTime() {
    ServerClock::Reset();
}

void WinMain::StartSendHearttime() {
    HeartBeat::Start();
}

void WinMain::EndSendHearttime() {
    HeartBeat::End();
}

void WinMain::SendHeartBeat() {
    HeartBeat::Send();
}

// The callbacks read their values when called, not at registration, so they see the version that
// ReadSettings fills in later. Runner alone calls instance() without asking HasInstance; the
// others fall back to null, an empty version, 0 or platform 100, the same number ReadSettings uses
// as its default.
ORRIN_REGISTER {
    AppEntry::Runner().Set([]() -> Engine::Behaviour* { return WinMain::instance(); });
    AppEntry::LiveRunner().Set(
        []() -> Engine::Behaviour* { return WinMain::HasInstance() ? WinMain::instance() : nullptr; });
    AppEntry::Version().Set(
        [] { return WinMain::HasInstance() ? WinMain::instance()->m_version : std::string(); });
    AppEntry::VersionNumber().Set(
        [] { return WinMain::HasInstance() ? WinMain::instance()->GetVersion() : 0; });
    AppEntry::PlatformId().Set(
        [] { return WinMain::HasInstance() ? WinMain::instance()->Default_platform_id() : 100; });
    UserData::EntryInstance().Set(
        []() -> UserData* { return WinMain::HasInstance() ? WinMain::instance()->userData.get() : nullptr; });
}
