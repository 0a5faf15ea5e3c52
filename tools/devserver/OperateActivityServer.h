#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <google/protobuf/message.h>

namespace DevServer {

// The server-configured activities of each role, dated around the server's clock: a single
// recharge, a token mall, a first-pay group buy, a gold draw, a time-limited and a channel cumulative
// recharge, reach-target prizes and a channel recharge ranking. Answers the definitions and
// progress requests, the single-recharge counts, the open-server and merge-server data asked for
// on entry, the rank list, and claims (once per prize; the progress follows). Not thread-safe;
// the game server holds its lock.
class OperateActivityServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr std::int32_t kDanChong = 9001;
    static constexpr std::int32_t kMall = 9002;
    static constexpr std::int32_t kGroupBuy = 9003;
    static constexpr std::int32_t kXSLeiChong = 9004;
    static constexpr std::int32_t kDaBiao = 9005;
    static constexpr std::int32_t kQuDaoLeiChong = 9006;
    static constexpr std::int32_t kQuDaoCP = 9007;
    // The channel cumulative recharge's tiers: the channel total reaches the first two.
    static constexpr std::int32_t kChannelTotal = 500;
    static constexpr std::int32_t kOwnTotal = 120;
    static constexpr std::int32_t kRefused = 3;

    static OperateActivityServer& Instance();

    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t clockMs, const Send& send);

    // Prizes taken by a role, by activity and prize.
    const std::set<std::pair<std::int32_t, std::int32_t>>& Taken(std::int64_t role) { return m_taken[role]; }

private:
    void SendDefinitions(std::int64_t clockMs, const Send& send) const;
    void SendProgress(std::int64_t role, const Send& send);

    std::map<std::int64_t, std::set<std::pair<std::int32_t, std::int32_t>>> m_taken;
};

}  // namespace DevServer
