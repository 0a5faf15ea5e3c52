/*
 * Passes the two compose replies on: the entry data goes to the manager, and a compose's outcome
 * becomes a window refresh or a message to the player.
 */
#include "equip/compose/ComposeProcessers.h"

#include <string>

#include "core/Finder.h"
#include "equip/compose/EquipComposeManager.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_receive_compose_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_compose_item);

namespace NetWorkMessage {

void Processergs2c_receive_compose_data::process() {
    EquipComposeManager::instance().ReceiveComposeData(*m_ProtoObj);
}

void Processergs2c_get_compose_item::process() {
    switch (m_ProtoObj->ret_code()) {
        case 1:
            // Set before the refresh is raised: FillRows reads this flag to keep the scroll
            // position, then clears it.
            EquipComposeManager::instance().m_requstCallBack = true;
            UIEM::instance().OnEvent(UIEventEnum::EquipComposeRefresh);
            break;
        case 0:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("[ff0000]物品不足[-]"));
            break;
        case 3:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("该兑换条目不存在"));
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage
