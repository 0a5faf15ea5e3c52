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

#include "protocol/block_322xx.pb.h"

namespace DevServer {

class FrameServer;

// The server-configured activities of each role, dated around the server's clock: a single
// recharge, a token mall, a first-pay group buy, a gold draw, a time-limited and a channel cumulative
// recharge, reach-target prizes and a channel recharge ranking. Answers the definitions and
// progress requests, the single-recharge counts, the open-server and merge-server data asked for
// on entry, the rank list, and claims (once per prize; the progress follows). Two seasons run only
// once a control opens them: the token mall (it opens itself over whatever the player is doing,
// which would stand in the way of every other road) and the special lottery. Not thread-safe but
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
    // The first day's box, claimed before the session starts.
    static constexpr std::int32_t kXSFirstDayPrize = 2;
    static constexpr std::int32_t kDaBiao = 9005;
    static constexpr std::int32_t kQuDaoLeiChong = 9006;
    static constexpr std::int32_t kQuDaoCP = 9007;
    static constexpr std::int32_t kSpecialLottery = 9011;
    static constexpr std::int32_t kXunLong = 9012;
    static constexpr std::int32_t kDrawCard = 9013;
    // The dragon hunt's tiers: the treasure draws each needs.
    static constexpr std::int32_t kHuntTiers[3] = {1, 10, 30};
    // The channel cumulative recharge's tiers: the channel total reaches the first two.
    static constexpr std::int32_t kChannelTotal = 500;
    static constexpr std::int32_t kOwnTotal = 120;
    static constexpr std::int32_t kRefused = 3;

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
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t clockMs, const Send& send,
                const NameOf& name = {});

    // Prizes taken by a role, by activity and prize.
    const std::set<std::pair<std::int32_t, std::int32_t>>& Taken(std::int64_t role) { return m_taken[role]; }

private:
    void SendDefinitions(std::int64_t clockMs, const Send& send) const;

    static std::atomic<bool> s_mallRuns;
    static std::atomic<bool> s_specialLotteryRuns;
    void SendProgress(std::int64_t role, const Send& send);
    // The dragon hunt's progress (32249): the role's hunts and the tiers it has claimed.
    void SendHunts(std::int64_t role, const Send& send);

    std::map<std::int64_t, std::set<std::pair<std::int32_t, std::int32_t>>> m_taken;
};

}  // namespace DevServer
