/*
 * Passes each received activity message to the manager that owns its data: definitions, progress
 * and claim replies to OperateActivityMgr, single-pay info to DanChongMgr and the reach messages
 * to DaBiaoPrizeMgr. The process methods keep no state and hand m_ProtoObj on by reference, so the
 * parsed message must be in place before they run.
 */
#include "activity/operate/OperateActivityProcessers.h"

#include "activity/operate/DaBiaoPrizeMgr.h"
#include "activity/operate/DanChongMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

// Each processer class declared in the header has its own line here, next to its process body
// below.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_operate_activity_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_operate_activity_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_operate_activity_reward);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_single_pay_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reach_config);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reach_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reach_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reach_reward);

namespace NetWorkMessage {

void Processergs2c_gs2c_operate_activity_info::process() {
    OperateActivityMgr::instance().RecData(*m_ProtoObj);
}

void Processergs2c_gs2c_operate_activity_data::process() {
    OperateActivityMgr::instance().RecOperate_activity_data(*m_ProtoObj);
}

void Processergs2c_gs2c_operate_activity_reward::process() {
    OperateActivityMgr::instance().RecTakeReward(*m_ProtoObj);
}

void Processergs2c_gs2c_single_pay_info::process() {
    DanChongMgr::instance().RecSinglePayInfo(*m_ProtoObj);
}

void Processergs2c_reach_config::process() {
    DaBiaoPrizeMgr::instance().RecDaBiaoConfig(*m_ProtoObj);
}

void Processergs2c_reach_info::process() {
    DaBiaoPrizeMgr::instance().RecDaBiaoInfo(*m_ProtoObj);
}

void Processergs2c_reach_update::process() {
    DaBiaoPrizeMgr::instance().UpdateDaBiaoInfo(*m_ProtoObj);
}

void Processergs2c_reach_reward::process() {
    // Code 0 passes the reward on and code 1 shows text 70094 as a new message; any other code is
    // dropped without telling the player.
    if (m_ProtoObj->ret_code() == 0)
        DaBiaoPrizeMgr::instance().RecDaBiaoReward(*m_ProtoObj);
    else if (m_ProtoObj->ret_code() == 1)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
}

}  // namespace NetWorkMessage
