/*
 * Registers the five reply handlers and forwards each parsed message to its manager: four to
 * BaEquipMgr, the road report to BaEquipRoadMgr. No state is kept here.
 */
#include "growth/basuit/BaProcessers.h"

#include "core/Finder.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/basuit/BaEquipRoadMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ba_equip_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ba_equip_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ba_equip_decompose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ba_equip_compose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_ba_road_info);

namespace NetWorkMessage {

// m_ProtoObj is dereferenced without a test, here and in the handlers below, so the message must
// be set before process() runs.
void Processergs2c_ba_equip_on::process() {
    BaEquipMgr::instance().RecEquipOn(*m_ProtoObj);
}

void Processergs2c_ba_equip_down::process() {
    BaEquipMgr::instance().RecEquipDown(*m_ProtoObj);
}

void Processergs2c_ba_equip_decompose::process() {
    BaEquipMgr::instance().RecDecompouse(*m_ProtoObj);
}

void Processergs2c_ba_equip_compose::process() {
    BaEquipMgr::instance().RecCompouse(*m_ProtoObj);
}

void Processergs2c_ba_road_info::process() {
    BaEquipRoadMgr::instance().RecBaEquipRoadInfo(*m_ProtoObj);
}

}  // namespace NetWorkMessage
