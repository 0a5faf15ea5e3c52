/*
 * Turns login, logout, exit, payment and role reports into calls of the aggregator's native
 * library, and turns its answers into login state, payment results and hints. The bridge hands the
 * library the name of a listener object and of a method; the answer comes in through
 * ReceiveMessage, whose table picks the handler that reads it and goes on to the matching on...
 * method. Both classes use the bridge's app id and LoginInfo, while the login flags live in
 * ZSDKManager. Failures inside an answer's handler end as log lines; those of an outgoing call
 * reach its caller.
 */
#include "login/sdk/AggregatorAndroidSDK.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/SdkHints.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/Channel.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace Zenfold::SDK {

const Engine::ClassInfo<AggregatorAndroidSDKListener> AggregatorAndroidSDKListener::s_class =
    Engine::ClassInfo<AggregatorAndroidSDKListener>("AggregatorAndroidSDKListener");

namespace {

// The native library; a call without one is an error of that call.
Engine::Sdk::Aggregator& Native() {
    // Looked up anew on each call instead of being kept, so no pointer has to be refreshed. The
    // exception is not caught in this bridge: Login, Pay and the others pass it on.
    Engine::Sdk::Aggregator* library = Engine::Sdk::CurrentAggregator();
    if (!library)
        throw std::runtime_error("the aggregator's helper library channelOnlineOrrinHelper is missing");
    return *library;
}

const void* Context() {
    return Engine::Sdk::CurrentActivity();
}

// True only when the whole text is one number that fits T: "12" passes, while "", "+5", " 5" and
// "9.5" fail. A failed parse may still have written to value: "12a" stores 12 before the leftover
// "a" makes the result false, so callers must not use value after false.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// A missing key makes at() throw, just as a member of another type throws below, so a caller sees
// one kind of failure: a std::exception whose text names the reason.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = object.at(key);
    if (!value.is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

// Works on its own copy, so the stored id keeps its punctuation: "{1A2B-3C4D}" comes back as
// "1A2B3C4D".
std::string WithoutBracesAndHyphens(std::string text) {
    std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == '-'; });
    return text;
}

using HintWindow::CloseHint;

}  // namespace

// The id is read once, when the single instance is built; a setting changed later is not seen by
// aggregatorAppId().
AggregatorAndroidSDK::AggregatorAndroidSDK()
    : m_aggregatorAppId(Engine::Settings::GetString("aggregatorAppId", "{00000000-00000000}")) {}

void AggregatorAndroidSDK::Login() {
    // One registration serves all later logins, and it must come before the native login so that
    // the answer has a receiver. The flag is raised after the native call: if that throws, the
    // next Login registers again.
    if (!m_hadLoginListener) {
        Native().setLoginListener(Context(), m_listener, "LoginResult");
        m_hadLoginListener = true;
    }
    DebugHelper::Log(DebugTypeEnum::RunningLog, "AggregatorAndroidSDK Login");
    Native().login(Context(), "Login");
}

void AggregatorAndroidSDK::Logout() {
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "AggregatorAndroidSDK Logout");
    Native().logout(Context(), "LoginOut");
}

void AggregatorAndroidSDK::Exit() {
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "AggregatorAndroidSDK Exit");
    // Unlike the login's, this listener is named with each call; the answer goes to ExitResult.
    Native().exit(Context(), m_listener, "ExitResult");
}

