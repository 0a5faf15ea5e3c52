/*
 * Registers the UIPray window class under its own class name.
 */
#include "activity/UIPray.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIPray, "UIPray");
