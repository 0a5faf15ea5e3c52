#include "pvp/UICarriage.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UICarriage, "UICarriage");
