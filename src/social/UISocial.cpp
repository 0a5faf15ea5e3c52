#include "social/UISocial.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UISocial, "UISocial");
