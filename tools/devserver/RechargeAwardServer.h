#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "AccountStore.h"
#include "ActivityServer.h"
#include "ItemStore.h"
#include "PayServer.h"
#include "VipServer.h"

namespace DevServer {

// The first-recharge, daily-recharge and one-yuan claims (21010, 21018, 21020, and 27008 for the
// one-yuan activity). Each claim's eligibility is decided here from the recharges the pay server
// booked, never from what the client says: the first reward only after some credit and only once,
// a daily level only when the day's total reaches it and the levels before it are claimed, the
// one-yuan reward only after the one-yuan purchase was credited, once. A reward goes into the bag
// whole or not at all. A daily level counts only what was recharged on the server clock's day, and
// its claims start again at each new day. Any thread; the item store is the caller's to lock.
class RechargeAwardServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    struct Level {
        int id;
        int total;
        const char* rewards;
    };
    static const std::map<int, Level>& Levels();
    // The activity row of the one-yuan reward.
    static constexpr int kOneYuanActivity = 37;
    static constexpr int kFirstPayTier = 1;
    static constexpr int kRefused = 1, kBagFull = 2;

    // `store` gives a role's sex for sex-bound rewards; without it only rewards for both are given.
    RechargeAwardServer(PayServer& pay, ItemStore& items, const VipData& vip, const ActivityData& activities,
                        AccountStore* store = nullptr)
        : m_pay(pay), m_items(items), m_vip(vip), m_activities(activities), m_store(store) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const PayServer::Send& send);
    // At entry: the first-recharge offer, and the first-recharge and one-yuan states once they are
    // not the initial ones.
    void PushAfterEntry(std::int64_t role, const PayServer::Send& send);
    // Whether the role has bought the growth fund, whose level prizes are then its to claim.
    bool FundBought(std::int64_t role);

    // The role's recharges of the server's day, in yuan.
    int DayTotal(std::int64_t role);
    // The day's state as it stands, after each credit: an open daily page moves at once.
    void PushDayState(std::int64_t role, const PayServer::Send& send);
    // At midnight, to a role in the world: the new day's state, and the daily recharge offered
    // again once the first reward is taken.
    void NewDay(std::int64_t role, const PayServer::Send& send);

private:
    struct Claims {
        bool firstTaken = false;
        bool oneYuanTaken = false;
        int dailyClaimed = 0;
        bool tableSent = false;
        bool fundBought = false;
        // The server clock's day that dailyClaimed belongs to.
        std::int64_t dailyDay = 0;
    };
    // Yesterday's daily claims are forgotten; under m_lock.
    void RollDay(Claims& claims);
    // The growth fund bought for gold at its VIP level; answered with the bought flag as it stands.
    void BuyFund(std::int64_t role, const PayServer::Send& send);
    void SendDayState(std::int64_t role, Claims& claims, const PayServer::Send& send);
    std::optional<Role> Who(std::int64_t role);
    void ClaimFirstPay(std::int64_t role, int tier, const PayServer::Send& send);
    int ClaimOneYuan(std::int64_t role, int order, const PayServer::Send& send);

    PayServer& m_pay;
    ItemStore& m_items;
    const VipData& m_vip;
    const ActivityData& m_activities;
    AccountStore* m_store;
    std::mutex m_lock;
    std::map<std::int64_t, Claims> m_claims;
};

}  // namespace DevServer
