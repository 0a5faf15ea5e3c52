/*
 * Registers the handbook window class by name and adds no behaviour.
 */
#include "equip/UIEquipHandbook.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIEquipHandbook, "UIEquipHandbook");
