/*
 * Turns the server's drop messages into DropItemManager changes: a look-info message adds a drop
 * under its server id, and a successful pick-up answer removes that drop and counts it in the auto
 * play tally.
 */
#include "world/drops/DropProcessers.h"

#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "core/Finder.h"
#include "helpers/Vector3SCChange.h"
#include "world/auto/AutoPlayDriver.h"
#include "world/drops/DropItem.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pick_up_item);

namespace NetWorkMessage {

void Processergs2c_look_info_item::process() {
    const auto& msg = *m_ProtoObj;
    std::vector<std::int64_t> owners(msg.owner_id().begin(), msg.owner_id().end());
    DropItemManager::instance().Add(msg.id(), Vector3SCChange::S2C(msg.x(), msg.y(), 0), msg.item_data_id(),
                                    std::move(owners));
}

void Processergs2c_pick_up_item::process() {
    // A refusal leaves the drop where it is; the player may come back to it.
    if (m_ProtoObj->ret_code() != 0)
        return;
    const DropItems::DropItem* drop = DropItemManager::instance().Get(m_ProtoObj->item_id());
    // Copied into a string before Del takes the drop out of the manager; an unknown drop, or one
    // without a definition, gives an empty name.
    std::string name = drop && drop->itemDef ? std::string(drop->itemDef->m_name) : std::string();
    if (DropItemManager::instance().Del(m_ProtoObj->item_id())) {
        AutoPlayTally& tally = AutoPlayTally::instance();
        ++tally.pickUps;
        tally.lastPickUp = std::move(name);
    }
}

}  // namespace NetWorkMessage
