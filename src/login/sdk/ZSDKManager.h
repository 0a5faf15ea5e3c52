#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"
#include "login/sdk/ZSDKListener.h"
#include "platform/Ref.h"

namespace Zenfold::SDK {

// The one front through which the client reaches the channel SDK. Init selects the publisher's
// bridge and puts its listener on the persistent "SDKHandler" object; the game's own account
// login is never used beside it.
class ZSDKManager : public SingleInstance::SingleInstance<ZSDKManager> {
public:
    static constexpr const char* CallBackHandler = "SDKHandler";

    ZSDKManager();

    void Init();
    // Destroys the listener's object and forgets the listener.
    void OnDestroy();
    bool UseSdk() const { return useSDK; }
    // Without the SDK a recharge is the one request the game server settles itself.
    void set_useSDK(bool v) { useSDK = v; }
    static bool UseGameLogin() { return false; }

    const std::optional<SDKLoginInfo>& LoginInfo() const { return SDK->LoginInfo; }
    PlatformInfo& PlatInfo() { return SDK->platInfo; }
    ZSDK& CurrentSDK() { return *SDK; }
    int Platform() { return SDK->Platform(); }
    int channelType() { return SDK->channelType(); }

    // Set by the SDK's answers; cleared at every per-role reset and logout so that the next
    // SDK-login state asks again.
    bool IsInited() const { return m_isInited; }
    void set_IsInited(bool v) { m_isInited = v; }
    bool IsLogin() const { return m_isLogin; }
    void set_IsLogin(bool v) { m_isLogin = v; }
    bool IsLogout() const { return m_isLogout; }
    void set_IsLogout(bool v) { m_isLogout = v; }

    // Asks the SDK to log in unless it already has.
    void Login();
    void Logout() { SDK->Logout(); }
    bool SupportLogout() { return SDK->SupportLogout(); }
    bool IsChannelHasExitDialog() { return useSDK && SDK->IsChannelHasExitDialog(); }
    void Exit() { SDK->Exit(); }
    void OnExitRealse() { SDK->OnExitRealse(); }
    // The recharge panel waits until one of the pay answers arrives; a payment the bridge cannot
    // even start ends the wait at once.
    void Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo);
    std::string GetPayName() { return SDK->GetPayName(); }
    void PostSDKAcount();
    ZSDKListener* GetSDKListener() { return listener.Get(); }

    void SendLoginLog(const std::string& gameVer, const std::string& extraData, const std::string& accountId,
                      const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                      const std::string& vipLevel, int userMoney, const std::string& zoneId,
                      const std::string& zoneName, const std::string& roleCTime,
                      const std::string& roleLevelMTime, const std::string& guildId,
                      const std::string& guildName, const std::string& guildLevel,
                      const std::string& guildLeader);
    // The role report; extraData tells why ("1" created, "2" entered, "3" level, "4" quitting).
    void SendRoleInfo(const std::string& extraData, const std::string& accountId, const std::string& roleId,
                      const std::string& roleName, const std::string& roleLevel, const std::string& vipLevel,
                      int userMoney, const std::string& zoneId, const std::string& zoneName,
                      const std::string& roleCTime, const std::string& roleLevelMTime,
                      const std::string& guildId, const std::string& guildName, const std::string& guildLevel,
                      const std::string& guildLeader);
    void SendRoleInfoOnce(const std::string& extraData, const std::string& accountId,
                          const std::string& roleId, const std::string& roleName,
                          const std::string& roleLevel, const std::string& vipLevel, int userMoney,
                          const std::string& zoneId, const std::string& zoneName,
                          const std::string& roleCTime, const std::string& roleLevelMTime,
                          const std::string& guildId, const std::string& guildName,
                          const std::string& guildLevel, const std::string& guildLeader);
    void SendPayLog(const std::string& userId, int userMoney, int userLv, const std::string& gameVer,
                    const std::string& orderId, const std::string& orderPayType, int orderPrice,
                    const std::string& orderType, int orderGetCount) {
        SDK->SendPayLog(userId, userMoney, userLv, gameVer, orderId, orderPayType, orderPrice, orderType,
                        orderGetCount);
    }
    void SendRegisterLog(const std::string& userId) { SDK->SendRegisterLog(userId); }

    std::string GetLogoResName() { return SDK->GetLogoResName(); }
    std::string GetLoadingTex() { return SDK->GetLoadingTex(); }
    std::string GetLoginTex() { return SDK->GetLoginTex(); }
    Engine::Vector3 GetLogoResSize() { return SDK->GetLogoResSize(); }
    std::string GetCopyRightInfo() { return SDK->GetCopyRightInfo(); }
    static std::string GetUrlScheme() { return {}; }
    static std::string GetDiyChId() { return {}; }
    std::string GetTrackAppId() { return SDK->GetTrackAppId(); }
    std::string GetTrackChannelId() { return SDK->GetTrackChannelId(); }
    static bool UseThirdPartyPay() { return false; }
    static bool SupportShowAccountCenter() { return false; }
    static void ShowAccountCenter() {}
    void SetServer(const std::string& serverId) { SDK->SetServer(serverId); }
    void PostOpenStoreUrl();
    void SavePayData() { SDK->SavePayData(); }
    void ChangPayStyle(int style) { SDK->ChangPayStyle(style); }
    // True when the pay table holds the id with a product id.
    bool PayContains(int id) const;
    // The product id; empty (and an error line) for an id the table lacks.
    std::string GetStoreProductID(int id) const;
    // Clears the logged-in and logged-out flags (the per-role reset and the logout).
    void Destroy();

    // The bridge Init selects instead of the publisher's (tests).
    void SetBridge(std::shared_ptr<ZSDK> bridge);

private:
    std::shared_ptr<ZSDK> SDK;
    std::shared_ptr<ZSDK> m_bridge;
    Engine::Ref<ZSDKListener> listener;
    bool useSDK = false;
    bool m_isInited = false;
    bool m_isLogin = false;
    bool m_isLogout = false;
};

// The device's advertising id; nothing in this client fills it.
class IOSDevInfo : public SingleInstance::SingleInstance<IOSDevInfo> {
public:
    const std::string& IDFA() const { return m_IDFA; }
    std::string m_IDFA;
};

}  // namespace Zenfold::SDK
