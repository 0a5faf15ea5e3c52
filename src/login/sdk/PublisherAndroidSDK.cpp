/*
 * Passes the game's SDK requests to the phone's activity as named method calls, and turns the
 * answers into login state, payment results and hints. Requests go through CallActivity, which
 * reports whether there was an activity to call; only Pay turns its absence into an exception.
 * SetListener tells the activity which scene object is to be addressed. The listener then keeps
 * its results in ZSDKManager: the init and login flags, and the LoginInfo of the SDK current at
 * that moment.
 */
#include "login/sdk/PublisherAndroidSDK.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/SdkHints.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "world/units/GamePlayerInfo.h"

namespace Zenfold::SDK {

const Engine::ClassInfo<PublisherAndroidSDKListener> PublisherAndroidSDKListener::s_class =
    Engine::ClassInfo<PublisherAndroidSDKListener>("PublisherAndroidSDKListener");

namespace {

// "2" is 2; anything that is not a whole int32 is 0.
std::int32_t ReportKind(const std::string& extraData) {
    std::int32_t kind = 0;
    const char* end = extraData.data() + extraData.size();
    auto [ptr, ec] = std::from_chars(extraData.data(), end, kind);
    // from_chars stops at the first character that is no digit: "2x" leaves 2 in kind but ptr
    // short of end, so 0 is returned. Empty text and overflow are caught by ec.
    return ec == std::errc() && ptr == end ? kind : 0;
}

// A member as text: the text itself, or a number's decimal form (user ids may come as numbers).
std::string MemberText(const nlohmann::json& info, const char* key) {
    // Throws when the member is missing; onLoginSuccess catches that together with its parse
    // errors.
    const nlohmann::json& value = info.at(key);
    if (value.is_string())
        return value.get<std::string>();
    // For a whole number dump() is just its digits: 1001 becomes "1001". A fraction such as 1.5,
    // or even 1.0, is stored as floating point and goes on to the exception.
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    throw std::invalid_argument(std::string("member ") + key + " is neither text nor a whole number");
}

}  // namespace

// True says only that the call was handed to the activity, not that the SDK did what was asked;
// outcomes come later through the listener. The activity is fetched for each call, since it may be
// absent.
bool PublisherAndroidSDK::CallActivity(std::string_view method, const std::vector<Engine::Sdk::Arg>& args) {
    Engine::Sdk::Activity* activity = Engine::Sdk::CurrentActivity();
    if (!activity) {
        DebugHelper::LogError(
            DebugTypeEnum::RunningLog,
            "setListener error, current OrrinActivity is null (" + std::string(method) + ")");
        return false;
    }
    activity->Call(method, args);
    return true;
}

void PublisherAndroidSDK::Login() {
    CallActivity("SDK_Login");
}

void PublisherAndroidSDK::Logout() {
    CallActivity("SDK_Logout");
}

void PublisherAndroidSDK::Exit() {
    CallActivity("SDK_Exit");
}

void PublisherAndroidSDK::SetListener(ZSDKListener* listener) {
    // Both are needed: the listener is made known by the name of the scene object it sits on, so
    // one without an object cannot be announced.
    if (!listener || !listener->sceneObject()) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "set TimeSDKListener error, listener is null");
        return;
    }
    // Tested before CallActivity, which would otherwise log its own error line for the same cause.
    if (!Engine::Sdk::CurrentActivity()) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "setListener error, current OrrinActivity is null");
        return;
    }
    // Only the name's present text is passed; an object renamed afterwards has to be announced
    // again.
    CallActivity("SetOrrinGameObjectName", {listener->sceneObject()->name()});
}

void PublisherAndroidSDK::SendRoleInfo(const std::string& accountId, const std::string& roleId,
                                       const std::string& roleName, const std::string& roleLevel,
                                       const std::string& vipLevel, int userMoney, const std::string& zoneId,
                                       const std::string& zoneName, const std::string& roleCTime,
                                       const std::string& roleLevelMTime, const std::string& guildId,
                                       const std::string& guildName, const std::string& guildLevel,
                                       const std::string& guildLeader, const std::string& extraData) {
    (void)accountId, (void)roleLevelMTime, (void)guildId, (void)guildLevel, (void)guildLeader;
    // The thirteen values are taken by position, so their order is part of the agreement with the
    // activity. The kind goes first as a number and the rest as text; unlike in the aggregator's
    // bridge, no kind is held back, and unreadable extraData goes out as 0. The career comes from
    // the global player info, which must be filled before a report, and the last value is the
    // current server time.
    CallActivity("SetGameData",
                 {ReportKind(extraData), zoneId, zoneName, roleId, roleName, roleLevel, guildName,
                  Engine::Settings::GetString("productName", "Orrin"),
                  GameHelpers::GetCareer(GameHelpers::playerInfo().m_career), vipLevel,
                  std::to_string(userMoney), roleCTime, std::to_string(GameHelpers::serverTime())});
}

