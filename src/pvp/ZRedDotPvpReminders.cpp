/*
 * Registers a reminder under ZRedDotEnum::ShaBaKe whose dot state is whatever NewShaBaKeManager's
 * CheckIsCanLevelUp returns when asked.
 */
#include "pvp/ZRedDotPvpReminders.h"

#include "pvp/NewShaBaKeManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotShaBaKe>(ZRedDotEnum::ShaBaKe);
}

bool ZRedDotShaBaKe::CheckDotState() {
    return NewShaBaKeManager::instance().CheckIsCanLevelUp();
}

}  // namespace RedDot
