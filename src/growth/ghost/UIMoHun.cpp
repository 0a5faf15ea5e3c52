#include "growth/ghost/UIMoHun.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIMoHun, "UIMoHun");
