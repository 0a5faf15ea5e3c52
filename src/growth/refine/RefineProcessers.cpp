/*
 * Hands four server replies about refining to UIShenLianMgr, one process() per message type. A
 * handler whose m_ProtoObj is null does nothing, so the manager is never called without a message.
 */
#include "growth/refine/RefineProcessers.h"

#include "core/Finder.h"
#include "growth/refine/UIShenLianMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_refine);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_refine_copy_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_refine_copy_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_refine_copy_mopup);

namespace NetWorkMessage {

void Processergs2c_equip_refine::process() {
    if (m_ProtoObj)
        UIShenLianMgr::instance().OnQiangHua(*m_ProtoObj);
}

// Passes the pointer itself, where the other three handlers dereference it for the call.
void Processergs2c_refine_copy_info::process() {
    // The manager keeps the message whole.
    if (m_ProtoObj)
        UIShenLianMgr::instance().OnSkyData(m_ProtoObj);
}

void Processergs2c_refine_copy_award::process() {
    if (m_ProtoObj)
        UIShenLianMgr::instance().OnSkyAward(*m_ProtoObj);
}

void Processergs2c_refine_copy_mopup::process() {
    if (m_ProtoObj)
        UIShenLianMgr::instance().OnSaoDang(*m_ProtoObj);
}

}  // namespace NetWorkMessage
