/*
 * Passes two decoded server messages about fashions on to fashionMgr, which does all the work; the
 * handlers keep no state of their own.
 */
#include "growth/fashion/FashionProcessers.h"

#include "core/Finder.h"
#include "growth/fashion/fashionMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_fashion_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_fashion);

namespace NetWorkMessage {

void Processergs2c_fashion_list::process() {
    fashionMgr::instance().RecFashionInfo(*m_ProtoObj);
}

void Processergs2c_equip_fashion::process() {
    fashionMgr::instance().RecEquipFashion(*m_ProtoObj);
}

}  // namespace NetWorkMessage