void AggregatorAndroidSDK::Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) {
    (void)gameRoleInfo;
    DebugHelper::Log(DebugTypeEnum::RunningLog,
                     Format("AggregatorAndroidSDK Pay appProductID:{0} price:{1} ext:{2} giveYuanBaoShu:{3} "
                            "productName:{4}",
                            orderInfo.appProductID, orderInfo.price, orderInfo.ext, orderInfo.giveYuanBaoShu,
                            orderInfo.productName));
    std::int32_t count = 0;
    // The check comes before the native call, so a bad amount starts no payment. "100" is sent as
    // 100; "", "9.5" and anything above 2147483647 throw to the caller.
    if (!ParseWhole(orderInfo.giveYuanBaoShu, count))
        throw std::invalid_argument("the order's currency amount \"" + orderInfo.giveYuanBaoShu +
                                    "\" is not a whole number");
    // The texts and the amount are taken by position. "PayResult" must stay equal to the name in
    // the listener's table, or the answer finds no handler there.
    Native().pay(Context(), m_listener, 1, orderInfo.productName, count, orderInfo.ext, orderInfo.callbackUrl,
                 "PayResult");
}

void AggregatorAndroidSDK::SendRoleInfo(const std::string& accountId, const std::string& roleId,
                                        const std::string& roleName, const std::string& roleLevel,
                                        const std::string& vipLevel, int userMoney, const std::string& zoneId,
                                        const std::string& zoneName, const std::string& roleCTime,
                                        const std::string& roleLevelMTime, const std::string& guildId,
                                        const std::string& guildName, const std::string& guildLevel,
                                        const std::string& guildLeader, const std::string& extraData) {
    (void)accountId, (void)roleLevelMTime, (void)guildId, (void)guildName, (void)guildLevel,
        (void)guildLeader;
    std::int32_t kind = 0;
    // The reset is needed because a failed parse can leave the leading digits behind: "2x" would
    // otherwise count as kind 2.
    if (!ParseWhole(extraData, kind))
        kind = 0;
    // 64 bits, so creation times beyond the int32 range survive. Text that is no whole number is
    // reported as "0".
    std::int64_t created = 0;
    if (!ParseWhole(roleCTime, created))
        created = 0;
    Engine::Sdk::Aggregator& native = Native();
    // Sent for every kind of report, before the kind is looked at; the keyed report below is an
    // addition to it.
    native.setRoleData(Context(), roleId, roleName, roleLevel, zoneId, zoneName);
    // ordered_json keeps the members in the order written here, where plain json would sort them
    // by key. Numbers travel as text too, and roleLevelMTime is the server time at the moment of
    // the report.
    nlohmann::ordered_json data{{"roleId", roleId},
                                {"roleName", roleName},
                                {"roleLevel", roleLevel},
                                {"zoneId", zoneId},
                                {"zoneName", zoneName},
                                {"balance", std::to_string(userMoney)},
                                {"vip", vipLevel},
                                {"partyName", "无帮派"},
                                {"roleCTime", std::to_string(created)},
                                {"roleLevelMTime", std::to_string(GameHelpers::serverTime())}};
    // Kind 1 and 2 have keys of their own and 4 sends no keyed report. Everything else is a
    // level-up, including the 0 that stands for unreadable extraData: "abc" gives 0 and so
    // "levelup".
    const char* key = kind == 1 ? "createrole" : kind == 2 ? "enterServer" : kind == 4 ? nullptr : "levelup";
    if (!key)
        return;
    native.setData(Context(), key, data.dump());
    DebugHelper::Log(DebugTypeEnum::RunningLog,
                     Format("roleId:{0} roleName:{1}   roleLevel:{2}   zoneId:{3}   zoneName:{4}  vip:{5}",
                            roleId, roleName, roleLevel, zoneId, zoneName, vipLevel));
}

std::string AggregatorAndroidSDK::GetTrackAppId() {
    return Engine::Settings::GetString("aggregatorTrackAppId");
}

// --- the listener ---

void AggregatorAndroidSDKListener::OnStart() {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "AggregatorAndroidSDKListener started");
}

