// A boss summoned with a summon item: it stands beside the one who used it, and every player in
// the world is told where (21015), on the use and at each entry while it stands, and told again,
// with nothing, once it falls.

#include <algorithm>

#include "BossServer.h"
#include "FrameServer.h"
#include "GameCodeId.h"
#include "GameServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Why a summon is refused, in the client's own words: another map, too few ingots.
constexpr int kOtherMap = 10162, kShortOfGold = 70120;
constexpr int kSummonReason = 16003;

void SummonTip(int languageId, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(1);
    tip.set_code(languageId);
    send(Id(GameCode::cmd_gs2c_chat_system), tip);
}

// A summoned world boss may be flown to.
constexpr int kWorldSummon = 1;

ProtoNetWorkMessage::gs2c_call_boss_info Notice(int monster, int map, Ground at, std::int64_t leftMs) {
    ProtoNetWorkMessage::gs2c_call_boss_info notice;
    notice.set_monster_id(monster);
    notice.set_type(kWorldSummon);
    notice.set_left_time(static_cast<std::int32_t>(std::max<std::int64_t>(1, leftMs / 1000)));
    notice.set_map_data_id(map);
    notice.set_line_id(1);
    notice.set_x(ToWire(at.x));
    notice.set_y(ToWire(at.z));
    return notice;
}

}  // namespace

void GameServer::TellSummon(const ItemStore::Send& send) const {
    if (m_summoned && m_summoned->untilMs > NowMs())
        send(Id(GameCode::cmd_gs2c_call_boss_info),
             Notice(m_summoned->monster, m_summoned->map, m_summoned->at, m_summoned->untilMs - NowMs()));
}

bool GameServer::SummonUse(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_use_item request;
    if (!request.ParseFromString(body))
        return false;
    const auto& bag = m_realm.items.Of(session.playerId).bag;
    const auto it = bag.find(request.index());
    BossServer::CallBoss row;
    if (it == bag.end() || !BossServer::Instance().CallBossOf(it->second.item_id(), row))
        return false;
    const auto send = [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    };
    const int mapId = m_world.PlayerMap(session.playerId);
    const auto at = m_world.PlayerPosition(session.playerId);
    if (!at || (row.map != 0 && row.map != mapId)) {
        SummonTip(kOtherMap, send);
        return true;
    }
    // Bound ingots first, as the client's own check allows either.
    const bool bound = m_realm.items.Money(session.playerId, ItemStore::kBindIngots) >= row.bindGold;
    if (!bound && m_realm.items.Money(session.playerId, ItemStore::kIngots) < row.gold) {
        SummonTip(kShortOfGold, send);
        return true;
    }
    if (!m_realm.items.TakeFromSlot(session.playerId, request.index(), 1, send))
        return true;
    m_realm.items.Charge(session.playerId, bound ? ItemStore::kBindIngots : ItemStore::kIngots,
                         bound ? row.bindGold : row.gold, kSummonReason, send);
    const Ground spot{at->x + 2, at->z};
    const std::int64_t unit = m_world.SpawnMonster(mapId, row.monster, spot, 1, NowMs(), /*once=*/true);
    if (unit == 0)
        return true;
    m_summoned = SummonedBoss{row.monster, mapId, spot, unit, NowMs() + kSummonSeconds * 1000};
    Broadcast(Id(GameCode::cmd_gs2c_call_boss_info), Notice(row.monster, mapId, spot, kSummonSeconds * 1000));
    return true;
}

void GameServer::SummonFell() {
    if (!m_summoned)
        return;
    const World::Unit* boss = m_world.MonsterUnit(m_summoned->unit);
    if (boss && !(boss->charstate & 128))
        return;
    m_summoned.reset();
    Broadcast(Id(GameCode::cmd_gs2c_call_boss_info), ProtoNetWorkMessage::gs2c_call_boss_info());
}

}  // namespace DevServer
