#include "items/tips/UIEquipmentTips.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIEquipmentTips, "UIEquipmentTips");
