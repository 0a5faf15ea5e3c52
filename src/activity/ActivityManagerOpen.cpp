/*
 * Judges by the activity's state alone, so a closed one fails even when isShow is set.
 */
#include "activity/ActivityManager.h"

#include "activity/ActivityDataBase.h"

bool ActivityManager::IsOpenActivity(std::int32_t activityId) const {
    if (activityId == 0)
        return true;
    const ActivityDataBase* activity = GetActivity(activityId);
    return activity && activity->state == eActivityStateType::Open;
}
