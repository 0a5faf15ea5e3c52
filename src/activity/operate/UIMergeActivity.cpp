#include "activity/operate/UIMergeActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIMergeActivity, "UIMergeActivity");
