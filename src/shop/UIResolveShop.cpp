#include "shop/UIResolveShop.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIResolveShop, "UIResolveShop");
