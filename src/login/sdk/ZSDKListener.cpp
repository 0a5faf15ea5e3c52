/*
 * Takes the answers the phone's SDK sends by method name and hands each to the virtual handler of
 * that name, so a channel's listener gets its own override called. Beside that it joins key=value
 * pairs into one string and raises the game's logout event. It keeps no state of its own here.
 */
#include "login/sdk/ZSDKListener.h"

#include "core/DebugHelper.h"
#include "core/GameEventManager.h"

namespace Zenfold::SDK {

std::string ZSDKListener::MakePostData(const std::map<std::string, std::string>& args) {
    std::string data;
    for (const auto& [key, value] : args)
        data += key + "=" + value + "&";
    // Each pair ended with "&", so the last one goes; the check is needed because pop_back on an
    // empty string is undefined.
    if (!data.empty())
        data.pop_back();
    return data;
}

void ZSDKListener::LogoutGame() {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "通知登出");
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
}

// False only for a name the table lacks, so an override can try names of its own; a handler that
// throws still counts as taken.
bool ZSDKListener::ReceiveMessage(std::string_view method, const std::string& text) {
    using Handler = void (ZSDKListener::*)(const std::string&);
    static const std::pair<std::string_view, Handler> kAnswers[] = {
        {"onInitSuccess", &ZSDKListener::onInitSuccess},
        {"onInitFailed", &ZSDKListener::onInitFailed},
        {"onLoginSuccess", &ZSDKListener::onLoginSuccess},
        {"onLoginFailed", &ZSDKListener::onLoginFailed},
        {"onLogoutSuccess", &ZSDKListener::onLogoutSuccess},
        {"onLogoutFailed", &ZSDKListener::onLogoutFailed},
        {"onPaySuccess", &ZSDKListener::onPaySuccess},
        {"onPayFailed", &ZSDKListener::onPayFailed},
        {"onPayCancel", &ZSDKListener::onPayCancel},
        {"onExitSuccess", &ZSDKListener::onExitSuccess},
        {"onExitFailed", &ZSDKListener::onExitFailed},
        {"onVerifyPay", &ZSDKListener::onVerifyPay},
    };
    for (const auto& [name, handler] : kAnswers) {
        if (name != method)
            continue;
        // An answer is dispatched work: its failure is logged and the frame goes on.
        try {
            (this->*handler)(text);
        } catch (const std::exception& e) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "SDK answer " + std::string(method) + ": " + e.what());
        }
        return true;
    }
    return false;
}

}  // namespace Zenfold::SDK
