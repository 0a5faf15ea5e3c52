/*
 * Stands between the game and TrackGame and decides whether a report goes out. Game_Init starts
 * the service, subscribes this object to the event hub and then runs the queued actions; from then
 * on hub events reach the handlers, which build the fields and pass them on. The server's track
 * flag and the editor state are read at each call, not stored. Some events go out once per key,
 * with the mark kept in the preferences. The registration block at the end turns the fly-button
 * and paid-revival hooks into hub events.
 */
#include "login/sdk/TrackGameSDKManager.h"

#include <cstdio>

#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/LoginServerMgr.h"
#include "login/StoreReviewMgr.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "world/auto/AutoHooks.h"
#include "world/player/PlayerHooks.h"

namespace {

// Taking 64 bits lets player ids and 32-bit levels or item ids share one conversion.
std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// The economy report has no currency argument, so the currency is told by this suffix on the item
// name. A type without a case adds nothing.
const char* CurrencyMark(AssetType type) {
    switch (type) {
        case AssetType::Gold:
            return "（元宝）";
        case AssetType::GoldBind:
            return "（绑元）";
        case AssetType::Coin:
            return "（金币）";
        default:
            return "";
    }
}

// The short date of the invariant culture, as the once-key of a day.
std::string ShortDate(const DateTime& time) {
    // Two digits, two digits, four digits, two slashes and the terminator take 11 bytes, so 16 is
    // enough. Month 3, day 5 of year 2000 gives 03/05/2000.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", time.Month(), time.Day(), time.Year());
    return text;
}

}  // namespace

bool TrackGameSDKManager::UseSdk() {
    const auto& server = LoginServerMgr::instance().CurrentServer();
    // Having no current server counts as off, so nothing is reported before one is chosen.
    return server && server->track != 0;
}

bool TrackGameSDKManager::Active() {
    // This is evaluated afresh each time, so moving to a server whose track is 0 silences reports
    // even after analytics has started.
    return UseSdk() && !Engine::Device::Instance().IsEditor();
}

// Only stores the action; Game_Init runs the queue through OnAction. An empty function is dropped,
// because calling it there would throw std::bad_function_call.
void TrackGameSDKManager::AddAction(std::function<void()> act) {
    if (act)
        m_InitFinishAction.push_back(std::move(act));
}

void TrackGameSDKManager::Game_Init(const std::string& appId, const std::string& channelId) {
    // A call made while analytics is inactive leaves m_started false, so a later call can still
    // start it.
    if (m_started || !Active())
        return;
    // Set before the queued actions run, so an action that calls Game_Init again returns at the
    // guard.
    m_started = true;
    // The chosen id is stored, so AppId() gives the one in use, which in review mode is not the
    // argument.
    m_appid = StoreReviewMgr::IsInReview ? Engine::Settings::GetString("trackReviewAppId") : appId;
    m_channelId = channelId;
    // The service must be initialised first, since both the handlers and the queued actions may
    // send reports.
    TrackGame::instance().Game_Init(m_appid, m_channelId);
    OnStart();
    OnAction();
}

