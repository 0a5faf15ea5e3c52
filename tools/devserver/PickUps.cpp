#include "PickUps.h"

#include <cmath>

#include "protocol/MessageId.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

int Id(GameCode code) {
    return static_cast<int>(code);
}

}  // namespace

int PickUpBags::Add(std::int64_t playerId, int itemId, int count) {
    std::map<int, Stack>& bag = m_bags[playerId];
    for (int slot = 0; slot < kGridNum; ++slot) {
        if (bag.count(slot))
            continue;
        bag[slot] = {m_nextUuid++, itemId, count};
        return slot;
    }
    return -1;
}

const std::map<int, PickUpBags::Stack>* PickUpBags::Of(std::int64_t playerId) const {
    const auto it = m_bags.find(playerId);
    return it == m_bags.end() ? nullptr : &it->second;
}

const PickUpBags::Stack* PickUpBags::Find(std::int64_t playerId, int slot) const {
    const auto* bag = Of(playerId);
    if (!bag)
        return nullptr;
    const auto it = bag->find(slot);
    return it == bag->end() ? nullptr : &it->second;
}

bool PickUps::Handle(std::int64_t playerId, int id, const std::string& body, const Send& send) {
    if (id != Id(GameCode::cmd_c2gs_pick_up_item))
        return false;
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
    if (drop->owner != 0 && drop->owner != playerId)
        return PickUpCode::NotOwner;
    const auto at = m_world.PlayerPosition(playerId);
    if (!at || std::hypot(at->x - drop->at.x, at->z - drop->at.z) > kReach)
        return PickUpCode::TooFar;
    const int slot = m_bags.Add(playerId, drop->itemId, drop->count);
    if (slot < 0)
        return PickUpCode::BagFull;
    const PickUpBags::Stack* stack = m_bags.Find(playerId, slot);
    const Combat::Drop taken = *drop;
    m_combat.RemoveDrop(dropId);

    ProtoNetWorkMessage::gs2c_pick_up_item picked;
    picked.set_item_id(dropId);
    picked.set_ret_code(0);
    send(Id(GameCode::cmd_gs2c_pick_up_item), picked);
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    ProtoNetWorkMessage::item_info* info = add.mutable_add_item();
    info->set_id(stack->uuid);
    info->set_item_id(taken.itemId);
    info->set_count(taken.count);
    info->set_index(slot);
    add.set_type(1);
    send(Id(GameCode::cmd_gs2c_bag_add_item), add);
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(dropId);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_actor_disapearlist), gone);
    return PickUpCode::Picked;
}

}  // namespace DevServer