bool AggregatorAndroidSDKListener::ReceiveMessage(std::string_view method, const std::string& text) {
    using Entry = void (AggregatorAndroidSDKListener::*)(const std::string&);
    // These names are the other half of the texts that Login, Pay and Exit hand to the library;
    // change a name on both sides together.
    static const std::pair<std::string_view, Entry> kEntries[] = {
        {"InitResult", &AggregatorAndroidSDKListener::InitResult},
        {"LoginResult", &AggregatorAndroidSDKListener::LoginResult},
        {"PayResult", &AggregatorAndroidSDKListener::PayResult},
        {"ExitResult", &AggregatorAndroidSDKListener::ExitResult},
    };
    for (const auto& [name, entry] : kEntries) {
        if (name != method)
            continue;
        // Handlers may throw: ExitResult has no catch of its own and relies on this one. The
        // exception must not travel on to whoever delivered the message.
        try {
            (this->*entry)(text);
        } catch (const std::exception& e) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "aggregator " + std::string(method) + ": " + e.what());
        }
        // True means that the name was known, even when its handler failed; the base must not get
        // the same message again.
        return true;
    }
    // Names outside the table are left to the base's own entries.
    return ZSDKListener::ReceiveMessage(method, text);
}

// This answer is plain text, not JSON. Only the exact word "success" counts; any other text, the
// empty one included, marks the SDK as not initialised.
void AggregatorAndroidSDKListener::InitResult(const std::string& result) {
    if (result == "success")
        onInitSuccess(result);
    else
        onInitFailed("sdk初始化失败");
}

// One entry serves three events: "1" is a login, "2" a failed login and "0" a logout. Unreadable
// answers and a login without user info end in the hint to log in again, so the player is not left
// waiting.
void AggregatorAndroidSDKListener::LoginResult(const std::string& msg) {
    nlohmann::json answer;
    std::string result;
    try {
        answer = nlohmann::json::parse(msg);
        // The code must be text: {"result":"1"} is a login, while {"result":1} throws here and
        // counts as unreadable.
        result = TextOf(answer, "result");
    } catch (const std::exception& e) {
        // The text may carry the token: only the reason is logged.
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("LoginResult unreadable: ") + e.what());
        ShowReLoginHint();
        return;
    }
    if (result == "1") {
        // TextOf has already shown that answer is an object, so at() is reached only for a member
        // that exists; a null one is treated like a missing one.
        if (!answer.contains("userinfo") || answer.at("userinfo").is_null()) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "LoginResult without userinfo");
            ShowReLoginHint();
            return;
        }
        // Turned back into text because onLoginSuccessInfo takes text and parses it itself.
        onLoginSuccessInfo(answer.at("userinfo").dump());
    } else if (result == "2") {
        onLoginFailed(msg);
    } else if (result == "0") {
        onLogoutSuccess(msg);
    } else {
        // The token is taken out before the answer is dumped into the log. The object test is
        // needed since erasing by key throws on other JSON types.
        if (answer.contains("userinfo") && answer["userinfo"].is_object())
            answer["userinfo"].erase("token");
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "LoginResult未知状态：" + answer.dump());
    }
}

// Fills a local record first and publishes it only when all members were readable, so a bad answer
// leaves the earlier LoginInfo and flags as they were.
void AggregatorAndroidSDKListener::onLoginSuccessInfo(const std::string& userInfoJson) {
    SDKLoginInfo info;
    try {
        const nlohmann::json user = nlohmann::json::parse(userInfoJson);
        const std::string channelId = TextOf(user, "channelid");
        info.userId = TextOf(user, "channeluserid");
        info.token = TextOf(user, "token");
        // With channel "{AB-12}", app id "{CD-34}", user "7" and token "t" this gives
        // "sdk=AB12&app=CD34&uin=7&sess=t".
        info.sessionID = Format("sdk={0}&app={1}&uin={2}&sess={3}", WithoutBracesAndHyphens(channelId),
                                WithoutBracesAndHyphens(AggregatorAndroidSDK::Instance().aggregatorAppId()),
                                info.userId, info.token);
    } catch (const std::exception& e) {
        // Without a login the SDK-login state would wait for ever: the player may log in again.
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              std::string("the login's user info is unreadable: ") + e.what());
        ShowReLoginHint();
        return;
    }
    ZSDKManager& front = ZSDKManager::instance();
    AggregatorAndroidSDK::Instance().LoginInfo = info;
    // The front may be running another SDK object than this bridge; then both get the record, so
    // readers of either see the same login.
    if (&front.CurrentSDK() != &AggregatorAndroidSDK::Instance())
        front.CurrentSDK().LoginInfo = info;
    // Raised after LoginInfo is stored, so whoever sees the flag finds the record already filled.
    front.set_IsLogin(true);
    front.set_IsLogout(false);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator login succeeded for " + info.userId);
}

