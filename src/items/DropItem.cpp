/*
 * Decides which ground drops to ask the server for. The manager walks its drops by id and hands
 * each the player's position, and a drop near enough sends one request and then stays quiet until
 * the player has moved away. Sending removes nothing here; an entry stays until Del or Clear is
 * called.
 */
#include "items/DropItem.h"

#include "app/net/MapServer.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_16xxx.pb.h"
#include "world/auto/AutoRealize.h"

namespace {

float GroundDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance(Engine::Vector3(a.x, 0, a.z), Engine::Vector3(b.x, 0, b.z));
}

}  // namespace

bool DropItem::CanAutoPick() const {
    // No per-kind pick-up settings exist yet: every kind is picked.
    return true;
}

void DropItem::CheckPick(Engine::Vector3 playerPos, bool playerAlive) {
    if (!playerAlive || !m_canPick)
        return;
    const float d = GroundDistance(playerPos, m_pos);
    if (m_isSend) {
        // The re-arm distance is larger than the pick distance, so standing at the edge does not
        // repeat the request: sent at 0.7, still quiet at 1.5, ready again past 2.0.
        if (d > kRearmDistance)
            m_isSend = false;
        return;
    }
    if (d > kPickDistance)
        return;
    const AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoPickup() && !GameHelpers::instance().m_isJoykeyPress && !CanAutoPick())
        return;
    ProtoNetWorkMessage::c2gs_pick_up_item msg;
    msg.set_item_id(m_id);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pick_up_item);
    m_isSend = true;
}

std::shared_ptr<DropItem> DropItemManager::Add(std::int64_t id, std::int32_t itemId, Engine::Vector3 pos) {
    auto drop = std::make_shared<DropItem>(id, itemId, pos);
    Dic.Set(id, drop);
    return drop;
}

void DropItemManager::LateUpdate(Engine::Vector3 playerPos, bool playerAlive) {
    // A check may send and the answer removes the drop later, never during this walk.
    for (const auto& [id, drop] : Dic)
        if (drop)
            drop->CheckPick(playerPos, playerAlive);
}
