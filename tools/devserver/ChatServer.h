#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace DevServer {

// Chat (15001, 15005). A public message goes back to every
// role in the world, the sender included; a whisper to its receiver (15004) with the sender's
// confirmation (15006).
class ChatServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    struct Peer {
        std::int64_t playerId = 0;
        std::string name;
        int level = 1;
        int career = 0;
        int sex = 0;
        Send send;
    };
    // Whisper answers: the receiver is not in the world.
    static constexpr int kOffline = -1;

    // False when the id is none of the chat's; `peers` are the roles in the world, the sender
    // among them.
    bool Handle(std::int64_t sender, int id, const std::string& body, const Send& send,
                const std::vector<Peer>& peers) const;
};

}  // namespace DevServer