void AggregatorAndroidSDKListener::PayResult(const std::string& result) {
    // Stays empty when the answer cannot be read, which leads to onPayFailed below: a broken
    // answer ends the payment wait too.
    std::string code;
    try {
        const nlohmann::json answer = nlohmann::json::parse(result);
        code = TextOf(answer, "result");
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("PayResult unreadable: ") + e.what());
    }
    // Here "0" is success, while in LoginResult "0" means a logout.
    if (code == "0")
        onPaySuccess(code);
    else
        onPayFailed(code);
}

// "0" with "true" quits, "0" with "false" stays in the game, and "1" makes the game ask with its
// own hint. Other combinations do nothing; data that is not text counts as empty.
void AggregatorAndroidSDKListener::ExitResult(const std::string& result) {
    const nlohmann::json answer = nlohmann::json::parse(result);
    const std::string code = TextOf(answer, "result");
    const std::string data = answer.contains("data") && answer["data"].is_string()
                                 ? answer["data"].get<std::string>()
                                 : std::string();
    if (code == "0" && data == "true") {
        onExitSuccess(result);
    } else if (code == "0" && data == "false") {
        DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator: exit declined");
    } else if (code == "1") {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        // The first button closes the hint, the second quits. The second callback holds this, so
        // the listener must still exist when it is pressed.
        hint->SetHint(
            HintType::Both | HintType::Text, GameHelpers::Language(70367), GameHelpers::Language(70002),
            [] { CloseHint(); }, GameHelpers::Language(70001), [this] { onExitSuccess("退出游戏"); });
    }
}

void AggregatorAndroidSDKListener::onInitSuccess(const std::string& msg) {
    ZSDKManager::instance().set_IsInited(true);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator init: " + msg);
}

void AggregatorAndroidSDKListener::onInitFailed(const std::string& message) {
    ZSDKManager::instance().set_IsInited(false);
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "aggregator init: " + message);
}

void AggregatorAndroidSDKListener::onLoginFailed(const std::string& errMsg) {
    (void)errMsg;
    ShowReLoginHint();
}

void AggregatorAndroidSDKListener::onLogoutSuccess(const std::string& msg) {
    (void)msg;
    BackToLoginScene();
    ShowReLoginHint();
}

void AggregatorAndroidSDKListener::onLogoutFailed(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator logout failed: " + msg);
}

void AggregatorAndroidSDKListener::onPaySuccess(const std::string& payResult) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator pay: " + payResult);
    // Each payment answer must end the wait exactly once; only success passes true.
    EndPayWait(true);
}

void AggregatorAndroidSDKListener::onPayFailed(const std::string& payResult) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator pay failed: " + payResult);
    EndPayWait(false);
}

void AggregatorAndroidSDKListener::onPayCancel(const std::string& payResult) {
    (void)payResult;
    EndPayWait(false);
}

// Reached from the aggregator's answer and from the hint's button. After the engine is told to
// quit, the activity is finished as well, if there still is one.
void AggregatorAndroidSDKListener::onExitSuccess(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator exit: " + msg);
    Engine::Device::Instance().Quit();
    if (Engine::Sdk::Activity* activity = Engine::Sdk::CurrentActivity())
        activity->Call("finish", {});
}

void AggregatorAndroidSDKListener::onExitFailed(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "aggregator exit failed: " + msg);
}

}  // namespace Zenfold::SDK
