/*
 * Passes the server's achievement replies on to ChengJiuManager and to the open views through
 * events.
 */
#include "tasks/achieve/AchieveProcessers.h"

#include "core/Finder.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_achieve_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_achieve_info_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_achieve_award);

namespace NetWorkMessage {

namespace {
constexpr int kAwardTaken = 1;
}

// The manager must take the records first: the red-dot check asks it for the answer, and would
// otherwise use the old ones.
void Processergs2c_get_achieve_info::process() {
    ChengJiuManager::instance().RefrshChengJiu(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::OnAchieveShowInfo, *m_ProtoObj);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ChengJiu);
}

// Copies the changed records out of the message for the manager; it raises no event itself.
void Processergs2c_get_achieve_info_change::process() {
    ChengJiuManager::instance().RefrshChangDic(
        ChengJiuManager::Records(m_ProtoObj->achieve_info().begin(), m_ProtoObj->achieve_info().end()));
}

void Processergs2c_get_achieve_award::process() {
    // Any other return code is dropped silently, so the views stay as they were.
    if (m_ProtoObj->retcode() == kAwardTaken)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::OnGainAchieve, m_ProtoObj->id());
}

}  // namespace NetWorkMessage
