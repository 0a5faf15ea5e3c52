#include "growth/talent/UIStrong.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIStrong, "UIStrong");
