// The random transfer stone on the game server: one stone spent, the role moved to another place of
// the map it stands on.

#include <cmath>
#include <vector>

#include "FrameServer.h"
#include "GameCodeId.h"
#include "GameServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_16xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kRandomStone = 40000005;
// A place this near the role is not a move.
constexpr double kNearby = 3.0;
// How far before an NPC the role lands, not on top of it.
constexpr double kBeside = 2.0;

}  // namespace

bool GameServer::StoneUse(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_use_item request;
    if (!request.ParseFromString(body))
        return false;
    const auto& bag = m_realm.items.Of(session.playerId).bag;
    const auto it = bag.find(request.index());
    if (it == bag.end() || it->second.item_id() != kRandomStone ||
        (request.item_data_id() != 0 && request.item_data_id() != kRandomStone))
        return false;
    const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
    const auto at = m_world.PlayerPosition(session.playerId);
    if (!map || !at)
        return true;
    // The server holds no walkable areas: the map's own standing places (where arrivals stand,
    // before its NPCs on the way from there, its spawn points) are the places a stone may lead to.
    std::vector<Ground> places{map->born};
    for (const NpcSpot& npc : map->npcs) {
        const double dx = map->born.x - npc.at.x, dz = map->born.z - npc.at.z, d = std::hypot(dx, dz);
        places.push_back(d < kBeside ? npc.at
                                     : Ground{npc.at.x + dx / d * kBeside, npc.at.z + dz / d * kBeside});
    }
    for (const MonsterSpawn& spawn : map->spawns)
        places.push_back(spawn.at);
    std::erase_if(places, [&](const Ground& p) { return std::hypot(p.x - at->x, p.z - at->z) < kNearby; });
    if (places.empty())
        return true;
    const auto send = [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    };
    if (!m_realm.items.TakeFromSlot(session.playerId, request.index(), 1, send))
        return true;
    const Ground to = places[static_cast<std::size_t>(NowMs()) % places.size()];
    m_world.Teleport(session.playerId, to);
    return true;
}

}  // namespace DevServer
