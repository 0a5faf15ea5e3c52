#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "login/sdk/TrackChargeInfo.h"
#include "login/sdk/TrackGame.h"

// The currency of an economy event.
enum class AssetType : int { None = 0, Gold = 1, GoldBind = 2, Coin = 3 };

// The client's analytics front. Analytics runs only when the login-server record asks for it and the
// client is not an editor run; work queued before the start runs once, right after it. Every call
// is fire-and-forget.
class TrackGameSDKManager : public SingleInstance::SingleInstance<TrackGameSDKManager> {
public:
    using Fields = std::map<std::string, std::string>;

    // The current login-server record exists and its `track` is set.
    static bool UseSdk();
    // UseSdk on a device build.
    static bool Active();

    const std::string& AppId() const { return m_appid; }
    const std::string& ChannelId() const { return m_channelId; }
    bool IsRegisterAccount() const { return m_isRegisterAccount; }
    void set_IsRegisterAccount(bool v) { m_isRegisterAccount = v; }

    void AddAction(std::function<void()> act);
    // Starts analytics once; in store-review mode with the review app id (the setting
    // "trackReviewAppId").
    void Game_Init(const std::string& appId, const std::string& channelId);
    // Subscribes the hub's handlers and passes the warning switch to the SDK.
    void OnStart();
    // Runs and forgets the queued work.
    void OnAction();
    void Game_setPrintLog(bool print);
    void OnDestroy();

    void Game_Register(const std::string& account, TrackGame::Gender gender, const std::string& age,
                       const std::string& serverId, const std::string& accountType,
                       const std::string& rolename);
    void Game_Login(const std::string& account, TrackGame::Gender genders, const std::string& age,
                    const std::string& serverId, std::int32_t level, const std::string& rolename);
    void Game_SetPaymentStart(const std::string& transactionId, const std::string& paymentType,
                              const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                              const std::string& iapName, std::int32_t iapAmount);
    void Game_SetPaymentStart(const TrackChargeInfo& info);
    void Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                         const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                         const std::string& iapName, std::int32_t iapAmount, std::int32_t level);
    void Game_SetPayment(const TrackChargeInfo& info);
    void Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount, float itemTotalPrice,
                         AssetType assettype);
    void Game_Quest(const std::string& questId, TrackGame::QuestStatus questStatu,
                    const std::string& questType);
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict = std::nullopt);
    std::optional<std::string> Game_getDeviceId();

    // Named events; each once per the key it says where it has one.
    void FirstPay(const std::string& eventID, const std::string& id, std::int64_t playerid);
    void DailyPay(const std::string& eventID, const std::string& id, std::int64_t playerid,
                  std::int32_t dailypaylevel);
    void TrackCustomEvent(const std::string& id, const std::string& eventID, std::int64_t playerid);
    void TrackCustomEvent2(std::int64_t playerid, const std::string& id, const std::string& eventID);
    void QuickEquip(std::int64_t playerid, std::int32_t career, std::int32_t itemid,
                    const std::string& eventId);
    void QuickSkill(std::int64_t playerid, std::int32_t career, std::int32_t skillid,
                    const std::string& eventId);
    void SetLevel(std::int32_t level);
    void SetDeviceInfo();
    void OnClickGuide(const std::string& guideId);
    void StartGuide();
    void EndGuide();
    // "startFTUE" and "endFTUE", once per device.
    void CheckstartFTUE();
    void CheckendFTUE();

    static std::string GetTaskTypeString(std::int32_t tasktype);

    bool Started() const { return m_started; }
    std::size_t QueuedActions() const { return m_InitFinishAction.size(); }

private:
    // Sends the event once per device for `key`; false when it went before.
    bool Once(const std::string& key);
    void OnQuest(const std::string& questId, TrackGame::QuestStatus status, const std::string& questType) {
        Game_Quest(questId, status, questType);
    }

    std::string m_appid;
    std::string m_channelId;
    std::vector<std::function<void()>> m_InitFinishAction;
    bool m_started = false;
    bool m_subscribed = false;
    bool m_isRegisterAccount = false;
};
