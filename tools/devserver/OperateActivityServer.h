#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <google/protobuf/message.h>

#include "RoleFacts.h"
#include "protocol/block_322xx.pb.h"

namespace DevServer {

class FrameServer;

// The server-configured activities of each role, dated around the server's clock: a single
// recharge, a token mall, a first-pay group buy, a gold draw, a lucky bag, a time-limited and a channel
// cumulative recharge, reach-target prizes and a channel recharge ranking. Answers the definitions and
// progress requests, the single-recharge counts, the open-server and merge-server data asked for
// on entry, the rank list, and claims: each once the role's own figures reach it (its recharges
// through the payment channel, its level and spending, its hunts), paid into its store, the
// progress following. Two seasons run only once a control opens them: the token mall (it opens
// itself over whatever the player is doing, which would stand in the way of every other road) and
// the special lottery. Not thread-safe but
// for the seasons; the game server holds its lock.
class OperateActivityServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr std::int32_t kDanChong = 9001;
    static constexpr std::int32_t kMall = 9002;
    static constexpr std::int32_t kGroupBuy = 9003;
    static constexpr std::int32_t kXSLeiChong = 9004;
    // The time-limited cumulative recharge runs a week, with one daily prize a day.
    static constexpr std::int32_t kXSDays = 7;
    static constexpr std::int32_t kDaBiao = 9005;
    static constexpr std::int32_t kQuDaoLeiChong = 9006;
    static constexpr std::int32_t kQuDaoCP = 9007;
    static constexpr std::int32_t kSpecialLottery = 9011;
    static constexpr std::int32_t kXunLong = 9012;
    static constexpr std::int32_t kDrawCard = 9013;
    // The dragon hunt's tiers: the treasure draws each needs.
    static constexpr std::int32_t kHuntTiers[3] = {1, 10, 30};
    // A refused claim (not reached, already taken, a full bag), and the reach target's two codes:
    // 1 the client's "bag full", any other refusal silent.
    static constexpr std::int32_t kRefused = 3;
    static constexpr std::int32_t kReachBagFull = 1, kReachNotMet = 2;
    // Recharge sums are counted in gold, ten to the price unit, as the offers sell it.
    static constexpr std::int64_t kGoldPerUnit = 10;
    // The reach target's own kinds: 1 the level reaches it, 2 the ingots spent.
    static constexpr std::int32_t kReachGrow = 1, kReachCost = 2;

    static OperateActivityServer& Instance();

    // The control "activity-season <mall|special-lottery> <on|off>": the season opened or closed,
    // and the definitions pushed to the latest client, as the operator's change reaches a running
    // game. Nothing for another control.
    static std::optional<std::string> Control(const std::string& command, const std::string& target,
                                              std::istringstream& in, FrameServer& server);
    // Every definition at the server's clock.
    static ProtoNetWorkMessage::gs2c_operate_activity_info Definitions(std::int64_t clockMs);

    // The role's own name, asked only by the lists that show it; none names the role 玩家.
    using NameOf = std::function<std::string()>;
    // Progress and claims read the role's facts (a fresh role's without them); a claim granted puts
    // its prize into the role's store and sends the progress that marks it taken.
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t clockMs, const Send& send,
                const NameOf& name = {}, const RoleFacts* facts = nullptr);
    // The reach target's progress pushes (32360) for what moved since the last: the level and the
    // ingots spent.
    void PushReachIfMoved(std::int64_t role, const RoleFacts& facts, const Send& send);
    // A role just made has taken nothing (an in-memory store hands its ids out again).
    void Forget(std::int64_t role) {
        m_taken.erase(role);
        m_times.erase(role);
        m_reachSent.erase(role);
    }

    // Prizes taken by a role, by activity and prize.
    const std::set<std::pair<std::int32_t, std::int32_t>>& Taken(std::int64_t role) { return m_taken[role]; }

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    void SendDefinitions(std::int64_t clockMs, const Send& send) const;

    static std::atomic<bool> s_mallRuns;
    static std::atomic<bool> s_specialLotteryRuns;
    void SendProgress(std::int64_t role, std::int64_t clockMs, const RoleFacts& facts, const Send& send);
    // Whether the role has reached the prize (its figures, not whether it took it already).
    bool Reached(std::int64_t role, std::int32_t activity, std::int32_t prize, std::int64_t clockMs,
                 const RoleFacts& facts);
    // The dragon hunt's progress (32249): the role's hunts and the tiers it has claimed.
    void SendHunts(std::int64_t role, const Send& send);

    std::map<std::int64_t, std::set<std::pair<std::int32_t, std::int32_t>>> m_taken;
    // Claims of prizes taken more than once (single recharge tiers, token-mall rows), by prize.
    std::map<std::int64_t, std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t>> m_times;
    // The reach figures last pushed, by role: level and spending.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> m_reachSent;
};

}  // namespace DevServer
