#include "growth/samsara/UISamsara.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UISamsara, "UISamsara");
