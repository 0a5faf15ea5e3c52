#include "pvp/NewShaBaKeProcessers.h"

#include "core/Finder.h"
#include "pvp/NewShaBaKeManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sbk_equip_down);

namespace NetWorkMessage {

void Processergs2c_sbk_equip_level::process() {
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipLevelUp(m_ProtoObj->part());
}

void Processergs2c_sbk_equip_on::process() {
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipWear(m_ProtoObj->part(), true);
}

void Processergs2c_sbk_equip_down::process() {
    if (m_ProtoObj->ret_code() == 0)
        NewShaBaKeManager::instance().RecSbkEquipWear(m_ProtoObj->part(), false);
}

}  // namespace NetWorkMessage
