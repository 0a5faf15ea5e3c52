/*
 * Answers four reminders with a constant false and forwards the fifth to a static method of the
 * hot-update code.
 */
#include "ui/reddot/ZRedDotSingleQuery.h"

#include "core/hotfix/HotFixManager.h"

namespace RedDot {

bool ZRedDotGrowthFundReminder::CheckDotState() {
    return false;
}

bool ZRedDotLotteryCangKu::CheckDotState() {
    return false;
}

bool ZRedDotShenLianQH::CheckDotState() {
    return false;
}

bool ZReddotCultivate::CheckDotState() {
    return false;
}

bool ZRedDotTimeLimitActivityReminder::CheckDotState() {
    // Class and method are found by string at run time, so the compiler doesn't notice a rename on
    // the other side.
    return HotFixManager::CallStaticMethod<bool>("HotFix.HFOperateActivityMgr", "CheckDotState");
}

}  // namespace RedDot
