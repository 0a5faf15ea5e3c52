#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "ItemStore.h"

class VipDefManager;

namespace DevServer {

// The recharge offers and orders. The server alone credits: an order (32024) is created with the
// price, gold and bonus of its own offer table, and is credited once, when the channel's
// notification for that order id arrives (the control `pay-notify`, or at once after the order
// reply when auto-notify is on). The direct purchase without a channel (21007) is settled only
// while a test allows it. The role's VIP level is kept here alone, raised by its recharged total
// along the VIP table's thresholds. A credit pushes the gold, the total and the VIP level, and the
// variants of the first-bonus bits (4) and the first recharge (5); then the credit hook runs, out
// of this server's lock, for what follows from the new level. Order replies may be held back for
// a while (a late server); the game server sends them when they are due. Any thread.
class PayServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;

    struct Offer {
        int id;
        int type;
        int realMoney;
        int gameMoney;
        int firstPay;
        int extra;     // a time card's daily gold
        int card = 0;  // the time card it buys (1, 2 month cards, 3 the year card), 0 for none
    };
    struct Order {
        std::int64_t orderId = 0;
        std::int64_t role = 0;
        int payId = 0;
        int realMoney = 0;
        int gold = 0;  // game money and bonus, fixed when the order was made
        bool firstBonus = false;
        bool credited = false;
        int card = 0, cardDaily = 0;  // the time card it buys, and its daily gold
        std::chrono::steady_clock::time_point placed;
    };
    struct Account {
        std::int64_t total = 0;  // recharged, in hundredths of the price unit
        int vip = 0;
        std::int32_t firstBits = 0;  // pay ids whose first bonus was given
        bool oneYuanBought = false;  // the one-yuan purchase was credited
        // Each credit: when (the server clock's seconds) and its price, for the activities that
        // count recharge days and single recharges.
        struct Credit {
            std::int64_t at = 0;
            int realMoney = 0;
        };
        std::vector<Credit> credits;
        // The time cards bought, by card type: the daily gold, the last day they pay (the server
        // clock's days since 1970) and the day their gold was last taken.
        struct Card {
            int daily = 0;
            std::int64_t lastDay = 0;
            std::int64_t takenDay = -1;
        };
        std::map<int, Card> cards;
    };
    // Where a role stands among every role that recharged: how many have, their sum and the
    // role's place by its own sum (0 before its first recharge).
    struct Standing {
        int payers = 0;
        std::int64_t total = 0;  // in whole price units
        int rank = 0;
    };
    using CreditHook = std::function<void(std::int64_t role, const Send& send)>;

    static constexpr const char* kCallbackUrl = "http://127.0.0.1/pay/notify";
    // The one-yuan purchase: the offer of this price, bought once; its state is player variant 77
    // (0 not bought, 1 bought, 2 its reward taken).
    static constexpr int kOneYuanPrice = 1;
    static constexpr int kOneYuanVariant = 77;
    static const std::vector<Offer>& Offers();

    // `levels` is the VIP table (key: the recharged total that reaches a level); it outlives this.
    explicit PayServer(const VipDefManager& levels) : m_levels(levels) {}
    // The VIP level of a recharged total (hundredths of the price unit): the highest level whose
    // threshold the total reaches; 0 without a table.
    int VipOf(std::int64_t total) const;
    // Runs after each credit with the credited role; set before the server takes frames.
    void SetCreditHook(CreditHook hook) { m_creditHook = std::move(hook); }

    // A month card pays for this many days from the day it is bought (a second one adds as many),
    // the year card for a year.
    static constexpr int kMonthCardDays = 30, kYearCardDays = 365;
    static constexpr int kYearCard = 3;
    // The time cards' daily-gold state is player variant 70: per card (type 1 to 3, index c =
    // type - 1) bit 2c while it pays, bit 2c + 1 once the day's gold is taken.
    static constexpr int kTimeCardVariant = 70;
    // 21004, 32024, 21007 and 21012.
    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items, const Send& send);
    // The channel's notification for one order: false for an unknown or already credited order.
    bool Notify(std::int64_t orderId, ItemStore& items, const Send& send);
    // The role an order belongs to; 0 for an unknown order.
    std::int64_t RoleOf(std::int64_t orderId);

    void SetDirectBuy(bool on) { m_directBuy = on; }
    void SetAutoNotify(bool on) { m_autoNotify = on; }
    // The order replies of the next `count` orders (negative: of every order) go out `ms` late;
    // 0 ms answers at once again.
    void SetReplyDelay(int ms, int count);
    // An order reply held back until now.
    struct HeldReply {
        std::int64_t role = 0;
        std::int64_t orderId = 0;
    };
    // The held replies now due, taken out in the order they fell due.
    std::vector<HeldReply> TakeDueReplies();
    // The order reply of an order (its id and callback URL), sent and, with auto-notify, notified.
    void SendReply(std::int64_t orderId, ItemStore& items, const Send& send);
    std::optional<Order> Find(std::int64_t orderId);
    Account AccountOf(std::int64_t role);
    // The role's time cards and their daily state, as the entry and each change tell them.
    void PushTimeCards(std::int64_t role, const Send& send);
    Standing StandingOf(std::int64_t role);
    // The server clock's day (days since 1970) and what the role recharged on it, in whole price
    // units.
    std::int64_t Today() const;
    std::int64_t CreditedOn(std::int64_t role, std::int64_t day);
    // The server clock's seconds that credits are dated by; set before the server takes frames.
    void SetClock(std::function<std::int64_t()> seconds) { m_clock = std::move(seconds); }
    // The VIP level every role's account starts at, before any recharge; set before the server
    // takes frames.
    void SetStartVip(int level) { m_startVip = level; }

private:
    // Price, gold and bonus of a new order, from the offer and the role's first bonuses; under m_lock.
    Order MakeOrder(std::int64_t role, const Offer& offer);
    // The role's one-yuan purchase is credited, or an order of it waits for its payment. Under
    // the lock.
    bool OneYuanTaken(std::int64_t role);
    static constexpr std::chrono::seconds kOneYuanHeld{8};
    void Credit(Order& order, ItemStore& items, const Send& send);
    // The time-card pushes of an account; under m_lock.
    void SendTimeCards(const Account& account, const Send& send) const;
    // The day's gold of a card bought, once a day while it pays; under m_lock.
    void ClaimCardGold(std::int64_t role, const std::string& body, ItemStore& items, const Send& send);
    void AfterCredit(std::int64_t role, const Send& send) const;
    // The role's account, made at the start level on first sight; under m_lock.
    Account& AccountFor(std::int64_t role);

    const VipDefManager& m_levels;
    CreditHook m_creditHook;
    std::function<std::int64_t()> m_clock;
    std::mutex m_lock;
    std::map<std::int64_t, Order> m_orders;
    std::map<std::int64_t, Account> m_accounts;
    int m_startVip = 0;
    std::int64_t m_nextOrder = 9000000001LL;
    std::atomic<bool> m_directBuy{false};
    std::atomic<bool> m_autoNotify{false};
    // Under m_lock.
    int m_replyDelayMs = 0;
    int m_delayedLeft = 0;
    struct Held {
        std::chrono::steady_clock::time_point due;
        HeldReply reply;
    };
    std::vector<Held> m_held;
};

}  // namespace DevServer
