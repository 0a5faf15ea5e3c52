/*
 * Sends the two compose requests to the map server: one without fields for the compose data, one
 * with the entry's id and the chosen items.
 */
#include "equip/EquipComposeManager.h"

#include "app/net/MapServer.h"
#include "protocol/block_321xx.pb.h"

void EquipComposeManager::RequestEquipComposeData() {
    ProtoNetWorkMessage::c2gs_receive_compose_data request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_receive_compose_data);
}

void EquipComposeManager::SendGetComposeItem(const Equip_composeDef& def,
                                             const std::vector<std::shared_ptr<Item>>& items, int count) {
    (void)count;
    ProtoNetWorkMessage::c2gs_get_compose_item request;
    request.set_id(def.m_id);
    // Null entries are skipped, so two items and a null send two ids. ItemID() is the id used for
    // table lookups, not the piece's own ID().
    for (const auto& item : items)
        if (item)
            request.add_itemid(item->ItemID());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_compose_item);
}