void TrackGameSDKManager::OnStart() {
    TrackEventManager& hub = TrackEM::instance();
    // Keeps the handlers from being added twice; OnDestroy clears the flag when it removes them.
    if (!m_subscribed) {
        using Self = TrackGameSDKManager;
        // Game_SetPaymentStart is overloaded, so the cast is needed to pick the version that takes
        // a TrackChargeInfo. The same holds for Game_SetPayment below.
        hub.AddEvent(TrackEventEnum::ChargeRequest, this,
                     static_cast<void (Self::*)(const TrackChargeInfo&)>(&Self::Game_SetPaymentStart));
        hub.AddEvent(TrackEventEnum::ChargeSuccess, this,
                     static_cast<void (Self::*)(const TrackChargeInfo&)>(&Self::Game_SetPayment));
        hub.AddEvent(TrackEventEnum::AssetChange, this, &Self::Game_SetEconomy);
        // The three task keys share one handler, so they must be raised with the same argument
        // types.
        hub.AddEvent(TrackEventEnum::TaskBegin, this, &Self::OnQuest);
        hub.AddEvent(TrackEventEnum::TaskComplete, this, &Self::OnQuest);
        hub.AddEvent(TrackEventEnum::TaskFailed, this, &Self::OnQuest);
        hub.AddEvent(TrackEventEnum::FirstPay, this, &Self::FirstPay);
        hub.AddEvent(TrackEventEnum::DailyPay, this, &Self::DailyPay);
        hub.AddEvent(TrackEventEnum::OnClickGuide, this, &Self::OnClickGuide);
        hub.AddEvent(TrackEventEnum::StartGuide, this, &Self::StartGuide);
        hub.AddEvent(TrackEventEnum::EndGuide, this, &Self::EndGuide);
        hub.AddEvent(TrackEventEnum::TrackCustomEvent1, this, &Self::TrackCustomEvent);
        hub.AddEvent(TrackEventEnum::QuickEquip, this, &Self::QuickEquip);
        hub.AddEvent(TrackEventEnum::QuickSkill, this, &Self::QuickSkill);
        hub.AddEvent(TrackEventEnum::LevelChange, this, &Self::SetLevel);
        m_subscribed = true;
    }
    // Stands outside the guard, so the service's log setting is refreshed even if the handlers are
    // already attached.
    Game_setPrintLog(DebugHelper::m_debugWarn);
}

void TrackGameSDKManager::OnAction() {
    // An action may queue another: run what is there now, then what it added.
    while (!m_InitFinishAction.empty()) {
        // The swap empties the member before the loop, so an action that calls AddAction grows the
        // member and not the vector being walked. If A and B are queued and A adds C, the first
        // pass runs A and B and the second runs C. An action that always queues another would keep
        // this loop from ending.
        std::vector<std::function<void()>> run;
        run.swap(m_InitFinishAction);
        for (auto& act : run)
            act();
    }
}

void TrackGameSDKManager::Game_setPrintLog(bool print) {
    if (Active())
        TrackGame::instance().Game_setPrintLog(print);
}

void TrackGameSDKManager::OnDestroy() {
    // HasInstance is asked before instance(), so teardown touches the hub only while it exists.
    if (!UseSdk() || !m_subscribed || !TrackEM::HasInstance())
        return;
    TrackEventManager& hub = TrackEM::instance();
    using Self = TrackGameSDKManager;
    // The removals mirror OnStart key for key, with the same casts. A handler added there needs
    // its removal here, or it stays subscribed after teardown.
    hub.RemoveEvent(TrackEventEnum::ChargeRequest, this,
                    static_cast<void (Self::*)(const TrackChargeInfo&)>(&Self::Game_SetPaymentStart));
    hub.RemoveEvent(TrackEventEnum::ChargeSuccess, this,
                    static_cast<void (Self::*)(const TrackChargeInfo&)>(&Self::Game_SetPayment));
    hub.RemoveEvent(TrackEventEnum::AssetChange, this, &Self::Game_SetEconomy);
    hub.RemoveEvent(TrackEventEnum::TaskBegin, this, &Self::OnQuest);
    hub.RemoveEvent(TrackEventEnum::TaskComplete, this, &Self::OnQuest);
    hub.RemoveEvent(TrackEventEnum::TaskFailed, this, &Self::OnQuest);
    hub.RemoveEvent(TrackEventEnum::FirstPay, this, &Self::FirstPay);
    hub.RemoveEvent(TrackEventEnum::DailyPay, this, &Self::DailyPay);
    hub.RemoveEvent(TrackEventEnum::OnClickGuide, this, &Self::OnClickGuide);
    hub.RemoveEvent(TrackEventEnum::StartGuide, this, &Self::StartGuide);
    hub.RemoveEvent(TrackEventEnum::EndGuide, this, &Self::EndGuide);
    hub.RemoveEvent(TrackEventEnum::TrackCustomEvent1, this, &Self::TrackCustomEvent);
    hub.RemoveEvent(TrackEventEnum::QuickEquip, this, &Self::QuickEquip);
    hub.RemoveEvent(TrackEventEnum::QuickSkill, this, &Self::QuickSkill);
    hub.RemoveEvent(TrackEventEnum::LevelChange, this, &Self::SetLevel);
    m_subscribed = false;
}

