/*
 * Turns a Guide row into a step that holds its own values, so the row is not read again
 * afterwards.
 */
#include "tasks/guide/GuideGroup.h"

#include "config/tables/TasksGuide.h"

GuideGroup::GuideGroup(const GuideDef* row) {
    if (!row)
        return;
    Index = row->m_index;
    // The casts check nothing: a number outside the enum is kept.
    Type = static_cast<eGuideType>(row->m_type);
    TriggerType = static_cast<eGuideTriggerType>(row->m_triggerType);
    Trigger = row->m_trigger;
    Next = row->m_next;
    Pos = row->m_pos;
    Alpha = row->m_alpha;
    OffsetX = row->m_offsetX;
    OffsetY = row->m_offsetY;
    BoxType = row->m_boxType;
    BoxWidth = row->m_boxSizeWidth;
    BoxHight = row->m_boxSizeHight;
    Desc = row->m_desc;
    StartType = row->m_startType;
}
