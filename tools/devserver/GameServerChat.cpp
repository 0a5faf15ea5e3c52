#include "FrameServer.h"
#include "GameServer.h"

namespace DevServer {

std::vector<ChatServer::Peer> GameServer::ChatPeers() {
    std::vector<ChatServer::Peer> peers;
    for (const auto& [conn, session] : m_sessions) {
        if (!session.inWorld || session.playerId == 0)
            continue;
        ChatServer::Peer peer;
        peer.playerId = session.playerId;
        if (const std::optional<Role> role = m_realm.store.FindRole(session.playerId)) {
            peer.name = role->name;
            peer.level = role->level;
            peer.career = role->career;
            peer.sex = role->sex;
        }
        const int to = conn;
        peer.send = [this, to](int id, const google::protobuf::Message& message) {
            m_frames->SendFrame(to, id, message.SerializeAsString());
        };
        peers.push_back(std::move(peer));
    }
    return peers;
}

}  // namespace DevServer
