#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/AppEntry.h"
#include "core/SingleInstance.h"
#include "core/UserData.h"
#include "login/sdk/ZSDK.h"
#include "platform/ClassRegistry.h"

class Game;
class ServerData;

// Which server list the client uses.
enum class WorldInfoType : int { Dev = 0, Release = 1, YuLeRelease = 2, Tarnwick = 3 };

// The persistent entry object: its deployment settings come from the engine's settings; it owns
// the game object and forwards the frame to it, reacts to pause and quit, keeps the server clock
// and runs the repeating heartbeat.
class WinMain : public SingleInstance::ComponentSingleInstanceDontDestroy<WinMain> {
public:
    static constexpr int NormalWidth = AppEntry::NormalWidth;
    static constexpr int NormalHeight = AppEntry::NormalHeight;

    WinMain();
    ~WinMain() override;

    // The server-list address: the setting "serverListUrl" when given, else the list of the
    // deployment's WorldInfoType.
    std::string WorldInfoArr() const;
    int Default_platform_id() const { return default_platform_id; }
    // Screen height / 720, taken at the first read.
    float ScreenScale();
    // a.b.c as a*1000000 + b*1000 + c; 0 with fewer than three parts or a part that is no number.
    int GetVersion() const;
    static int VersionNumber(std::string_view version);
    void SetLoading();

    // The server clock in milliseconds: the last heartbeat reply's value advanced by a monotonic
    // clock; before any reply, the UTC time in milliseconds since 1970. Readable from the game
    // server's worker while the application is paused.
    static std::int64_t ServerTime();
    static void set_ServerTime(std::int64_t value);
    // Whether the server's clock has been heard (or pinned); until then ServerTime is the device's.
    static bool ServerTimeKnown();
    static std::int64_t DelayServerTime();
    // Forgets the last reply (tests).
    static void ResetServerTime();
    // Holds the clock at a value until released with none (tests).
    static void PinServerTime(std::optional<std::int64_t> value);

    // A heartbeat 0.1 s from now and then every 10 s, and the heartbeat check opened.
    static void StartSendHearttime();
    // The repeating heartbeat cancelled and the check closed.
    static void EndSendHearttime();
    static void SendHeartBeat();

    void GameLogout();
    void VerifyLogin(const Zenfold::SDK::SDKLoginInfo& loginInfo, int platForm, int channelId);
    void SendRoleInfo(const ServerData& data) { (void)data; }

    Game* game() const { return m_game.get(); }
    bool IsAppStarting() const { return m_isAppStarting; }

    std::array<std::string, 4> m_worldInfoArr;
    std::string GetOutIpAddr;
    WorldInfoType m_worldInfoType = WorldInfoType::Dev;
    std::string m_version;
    std::unique_ptr<UserData> userData;
    bool InReveiwState = false;
    int default_platform_id = 100;
    bool mShowLog = false;
    bool mShowWarn = false;
    bool mShowError = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void QuitReport();

    bool m_isAppStarting = false;
    std::unique_ptr<Game> m_game;
    float screenScale = -1;
    bool m_registered = false;
    // Real time at which the application went to the background.
    double m_pausedAt = 0;

    static const Engine::ClassInfo<WinMain> s_class;
};
