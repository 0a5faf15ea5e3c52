#pragma once

#include <optional>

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

class ItemStore;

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

// What a role buys by itself and earns on hook: the potion purchases from the mall (21006) and
// from the NPC shop (21001), on-hook training (32102 to 32106) and the player variables of the
// auto-potion page (16016, told back as 20001). The money and the bag are the item store's.
class AutoPlayServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The experience paid out goes through the fights, which keep the level.
    using GiveExp = std::function<void(std::int64_t playerId, std::int64_t exp)>;

    static constexpr int kBagCells = 60;
    // The on-hook constants when the table has no row.
    static constexpr int kDefaultCapHours = 24;
    static constexpr int kDefaultRateSeconds = 600;
    static constexpr int kExpStepSeconds = 300;

    AutoPlayServer(const AutoPlayData& data, ItemStore& items, GiveExp giveExp);
    // The role's fighting capacity: an on-hook place needs its row's (m_condition), or the start
    // is refused with kPowerShort.
    using PowerOf = std::function<int(std::int64_t playerId)>;
    void SetPowerOf(PowerOf power) { m_powerOf = std::move(power); }
    static constexpr int kOnhookRefused = 1, kPowerShort = 2;
    // The percent the role's VIP level adds to on-hook earnings (its VipDef row's m_offline_exp).
    using BonusOf = std::function<int(std::int64_t playerId)>;
    void SetBonusOf(BonusOf bonus) { m_bonusOf = std::move(bonus); }
    // The percent the role's experience buff adds to the experience earned (an experience book).
    void SetExpBuffOf(BonusOf bonus) { m_expBuffOf = std::move(bonus); }
    // Proficiency earned on hook, up to `amount` for each skill that can still take it.
    using TrainSkills = std::function<void(std::int64_t playerId, std::int64_t amount)>;
    void SetTrainSkills(TrainSkills train) { m_trainSkills = std::move(train); }

    // Room for purchases in the property message, unless the bag's store has said how much.
    void Enter(std::int64_t playerId, ProtoNetWorkMessage::gs2c_player_property& property);
    // After entry: the on-hook state and the player variables kept.
    void PushAfterEntry(std::int64_t playerId, std::int64_t nowMs, const Send& send);
    // Whether `id` is one of these requests; its answers go out through `send`.
    bool Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs, const Send& send);

    struct Role {
        int onhookLevel = 0;
        std::int64_t onhookSinceMs = 0;
        // The player variables the auto-potion page sets (16016), by index.
        std::map<int, int> variants;
    };
    const Role* Find(std::int64_t playerId) const;
    // The role on hook at `level` since `seconds` ago, as if it had logged out then; false for a
    // level the table does not know.
    bool SetAway(std::int64_t playerId, int level, std::int64_t seconds, std::int64_t nowMs);

    // The earnings of `seconds` on hook at a level: coins and each skill's proficiency per earning
    // interval, experience per 300 s, the time held at the cap, all raised by `bonusPercent`, and
    // the experience by `expPercent` on top.
    struct Earnings {
        std::int64_t coins = 0;
        std::int64_t exp = 0;
        std::int64_t proficiency = 0;
    };
    Earnings Estimate(int level, std::int64_t seconds, int bonusPercent = 0, int expPercent = 0) const;

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    Role& Of(std::int64_t playerId) { return m_roles[playerId]; }
    int Const(int id, int fallback) const;
    void Buy(std::int64_t playerId, int itemId, int count, int moneyType, std::int64_t price,
             const Send& send);

    const AutoPlayData& m_data;
    ItemStore& m_items;
    GiveExp m_giveExp;
    PowerOf m_powerOf;
    BonusOf m_bonusOf;
    BonusOf m_expBuffOf;
    TrainSkills m_trainSkills;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
