/*
 * Hands three hunt-boss server messages to HuntBossMgr: the info message is passed on whole, the
 * update adds one killed group, and the reward reply is sorted by its return code.
 */
#include "boss/HuntBossProcessers.h"

#include "boss/HuntBossMgr.h"
#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_hunt_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_hunt_boss_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_hunt_boss_reward);

namespace NetWorkMessage {

void Processergs2c_hunt_boss_info::process() {
    HuntBossMgr::instance().SetServerHuntBossData(m_ProtoObj);
}

void Processergs2c_hunt_boss_update::process() {
    HuntBossMgr::instance().AddKilledGroup(m_ProtoObj->group_id());
}

void Processergs2c_hunt_boss_reward::process() {
    // Code 0 records the gain and code 3 raises the notice that the bag lacks space; other codes
    // change nothing and show nothing.
    if (m_ProtoObj->ret_code() == 0)
        HuntBossMgr::instance().SetGainResult();
    else if (m_ProtoObj->ret_code() == 3)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("背包空间不足"));
}

}  // namespace NetWorkMessage
