/*
 * Passes decoded server replies on to the client's own stores. Gold-draw records go to
 * GoldDrawMgr, while the two take-out replies remove the listed slots from the player's
 * ItemManager, or show a notice and change nothing when the server refuses.
 */
#include "activity/lottery/DrawDataProcessers.h"

#include <string>

#include "activity/lottery/GoldDrawMgr.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_recharge_turutable_record);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_egg_out);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_special_dragon_out);

namespace NetWorkMessage {

void Processergs2c_recharge_turutable_record::process() {
    GoldDrawMgr::instance().AddRecordData(*m_ProtoObj);
}

void Processergs2c_egg_out::process() {
    // Any non-zero code shows the same bag-space text and ends here, so the egg house keeps its
    // items.
    if (m_ProtoObj->ret_code() != 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("背包空间不足"));
        return;
    }
    ItemManager& items = GameHelpers::playerData().m_items;
    for (std::int32_t slot : m_ProtoObj->indexes())
        items.RemoveGoldEgghouseItem(slot);
}

void Processergs2c_special_dragon_out::process() {
    if (m_ProtoObj->ret_code() != 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("背包空间不足"));
        return;
    }
    ItemManager& items = GameHelpers::playerData().m_items;
    // Slots are removed in the order the server lists them; an empty list removes nothing.
    for (std::int32_t slot : m_ProtoObj->indexes())
        items.RemoveSpecialLotteryItem(slot);
}

}  // namespace NetWorkMessage
