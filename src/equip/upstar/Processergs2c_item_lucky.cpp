/*
 * Handles a lucky reply: a failure becomes a message on screen, a success updates the item and
 * then announces it, so listeners see the new value.
 */
#include "equip/upstar/Processergs2c_item_lucky.h"

#include <memory>

#include "core/Finder.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_item_lucky);

namespace NetWorkMessage {

void Processergs2c_item_lucky::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.item_id() <= 0) {
        const int code = msg.lucky();
        const std::string text =
            code >= 1 && code <= 5 ? GameHelpers::Language(304402007 + code) : Format("error == {0}", code);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    // Worn equipment is searched before the bag.
    std::shared_ptr<Item> item = player.m_equips.GetEquipMentItemByID(msg.item_id());
    if (!item)
        item = player.m_items.GetPackageItemByID(msg.item_id());
    if (!item)
        return;
    item->ItemLuckChangeValue(msg);
    UIEM::instance().OnEvent(UIEventEnum::BlessChoose, item);
}

}  // namespace NetWorkMessage
