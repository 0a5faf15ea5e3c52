#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ItemStore.h"
#include "PayServer.h"

class ConstDefineDefManager;
class FirstPayPrizeDefManager;
class GlobalVariableDefManager;
class Privilege_cardDefManager;
class VipDefManager;

namespace DevServer {

// The payment and VIP tables: VIP levels, privilege cards, the first-recharge reward, the global
// table's growth fund (its VIP level and price).
struct VipData {
    VipData();
    ~VipData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<VipDefManager> levels;
    std::unique_ptr<Privilege_cardDefManager> cards;
    std::unique_ptr<ConstDefineDefManager> consts;
    std::unique_ptr<FirstPayPrizeDefManager> firstPay;
    std::unique_ptr<GlobalVariableDefManager> globals;
};

// VIP gifts (a claim 21008 -> 21009, the states as player variants 17 and 42) and privilege
// cards (32176 to 32181). Every claim's eligibility is decided here from the role's own record:
// the VIP level its recharges reached (the pay server's), the gifts it took, the cards it bought
// and their end times.
class VipServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    // Refusals of a gift claim.
    static constexpr int kLevelTooLow = 1, kTaken = 2, kBadType = 3, kGiftBagFull = 4, kGiftShortOfGold = 5;
    // Refusals of a card purchase or take.
    static constexpr int kNoCard = 1, kShortOfGold = 2, kNotHeld = 3, kTakenToday = 4, kCardBagFull = 5;
    // Told of each card bought, with the end of its time (server seconds).
    using CardBought =
        std::function<void(std::int64_t role, int cardId, std::int32_t endTime, const ItemStore::Send& send)>;
    void SetCardBought(CardBought bought) { m_cardBought = std::move(bought); }
    static constexpr int kAwardVariant = 17, kDailyVariant = 42;
    static constexpr int kPlayerVariants = 1;
    static constexpr int kGroupPriceRow = 106;
    // The money-change reason of a card purchase.
    static constexpr int kReason = 36;

    // A daily gift counts as taken only on the server clock's day it was taken.
    struct Card {
        std::int32_t endTime = 0;
        bool taken = false;
        std::int64_t takenDay = 0;
    };
    struct Role {
        // Bit L - 1: the gift of level L taken.
        std::int32_t levelGifts = 0;
        bool dailyTaken = false;
        std::map<int, Card> cards;
        std::int64_t dailyDay = 0;
    };

    VipServer(const VipData& data, ItemStore& items, PayServer& pay)
        : m_data(data), m_items(items), m_pay(pay) {}
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowMs,
                const ItemStore::Send& send);
    // The gift variants of the role, as after each entry into the world and after each credit.
    void PushGifts(std::int64_t role, const ItemStore::Send& send);
    // At midnight, to a role in the world: the daily gift and the cards' gifts to take again.
    void NewDay(std::int64_t role, std::int64_t nowMs, const ItemStore::Send& send);
    Role Of(std::int64_t role);

    // The role's VIP level, 0 to 15, as its recharges make it.
    int VipLevel(std::int64_t role);

private:
    int ClaimGift(std::int64_t roleId, Role& role, int vipLevel, int type, int level,
                  const ItemStore::Send& send);
    int BuyCard(std::int64_t roleId, Role& role, int cardId, std::int64_t nowMs, const ItemStore::Send& send);
    int TakeCard(std::int64_t roleId, Role& role, int cardId, std::int64_t nowMs,
                 const ItemStore::Send& send);
    void PushGifts(const Role& role, int vipLevel, const ItemStore::Send& send) const;
    void PushCards(const Role& role, std::int64_t nowMs, const ItemStore::Send& send) const;
    bool TakenToday(bool taken, std::int64_t day) const;

    const VipData& m_data;
    ItemStore& m_items;
    PayServer& m_pay;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
    CardBought m_cardBought;
};

}  // namespace DevServer
