#include "pay/UIVipPrepaid.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIVipPrepaid, "UIVipPrepaid");
