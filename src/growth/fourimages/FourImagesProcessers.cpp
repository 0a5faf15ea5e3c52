/*
 * Hands five server answers about the four powers to the FourInagesMgr singleton, which does the
 * actual work. Info, level and decompose messages are passed on whole. Equip and unequip look at
 * ret_code alone and choose between a success call and a refusal call. No state is kept in the
 * handlers.
 */
#include "growth/fourimages/FourImagesProcessers.h"

#include <string>

#include "core/Finder.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_four_power_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_four_power_equip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_four_power_unequip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_four_power_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_four_power_decompose);

namespace NetWorkMessage {

void Processergs2c_four_power_info::process() {
    FourInagesMgr::instance().GetServerFourInagesPartInfo(*m_ProtoObj);
}

void Processergs2c_four_power_equip::process() {
    FourInagesMgr& mgr = FourInagesMgr::instance();
    if (m_ProtoObj->ret_code() == 0)
        mgr.EquipCallBack();
    else
        mgr.EquipRefused();
}

void Processergs2c_four_power_unequip::process() {
    FourInagesMgr& mgr = FourInagesMgr::instance();
    const int code = m_ProtoObj->ret_code();
    if (code == 0) {
        mgr.TakeOffCallBack();
        return;
    }
    // The refusal runs for any nonzero code; code 1 then also tells the player the bag is full,
    // while other codes add no message here.
    mgr.TakeOffRefused();
    if (code == 1)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string(kBagFull));
}

void Processergs2c_four_power_level::process() {
    FourInagesMgr::instance().RecHuanHua(*m_ProtoObj);
}

void Processergs2c_four_power_decompose::process() {
    FourInagesMgr::instance().RecFenJie(*m_ProtoObj);
}

}  // namespace NetWorkMessage
