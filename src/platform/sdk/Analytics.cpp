/*
 * Holds the one installed Analytics object and implements the default one, which logs calls to a
 * file. Instance creates a JsonLinesAnalytics when nothing is installed, and Install and Reset
 * replace or drop it. The logging methods build a JSON object from their arguments, with the
 * method's name under "op", and pass it to Append, which writes it as one line. Game_getDeviceId
 * is the exception: it asks Device and writes nothing.
 */
#include "platform/sdk/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine::Sdk {
namespace {

// The slot is a function-local static, so it is ready on first use even during the start-up of
// other static objects. It starts out null.
std::unique_ptr<Analytics>& Installed() {
    static std::unique_ptr<Analytics> analytics;
    return analytics;
}

// The file is opened and closed on each call, so no handle stays open between events.
// Game_Init("a1", "c2") gives {"appId":"a1","channelId":"c2","op":"Game_Init"}: nlohmann::json
// sorts the keys, so "op" need not come first. An indent of -1 keeps the object on one line, and
// line breaks inside texts are escaped.
void Append(nlohmann::json line) {
    std::ofstream out(JsonLinesAnalytics::File(), std::ios::binary | std::ios::app);
    // Texts from the game may hold broken UTF-8; they are written with replacement characters.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // A failed open also sets the stream's fail state, so this test covers it too. The event is
    // then dropped with a warning and the caller is not told.
    if (!out)
        Log::Warning("analytics: cannot append to " + JsonLinesAnalytics::File().string());
}

}  // namespace

// The reference is good only until the next Install or Reset, which destroys the object behind it;
// fetch it anew instead of keeping it.
Analytics& Analytics::Instance() {
    if (!Installed())
        Installed() = std::make_unique<JsonLinesAnalytics>();
    return *Installed();
}

// Installing null has the effect of Reset: the next Instance call makes a fresh default.
void Analytics::Install(std::unique_ptr<Analytics> analytics) {
    Installed() = std::move(analytics);
}

void Analytics::Reset() {
    Installed().reset();
}

// Worked out on each call, so the path follows whatever Paths::PersistentData() answers at that
// moment.
std::filesystem::path JsonLinesAnalytics::File() {
    return Paths::PersistentData() / kFileName;
}

void JsonLinesAnalytics::Game_Init(const std::string& appId, const std::string& channelId) {
    Append({{"op", "Game_Init"}, {"appId", appId}, {"channelId", channelId}});
}

void JsonLinesAnalytics::Game_Register(const std::string& account, int gender, const std::string& age,
                                       const std::string& serverId, const std::string& accountType,
                                       const std::string& rolename) {
    Append({{"op", "Game_Register"},
            {"account", account},
            {"gender", gender},
            {"age", age},
            {"serverId", serverId},
            {"accountType", accountType},
            {"rolename", rolename}});
}

void JsonLinesAnalytics::Game_Login(const std::string& account, int gender, const std::string& age,
                                    const std::string& serverId, std::int32_t level,
                                    const std::string& rolename) {
    Append({{"op", "Game_Login"},
            {"account", account},
            {"gender", gender},
            {"age", age},
            {"serverId", serverId},
            {"level", level},
            {"rolename", rolename}});
}

void JsonLinesAnalytics::Game_SetPaymentStart(const std::string& transactionId,
                                              const std::string& paymentType, const std::string& currencyType,
                                              float currencyAmount, float virtualCoinAmount,
                                              const std::string& iapName, std::int32_t iapAmount) {
    // The float amounts are widened to double before printing, so 0.1f appears as
    // 0.10000000149011612.
    Append({{"op", "Game_SetPaymentStart"},
            {"transactionId", transactionId},
            {"paymentType", paymentType},
            {"currencyType", currencyType},
            {"currencyAmount", currencyAmount},
            {"virtualCoinAmount", virtualCoinAmount},
            {"iapName", iapName},
            {"iapAmount", iapAmount}});
}

void JsonLinesAnalytics::Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                                         const std::string& currencyType, float currencyAmount,
                                         float virtualCoinAmount, const std::string& iapName,
                                         std::int32_t iapAmount, std::int32_t level) {
    Append({{"op", "Game_SetPayment"},
            {"transactionId", transactionId},
            {"paymentType", paymentType},
            {"currencyType", currencyType},
            {"currencyAmount", currencyAmount},
            {"virtualCoinAmount", virtualCoinAmount},
            {"iapName", iapName},
            {"iapAmount", iapAmount},
            {"level", level}});
}

void JsonLinesAnalytics::Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount,
                                         float itemTotalPrice) {
    Append({{"op", "Game_SetEconomy"},
            {"itemName", itemName},
            {"itemAmount", itemAmount},
            {"itemTotalPrice", itemTotalPrice}});
}

void JsonLinesAnalytics::Game_Quest(const std::string& questId, int questStatu,
                                    const std::string& questType) {
    Append(
        {{"op", "Game_Quest"}, {"questId", questId}, {"questStatu", questStatu}, {"questType", questType}});
}

void JsonLinesAnalytics::Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) {
    nlohmann::json line{{"op", "Game_SetEvent"}, {"eventName", eventName}};
    // Without a dict the key is left out, while an empty map is written as "dict":{}, so a reader
    // can tell the two apart.
    if (dict)
        line["dict"] = *dict;
    Append(std::move(line));
}

std::string JsonLinesAnalytics::Game_getDeviceId() {
    return Device::Instance().DeviceUniqueIdentifier();
}

}  // namespace Engine::Sdk
