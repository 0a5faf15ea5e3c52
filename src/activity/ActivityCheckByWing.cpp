/*
 * Looks up the wing's table row and caches its quality on the manager.
 */
#include "activity/ActivityManager.h"
#include "config/tables/WingsTitlesFashion.h"

void ActivityManager::CheckByWing(std::int32_t wing) {
    if (const WingDef* row = WingDefManagerInstance::instance().GetDataByID(wing))
        m_checkedWingQuality = row->m_quality;
}
