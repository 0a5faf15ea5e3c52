#include "shop/UIActionHouse.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIActionHouse, "UIActionHouse");
