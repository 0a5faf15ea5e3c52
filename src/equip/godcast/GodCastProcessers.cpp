/*
 * Registers the two god-cast reply handlers and passes each received message straight to
 * GodCastMgr, which matches it to its request and updates the item.
 */
#include "equip/godcast/GodCastProcessers.h"

#include "core/Finder.h"
#include "equip/godcast/GodCastMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_godcast);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_godcast_revert);

namespace NetWorkMessage {

void Processergs2c_equip_godcast::process() {
    GodCastMgr::instance().GodCastResult(*m_ProtoObj);
}

void Processergs2c_equip_godcast_revert::process() {
    GodCastMgr::instance().GodCastRevertResult(*m_ProtoObj);
}

}  // namespace NetWorkMessage
