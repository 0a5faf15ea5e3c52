#pragma once

#include <map>
#include <string>

#include "platform/Behaviour.h"
#include "platform/sdk/Channel.h"

namespace Zenfold::SDK {

// The component on the persistent "SDKHandler" object to which the phone's SDK sends its answers
// by method name. The base does nothing with them; each channel's listener overrides what it takes.
class ZSDKListener : public Engine::Behaviour, public Engine::Sdk::MessageReceiver {
public:
    virtual void onInitSuccess(const std::string& msg) { (void)msg; }
    virtual void onInitFailed(const std::string& message) { (void)message; }
    virtual void onLoginSuccess(const std::string& userInfo) { (void)userInfo; }
    virtual void onLoginFailed(const std::string& errMsg) { (void)errMsg; }
    virtual void onLogoutSuccess(const std::string& msg) { (void)msg; }
    virtual void onLogoutFailed(const std::string& msg) { (void)msg; }
    virtual void onVerifyPay(const std::string& payInfo) { (void)payInfo; }
    virtual void onPaySuccess(const std::string& payResult) { (void)payResult; }
    virtual void onPayFailed(const std::string& payResult) { (void)payResult; }
    virtual void onPayCancel(const std::string& payResult) { (void)payResult; }
    virtual void onExitSuccess(const std::string& msg) { (void)msg; }
    virtual void onExitFailed(const std::string& msg) { (void)msg; }
    virtual void PostSDKAcount() {}
    virtual void SetSdkInfo(const std::string& msg) { (void)msg; }

    void SetLoginState(const std::string& stateStr) { (void)stateStr; }
    // "k1=v1&k2=v2" in the map's order; empty for an empty map.
    static std::string MakePostData(const std::map<std::string, std::string>& args);
    // Logs out of the game: raises Game_Logout.
    void LogoutGame();

    // The twelve answers the phone sends by name; a listener may take more.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace Zenfold::SDK
