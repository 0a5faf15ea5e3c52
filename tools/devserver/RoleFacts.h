#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "PayServer.h"

namespace DevServer {

class ItemStore;

// What a role has done that the activities count, read from its state as a request comes: its
// level and combat power, the day it was made, what it recharged through the payment channel and
// spent, and where it stands among the roles that recharged. Days are the server clock's (UTC),
// counted from 1970.
struct RoleFacts {
    static constexpr std::int64_t kDay = 86400;

    int level = 1;
    int power = 0;
    std::int64_t createTime = 0;  // the server clock's seconds
    std::vector<PayServer::Account::Credit> credits;
    std::map<std::int64_t, std::int64_t> ingotsSpent;  // by day
    PayServer::Standing standing;
    // The role's store, where its prizes go; none in a test without one.
    ItemStore* items = nullptr;

    static std::int64_t DayOf(std::int64_t seconds) { return seconds / kDay; }
    // Every recharge, in whole price units.
    std::int64_t Recharged() const {
        std::int64_t sum = 0;
        for (const auto& credit : credits)
            sum += credit.realMoney;
        return sum;
    }
    // The recharges on the days [fromDay, toDay].
    std::int64_t RechargedBetween(std::int64_t fromDay, std::int64_t toDay) const {
        std::int64_t sum = 0;
        for (const auto& credit : credits)
            if (DayOf(credit.at) >= fromDay && DayOf(credit.at) <= toDay)
                sum += credit.realMoney;
        return sum;
    }
    // The days on which the role recharged.
    std::set<std::int64_t> RechargeDays() const {
        std::set<std::int64_t> days;
        for (const auto& credit : credits)
            days.insert(DayOf(credit.at));
        return days;
    }
    // The role's days from its making: the day it was made is 1.
    std::int64_t RoleDay(std::int64_t day) const { return day - DayOf(createTime) + 1; }
    std::int64_t SpentOn(std::int64_t day) const {
        const auto it = ingotsSpent.find(day);
        return it == ingotsSpent.end() ? 0 : it->second;
    }
    std::int64_t Spent() const {
        std::int64_t sum = 0;
        for (const auto& [day, spent] : ingotsSpent)
            sum += spent;
        return sum;
    }
};

}  // namespace DevServer
