#pragma once

#include <optional>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "ItemStore.h"

namespace DevServer {

// The boss activities that answer for one role: the talent boss (32228 to 32235, 32320), the
// abyss boss (32236, 32238), the hunt boss (32221, 32224) and the people-boss fight (32020,
// 32022). The talent boss draws its bosses from two monsters of the sample pack in turn, so
// tests know which one comes next. Any thread.
class BossFeatureServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;

    static constexpr std::int32_t kEnergy = 100;
    static constexpr std::int32_t kFirstBoss = 20003;
    static constexpr std::int32_t kSecondBoss = 20004;
    static constexpr std::int32_t kBossCost = 20;
    static constexpr std::int32_t kMaxBuys = 3;
    static constexpr std::int32_t kMopUpItem = 40000005;

    // The boss home: purchases of entry time (13036, a daily allowance), its bosses (13038) and the
    // time held (13040).
    // The prices, the limit and the time a purchase adds are the sample tunables'.
    static constexpr std::int32_t kBossHomeLimit = 3;
    static constexpr std::int32_t kBossHomePrices[kBossHomeLimit] = {20, 40, 80};
    static constexpr std::int64_t kBossHomeMinutes = 30;

    static BossFeatureServer& Instance();

    // The talent bosses' energy costs and the energy purchases (price and energy by purchase) from
    // the tables the client reads, so that a sweep takes and a purchase gives what the client
    // shows; without them kBossCost and kBuyEnergy stand.
    bool Load(const std::string& resources, std::string* error);

    bool HandleBossHome(std::int64_t role, int id, ItemStore& items, std::int64_t nowSeconds,
                        const Send& send);

    // A monster the role killed: a boss of a group its hunt stage names, not killed yet in the
    // stage, is told (32223). The sample's world boss is group 1, and every stage names group 1.
    // The same boss leads each people's boss group: a fall earns the next group's reward.
    void HuntKill(std::int64_t role, int monsterDataId, const Send& send);
    // The groups each hunt stage names (Hunt_bossDef) and each world boss's group (WorldBossDef),
    // as Load reads them: a stage's reward waits until every group it names has fallen in it.
    void SetHunt(std::map<std::int32_t, std::vector<std::int32_t>> stageGroups,
                 std::map<int, std::int32_t> bossGroups);
    static constexpr std::int32_t kHuntBoss = 20003;
    static constexpr std::int32_t kHuntGroup = 1;
    static constexpr std::int32_t kHuntStages = 3;

    // `nowSeconds` is the server clock. With `items`, an energy purchase is paid in ingots at its
    // row's price and refused (2) to a role short of them.
    // `vipLevel` is the role's: its VipDef row's m_giftBoss is how many energy purchases a day it
    // may make (refused with kNoneLeft past them).
    // With `items`, a hunt stage's claim gives its row's reward and the addition of the role's
    // `career`, and is refused while the bag has no room for them.
    // With `items`, an abyss ticket taken (32238) goes into the bag, refused (kTicketBagFull) when
    // it has no room; it is the ticket of the window open at `nowSeconds` (the server day's time),
    // refused (kNoTicketWindow, with a floating line that says so) when none is open or its ticket
    // is taken.
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowSeconds, const Send& send,
                ItemStore* items = nullptr, int vipLevel = 0, int career = 0);
    static constexpr int kNoneLeft = 1;
    static constexpr int kShortOfIngots = 2;
    static constexpr int kTicketBagFull = 1, kNoTicketWindow = 2;
    // The abyss boss's copy and its boss.
    static constexpr std::int32_t kAbyssCopy = 9093;
    static constexpr std::int32_t kAbyssBoss = kFirstBoss;
    // An abyss challenge entered: the tickets its count of challenges costs are taken from the bag
    // and the challenge is counted; false (nothing taken, a floating line sent) when the bag holds
    // too few.
    bool AbyssChallenge(std::int64_t role, ItemStore& items, const Send& send);
    // The floating lines of the abyss refusals (system texts).
    static constexpr int kNoWindowLine = 9731401, kTicketTakenLine = 9731402, kShortOfTicketsLine = 9731404;

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    struct Role {
        std::int32_t energy = kEnergy;
        std::int32_t buys = 0;
        std::int64_t buysDay = 0;  // whole days of server seconds
        std::int32_t boss = kFirstBoss;
        std::int32_t level = 1;
        // The abyss ticket windows taken today, one decimal digit each (the first in the units),
        // and the day (whole days of server seconds) they were taken on.
        std::int32_t ticketMarks = 0;
        std::int64_t ticketDay = 0;
        std::int32_t abyssChallenges = 0;
        std::int32_t huntStage = 1;
        bool huntClaimed = false;
        std::vector<std::int32_t> huntGroups;  // killed in the stage
        std::map<std::int32_t, std::int32_t> peopleRewards;
        std::int32_t bossHomeBuys = 0;
        // The day (whole days of server seconds) the purchases were counted on.
        std::int64_t bossHomeDay = 0;
        // The server second the boss-home time held runs out.
        std::int64_t bossHomeEnd = 0;
    };

    // Under m_lock.
    std::int32_t CostOf(std::int32_t boss) const;
    std::int32_t EnergyOfPurchase(std::int32_t bought) const;
    std::int32_t PriceOfPurchase(std::int32_t bought) const;
    std::int32_t PurchasesAllowed(int vipLevel) const;

    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
    std::map<std::int32_t, std::int32_t> m_costs;  // talent boss monster -> energy
    // By hunt stage: the common reward, then the additions of careers 1 to 3.
    std::map<std::int32_t, std::array<std::vector<std::pair<int, int>>, 4>> m_huntRewards;
    std::map<std::int32_t, std::vector<std::int32_t>> m_huntStageGroups;
    std::map<int, std::int32_t> m_bossGroups{{kHuntBoss, kHuntGroup}};
    // Under m_lock: every group the stage names has fallen in it.
    bool HuntStageDone(const Role& role) const;
    std::map<int, std::int32_t> m_purchasesByVip;  // VIP level -> energy purchases a day
    // By purchase, the last standing for the rest.
    std::vector<std::int32_t> m_purchaseEnergy, m_purchasePrice;
    // The ingots a refresh of the talent boss costs, the figure its page shows.
    std::int32_t m_refreshPrice = 0;
    // The abyss tunables the client reads: the ticket item, the tickets by challenges made (the
    // last for every later one) and the day's ticket windows as seconds of the day, start and end.
    std::int32_t m_ticketItem = 40000093;
    std::vector<std::int32_t> m_ticketCosts{1};
    std::vector<std::pair<std::int32_t, std::int32_t>> m_ticketWindows;
    // Under m_lock: the role's marks as of `day`, emptied on a new day.
    static void TicketDay(Role& role, std::int64_t day);
};

}  // namespace DevServer
