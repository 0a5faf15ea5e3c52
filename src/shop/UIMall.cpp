#include "shop/UIMall.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIMall, "UIMall");
