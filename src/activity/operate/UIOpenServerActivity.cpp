#include "activity/operate/UIOpenServerActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIOpenServerActivity, "UIOpenServerActivity");
