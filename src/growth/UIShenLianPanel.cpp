/*
 * Ties the refining panel's class to the name "UIShenLianPanel".
 */
#include "growth/UIShenLianPanel.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIShenLianPanel, "UIShenLianPanel");
