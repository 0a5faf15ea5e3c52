#include "tasks/UIDailyTaskAccept.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIDailyTaskAccept, "UIDailyTaskAccept");
