#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <google/protobuf/message.h>

#include "RoleFacts.h"

namespace DevServer {

class ItemStore;

// The open-server and merge-server activities of each role: three competition entries around the
// server clock (one to claim), three special bundles, continuous recharge and spend, a merge
// configuration with days left, and a discount shop of two kinds. Each claim or purchase is
// accepted once, and a claim only once the role's own figures reach it; with the role's store, a
// purchase takes its price in ingots and is refused when the role is short. Any thread.
class OpenServerActivityServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The merge activity's seconds left when it is first asked for; it ends at one time after that.
    static constexpr std::int32_t kMergeRest = 3 * 86400;

    static OpenServerActivityServer& Instance();

    // 32012 (with 32020 watched), 32014, 32016, 32018, 32184 to 32193, 32131 to 32143, 27074 and
    // 27076; `nowSeconds` is the server clock. With the role's store, a special bundle, a merge shop
    // row or a discount offer bought is paid for in ingots and its items go into the bag.
    // Progress and claims read the role's facts (a fresh role's without them): its level and power
    // for the competitions, its recharge days and spending; a claim granted puts its prize in the bag.
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowSeconds, const Send& send,
                ItemStore* items = nullptr, const RoleFacts* facts = nullptr);
    // The continuous recharge's days, 1 to 7, and the rebate of the continuous spend.
    static constexpr std::int32_t kPayDays = 7;
    static constexpr std::int32_t kBackPercent = 15;
    // Claim replies: 1 the client's "bag full" for the recharge days, 2 any other refusal.
    static constexpr std::int32_t kBagFull = 1, kNotReached = 2;
    // A role just made has claimed and bought nothing (an in-memory store hands its ids out again).
    void Forget(std::int64_t role) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_roles.erase(role);
    }

private:
    struct Role {
        std::set<std::int32_t> claimedCompetitions;
        std::set<std::int32_t> boughtBundles;
        std::set<std::int32_t> payDaysTaken;
        bool costTaken = false;
        std::map<std::int32_t, std::int32_t> mergeShop;
        std::set<std::int32_t> mergePay;
        std::map<std::int32_t, std::int32_t> discountBought;
        // The merge activity's end on the server clock, fixed by the role's first request.
        std::int64_t mergeEnd = 0;
    };
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
