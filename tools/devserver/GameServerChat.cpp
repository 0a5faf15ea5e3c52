/*
 * Charges a loudspeaker line its item before it may go out, and gathers the in-world roles as chat
 * peers, each with its own way to be sent a message.
 */
#include "FrameServer.h"
#include "GameCodeId.h"
#include "GameServer.h"

#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"

namespace DevServer {

namespace {

// The loudspeaker channel, the item a line of it spends, and the system line (floating) that
// refuses a bag without one.
constexpr int kLoudspeakerChannel = 256;
constexpr int kLoudspeakerItem = 4040102;
constexpr int kNoLoudspeakerLine = 9771;
constexpr int kFloatingDisplay = 1;

}  // namespace

// False comes back only when a loudspeaker line finds no item to spend, and the refusal has then
// been sent. Another message id, another channel, an unreadable body or a line marked illegal
// passes without charge.
bool GameServer::PaysForTheLine(std::int64_t playerId, int id, const std::string& body,
                                const ItemStore::Send& send) {
    using ProtoNetWorkMessage::GameCode;
    if (id != Id(GameCode::cmd_c2gs_chat))
        return true;
    ProtoNetWorkMessage::c2gs_chat request;
    if (!request.ParseFromString(body) || request.channel_id() != kLoudspeakerChannel ||
        request.illegal() != 0)
        return true;
    if (m_realm.items.Take(playerId, kLoudspeakerItem, 1, send))
        return true;
    ProtoNetWorkMessage::gs2c_chat_system refusal;
    refusal.set_display_type(kFloatingDisplay);
    refusal.set_code(kNoLoudspeakerLine);
    send(Id(GameCode::cmd_gs2c_chat_system), refusal);
    return false;
}

std::vector<ChatServer::Peer> GameServer::ChatPeers() {
    std::vector<ChatServer::Peer> peers;
    for (const auto& [conn, session] : m_sessions) {
        if (!session.inWorld || session.playerId == 0)
            continue;
        ChatServer::Peer peer;
        peer.playerId = session.playerId;
        // A role the store cannot find is still listed, with its id and send but no name, level,
        // career or sex filled in.
        if (const std::optional<Role> role = m_realm.store.FindRole(session.playerId)) {
            peer.name = role->name;
            peer.level = role->level;
            peer.career = role->career;
            peer.sex = role->sex;
        }
        // A plain copy, since a C++17 lambda may not capture a structured binding.
        const int to = conn;
        peer.send = [this, to](int id, const google::protobuf::Message& message) {
            m_frames->SendFrame(to, id, message.SerializeAsString());
        };
        peers.push_back(std::move(peer));
    }
    return peers;
}

}  // namespace DevServer
