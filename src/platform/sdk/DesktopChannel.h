#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/Channel.h"

namespace Engine::Sdk {

// The desktop's channel: it plays the phone's SDK side. Every call is answered on the next frame,
// by method name, to the object named by "SetOrrinGameObjectName": the name itself starts the SDK
// (onInitSuccess); "SDK_Login" logs in the account it was given (onLoginSuccess with userId,
// timeStamp, token and sessionID); "SDK_Logout" and "SDK_Exit" succeed. "SDK_Pay" records the
// order and its role (fields in kPayFields order), logs the order's id, item and price, and answers
// the scripted outcome; "SDK_PayLog" records the payment report. Nothing here takes or credits money: only
// the game server credits, on the channel's notification to it.
class DesktopChannel : public Activity {
public:
    // What the desktop's payment screen answers: onPaySuccess, onPayFailed, onPayCancel, or nothing
    // (a payment left open). The setting "desktopPayOutcome" (success, failed, cancel, none) picks
    // it; failed by default.
    enum class PayOutcome { Success, Failed, Cancel, None };
    static constexpr const char* kPayOutcomeSetting = "desktopPayOutcome";
    // What the desktop's login screen answers: the account logged in (by default), onLoginFailed
    // (the player turned the channel's login down), or nothing (its login page left open). The
    // setting "desktopLoginOutcome" (success, failed, none) picks it.
    enum class LoginOutcome { Success, Failed, None };
    static constexpr const char* kLoginOutcomeSetting = "desktopLoginOutcome";
    // The arguments of "SDK_Pay", by position: the order record, then the role record.
    static constexpr const char* kPayFields[] = {
        "price",           "ext",       "appProductID", "productName",    "callbackUrl", "orderNum",
        "fixProductDiyId", "count",     "moneyCardNum", "giveYuanBaoShu", "accountId",   "roleId",
        "roleName",        "roleLevel", "vipLevel",     "userMoney",      "zoneId",      "zoneName",
        "roleCTime",       "guildName"};
    static constexpr const char* kPayLogFields[] = {"userId",     "userMoney", "userLv",
                                                    "gameVer",    "orderId",   "orderPayType",
                                                    "orderPrice", "orderType", "orderGetCount"};
    // One recorded call: field name to its text (integers as decimal text).
    using Record = std::vector<std::pair<std::string, std::string>>;

    // An empty account means this data folder's own, made on first use and kept.
    explicit DesktopChannel(std::string account = {});

    void Call(std::string_view method, const std::vector<Arg>& args) override;
    void Pump() override;

    const std::string& account() const { return m_account; }
    const std::string& objectName() const { return m_objectName; }

    // The account file of the data folder, and the account it holds (made when missing).
    static constexpr const char* kAccountFile = "desktop_account";
    static std::string FolderAccount();

    void SetPayOutcome(PayOutcome outcome) { m_payOutcome = outcome; }
    PayOutcome payOutcome() const { return m_payOutcome; }
    const std::vector<Record>& pays() const { return m_pays; }
    const std::vector<Record>& payLogs() const { return m_payLogs; }
    // The value of a field of a record; empty when it has none.
    static std::string Field(const Record& record, std::string_view name);

    // The channel stands in for a phone SDK in front of a local server: its tokens carry a secret
    // the client and the server share (by default a built-in one). Told the login server's
    // address, the installed desktop channel says once that it is meant for local servers when
    // that address is not on the loopback. Answers whether it said so now.
    static bool NoteLoginServer(std::string_view host);
    static bool IsLoopbackHost(std::string_view host);

private:
    void Answer(std::string method, std::string text);

    std::string m_account;
    std::string m_objectName;
    std::vector<std::pair<std::string, std::string>> m_pending;
    PayOutcome m_payOutcome;
    LoginOutcome m_loginOutcome;
    std::vector<Record> m_pays;
    std::vector<Record> m_payLogs;
    bool m_remoteNoted = false;
};

}  // namespace Engine::Sdk
