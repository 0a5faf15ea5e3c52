/*
 * Passes two server replies on to the medal pages: a gained medal travels as an event with the
 * whole message, and a level-up reply releases the one-key run's wait, with a further event when
 * ret_code is not 0.
 */
#include "growth/medal/MedalProcessers.h"

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/medal/UIMedal.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_medal_result);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_medal_level_up);

namespace NetWorkMessage {

// Any retcode other than 1 raises no event here.
void Processergs2c_get_medal_result::process() {
    if (m_ProtoObj->retcode() == 1)
        UIEM::instance().OnEvent<ProtoNetWorkMessage::gs2c_get_medal_result>(UIEventEnum::OnRefresMedal,
                                                                             *m_ProtoObj);
}

void Processergs2c_medal_level_up::process() {
    // The one-key run waits for this answer before its next request.
    UIMedal::s_waitingReply = false;
    if (m_ProtoObj->ret_code() != 0)
        UIEM::instance().OnEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn);
    else
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "勋章啊改了啊Processergs2c_medal_level_up");
}

}  // namespace NetWorkMessage
