/*
 * Ties the armour activation window's class to the name "UIMagicJiaActive".
 */
#include "growth/UIMagicJiaActive.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIMagicJiaActive, "UIMagicJiaActive");
