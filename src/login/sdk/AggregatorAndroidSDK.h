#pragma once

#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"
#include "login/sdk/ZSDKListener.h"

namespace Zenfold::SDK {

// The bridge for editions that reach their channels through a channel aggregator: the front's
// calls become calls of the aggregator's native helper library, and its answers come back by name
// to "SDKHandler". Nothing selects it in this client; a front that does must make this instance
// its current SDK and put an AggregatorAndroidSDKListener on "SDKHandler".
class AggregatorAndroidSDK : public ZSDK, public SingleInstance::SingleInstance<AggregatorAndroidSDK> {
public:
    static AggregatorAndroidSDK& Instance() { return instance(); }
    AggregatorAndroidSDK();

    void Login() override;
    void Logout() override;
    bool SupportLogout() override { return true; }
    // The listener is found by the object name.
    void SetListener(ZSDKListener* listener) override { (void)listener; }
    int Platform() override { return 0; }
    int channelType() override { return 362; }
    void Exit() override;
    bool IsChannelHasExitDialog() override { return true; }
    std::string GetPayName() override { return "Pellow_Dravenmoor"; }
    void SendRoleInfo(const std::string& accountId, const std::string& roleId, const std::string& roleName,
                      const std::string& roleLevel, const std::string& vipLevel, int userMoney,
                      const std::string& zoneId, const std::string& zoneName, const std::string& roleCTime,
                      const std::string& roleLevelMTime, const std::string& guildId,
                      const std::string& guildName, const std::string& guildLevel,
                      const std::string& guildLeader, const std::string& extraData) override;
    // Fails (before the aggregator hears of it) when the currency amount is not a whole number.
    void Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) override;
    std::string GetLogoResName() override { return PackagedAssetsUrl() + "/UIApp/ui_logo.png"; }
    std::string GetLoadingTex() override { return PackagedAssetsUrl() + "/UIApp/ui_loading_1.png"; }
    std::string GetLoginTex() override { return PackagedAssetsUrl() + "/UIApp/Login_BG.png"; }
    std::string GetCopyRightInfo() override { return {}; }
    // The setting "aggregatorTrackAppId".
    std::string GetTrackAppId() override;
    std::string GetTrackChannelId() override { return "Pellow_Dravenmoor"; }

    // The edition's id at the aggregator, "{XXXXXXXX-XXXXXXXX}" (the setting "aggregatorAppId").
    const std::string& aggregatorAppId() const { return m_aggregatorAppId; }
    bool hadLoginListener() const { return m_hadLoginListener; }

    std::string m_listener = "SDKHandler";

private:
    bool m_hadLoginListener = false;
    std::string m_aggregatorAppId;
};

// The aggregator's answers on "SDKHandler": four message entries of its own beside the base's.
class AggregatorAndroidSDKListener : public ZSDKListener {
public:
    void InitResult(const std::string& result);
    void LoginResult(const std::string& msg);
    void PayResult(const std::string& result);
    void ExitResult(const std::string& result);

    void onInitSuccess(const std::string& msg) override;
    void onInitFailed(const std::string& message) override;
    void onLoginFailed(const std::string& errMsg) override;
    void onLogoutSuccess(const std::string& msg) override;
    void onLogoutFailed(const std::string& msg) override;
    void onPaySuccess(const std::string& payResult) override;
    void onPayFailed(const std::string& payResult) override;
    void onPayCancel(const std::string& payResult) override;
    void onExitSuccess(const std::string& msg) override;
    void onExitFailed(const std::string& msg) override;
    // The user-info object of a successful login.
    void onLoginSuccessInfo(const std::string& userInfoJson);

    bool ReceiveMessage(std::string_view method, const std::string& text) override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<AggregatorAndroidSDKListener> s_class;
};

// The iOS counterpart: nothing overridden.
class AggregatorIOSSDK : public ZSDK {};

}  // namespace Zenfold::SDK
