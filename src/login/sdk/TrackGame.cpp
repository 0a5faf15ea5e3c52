/*
 * Forwards each analytics call to the platform service, changing only the gender and quest enums,
 * which go out as integers. It keeps no state and makes no checks of its own; TrackGameSDKManager
 * decides whether a report may be sent before it calls here.
 */
#include "login/sdk/TrackGame.h"

#include "platform/sdk/Analytics.h"

namespace {

// The one place that names the platform service. The instance is looked up on each call, so no
// reference is held between calls.
Engine::Sdk::Analytics& Sdk() {
    return Engine::Sdk::Analytics::Instance();
}

}  // namespace

void TrackGame::Game_Init(const std::string& appId, const std::string& channelId) {
    Sdk().Game_Init(appId, channelId);
}

void TrackGame::Game_Register(const std::string& account, Gender gender, const std::string& age,
                              const std::string& serverId, const std::string& accountType,
                              const std::string& rolename) {
    // The service receives the enum's declared number, so Gender::track_f goes out as 1.
    Sdk().Game_Register(account, static_cast<int>(gender), age, serverId, accountType, rolename);
}

void TrackGame::Game_Login(const std::string& account, Gender genders, const std::string& age,
                           const std::string& serverId, std::int32_t level, const std::string& rolename) {
    Sdk().Game_Login(account, static_cast<int>(genders), age, serverId, level, rolename);
}

void TrackGame::Game_SetPaymentStart(const std::string& transactionId, const std::string& paymentType,
                                     const std::string& currencyType, float currencyAmount,
                                     float virtualCoinAmount, const std::string& iapName,
                                     std::int32_t iapAmount) {
    Sdk().Game_SetPaymentStart(transactionId, paymentType, currencyType, currencyAmount, virtualCoinAmount,
                               iapName, iapAmount);
}

void TrackGame::Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                                const std::string& currencyType, float currencyAmount,
                                float virtualCoinAmount, const std::string& iapName, std::int32_t iapAmount,
                                std::int32_t level) {
    // The level is the last argument, after iapAmount. Both are 32-bit integers, so swapping them
    // would compile and report wrong figures.
    Sdk().Game_SetPayment(transactionId, paymentType, currencyType, currencyAmount, virtualCoinAmount,
                          iapName, iapAmount, level);
}

void TrackGame::Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount, float itemTotalPrice) {
    Sdk().Game_SetEconomy(itemName, itemAmount, itemTotalPrice);
}

void TrackGame::Game_Quest(const std::string& questId, QuestStatus questStatu, const std::string& questType) {
    // The quest result travels as a number too: track_done is sent as 1 and track_fail as 2.
    Sdk().Game_Quest(questId, static_cast<int>(questStatu), questType);
}

void TrackGame::Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) {
    // An absent map is handed over as an empty optional, which keeps an event without fields
    // distinct from one with an empty map.
    Sdk().Game_SetEvent(eventName, dict);
}

std::string TrackGame::Game_getDeviceId() {
    return Sdk().Game_getDeviceId();
}

void TrackGame::Game_setPrintLog(bool print) {
    Sdk().Game_setPrintLog(print);
}
