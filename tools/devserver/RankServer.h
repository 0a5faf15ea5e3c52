#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The leaderboards: every player board ranks one set of sample players (its career's only, for a
// career board) by its own figure, 55 entries per board, 42 on the guild board; pages of 20. The
// ranked players can be looked at. Stateless; any thread.
class RankServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPlayerEntries = 55;
    static constexpr int kGuildEntries = 42;
    static constexpr int kPage = 20;
    // The ranked players' ids run from here.
    static constexpr std::int64_t kFirstRanked = 910000000;

    // 28001, 28005 and the look at a ranked player (28003).
    static bool Handle(int id, const std::string& body, const Send& send);

    // A ranked player as other features meet them (a friend request names them by id).
    struct Player {
        std::int64_t id = 0;
        std::string name;
        int career = 1, level = 1, fight = 0;
    };
    static std::optional<Player> Find(std::int64_t id);
};

}  // namespace DevServer
