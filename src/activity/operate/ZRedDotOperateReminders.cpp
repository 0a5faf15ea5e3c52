/*
 * Ties two red-dot keys to their reminder classes; each check keeps no state of its own and passes
 * the question to the manager singleton of its activity when asked.
 */
#include "activity/operate/ZRedDotOperateReminders.h"

#include "activity/operate/DanChongMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotActivityMall>(ZRedDotEnum::ActivityMall);
    ZRedDotMgr::RegisterReminder<ZRedDotDanChongReward>(ZRedDotEnum::DanChong);
}

bool ZRedDotActivityMall::CheckDotState() {
    return OperateActivityMgr::instance().HaveCanDuiHuanInDaiBiMall();
}

bool ZRedDotDanChongReward::CheckDotState() {
    return DanChongMgr::instance().HaveCanTakeReward();
}

}  // namespace RedDot
