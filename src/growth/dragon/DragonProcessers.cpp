/*
 * Passes the server's three dragon-ball messages on to GodDragonMgr, each through a handler
 * registered by macro; no state is kept here.
 */
#include "growth/dragon/DragonProcessers.h"

#include "core/Finder.h"
#include "growth/dragon/GodDragonMgr.h"
#include "helpers/Format.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_dragon_ball_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_dragon_ball_activate);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_dragon_ball_wish);

namespace NetWorkMessage {

void Processergs2c_dragon_ball_info::process() {
    GodDragonMgr::instance().GetDragonBallInfo(*m_ProtoObj);
}

// Only code 0 reaches the manager. Another code leaves its data as it was and is shown to the
// player: code 3 reads "激活龙珠错误码：3".
void Processergs2c_dragon_ball_activate::process() {
    if (m_ProtoObj->ret_code() == 0)
        GodDragonMgr::instance().GetActDragonBall(*m_ProtoObj);
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format("激活龙珠错误码：{0}", m_ProtoObj->ret_code()));
}

void Processergs2c_dragon_ball_wish::process() {
    GodDragonMgr::instance().GetPrayBall(*m_ProtoObj);
}

}  // namespace NetWorkMessage
