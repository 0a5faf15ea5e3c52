#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

class ConstDefineDefManager;
class ItemDefManager;
class OfflineExpDefManager;
class ShopDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// The tables auto play's requests are answered from: the mall, the item prices, the on-hook levels
// and the on-hook constants.
struct AutoPlayData {
    AutoPlayData();
    ~AutoPlayData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<ShopDefManager> shops;
    std::unique_ptr<ItemDefManager> items;
    std::unique_ptr<OfflineExpDefManager> onhook;
    std::unique_ptr<ConstDefineDefManager> consts;
    bool loaded = false;
};

// What a role buys by itself and earns on hook: its purses, the potion purchases from the mall
// (21006) and from the NPC shop (21001), on-hook training (32102 to 32106) and the player variables
// of the auto-potion page (16016, told back as 20001).
class AutoPlayServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The experience paid out goes through the fights, which keep the level.
    using GiveExp = std::function<void(std::int64_t playerId, std::int64_t exp)>;

    // Purses a new role starts with: coins, bound coins, ingots, bound ingots.
    static constexpr std::int64_t kStartCoins = 10000;
    static constexpr std::int64_t kStartIngots = 100;
    static constexpr int kBagCells = 60;
    // The on-hook constants when the table has no row.
    static constexpr int kDefaultCapHours = 24;
    static constexpr int kDefaultRateSeconds = 600;
    static constexpr int kExpStepSeconds = 300;

    AutoPlayServer(const AutoPlayData& data, GiveExp giveExp);

    // The role's purses go into its property message.
    void Enter(std::int64_t playerId, ProtoNetWorkMessage::gs2c_player_property& property);
    // After entry: the on-hook state and the player variables kept.
    void PushAfterEntry(std::int64_t playerId, std::int64_t nowMs, const Send& send);
    // Whether `id` is one of these requests; its answers go out through `send`.
    bool Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs, const Send& send);

    struct Role {
        // By money type: 1 coins, 2 ingots, 3 bound coins, 4 bound ingots.
        std::map<int, std::int64_t> purse{{1, kStartCoins}, {2, kStartIngots}, {3, 0}, {4, 0}};
        int onhookLevel = 0;
        std::int64_t onhookSinceMs = 0;
        std::int64_t nextItem = 1;
        // The player variables the auto-potion page sets (16016), by index.
        std::map<int, int> variants;
    };
    const Role* Find(std::int64_t playerId) const;

    // The earnings of `seconds` on hook at a level: coins per earning interval, experience per
    // 300 s, the time held at the cap.
    struct Earnings {
        std::int64_t coins = 0;
        std::int64_t exp = 0;
    };
    Earnings Estimate(int level, std::int64_t seconds) const;

private:
    Role& Of(std::int64_t playerId) { return m_roles[playerId]; }
    int Const(int id, int fallback) const;
    // Takes `cost` of one money type; false (nothing taken) when the purse is short.
    bool Charge(Role& role, int moneyType, std::int64_t cost, const Send& send);
    void Pay(Role& role, int moneyType, std::int64_t amount, const Send& send);
    void AddItem(Role& role, int itemId, int count, const Send& send);
    void Buy(std::int64_t playerId, int itemId, int count, int moneyType, std::int64_t price,
             const Send& send);

    const AutoPlayData& m_data;
    GiveExp m_giveExp;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