void TrackGameSDKManager::Game_Register(const std::string& account, TrackGame::Gender gender,
                                        const std::string& age, const std::string& serverId,
                                        const std::string& accountType, const std::string& rolename) {
    if (!UseSdk() || !m_isRegisterAccount || Engine::Device::Instance().IsEditor())
        return;
    TrackGame::instance().Game_Register(account, gender, age, serverId, accountType, rolename);
    // Cleared only after the report, so an early return above leaves the registration pending for
    // a later call, and a sent one is not repeated.
    m_isRegisterAccount = false;
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::OtherLog, Format("数据统计：玩家注册。appId:{0}", account),
                                false);
}

void TrackGameSDKManager::Game_Login(const std::string& account, TrackGame::Gender genders,
                                     const std::string& age, const std::string& serverId, std::int32_t level,
                                     const std::string& rolename) {
    if (!Active())
        return;
    TrackGame::instance().Game_Login(account, genders, age, serverId, level, rolename);
    // The text is formatted only when debug warnings are on, which spares the work on normal runs.
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::OtherLog,
                                Format("数据统计：玩家的账号登陆服务器。account:{0}   genders:{1}    age{2}  "
                                       " serverId{3}  level{4}  rolename{5}",
                                       account, static_cast<int>(genders), age, serverId, level, rolename),
                                false);
}

void TrackGameSDKManager::Game_SetPaymentStart(const std::string& transactionId,
                                               const std::string& paymentType,
                                               const std::string& currencyType, float currencyAmount,
                                               float virtualCoinAmount, const std::string& iapName,
                                               std::int32_t iapAmount) {
    if (Active())
        TrackGame::instance().Game_SetPaymentStart(transactionId, paymentType, currencyType, currencyAmount,
                                                   virtualCoinAmount, iapName, iapAmount);
}

// Handles ChargeRequest. The record's Level is left out, because the start report has no argument
// for it.
void TrackGameSDKManager::Game_SetPaymentStart(const TrackChargeInfo& info) {
    if (!Active())
        return;
    TrackGame::instance().Game_SetPaymentStart(info.OrderId, info.PaymentType, info.CurrencyType,
                                               info.CurrencyAmount, info.VirtualCurrencyAmount, info.IapName,
                                               info.IapAmount);
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(
            DebugTypeEnum::OtherLog,
            Format("数据统计:开始充值。OrderId:{0}   paymentType:{1}    currencyType{2}   currencyAmount{3}  "
                   "virtualCoinAmount{4}  rolename{5}",
                   info.OrderId, info.PaymentType, info.CurrencyType, info.CurrencyAmount,
                   info.VirtualCurrencyAmount, info.IapName),
            false);
}

void TrackGameSDKManager::Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                                          const std::string& currencyType, float currencyAmount,
                                          float virtualCoinAmount, const std::string& iapName,
                                          std::int32_t iapAmount, std::int32_t level) {
    if (Active())
        TrackGame::instance().Game_SetPayment(transactionId, paymentType, currencyType, currencyAmount,
                                              virtualCoinAmount, iapName, iapAmount, level);
}

// Handles ChargeSuccess. Here Level is sent, as the last argument, although it comes before
// IapAmount in the record.
void TrackGameSDKManager::Game_SetPayment(const TrackChargeInfo& info) {
    if (!Active())
        return;
    TrackGame::instance().Game_SetPayment(info.OrderId, info.PaymentType, info.CurrencyType,
                                          info.CurrencyAmount, info.VirtualCurrencyAmount, info.IapName,
                                          info.IapAmount, info.Level);
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(
            DebugTypeEnum::OtherLog,
            Format("数据统计:充值到账:OrderId:{0}   paymentType:{1}    currencyType{2}   currencyAmount{3}  "
                   "virtualCoinAmount{4}  rolename{5}",
                   info.OrderId, info.PaymentType, info.CurrencyType, info.CurrencyAmount,
                   info.VirtualCurrencyAmount, info.IapName),
            false);
}

