/*
 * Passes the return code of a decomposition answer to the shop lists, for success and failure
 * alike.
 */
#include "equip/decompose/EquipDecomposeProcessers.h"

#include "core/Finder.h"
#include "shop/ShopLists.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_decompose);

namespace NetWorkMessage {

void Processergs2c_equip_decompose::process() {
    ShopLists::RefreshAfterReply(m_ProtoObj->ret_code());
}

}  // namespace NetWorkMessage
