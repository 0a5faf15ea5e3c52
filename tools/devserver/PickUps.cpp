/*
 * Answers a player's request to take a drop off the ground. Handle parses the request and passes
 * it to Pick, which checks the drop against Combat and World, has the item store put it in the
 * bag, and only then takes it off the map. Pick sends the success messages itself, while Handle
 * answers a refusal with its code.
 */
#include "PickUps.h"
#include "GameCodeId.h"

#include <cmath>
#include <vector>

#include "protocol/MessageId.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// The store answers encoded frames; the sink takes messages. A bag gain only ever makes new cells
// and count changes.
void SendFrame(const ItemStore::Frame& frame, const PickUps::Send& send) {
    // Each frame is parsed back into its own message type for the sink; one with another id, or
    // one that does not parse, is dropped.
    if (frame.id == Id(GameCode::cmd_gs2c_bag_add_item)) {
        ProtoNetWorkMessage::gs2c_bag_add_item add;
        if (add.ParseFromString(frame.body))
            send(frame.id, add);
    } else if (frame.id == Id(GameCode::cmd_gs2c_item_change)) {
        ProtoNetWorkMessage::gs2c_item_change change;
        if (change.ParseFromString(frame.body))
            send(frame.id, change);
    }
}

}  // namespace

bool PickUps::Handle(std::int64_t playerId, int id, const std::string& body, const Send& send) {
    if (id != Id(GameCode::cmd_c2gs_pick_up_item))
        return false;
    // A body that does not parse still counts as handled, but gets no answer.
    ProtoNetWorkMessage::c2gs_pick_up_item request;
    if (!request.ParseFromString(body))
        return true;
    const PickUpCode code = Pick(playerId, request.item_id(), send);
    if (code != PickUpCode::Picked) {
        ProtoNetWorkMessage::gs2c_pick_up_item reply;
        reply.set_item_id(request.item_id());
        reply.set_ret_code(static_cast<int>(code));
        send(Id(GameCode::cmd_gs2c_pick_up_item), reply);
    }
    return true;
}

PickUpCode PickUps::Pick(std::int64_t playerId, std::int64_t dropId, const Send& send) {
    const Combat::Drop* drop = m_combat.FindDrop(dropId);
    if (!drop || drop->mapId != m_world.PlayerMap(playerId))
        return PickUpCode::NoSuchDrop;
    // Owner 0 leaves the drop open to anyone.
    if (drop->owner != 0 && drop->owner != playerId)
        return PickUpCode::NotOwner;
    const auto at = m_world.PlayerPosition(playerId);
    // Only x and z count, not height: offsets of 2 and 2 give about 2.83 and pass, 3 and 1 give
    // about 3.16 and are too far.
    if (!at || std::hypot(at->x - drop->at.x, at->z - drop->at.z) > kReach)
        return PickUpCode::TooFar;
    // The bag comes before the removal: no frames means nothing was added, and the drop stays on
    // the ground for another try.
    const std::vector<ItemStore::Frame> frames = m_items.Add(playerId, drop->itemId, drop->count);
    if (frames.empty())
        return PickUpCode::BagFull;
    m_combat.RemoveDrop(dropId);

    ProtoNetWorkMessage::gs2c_pick_up_item picked;
    picked.set_item_id(dropId);
    picked.set_ret_code(0);
    send(Id(GameCode::cmd_gs2c_pick_up_item), picked);
    for (const ItemStore::Frame& frame : frames)
        SendFrame(frame, send);
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(dropId);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_actor_disapearlist), gone);
    return PickUpCode::Picked;
}

}  // namespace DevServer
