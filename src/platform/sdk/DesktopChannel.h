#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/Channel.h"

namespace Engine::Sdk {

// The desktop's channel: it plays the phone's SDK side. Every call is answered on the next frame,
// by method name, to the object named by "SetOrrinGameObjectName": the name itself starts the SDK
// (onInitSuccess); "SDK_Login" logs in the account it was given (onLoginSuccess with userId,
// timeStamp, token and sessionID); "SDK_Logout" and "SDK_Exit" succeed; "SDK_Pay" always fails,
// since nothing here can take money.
class DesktopChannel : public Activity {
public:
    // An empty account means this data folder's own, made on first use and kept.
    explicit DesktopChannel(std::string account = {});

    void Call(std::string_view method, const std::vector<Arg>& args) override;
    void Pump() override;

    const std::string& account() const { return m_account; }
    const std::string& objectName() const { return m_objectName; }

    // The account file of the data folder, and the account it holds (made when missing).
    static constexpr const char* kAccountFile = "desktop_account";
    static std::string FolderAccount();

private:
    void Answer(std::string method, std::string text);

    std::string m_account;
    std::string m_objectName;
    std::vector<std::pair<std::string, std::string>> m_pending;
};

}  // namespace Engine::Sdk
