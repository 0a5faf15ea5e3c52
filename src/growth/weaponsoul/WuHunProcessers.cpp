/*
 * Passes three weapon-soul server messages to wuHunMgr: task info unconditionally, the reward
 * claim and the activation only when ret_code is 0. A refused activation raises a NewMessage event
 * with a notice for the player instead, and leaves the manager uncalled.
 */
#include "growth/weaponsoul/WuHunProcessers.h"

#include <string>

#include "core/Finder.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wuhun_task_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_complete_wuhun_task);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_active_wuhun);

namespace NetWorkMessage {

void Processergs2c_wuhun_task_info::process() {
    wuHunMgr::instance().GetCurTaskInfo(*m_ProtoObj);
}

void Processergs2c_complete_wuhun_task::process() {
    if (m_ProtoObj->ret_code() == 0)
        wuHunMgr::instance().GetTaskReward(*m_ProtoObj);
}

void Processergs2c_active_wuhun::process() {
    if (m_ProtoObj->ret_code() != 0)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("未满足激活条件"));
    else
        wuHunMgr::instance().GetActiveWuHun(*m_ProtoObj);
}

}  // namespace NetWorkMessage
