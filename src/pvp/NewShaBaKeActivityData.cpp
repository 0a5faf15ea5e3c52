/*
 * Construct stores the activity row in the war manager, even a null one, and feeds a non-null
 * row's days and times to the schedule.
 */
#include "pvp/NewShaBaKeActivityData.h"

#include "config/tables/Activities.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/NewShaBaKeTime.h"

ORRIN_ACTIVITY_CLASS(47, NewShaBaKeActivityData);

void NewShaBaKeActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    NewShaBaKeManager::instance().SetData(def);
    if (def)
        NewShaBaKeTime::SetData(def->m_days.view(), def->m_times.view());
    m_panelType = eActivityPanelType::None;
}
