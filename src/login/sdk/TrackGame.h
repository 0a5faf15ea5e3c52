/*
 * Gives the client a typed front to the analytics service, with enums where the service takes
 * integers and an optional field map for custom events. A payment has two reports, one at its
 * start and one for the payment itself, which take the same order details; the second adds the
 * level.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/SingleInstance.h"

// The analytics SDK's engine-side wrapper: each call goes to the platform's analytics service
// (on the desktop, a line of the data folder's analytics.jsonl). Nothing here carries a credential.
class TrackGame : public SingleInstance::SingleInstance<TrackGame> {
public:
    using Fields = std::map<std::string, std::string>;

    // The values are written out because they are cast to int and sent. Renumbering them would
    // change what a report says.
    enum class Gender : int { track_m = 0, track_f = 1, track_o = 2 };
    // These numbers are sent as well, so add a new state with a new number.
    enum class QuestStatus : int { track_start = 0, track_done = 1, track_fail = 2 };

    void Game_Init(const std::string& appId, const std::string& channelId);
    void Game_Register(const std::string& account, Gender gender, const std::string& age,
                       const std::string& serverId, const std::string& accountType,
                       const std::string& rolename);
    void Game_Login(const std::string& account, Gender genders, const std::string& age,
                    const std::string& serverId, std::int32_t level, const std::string& rolename);
    // Use the same transactionId here and in Game_SetPayment, as it is the argument that
    // identifies the order in both reports.
    void Game_SetPaymentStart(const std::string& transactionId, const std::string& paymentType,
                              const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                              const std::string& iapName, std::int32_t iapAmount);
    void Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                         const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                         const std::string& iapName, std::int32_t iapAmount, std::int32_t level);
    void Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount, float itemTotalPrice);
    void Game_Quest(const std::string& questId, QuestStatus questStatu, const std::string& questType);
    // Leaving dict out sends the event by name alone.
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict = std::nullopt);
    std::string Game_getDeviceId();
    void Game_setPrintLog(bool print);
};
