// The summon arrow on the game server: a guild member's call to its guild, and the answers that
// bring the called to the caller's side.

#include <iostream>

#include "FrameServer.h"
#include "GameCodeId.h"
#include "GameServer.h"
#include "config/tables/Items.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kArrowUse = 15;
constexpr int kWorldMap = 1;
// Why a use is refused, as the client's own checks word it: no guild, not a field map.
constexpr int kNoGuild = 100201002, kNotHere = 300002005;
// The flight's reason a summon arrow's move carries.
constexpr int kArrowFlight = 7;

void Tip(int languageId, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(1);
    tip.add_args()->set_language_id(languageId);
    send(Id(GameCode::cmd_gs2c_chat_system), tip);
}

}  // namespace

bool GameServer::ArrowUse(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_use_item request;
    if (!request.ParseFromString(body))
        return false;
    const auto& bag = m_realm.items.Of(session.playerId).bag;
    const auto it = bag.find(request.index());
    if (it == bag.end() || (request.item_data_id() != 0 && request.item_data_id() != it->second.item_id()))
        return false;
    const ItemDef* def = m_realm.items.Definition(it->second.item_id());
    if (!def || def->m_usetype != kArrowUse)
        return false;
    const auto send = [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    };
    const std::int64_t guild = m_guilds.GuildIdOf(session.playerId);
    const int mapId = m_world.PlayerMap(session.playerId);
    const MapInfo* map = m_realm.data.Map(mapId);
    const auto at = m_world.PlayerPosition(session.playerId);
    if (guild == 0) {
        Tip(kNoGuild, send);
        return true;
    }
    if (!map || map->kind != kWorldMap || !at) {
        Tip(kNotHere, send);
        return true;
    }
    if (!m_realm.items.TakeFromSlot(session.playerId, request.index(), 1, send))
        return true;
    m_arrows.Add(session.playerId, ArrowCalls::Call{guild, mapId, *at, NowMs(), 0});
    ProtoNetWorkMessage::gs2c_arrow_msg call;
    call.set_player_id(session.playerId);
    if (const auto role = m_realm.store.FindRole(session.playerId))
        call.set_player_name(role->name);
    call.set_map_data_id(mapId);
    for (const auto& [other, held] : m_sessions)
        if (held.inWorld && held.playerId != session.playerId && m_guilds.GuildIdOf(held.playerId) == guild)
            m_frames->SendFrame(other, Id(GameCode::cmd_gs2c_arrow_msg), call.SerializeAsString());
    return true;
}

void GameServer::ArrowAnswer(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_respond_arrow request;
    if (!request.ParseFromString(body))
        return;
    const std::int64_t caller = request.player_id();
    bool callerHere = false;
    for (const auto& [other, held] : m_sessions)
        callerHere = callerHere || (held.inWorld && held.playerId == caller && caller != session.playerId);
    ArrowCalls::Answer answer =
        m_arrows.Take(caller, callerHere, m_guilds.GuildIdOf(session.playerId), NowMs());
    // To where the caller stands now, if that is still a field map; not out of a copy.
    const MapInfo* there = nullptr;
    if (answer.code == ArrowCalls::kGo) {
        const auto at = m_world.PlayerPosition(caller);
        there = m_realm.data.Map(m_world.PlayerMap(caller));
        const MapInfo* here = m_realm.data.Map(m_world.PlayerMap(session.playerId));
        if (!at || !there || there->kind != kWorldMap || !here || here->kind != kWorldMap || session.cameFrom)
            answer.code = ArrowCalls::kFailed;
        else
            answer.at = Ground{at->x + 1.5, at->z};
    }
    ProtoNetWorkMessage::gs2c_respond_arrow reply;
    reply.set_ret_code(answer.code);
    m_frames->SendFrame(conn, Id(GameCode::cmd_gs2c_respond_arrow), reply.SerializeAsString());
    if (answer.code != ArrowCalls::kGo)
        return;
    // The flight to the caller: the client loads the map and commits it as a fly-shoe jump.
    session.passage = std::make_pair(there->id, answer.at);
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes flight;
    flight.set_map_data_id(there->id);
    flight.set_x(ToWire(answer.at.x));
    flight.set_y(ToWire(answer.at.z));
    flight.set_line_id(session.line);
    flight.set_use_type(kArrowFlight);
    flight.set_ret_code(0);
    FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_transfer_shoes), flight);
}

}  // namespace DevServer
