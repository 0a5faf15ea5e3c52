/*
 * Sets the panel type after the base Construct, so the base cannot overwrite it.
 */
#include "boss/BossHomeActivityData.h"

ORRIN_ACTIVITY_CLASS(46, BossHomeActivityData);

void BossHomeActivityData::Construct(const ActivityDef* def) {
    DailyActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
}
