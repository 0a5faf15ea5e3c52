#include "instance/BraveTrialsActivityData.h"

ORRIN_ACTIVITY_CLASS(30, BraveTrialsActivityData);

void BraveTrialsActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
    m_isHaveCountdown = true;
}
