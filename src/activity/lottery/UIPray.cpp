#include "activity/lottery/UIPray.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIPray, "UIPray");
