#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

namespace DevServer {

// The lucky turntable's draws and the prays. A turntable draw lands on slots of the wheel's prize
// table by their weights: the role's free draw of the day, or one (ten) paid in ingots; what it
// answers is what it gives, once the client takes it (type 0, sent when its wheel has stopped on
// the prize; no answer but the prize's own pushes and the page's new state). A prize not yet taken is given
// before the role's next draw or at its next entry into the world, so nothing paid for is lost. Each pray
// kind has its record: the first of each day is free, the next ones cost 20 ingots, every third is critical
// (twice the yield), and a kind's eleventh pray is refused.
class DrawPrayServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPrayPrice = 20;
    static constexpr int kMaxPrays = 10;
    // The turntable's refusals: no room in the bag, short of the price (or no free draw left), an
    // unknown draw kind.
    static constexpr int kBagFull = 2, kShort = 3, kBadKind = 4;
    // The wheel's prize table, its slots in order: the item, its count and its weight.
    struct Slot {
        int item, count, weight;
    };
    static const std::vector<Slot>& Wheel();
    static constexpr std::int64_t kOnceCost = 20, kTenCost = 180;
    // A draw's price in ingots is taken, once the bag is known to hold its prizes: 0, or the
    // refusal (kBagFull, kShort) with nothing taken.
    using Draw = std::function<int(std::int64_t role, std::int64_t price,
                                   const std::vector<std::pair<int, int>>& prizes, const Send& send)>;
    void SetDraw(Draw draw);
    // A drawn prize taken (money into the purse); false, nothing given, when the bag has no room
    // (it waits for the next claim).
    using Give = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& prizes,
                                    const Send& send)>;
    void SetGive(Give give);
    // The server clock's seconds: the free draw is the day's; set before the server takes frames.
    void SetClock(std::function<std::int64_t()> seconds);

    struct Pray {
        int times = 1;
        int needTimes = 3;
    };

    // A pray's price in ingots (0: free) is taken and its yield paid, in bound coins for the coin
    // pray (1) and bound ingots for the gold pray (2); false, nothing taken, when the role is short.
    using Pay = std::function<bool(std::int64_t role, int type, std::int64_t price, std::int64_t yield,
                                   const Send& send)>;
    void SetPay(Pay pay);

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    // The turntable as its page reads it: the wheel's slots, whether today's free draw is left and
    // the two prices (27010), then the role's draws so far (player variant 45). Sent at entry, when
    // a draw's prize is taken and when a new day gives the free draw back.
    void PushTurntable(std::int64_t role, const Send& send);
    // Gives the role's drawn prizes it has not taken (its client left while the wheel turned).
    void GivePending(std::int64_t role, const Send& send);
    Pray Of(std::int64_t role, int type);
    // What the next pray of a kind costs and yields, its critical multiple counted.
    static std::int64_t PriceOf(const Pray& p);
    static std::int64_t YieldOf(int type, const Pray& p);
    // Where the role's draw number `draw` lands.
    static const Slot& Land(std::int64_t role, std::uint32_t draw);
    static std::size_t LandAt(std::int64_t role, std::uint32_t draw);

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    void PushTurntableLocked(std::int64_t role, const Send& send);

    // Gives the role's drawn prizes not yet taken; under m_lock.
    void GivePendingLocked(std::int64_t role, const Send& send);

    Pay m_pay;
    Draw m_draw;
    Give m_give;
    // Drawn and paid for, not yet taken, by role.
    std::map<std::int64_t, std::vector<std::pair<int, int>>> m_pending;
    std::function<std::int64_t()> m_clock;
    // The day of the role's last free draw, and its draws so far (they choose the next landing).
    std::map<std::int64_t, std::int64_t> m_freeDay;
    std::map<std::int64_t, std::uint32_t> m_draws;
    std::mutex m_lock;
    std::map<std::pair<std::int64_t, int>, Pray> m_prays;
};

}  // namespace DevServer
