/*
 * Registers the UIOpenServerActivity window class under its own class name.
 */
#include "activity/UIOpenServerActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIOpenServerActivity, "UIOpenServerActivity");
