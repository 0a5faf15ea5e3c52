#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"
#include "login/sdk/ZSDKListener.h"
#include "platform/sdk/Channel.h"

namespace Zenfold::SDK {

// The publisher's SDK on the phone, reached by calling named methods of the application's current
// activity. Login, logout, exit, payment and the role reports travel here; everything else keeps
// the base behaviour.
class PublisherAndroidSDK : public ZSDK, public SingleInstance::SingleInstance<PublisherAndroidSDK> {
public:
    static PublisherAndroidSDK& Instance() { return instance(); }

    void Login() override;
    void Logout() override;
    bool SupportLogout() override { return true; }
    void SetListener(ZSDKListener* listener) override;
    int Platform() override { return 0; }
    int channelType() override { return 364; }
    void Exit() override;
    bool IsChannelHasExitDialog() override { return true; }
    std::string GetPayName() override { return "Orvane(安卓)"; }
    void SendRoleInfo(const std::string& accountId, const std::string& roleId, const std::string& roleName,
                      const std::string& roleLevel, const std::string& vipLevel, int userMoney,
                      const std::string& zoneId, const std::string& zoneName, const std::string& roleCTime,
                      const std::string& roleLevelMTime, const std::string& guildId,
                      const std::string& guildName, const std::string& guildLevel,
                      const std::string& guildLeader, const std::string& extraData) override;
    void Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) override;
    void SendPayLog(const std::string& userId, int userMoney, int userLv, const std::string& gameVer,
                    const std::string& orderId, const std::string& orderPayType, int orderPrice,
                    const std::string& orderType, int orderGetCount) override;
    std::string GetLogoResName() override { return PackagedAssetsUrl() + "/UIApp/ui_logo.png"; }
    std::string GetLoginTex() override { return PackagedAssetsUrl() + "/UIApp/Login_BG.png"; }
    std::string GetLoadingTex() override { return PackagedAssetsUrl() + "/UIApp/ui_loading_1.jpg"; }
    std::string GetCopyRightInfo() override { return {}; }
    // The setting "publisherTrackAppId".
    std::string GetTrackAppId() override;
    std::string GetTrackChannelId() override { return "Orvane_Kestrelmar 3D"; }

private:
    // False (and an error line) when there is no activity to call.
    bool CallActivity(std::string_view method, const std::vector<Engine::Sdk::Arg>& args = {});
};

// The publisher SDK's answers on "SDKHandler".
class PublisherAndroidSDKListener : public ZSDKListener {
public:
    void onInitSuccess(const std::string& msg) override;
    void onInitFailed(const std::string& message) override;
    void onLoginSuccess(const std::string& userInfo) override;
    void onLoginFailed(const std::string& errMsg) override;
    void onLogoutSuccess(const std::string& msg) override;
    void onLogoutFailed(const std::string& msg) override;
    void onPaySuccess(const std::string& payResult) override;
    void onPayFailed(const std::string& payResult) override;
    void onPayCancel(const std::string& payResult) override;
    void onExitSuccess(const std::string& msg) override;
    void onExitFailed(const std::string& msg) override;

private:
    static const Engine::ClassInfo<PublisherAndroidSDKListener> s_class;
};

// The iOS members of the family: never selected, nothing overridden.
class PublisherIOSSDK : public ZSDK, public SingleInstance::SingleInstance<PublisherIOSSDK> {
public:
    static PublisherIOSSDK& Instance() { return instance(); }
};
class PublisherIOSListener : public ZSDKListener {};

// A JSON result record; nothing reads it.
struct LanthornJsonRes {
    int status = 0;
    std::string msg;
};

}  // namespace Zenfold::SDK
