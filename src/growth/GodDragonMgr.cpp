#include "growth/GodDragonMgr.h"

#include "activity/DailyManager.h"
#include "config/eConstDefine.h"
#include "config/tables/TasksGuide.h"
#include "helpers/GameHelpers.h"

// Level 7 waits to be taken; below it the ball can be fed once a day when today's liveness
// reaches constant row 152; above it, while counts are left.
bool GodDragonMgr::CanShowRed() const {
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(41);
    if (!unlock || GameHelpers::level() < unlock->m_level)
        return false;
    if (m_ballLevel == 7)
        return true;
    if (m_ballLevel < 7)
        return DailyManager::instance().m_livenessNow >=
                   GameHelpers::GetConstInt(static_cast<eConstDefine>(152)) &&
               m_fedBeforeToday;
    return m_leftCount > 0;
}
