#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "PayServer.h"

namespace DevServer {

// The first-recharge and daily-recharge claims (21010, 21018, 21020). Each claim's eligibility is
// decided here from the recharges the pay server booked, never from what the client says: the
// first reward only after some credit and only once, a daily level only when the day's total
// reaches it and the levels before it are claimed. All of a role's recharges count as today's.
// Any thread.
class RechargeAwardServer {
public:
    struct Level {
        int id;
        int total;
        const char* rewards;
    };
    static const std::map<int, Level>& Levels();

    explicit RechargeAwardServer(PayServer& pay) : m_pay(pay) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const PayServer::Send& send);

private:
    struct Claims {
        bool firstTaken = false;
        int dailyClaimed = 0;
        bool tableSent = false;
    };
    void SendDayState(std::int64_t role, Claims& claims, const PayServer::Send& send);
    int DayTotal(std::int64_t role);

    PayServer& m_pay;
    std::mutex m_lock;
    std::map<std::int64_t, Claims> m_claims;
};

}  // namespace DevServer
