/*
 * Applies the server's drop messages to DropItemManager: one adds a drop and decides whether this
 * player may take it, the other removes a picked drop and counts it.
 */
#include "items/DropProcessers.h"

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "items/DropItem.h"
#include "world/auto/AutoPlayDriver.h"
#include "world/player/PlayerData.h"
#include "world/units/GameCharacterInfo.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pick_up_item);

namespace NetWorkMessage {

void Processergs2c_look_info_item::process() {
    const auto& msg = *m_ProtoObj;
    const Engine::Vector3 pos = GameCharacterInfo::WirePosition(msg.x(), msg.y(), 0);
    std::shared_ptr<DropItem> drop = DropItemManager::instance().Add(msg.id(), msg.item_data_id(), pos);
    // The single owner 0 means anyone; otherwise the own id must be listed.
    bool mine = msg.owner_id_size() == 1 && msg.owner_id(0) == 0;
    const std::int64_t own =
        GameGlobalData::HasInstance() ? GameGlobalData::instance().playerData().m_info.m_ID : 0;
    // With owners 5 and 9, own id 9 gives true and own id 7 false; an empty list gives false.
    for (const std::int64_t owner : msg.owner_id())
        mine = mine || owner == own;
    drop->set_CanPick(mine);
}

void Processergs2c_pick_up_item::process() {
    // The tally rises only if Del reports a removal, so an answer for an unknown id is not
    // counted.
    if (m_ProtoObj->ret_code() == 0 && DropItemManager::instance().Del(m_ProtoObj->item_id()))
        ++AutoPlayTally::instance().pickUps;
}

}  // namespace NetWorkMessage
