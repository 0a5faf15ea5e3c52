/*
 * Registers the UINewLottery window class under its own class name.
 */
#include "activity/UINewLottery.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UINewLottery, "UINewLottery");
