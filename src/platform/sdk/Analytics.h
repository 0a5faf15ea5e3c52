/*
 * Defines the interface through which analytics events are reported, and a default implementation
 * that logs them to a local file. Callers reach the current object through Analytics::Instance and
 * call the Game_ methods on it. Install swaps in another implementation, which the class then
 * owns. JsonLinesAnalytics takes over whenever Instance finds nothing installed, so callers need
 * no null check.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Sdk {

// The analytics SDK's operations. Gender and quest status are the SDK's own small numbers.
class Analytics {
public:
    using Fields = std::map<std::string, std::string>;

    // Virtual because the installed object is destroyed through a unique_ptr to this base class.
    virtual ~Analytics() = default;
    virtual void Game_Init(const std::string& appId, const std::string& channelId) = 0;
    // Several neighbouring parameters are plain strings, so swapped arguments still compile; check
    // the order at the call. Age is a text here, while gender is a number.
    virtual void Game_Register(const std::string& account, int gender, const std::string& age,
                               const std::string& serverId, const std::string& accountType,
                               const std::string& rolename) = 0;
    virtual void Game_Login(const std::string& account, int gender, const std::string& age,
                            const std::string& serverId, std::int32_t level, const std::string& rolename) = 0;
    virtual void Game_SetPaymentStart(const std::string& transactionId, const std::string& paymentType,
                                      const std::string& currencyType, float currencyAmount,
                                      float virtualCoinAmount, const std::string& iapName,
                                      std::int32_t iapAmount) = 0;
    // Takes the arguments of Game_SetPaymentStart in the same order, with level added at the end.
    // The interface does not check that a start with the same transactionId came before.
    virtual void Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                                 const std::string& currencyType, float currencyAmount,
                                 float virtualCoinAmount, const std::string& iapName, std::int32_t iapAmount,
                                 std::int32_t level) = 0;
    virtual void Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount,
                                 float itemTotalPrice) = 0;
    virtual void Game_Quest(const std::string& questId, int questStatu, const std::string& questType) = 0;
    // An empty optional means the event has no fields, which JsonLinesAnalytics records
    // differently from an empty map.
    virtual void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) = 0;
    virtual std::string Game_getDeviceId() = 0;
    // Has a body that does nothing, so an implementation without log printing need not override
    // it. JsonLinesAnalytics leaves it as it is, so this call adds no line to the file.
    virtual void Game_setPrintLog(bool print) { (void)print; }

    // The installed SDK: a JsonLinesAnalytics on the data folder until another is installed.
    static Analytics& Instance();
    // Takes ownership and destroys the object installed before, which ends references obtained
    // earlier from Instance.
    static void Install(std::unique_ptr<Analytics> analytics);
    // Drops the installed object without making a new one; the default is created at the next
    // Instance call.
    static void Reset();
};

// The desktop stand-in: each call is appended as one JSON object to "analytics.jsonl" in the
// data folder ({"op": name, ...arguments by name}).
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void Game_Init(const std::string& appId, const std::string& channelId) override;
    void Game_Register(const std::string& account, int gender, const std::string& age,
                       const std::string& serverId, const std::string& accountType,
                       const std::string& rolename) override;
    void Game_Login(const std::string& account, int gender, const std::string& age,
                    const std::string& serverId, std::int32_t level, const std::string& rolename) override;
    void Game_SetPaymentStart(const std::string& transactionId, const std::string& paymentType,
                              const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                              const std::string& iapName, std::int32_t iapAmount) override;
    void Game_SetPayment(const std::string& transactionId, const std::string& paymentType,
                         const std::string& currencyType, float currencyAmount, float virtualCoinAmount,
                         const std::string& iapName, std::int32_t iapAmount, std::int32_t level) override;
    void Game_SetEconomy(const std::string& itemName, std::int32_t itemAmount, float itemTotalPrice) override;
    void Game_Quest(const std::string& questId, int questStatu, const std::string& questType) override;
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) override;
    // Returns the identifier from Device and, unlike the event methods, appends nothing.
    std::string Game_getDeviceId() override;

    // Static, so the log can be located without an instance, even while another implementation is
    // installed.
    static std::filesystem::path File();
};

}  // namespace Engine::Sdk
