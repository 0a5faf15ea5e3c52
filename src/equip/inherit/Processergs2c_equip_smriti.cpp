/*
 * Registers the handler for the inheritance reply and passes the decoded message to
 * EquipSmritiDataMgr, keeping nothing itself.
 */
#include "equip/inherit/Processergs2c_equip_smriti.h"

#include "core/Finder.h"
#include "equip/inherit/EquipSmritiDataMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_smriti);

namespace NetWorkMessage {

void Processergs2c_equip_smriti::process() {
    EquipSmritiDataMgr::instance().AcqEquipSmritiData(*m_ProtoObj);
}

}  // namespace NetWorkMessage
