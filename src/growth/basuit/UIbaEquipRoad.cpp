#include "growth/basuit/UIbaEquipRoad.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIbaEquipRoad, "UIbaEquipRoad");
