/*
 * Passes the server's treasure status and its level-up answer on to UICimeliaDataMgr, and ignores
 * a message whose m_ProtoObj is null, since both calls need the object.
 */
#include "growth/treasure/CimeliaProcessers.h"

#include "core/Finder.h"
#include "growth/treasure/UICimeliaDataMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_cimelia_cur_status);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_cimelia_level_up);

namespace NetWorkMessage {

void Processergs2c_cimelia_cur_status::process() {
    if (m_ProtoObj)
        UICimeliaDataMgr::instance().InitData(m_ProtoObj.get());
}

void Processergs2c_cimelia_level_up::process() {
    if (m_ProtoObj)
        UICimeliaDataMgr::instance().LvUpResult(*m_ProtoObj);
}

}  // namespace NetWorkMessage
