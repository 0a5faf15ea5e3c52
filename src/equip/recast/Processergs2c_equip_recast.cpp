/*
 * Turns the server's recast reply into an EquipRecostResult event, handing listeners a list built
 * from the message's own properties plus the equipment id and position; nothing is kept here.
 */
#include "equip/recast/Processergs2c_equip_recast.h"

#include "core/Finder.h"
#include "equip/recast/EquipRecostLeft.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_recast);

namespace NetWorkMessage {

void Processergs2c_equip_recast::process() {
    const auto& props = m_ProtoObj->props();
    UIEM::instance().OnEvent<EquipRecostLeft::Props, std::int64_t, std::int32_t>(
        UIEventEnum::EquipRecostResult, EquipRecostLeft::Props(props.begin(), props.end()),
        m_ProtoObj->equip_id(), m_ProtoObj->pos());
}

}  // namespace NetWorkMessage
