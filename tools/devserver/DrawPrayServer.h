#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <google/protobuf/message.h>

namespace DevServer {

// The lucky turntable's draws and the prays. A turntable draw answers two fixed items (a ten-draw
// ten); the result report (type 0) is taken without an answer. Each pray kind has its record: the
// first of each day is free, the next ones cost 20 ingots, every third is critical (twice the
// yield), and a kind's eleventh pray is refused.
class DrawPrayServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPrayPrice = 20;
    static constexpr int kMaxPrays = 10;
    // The turntable's refusal for an unknown draw kind.
    static constexpr int kBadKind = 4;

    struct Pray {
        int times = 1;
        int needTimes = 3;
    };

    // A pray's price in ingots (0: free) is taken and its yield paid, in coins for the coin pray
    // (1) and bound ingots for the gold pray (2); false, nothing taken, when the role is short.
    using Pay = std::function<bool(std::int64_t role, int type, std::int64_t price, std::int64_t yield,
                                   const Send& send)>;
    void SetPay(Pay pay);

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    Pray Of(std::int64_t role, int type);
    // What the next pray of a kind costs and yields, its critical multiple counted.
    static std::int64_t PriceOf(const Pray& p);
    static std::int64_t YieldOf(int type, const Pray& p);

private:
    Pay m_pay;
    std::mutex m_lock;
    std::map<std::pair<std::int64_t, int>, Pray> m_prays;
};

}  // namespace DevServer
