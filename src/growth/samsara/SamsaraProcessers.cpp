/*
 * Passes incoming samsara messages to SamsaraMgr, which keeps the resulting state. Only the
 * convert and level-up handlers look at ret_code here; the others forward the message unchecked,
 * so any judging of the result falls to the manager. Each process() dereferences m_ProtoObj and
 * therefore needs the message to be in place before it is called.
 */
#include "growth/samsara/SamsaraProcessers.h"

#include "core/Finder.h"
#include "growth/samsara/SamsaraMgr.h"

// A new samsara message needs its line here besides its class and its process().
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_convert);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_level_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_equip_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_equip_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_equip_decompose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_equip_compose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_equip_level_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_copy_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_activity_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_samsara_update_activity);

namespace NetWorkMessage {

void Processergs2c_samsara_info::process() {
    SamsaraMgr::instance().RecSamsaraInfo(*m_ProtoObj);
}

// A refused convert ends here: the manager is not called, so its value and count stay as they
// were.
void Processergs2c_samsara_convert::process() {
    if (m_ProtoObj->ret_code() != 0)
        return;
    SamsaraMgr::instance().RecSamsaraConvert(*m_ProtoObj);
}

// A refusal takes its own path instead of being dropped, because the level page is waiting behind
// an input mask.
void Processergs2c_samsara_level_up::process() {
    if (m_ProtoObj->ret_code() != 0) {
        SamsaraMgr::instance().RecSamsaraLevelUpRefused();
        return;
    }
    SamsaraMgr::instance().RecSamsaraLevelUp(*m_ProtoObj);
}

// Forwarded unchecked; the manager holds the pending flag that blocks another wear or take-off
// request.
void Processergs2c_samsara_equip_on::process() {
    SamsaraMgr::instance().RecEquipOn(*m_ProtoObj);
}

void Processergs2c_samsara_equip_down::process() {
    SamsaraMgr::instance().RecEquipDown(*m_ProtoObj);
}

void Processergs2c_samsara_equip_decompose::process() {
    SamsaraMgr::instance().RecDecompouse(*m_ProtoObj);
}

void Processergs2c_samsara_equip_compose::process() {
    SamsaraMgr::instance().RecCompouse(*m_ProtoObj);
}

void Processergs2c_samsara_equip_level_up::process() {
    SamsaraMgr::instance().RecEquipJinJie(*m_ProtoObj);
}

void Processergs2c_samsara_copy_info::process() {
    SamsaraMgr::instance().RecLunHuiBossInfo(*m_ProtoObj);
}

void Processergs2c_samsara_activity_info::process() {
    SamsaraMgr::instance().RecSamsaraMjInfo(*m_ProtoObj);
}

void Processergs2c_samsara_update_activity::process() {
    SamsaraMgr::instance().RecSamsaraMjInfoFresh(*m_ProtoObj);
}

}  // namespace NetWorkMessage