void TrackGameSDKManager::Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount,
                                          float itemTotalPrice, AssetType assettype) {
    // Type None is dropped altogether, while another type that CurrencyMark does not list is still
    // reported, under the plain item name.
    if (!UseSdk() || assettype == AssetType::None)
        return;
    if (Engine::Device::Instance().IsEditor())
        return;
    // Only the reported name gets the currency suffix; the log line below prints the name as it
    // came in.
    TrackGame::instance().Game_SetEconomy(itemName + CurrencyMark(assettype), itemAmount, itemTotalPrice);
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(
            DebugTypeEnum::OtherLog,
            Format("数据统计:游戏内的虚拟交易数据:itemName:{0}   itemAmount:{1}   itemTotalPrice: {2}",
                   itemName, itemAmount, itemTotalPrice),
            false);
}

void TrackGameSDKManager::Game_Quest(const std::string& questId, TrackGame::QuestStatus questStatu,
                                     const std::string& questType) {
    if (Active())
        TrackGame::instance().Game_Quest(questId, questStatu, questType);
}

// The handlers that send through here get the full Active test at this point. Their own UseSdk
// test comes earlier so that no fields are built and no once-key is spent on an untracked server.
void TrackGameSDKManager::Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) {
    if (Active())
        TrackGame::instance().Game_SetEvent(eventName, dict);
}

// Does not look at the server record, so the id can be asked for before a server is chosen. An
// editor run gets no value.
std::optional<std::string> TrackGameSDKManager::Game_getDeviceId() {
    if (Engine::Device::Instance().IsEditor())
        return std::nullopt;
    return TrackGame::instance().Game_getDeviceId();
}

// Tests and marks in one step: the first call for a key stores 1 and returns true, later ones
// return false. The mark is set before the caller sends, so a lost report is not repeated. Ask it
// after all other conditions, or a key is used up without a report.
bool TrackGameSDKManager::Once(const std::string& key) {
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    if (prefs.GetInt(key, 0) != 0)
        return false;
    prefs.SetInt(key, 1);
    return true;
}

void TrackGameSDKManager::FirstPay(const std::string& eventID, const std::string& id, std::int64_t playerid) {
    // The key joins player, event and id without separators: player 42, event 首充 and id 6 give
    // 42首充6.
    if (!UseSdk() || !Once(Text(playerid) + eventID + id))
        return;
    Game_SetEvent(eventID, Fields{{eventID, id}, {"playerid", Text(playerid)}});
}

void TrackGameSDKManager::DailyPay(const std::string& eventID, const std::string& id, std::int64_t playerid,
                                   std::int32_t dailypaylevel) {
    if (!UseSdk())
        return;
    // The day is read once and used for both the key and the time field, so the two agree even if
    // midnight passes in between.
    const std::string day = ShortDate(GameHelpers::DTServerTime());
    // With the day and the level in the key, the same payment id can report level 1 and level 2 on
    // one day, but level 1 only once until the next day.
    if (!Once(Text(playerid) + eventID + id + day + Text(dailypaylevel)))
        return;
    Game_SetEvent(eventID, Fields{{eventID, id},
                                  {"playerid", Text(playerid)},
                                  {"time", day},
                                  {"dailypay level", Text(dailypaylevel)}});
}

// Handles TrackCustomEvent1 and has no once-key, so each raise is a report. The id comes before
// the event name; both are strings, so a swap would compile.
void TrackGameSDKManager::TrackCustomEvent(const std::string& id, const std::string& eventID,
                                           std::int64_t playerid) {
    if (UseSdk())
        Game_SetEvent(eventID, Fields{{eventID, id}, {"playerid", Text(playerid)}});
}

void TrackGameSDKManager::TrackCustomEvent2(std::int64_t playerid, const std::string& id,
                                            const std::string& eventID) {
    // The key is laid out as in FirstPay, so the same player, event and id count as already sent
    // across both methods. The player id comes first here, unlike in TrackCustomEvent.
    if (!UseSdk() || !Once(Text(playerid) + eventID + id))
        return;
    Game_SetEvent(eventID, Fields{{eventID, id}, {"playerid", Text(playerid)}});
}