// Sends twenty texts by position, with numbers converted; a new value in the middle would shift
// all that follow. A missing activity throws here instead of being only logged, because no payment
// answer could then arrive and the caller has to learn of it at once.
void PublisherAndroidSDK::Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) {
    // The first seven are what the phone's payment takes; the rest lets the channel see the whole
    // order and its role.
    if (!CallActivity("SDK_Pay", {std::to_string(orderInfo.price),
                                  orderInfo.ext,
                                  orderInfo.appProductID,
                                  orderInfo.productName,
                                  orderInfo.callbackUrl,
                                  orderInfo.orderNum,
                                  orderInfo.fixProductDiyId,
                                  std::to_string(orderInfo.count),
                                  orderInfo.moneyCardNum,
                                  orderInfo.giveYuanBaoShu,
                                  gameRoleInfo.accountId,
                                  gameRoleInfo.roleId,
                                  gameRoleInfo.roleName,
                                  gameRoleInfo.roleLevel,
                                  gameRoleInfo.vipLevel,
                                  std::to_string(gameRoleInfo.userMoney),
                                  gameRoleInfo.zoneId,
                                  gameRoleInfo.zoneName,
                                  gameRoleInfo.roleCTime,
                                  gameRoleInfo.guildName}))
        throw std::runtime_error("no activity to pay through");
}

void PublisherAndroidSDK::SendPayLog(const std::string& userId, int userMoney, int userLv,
                                     const std::string& gameVer, const std::string& orderId,
                                     const std::string& orderPayType, int orderPrice,
                                     const std::string& orderType, int orderGetCount) {
    // Nine texts by position. The result is dropped: without an activity the log entry is lost,
    // but the game goes on.
    CallActivity("SDK_PayLog",
                 {userId, std::to_string(userMoney), std::to_string(userLv), gameVer, orderId, orderPayType,
                  std::to_string(orderPrice), orderType, std::to_string(orderGetCount)});
}

std::string PublisherAndroidSDK::GetTrackAppId() {
    return Engine::Settings::GetString("publisherTrackAppId");
}

// --- the listener ---

void PublisherAndroidSDKListener::onInitSuccess(const std::string& msg) {
    ZSDKManager::instance().set_IsInited(true);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "SDK初始化成功 : " + msg);
}

void PublisherAndroidSDKListener::onInitFailed(const std::string& message) {
    ZSDKManager::instance().set_IsInited(false);
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "SDK初始化失败 : " + message);
}

// Needs all four members, each as text or as a whole number. They are gathered in a local record,
// so an answer that breaks off halfway leaves the earlier LoginInfo and the flags untouched.
void PublisherAndroidSDKListener::onLoginSuccess(const std::string& userInfo) {
    SDKLoginInfo info;
    try {
        const nlohmann::json json = nlohmann::json::parse(userInfo);
        info.userId = MemberText(json, "userId");
        info.timeStamp = MemberText(json, "timeStamp");
        info.token = MemberText(json, "token");
        info.sessionID = MemberText(json, "sessionID");
    } catch (const std::exception& e) {
        // The text carries the token: only the reason is logged. Without a login the SDK-login
        // state would wait for ever, so the player is offered to log in again.
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              std::string("onLoginSuccess读取JSON格式数据出错 ") + e.what());
        ShowReLoginHint();
        return;
    }
    ZSDKManager& front = ZSDKManager::instance();
    // Written to the front's current SDK, whichever object that is, and before the login flag, so
    // that code which sees the flag finds the data in place.
    front.CurrentSDK().LoginInfo = info;
    front.set_IsLogin(true);
    front.set_IsLogout(false);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "ANDROID回传登录信息：userId " + info.userId + " sessionID " +
                                                    info.sessionID + " timeStamp " + info.timeStamp);
}

// The reason is not shown or logged; the player is just offered another login.
void PublisherAndroidSDKListener::onLoginFailed(const std::string& errMsg) {
    (void)errMsg;
    ShowReLoginHint();
}

void PublisherAndroidSDKListener::onLogoutSuccess(const std::string& msg) {
    (void)msg;
    BackToLoginScene();
    ShowReLoginHint();
}

void PublisherAndroidSDKListener::onLogoutFailed(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "登出失败:" + msg);
}

void PublisherAndroidSDKListener::onPaySuccess(const std::string& payResult) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "onPaySuccess:" + payResult);
    // Success, failure and cancel must each end the payment wait; only this one passes true.
    EndPayWait(true);
}

void PublisherAndroidSDKListener::onPayFailed(const std::string& payResult) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "onPayFailed:" + payResult);
    EndPayWait(false);
}

// A cancelled payment ends the wait just like a failed one, but without a log line.
void PublisherAndroidSDKListener::onPayCancel(const std::string& payResult) {
    (void)payResult;
    EndPayWait(false);
}

// Quits through the engine alone and makes no further call to the activity.
void PublisherAndroidSDKListener::onExitSuccess(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "退出游戏:" + msg);
    Engine::Device::Instance().Quit();
}

void PublisherAndroidSDKListener::onExitFailed(const std::string& msg) {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "退出游戏失败:" + msg);
}

}  // namespace Zenfold::SDK
