/*
 * Relays chat between the roles in the world. Handle parses the request, finds the sender among
 * the peers for the name, level, career and sex shown with the message, and delivers through the
 * peers' own send functions. Nothing is kept between calls, so the caller has to pass the current
 * peers each time.
 */
#include "ChatServer.h"
#include "GameCodeId.h"

#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The pointer leads into the caller's vector and holds as long as that vector is unchanged; null
// when no peer has the id.
const ChatServer::Peer* Find(const std::vector<ChatServer::Peer>& peers, std::int64_t id) {
    for (const ChatServer::Peer& p : peers)
        if (p.playerId == id)
            return &p;
    return nullptr;
}

}  // namespace

bool ChatServer::Handle(std::int64_t sender, int id, const std::string& body, const Send& send,
                        const std::vector<Peer>& peers) const {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_chat: {
            ProtoNetWorkMessage::c2gs_chat request;
            // An unreadable body is dropped without an answer, yet the id was a chat one, so the
            // result is true.
            if (!request.ParseFromString(body))
                return true;
            const Peer* me = Find(peers, sender);
            ProtoNetWorkMessage::gs2c_chat out;
            out.set_channel_id(request.channel_id());
            out.set_sender_id(sender);
            out.set_msg(request.msg());
            out.set_team_id(request.team_id());
            // A sender missing from the peers is still relayed, with its id but without name,
            // level, career or sex.
            if (me) {
                out.set_sender_name(me->name);
                out.set_level(me->level);
                out.set_career(me->career);
                out.set_sex(me->sex);
            }
            // A line the sender's client flagged goes to nobody else.
            if (request.illegal() != 0)
                return true;
            for (const Peer& p : peers)
                p.send(Id(GameCode::cmd_gs2c_chat), out);
            return true;
        }
        case GameCode::cmd_c2gs_chat_private_by_name: {
            ProtoNetWorkMessage::c2gs_chat_private_by_name request;
            if (!request.ParseFromString(body))
                return true;
            const Peer* me = Find(peers, sender);
            const Peer* to = nullptr;
            for (const Peer& p : peers)
                if (p.name == request.recver_name())
                    to = &p;
            ProtoNetWorkMessage::gs2c_chat_private_to_sender reply;
            reply.set_recver_name(request.recver_name());
            reply.set_msg(request.msg());
            // The code tells just whether the receiver is present: a flagged whisper is not
            // delivered, yet its sender reads 0.
            reply.set_ret_code(to ? 0 : kOffline);
            if (to && request.illegal() == 0) {
                ProtoNetWorkMessage::gs2c_chat_private_to_recver in;
                in.set_sender_id(sender);
                in.set_msg(request.msg());
                if (me) {
                    in.set_sender_name(me->name);
                    in.set_level(me->level);
                    in.set_career(me->career);
                    in.set_sex(me->sex);
                }
                to->send(Id(GameCode::cmd_gs2c_chat_private_to_recver), in);
            }
            send(Id(GameCode::cmd_gs2c_chat_private_to_sender), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