// The event brings the career along, but the report carries only the item and the player.
void TrackGameSDKManager::QuickEquip(std::int64_t playerid, std::int32_t career, std::int32_t itemid,
                                     const std::string& eventId) {
    (void)career;
    if (UseSdk())
        Game_SetEvent(eventId, Fields{{eventId, Text(itemid)}, {"playerid", Text(playerid)}});
}

void TrackGameSDKManager::QuickSkill(std::int64_t playerid, std::int32_t career, std::int32_t skillid,
                                     const std::string& eventId) {
    (void)career;
    if (UseSdk())
        Game_SetEvent(eventId, Fields{{eventId, Text(skillid)}, {"playerid", Text(playerid)}});
}

void TrackGameSDKManager::SetLevel(std::int32_t level) {
    // One text serves as both event name and field key, and the new level is the value. No player
    // id is sent.
    if (UseSdk())
        Game_SetEvent("角色升级", Fields{{"角色升级", Text(level)}});
}

void TrackGameSDKManager::SetDeviceInfo() {
    if (!UseSdk())
        return;
    Engine::Device& device = Engine::Device::Instance();
    // This value stays when the device reports neither carrier data nor a local network.
    std::string network = "unknow";
    if (device.InternetReachability() == Engine::NetworkReachability::ViaCarrierData)
        network = "移动网络(流量)";
    else if (device.InternetReachability() == Engine::NetworkReachability::ViaLocalNetwork)
        network = "WiFi";
    Game_SetEvent(
        "终端分析",
        Fields{{"联网方式", network}, {"设备名称", device.DeviceName()}, {"设备模型", device.DeviceModel()}});
}

void TrackGameSDKManager::OnClickGuide(const std::string& guideId) {
    // The id is part of the event name, so each guide counts as an event of its own: id 12 gives
    // 新手引导(12).
    if (UseSdk())
        Game_SetEvent("新手引导(" + guideId + ")", Fields{{"guideId", guideId}});
}

void TrackGameSDKManager::StartGuide() {
    // Goes straight to TrackGame and past Game_SetEvent, so the Active test has to be made here.
    if (UseSdk() && Active())
        TrackGame::instance().Game_SetEvent("startTutorial");
}

void TrackGameSDKManager::EndGuide() {
    if (UseSdk() && Active())
        TrackGame::instance().Game_SetEvent("endTutorial");
}

void TrackGameSDKManager::CheckstartFTUE() {
    // Active is asked first, so an inactive run does not use up the key. The key holds no player
    // id, so the event is sent once for the whole preferences store, not once per role.
    if (!Active() || !Once("startFTUE"))
        return;
    Game_SetEvent("startFTUE");
}

void TrackGameSDKManager::CheckendFTUE() {
    if (!Active() || !Once("endFTUE"))
        return;
    // Called as the application quits: nothing else will save the store.
    Engine::Prefs::Instance().Save();
    // Sent after the save, so if the process ends in between, the event is lost rather than sent
    // again on the next run.
    Game_SetEvent("endFTUE");
}

// Types 1 and 2 get names; another number is returned as text, so 5 gives "5" and stays
// distinguishable.
std::string TrackGameSDKManager::GetTaskTypeString(std::int32_t tasktype) {
    if (tasktype == 1)
        return "main";
    if (tasktype == 2)
        return "branch";
    return Text(tasktype);
}

// Lets the fly-button and revival code report through hooks without calling analytics itself. The
// lambdas look up the hub when they run, and what they raise reaches this class only once OnStart
// has subscribed it.
ORRIN_REGISTER {
    AutoHooks::FlyButtonClicked().Set([](std::int64_t roleId) {
        // The arguments follow TrackCustomEvent, id first and event name second, so the event is
        // named 点击小飞鞋按钮 and carries 点击事件 as its value.
        TrackEM::instance().OnEvent(TrackEventEnum::TrackCustomEvent1, std::string("点击事件"),
                                    std::string("点击小飞鞋按钮"), roleId);
    });
    PlayerHooks::RevivePaid().Set([](const std::string& what, float price) {
        // Each revival counts as one item, so the price is also the total. The braces give the
        // count the exact type of itemAmount, and Gold adds its suffix to the reported name.
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, what, std::int32_t{1}, price,
                                    AssetType::Gold);
    });
}
