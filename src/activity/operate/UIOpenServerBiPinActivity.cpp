#include "activity/operate/UIOpenServerBiPinActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIOpenServerBiPinActivity, "UIOpenServerBiPinActivity");
