#include "tasks/UIDailyTaskFinish.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIDailyTaskFinish, "UIDailyTaskFinish");
