/*
 * Registers the daily activity list window under the name UIAllPlayActivity.
 */
#include "activity/UIAllPlayActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIAllPlayActivity, "UIAllPlayActivity");
