#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"

namespace Zenfold::SDK {

// The one front through which the client reaches the channel SDK. The game's own account login is
// never used beside it.
//
// This desktop build carries no channel SDK bridge: Init still puts the client on the SDK road (so
// the login waits in the SDK-login state, as on a device), but nothing reports an initialisation
// or a login. A test, or a build with a bridge, installs one with SetBridge before Init.
class ZSDKManager : public SingleInstance::SingleInstance<ZSDKManager> {
public:
    ZSDKManager();

    void Init();
    bool UseSdk() const { return useSDK; }
    static bool UseGameLogin() { return false; }
    bool SupportLogout() { return SDK->SupportLogout(); }
    bool IsChannelHasExitDialog() { return useSDK && SDK->IsChannelHasExitDialog(); }

    // Set by the SDK's callbacks; cleared at logout so that the next SDK-login state asks again.
    bool IsInited() const { return m_isInited; }
    void set_IsInited(bool v) { m_isInited = v; }
    bool IsLogin() const { return m_isLogin; }
    void set_IsLogin(bool v) { m_isLogin = v; }
    bool IsLogout() const { return m_isLogout; }
    void set_IsLogout(bool v) { m_isLogout = v; }

    // Asks the SDK to log in unless it already has.
    void Login();
    void Logout() { SDK->Logout(); }
    void Exit() { SDK->Exit(); }

    int channelType() { return SDK->channelType(); }
    int Platform() { return SDK->Platform(); }
    const std::optional<SDKLoginInfo>& LoginInfo() const { return SDK->LoginInfo; }
    ZSDK& CurrentSDK() { return *SDK; }

    // The role report; extraData tells why ("1" created, "2" entered, "3" level, "4" quitting).
    void SendRoleInfo(const std::string& extraData, const std::string& accountId, const std::string& roleId,
                      const std::string& roleName, const std::string& roleLevel, const std::string& vipLevel,
                      int userMoney, const std::string& zoneId, const std::string& zoneName,
                      const std::string& roleCTime, const std::string& roleLevelMTime,
                      const std::string& guildId, const std::string& guildName, const std::string& guildLevel,
                      const std::string& guildLeader);

    std::string GetLoadingTex() { return SDK->GetLoadingTex(); }
    std::string GetTrackAppId() { return SDK->GetTrackAppId(); }
    std::string GetTrackChannelId() { return SDK->GetTrackChannelId(); }
    void SetServer(const std::string& serverId) { SDK->SetServer(serverId); }
    void ChangPayStyle(int style) { SDK->ChangPayStyle(style); }

    // The bridge Init selects; none keeps the plain base.
    void SetBridge(std::unique_ptr<ZSDK> bridge);

private:
    std::unique_ptr<ZSDK> SDK;
    std::unique_ptr<ZSDK> m_bridge;
    bool useSDK = false;
    bool m_isInited = false;
    bool m_isLogin = false;
    bool m_isLogout = false;
};

}  // namespace Zenfold::SDK
