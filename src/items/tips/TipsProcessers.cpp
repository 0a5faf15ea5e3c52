/*
 * Turns the server's return code for a guild warehouse deletion into a UI event: 0 refreshes the
 * warehouse, 1 shows a message, and the other codes do nothing.
 */
#include "items/tips/TipsProcessers.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_remove_league_item);

namespace NetWorkMessage {

void Processergs2c_remove_league_item::process() {
    switch (m_ProtoObj->ret_code()) {
        case 0:
            UIEM::instance().OnEvent(UIEventEnum::RefreshWareHouse);
            break;
        case 1:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(303701006));
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage
