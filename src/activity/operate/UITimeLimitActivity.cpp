#include "activity/operate/UITimeLimitActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UITimeLimitActivity, "UITimeLimitActivity");
