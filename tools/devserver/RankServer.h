#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The leaderboards: every board holds the same scripted players (the friend server's first, so
// that they can be looked at), 55 entries per board, 42 on the guild board; pages of 20.
// Stateless; any thread.
class RankServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPlayerEntries = 55;
    static constexpr int kGuildEntries = 42;
    static constexpr int kPage = 20;

    // 28001 and 28005.
    static bool Handle(int id, const std::string& body, const Send& send);
};

}  // namespace DevServer
